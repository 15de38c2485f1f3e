// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "windowmanager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#if defined(CHISLOPLET_X11)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

#if defined(Q_OS_WIN)
#include <windows.h>

#include <shobjidl.h>
#endif

namespace chisloplet {

#if defined(CHISLOPLET_X11)
namespace {

// Asks the X server for the number of a name and waits for the answer. The 0 lets the server make
// the atom when it has none, so XCB_ATOM_NONE comes back only when the request fails. The reply is
// the caller's to free, and free() takes null as well.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Null off the xcb platform or without Qt's X11 interface; the callers take null as nothing to
// ask. The connection is Qt's own, so it is not closed here.
xcb_connection_t *x11Connection()
{
    if (!onX11())
        return nullptr;
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace
#endif

#if defined(Q_OS_WIN)
namespace {

// Adds the window's button to the task bar or takes it away, through the shell's task-bar
// list. Without the shell (no COM on the offscreen platform) nothing changes.
void setTaskBarButton(QWidget *window, bool listed)
{
    ITaskbarList *taskBar = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList,
                                reinterpret_cast<void **>(&taskBar))))
        return;
    // HrInit() has to succeed before the list takes other calls; Release() is due either way, as
    // the object was created.
    if (SUCCEEDED(taskBar->HrInit())) {
        const auto handle = reinterpret_cast<HWND>(window->winId());
        if (listed)
            taskBar->AddTab(handle);
        else
            taskBar->DeleteTab(handle);
    }
    taskBar->Release();
}

// The shell lists a window when it is shown: its button goes once the showing is done.
class TaskBarButtonRemover : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            // The filter sees the event before the window does, so the removal waits for the event
            // loop. The window as context drops the call if it is destroyed first. A window
            // minimised by then keeps its button, the way back to it.
            QTimer::singleShot(0, window, [window] {
                if (!window->isMinimized())
                    setTaskBarButton(window, false);
            });
        }
        // The event is only watched: false lets it go on to the window.
        return false;
    }
};

} // namespace
#endif

Qt::WindowFlags mainWindowFlags()
{
    // CustomizeWindowHint turns off the default title bar hints, so just the parts named here are
    // asked for.
    const Qt::WindowFlags titleAndClose =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
#if defined(Q_OS_WIN)
    // The fixed-size hint gives the thin dialog frame, without the resizing edge.
    return Qt::Window | titleAndClose | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
#else
    return Qt::Tool | titleAndClose;
#endif
}

void followMinimised(QWidget *window)
{
#if defined(CHISLOPLET_X11)
    xcb_connection_t *connection = x11Connection();
    // winId() would create a native window where there is none yet, so a window not created is
    // left alone.
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE || !screen)
        return;
    constexpr std::uint32_t Remove = 0;
    constexpr std::uint32_t Add = 1;
    constexpr std::uint32_t FromAnApplication = 1;
    xcb_client_message_event_t message{};
    // The braces zero the fields not set below, among them data32[2], which thus names no second
    // state to change.
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = state;
    // The state changed is "skip the task bar", so the sense is reversed: a minimised window sends
    // 0 (Remove) and is listed, a restored one sends 1 (Add) and is left out.
    message.data.data32[0] = window->isMinimized() ? Remove : Add;
    message.data.data32[1] = skipTaskbar;
    message.data.data32[3] = FromAnApplication;
    // Sent to the root window with the substructure masks, which is how a window manager receives
    // requests about a window already shown.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // xcb buffers its requests; without the flush this one could wait until something else is
    // sent.
    xcb_flush(connection);
#elif defined(Q_OS_WIN)
    if (window->testAttribute(Qt::WA_WState_Created))
        setTaskBarButton(window, window->isMinimized());
#else
    Q_UNUSED(window);
#endif
}

bool onX11()
{
#if defined(CHISLOPLET_X11)
    return QGuiApplication::platformName() == QLatin1String("xcb");
#else
    return false;
#endif
}

bool clipboardOutlivesProgram()
{
#if defined(CHISLOPLET_X11)
    xcb_connection_t *connection = x11Connection();
    // No connection means true off X11, but false on X11, where nothing can then be said of a
    // manager.
    if (!connection)
        return !onX11();
    const xcb_atom_t manager = atom(connection, "CLIPBOARD_MANAGER");
    if (manager == XCB_ATOM_NONE)
        return false;
    // The atom exists even when no manager runs, as atom() makes it, so the owner decides: no
    // owner, or no reply, gives false.
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
#else
    return true;
#endif
}

void leaveOutOfTaskBars(QWidget *window)
{
#if defined(CHISLOPLET_X11)
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    // Creates the native window; Qt keeps state entries it does not set itself when it maps it.
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // Appends one 32-bit atom, so entries already in the property stay; replacing would drop them.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(connection);
#elif defined(Q_OS_WIN)
    // The window is the filter's parent and deletes it along with itself.
    window->installEventFilter(new TaskBarButtonRemover(window));
#else
    Q_UNUSED(window);
#endif
}

} // namespace chisloplet
