// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "linkopener.h"
#include "mainwindow.h"
#include "picklist.h"
#include "resultwindow.h"

#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <initializer_list>
#include <memory>

class QPlainTextEdit;

namespace chisloplet::driver {

// Raised once a window has been painted completely: by a queued call, which runs after the
// paint and the flush that the paint event belongs to. Watches one window, the window with an
// object name, which need not exist yet ("Form2", or "qtooltip_label" for a tooltip), or both.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QWidget *window, const char *windowName = nullptr);
    explicit PaintWatch(const char *windowName) : PaintWatch(nullptr, windowName) {}
    ~PaintWatch() override;

    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isWatched(const QWidget *window) const;

    const QWidget *m_window = nullptr;
    QString m_windowName;
    bool m_queued = false;
    bool m_painted = false;
};

// Runs the events until the watch has seen its paint; returns the timer's nanoseconds then.
qint64 waitForPaint(const PaintWatch &watch, const QElapsedTimer &timer);

// Records the targets instead of starting a browser or a mail program.
class RecordingLinkOpener final : public LinkOpener
{
public:
    void open(const QUrl &target) override { targets.append(target); }
    QList<QUrl> targets;
};

// Sunday 20 November 2005 on a Russian system, whatever the machine says.
QDate pinnedDate();
QLocale pinnedLocale();

// Makes a shown window the active one and waits for it; without a window manager (Xvfb)
// nothing else activates a new window, as a desktop does. False, after a warning, if it did not.
bool activate(QWidget *window);

// Types text key by key into the widget: ASCII characters as their keys, any other letter as
// a key press that carries it as text, the way a keyboard layout delivers it.
void typeText(QWidget *widget, const QString &text);

// Watches for a dialog until it has answered it, or until it is dropped.
using DialogWatch = std::unique_ptr<QTimer>;
// Answers the save dialog that is about to open, from inside its own event loop: goes to the
// path's folder, then gives the file name and presses Save, and Yes where it asks whether to
// replace the file; with an empty path presses Escape.
// For Qt's own dialog: the test sets Qt::AA_DontUseNativeDialogs.
[[nodiscard]] DialogWatch answerNextSaveDialog(const QString &path);
// Once the next message box that is not the save dialog's own is up, keeps its text and closes
// it with Return. text must outlive
// the watch; it stays empty until then.
[[nodiscard]] DialogWatch answerNextMessageBox(QString &text);

// User actions, one a text: "pick <list> <position>" (a click in the list's drop-down),
// "key <list> up|down" (an arrow key in its field), "click <widget>" or "type <box> <text>".
QStringList steps(std::initializer_list<const char *> texts);

// The road to the worked example's composition: target "Form1.Caption =", the full weekday
// name, the ordinal day, the genitive month, the year with "Года".
QStringList workedExampleSteps();

// One main window, shown and active, driven through its real widgets with pinned date, locale
// and links. Each action returns false, after a warning that names the widget, when the widgets
// did not let it happen.
class WindowDriver
{
public:
    WindowDriver();
    ~WindowDriver();

    MainWindow &window() { return *m_window; }
    const MainWindow &window() const { return *m_window; }
    RecordingLinkOpener &links() { return m_links; }

    // A widget of the main window or, once generated, of the result window, by its name.
    template <typename Widget = QWidget> Widget *find(const char *name) const;
    PickList *list(const char *name) const { return find<PickList>(name); }
    bool isShown(const char *name) const;
    QStringList entries(const char *listName) const;
    QTimer *yearTimer() const;               // Timer1
    QPlainTextEdit *codeBox() const;         // the result window's Text1, once generated
    QPoint centreOf(const char *name) const; // in the coordinates of the widget's window

    // The topmost widget at a point of the main window, which a click there reaches.
    QWidget *widgetAt(QPoint windowPos) const;
    QWidget *clickAt(QPoint windowPos);

    bool click(const char *widgetName);
    bool pickInView(const char *listName, int index);
    // One arrow key in the list's text field: each move of the selection is a pick.
    bool pressOnList(const char *listName, Qt::Key key);
    // Down to the next entry, or up from the last one: one key, so exactly one pick.
    bool pickNeighbour(const char *listName);
    bool typeInto(const char *widgetName, const QString &text);
    // Puts the text on the clipboard and presses Ctrl+V in the box.
    bool paste(const char *widgetName, const QString &text);
    // Clicks the Generate button; the result window, not yet painted, or null.
    ResultWindow *generate();

    bool perform(const QString &step);
    bool performAll(const QStringList &steps);
    bool composeWorkedExample() { return performAll(workedExampleSteps()); }
    // Until the year statement has arrived, if one is pending.
    bool waitOutYearCount();

private:
    bool focusOn(const char *widgetName);

    RecordingLinkOpener m_links;
    std::unique_ptr<MainWindow> m_window;
};

template <typename Widget> Widget *WindowDriver::find(const char *name) const
{
    const QString objectName = QString::fromLatin1(name);
    if (m_window->objectName() == objectName)
        return qobject_cast<Widget *>(m_window.get());
    if (Widget *widget = m_window->findChild<Widget *>(objectName))
        return widget;
    if (ResultWindow *result = m_window->resultWindow()) {
        if (result->objectName() == objectName)
            return qobject_cast<Widget *>(result);
        return result->findChild<Widget *>(objectName);
    }
    return nullptr;
}

} // namespace chisloplet::driver
