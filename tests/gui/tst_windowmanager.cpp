// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// What the window manager reads from both windows on X11: task-bar entry, type, frame buttons.
#include "windowdriver.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

// The Motif window manager hints, as the X11 toolkits write them.
constexpr quint32 FunctionsGiven = 1 << 0;
constexpr quint32 DecorationsGiven = 1 << 1;
constexpr quint32 FunctionAll = 1 << 0;
constexpr quint32 FunctionMinimise = 1 << 3;
constexpr quint32 FunctionMaximise = 1 << 4;
constexpr quint32 FunctionClose = 1 << 5;
constexpr quint32 DecorationAll = 1 << 0;
constexpr quint32 DecorationMinimise = 1 << 5;
constexpr quint32 DecorationMaximise = 1 << 6;
// The ICCCM state a window manager gives a window it shows.
constexpr quint32 NormalState = 1;

xcb_connection_t *connection()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// A property of 32-bit items, as the X server holds it now.
QList<quint32> xProperty(xcb_window_t id, const char *name)
{
    xcb_flush(connection());
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, id, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
    QList<quint32> items;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        items = QList<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

QList<quint32> windowProperty(QWidget *window, const char *name)
{
    return xProperty(xcb_window_t(window->winId()), name);
}

bool skipsTaskBars(QWidget *window)
{
    return windowProperty(window, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_SKIP_TASKBAR"));
}

// A request about the window to the window manager, as a pager, a task bar or a key binding
// sends it: a client message to the root window.
void askWindowManager(QWidget *window, const char *type, quint32 data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom(type);
    message.data.data32[0] = data;
    xcb_send_event(connection(), 0, rootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection());
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void mainWindowHasNoTaskBarEntry();
    void resultWindowIsAnOrdinaryWindow();
    void closeButtonOnly_data();
    void closeButtonOnly();
    void minimisedStaysReachable();
    void backFromTheResultWindowStaysOutOfTaskBars();
};

void TestWindowManager::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the window manager hints are X11 properties; this run has no X server");
    QVERIFY(connection());
}

void TestWindowManager::mainWindowHasNoTaskBarEntry()
{
    WindowDriver driver;
    QVERIFY(windowProperty(&driver.window(), "_NET_WM_STATE")
                .contains(atom("_NET_WM_STATE_SKIP_TASKBAR")));
    const QList<quint32> type = windowProperty(&driver.window(), "_NET_WM_WINDOW_TYPE");
    QVERIFY(!type.isEmpty());
    QCOMPARE(type.first(), atom("_NET_WM_WINDOW_TYPE_UTILITY"));
}

void TestWindowManager::resultWindowIsAnOrdinaryWindow()
{
    WindowDriver driver;
    ResultWindow *result = driver.openResult(steps({"pick TargetList 0", "click DateButton"}));
    QVERIFY(result);
    QVERIFY(!windowProperty(result, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_SKIP_TASKBAR")));
    const QList<quint32> type = windowProperty(result, "_NET_WM_WINDOW_TYPE");
    QVERIFY(!type.isEmpty());
    QCOMPARE(type.first(), atom("_NET_WM_WINDOW_TYPE_NORMAL"));
}

void TestWindowManager::closeButtonOnly_data()
{
    QTest::addColumn<bool>("result");
    QTest::newRow("main window") << false;
    QTest::newRow("result window") << true;
}

void TestWindowManager::closeButtonOnly()
{
    QFETCH(bool, result);
    WindowDriver driver;
    QWidget *window = &driver.window();
    if (result) {
        window = driver.openResult(steps({"pick TargetList 0", "click DateButton"}));
        QVERIFY(window);
    }
    const QList<quint32> hints = windowProperty(window, "_MOTIF_WM_HINTS");
    QVERIFY(hints.size() >= 3);
    const quint32 given = hints.at(0);
    const quint32 functions = hints.at(1);
    const quint32 decorations = hints.at(2);
    QVERIFY(given & FunctionsGiven);
    QVERIFY(given & DecorationsGiven);
    QVERIFY(functions & FunctionClose);
    QVERIFY(!(functions & (FunctionAll | FunctionMinimise | FunctionMaximise)));
    QVERIFY(!(decorations & (DecorationAll | DecorationMinimise | DecorationMaximise)));
}

void TestWindowManager::minimisedStaysReachable()
{
    // Run under openbox by under-openbox.sh; a bare X server minimises nothing.
    if (xProperty(rootWindow(), "_NET_SUPPORTING_WM_CHECK").isEmpty())
        QSKIP("needs a window manager");
    WindowDriver driver;
    QWidget *window = &driver.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(skipsTaskBars(window));
    // The window manager minimises it, though it has no minimise button: as on openbox's
    // window menu or a key binding. The window's state is the one the window manager reports:
    // a minimise that the program asked for itself (showMinimized) counts at once, and a
    // restore sent before the toolkit has seen the window manager's minimised state leaves the
    // toolkit believing the window minimised for good.
    constexpr quint32 Iconic = 3; // ICCCM IconicState
    askWindowManager(window, "WM_CHANGE_STATE", Iconic);
    QTRY_VERIFY(window->isMinimized());
    // Listed again, so that a task bar offers it back.
    QTRY_VERIFY(!skipsTaskBars(window));
    QVERIFY(xProperty(rootWindow(), "_NET_CLIENT_LIST").contains(quint32(window->winId())));

    // Brought back as a task bar does it, and left out of task bars again.
    constexpr quint32 FromATaskBar = 2;
    askWindowManager(window, "_NET_ACTIVE_WINDOW", FromATaskBar);
    QTRY_VERIFY(!window->isMinimized());
    QTRY_VERIFY(skipsTaskBars(window));
}

void TestWindowManager::backFromTheResultWindowStaysOutOfTaskBars()
{
    // Run under openbox by under-openbox.sh; a bare X server forgets nothing of a hidden window.
    if (xProperty(rootWindow(), "_NET_SUPPORTING_WM_CHECK").isEmpty())
        QSKIP("needs a window manager");
    WindowDriver driver;
    QWidget *window = &driver.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(skipsTaskBars(window));
    ResultWindow *result = driver.openResult(steps({"pick TargetList 0", "click DateButton"}));
    QVERIFY(result);
    // Hidden, the window is withdrawn, and the window manager drops what it knew of it.
    QTRY_VERIFY(windowProperty(window, "WM_STATE").value(0) != NormalState);
    QVERIFY(driver.chooseMenuItem(control::BackItem));
    // Once the window manager has taken it on again, it is left out of task bars as at its
    // first show.
    QTRY_COMPARE(windowProperty(window, "WM_STATE").value(0), NormalState);
    QTRY_VERIFY(skipsTaskBars(window));
}

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
