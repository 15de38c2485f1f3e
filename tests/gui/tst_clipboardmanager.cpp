// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// On X11 the copied code lasts only as long as the program unless a clipboard manager (the owner
// of the CLIPBOARD_MANAGER selection) takes it over: the result window's help says so there,
// and a copy made while no manager runs says so at once.
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

const QString CopyNote = QStringLiteral("Менеджера буфера обмена нет");
const QString HelpAdvice = QStringLiteral("Без менеджера буфера обмена (X11) код пропадёт из "
                                          "буфера, когда программа закроется");

// A clipboard manager as the program sees one: another client of the X server that owns the
// CLIPBOARD_MANAGER selection, for as long as it lives.
class ClipboardManagerStandIn
{
public:
    ClipboardManagerStandIn() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        const char name[] = "CLIPBOARD_MANAGER";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name),
            nullptr);
        if (atom)
            xcb_set_selection_owner(m_connection, window, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        xcb_aux_sync();
    }
    ~ClipboardManagerStandIn() { xcb_disconnect(m_connection); }
    ClipboardManagerStandIn(const ClipboardManagerStandIn &) = delete;
    ClipboardManagerStandIn &operator=(const ClipboardManagerStandIn &) = delete;

private:
    // Waits until the server has done what was sent.
    void xcb_aux_sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *m_connection;
};

} // namespace

class TestClipboardManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void copyTellsWhenNoManagerRuns_data();
    void copyTellsWhenNoManagerRuns();
    void helpTellsOnX11();
    void cleanup() { QToolTip::hideText(); }
};

void TestClipboardManager::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs X11 (QT_QPA_PLATFORM=xcb), as the gui run under Xvfb has");
}

void TestClipboardManager::copyTellsWhenNoManagerRuns_data()
{
    QTest::addColumn<bool>("managerRuns");
    QTest::addColumn<bool>("contextMenu"); // the copy from the menu instead of Ctrl+C
    QTest::newRow("no manager, Ctrl+C") << false << false;
    QTest::newRow("no manager, context menu") << false << true;
    QTest::newRow("a manager runs, Ctrl+C") << true << false;
}

void TestClipboardManager::copyTellsWhenNoManagerRuns()
{
    QFETCH(bool, managerRuns);
    QFETCH(bool, contextMenu);
    std::unique_ptr<ClipboardManagerStandIn> manager;
    if (managerRuns)
        manager = std::make_unique<ClipboardManagerStandIn>();
    WindowDriver driver;
    QVERIFY(driver.openResult(workedExampleSteps()));
    QPlainTextEdit *box = driver.codeBox();
    QVERIFY(!QToolTip::isVisible());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (contextMenu)
        QVERIFY(QMetaObject::invokeMethod(box, "copy"));
    else
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                 box->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    if (managerRuns) {
        // Given the time the note would take to come.
        QTest::qWait(200);
        QVERIFY(!QToolTip::isVisible() || !QToolTip::text().simplified().contains(CopyNote));
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        // Shown in lines of a readable width, over the code box: the printed phrase below it
        // stays in sight.
        QVERIFY2(QToolTip::text().simplified().contains(CopyNote), qPrintable(QToolTip::text()));
        QWidget *note = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
                note = window;
        QVERIFY(note);
        QWidget *phrase = driver.find(control::PhraseLine);
        const QRect phraseOnScreen(phrase->mapToGlobal(QPoint(0, 0)), phrase->size());
        QVERIFY2(!note->geometry().intersects(phraseOnScreen), qPrintable(QToolTip::text()));
        QVERIFY(note->width() < driver.window().resultWindow()->width());
    }
}

void TestClipboardManager::helpTellsOnX11()
{
    WindowDriver driver;
    ResultWindow *result = driver.openResult(steps({"pick TargetList 0", "click DateButton"}));
    QVERIFY(result);
    QMenuBar *bar = result->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(driver.find<QAction>(control::HelpItem)).center());
    auto *help = driver.find<QLabel>(control::ResultHelpText);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(
        help->text().startsWith(QStringLiteral("1.Скопоируйте код функции в свое приложение.")));
    // After the instruction and the keys, after an empty line.
    QVERIFY2(help->text().contains(u"\r\n\r\n" + HelpAdvice), qPrintable(help->text()));
    // All of it within the label's fixed size.
    QVERIFY2(help->heightForWidth(help->width()) <= help->height(),
             qPrintable(QString::number(help->heightForWidth(help->width()))));
}

QTEST_MAIN(TestClipboardManager)
#include "tst_clipboardmanager.moc"
