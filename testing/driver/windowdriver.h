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
#include <QMetaType>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <initializer_list>
#include <memory>

class QPlainTextEdit;

namespace chisloplet::driver {

// Which window a control is looked for in. The two windows reuse control names: "Text1" is the
// preview box in the main window and the code box in the result window.
enum class Window { Either, Main, Result };

// A control: its window, its control name (the object name the program gives it) and the plain
// name that tests and steps call it by. A control named without its window looks in both and
// finds nothing, with a warning, where the name belongs to more than one object.
struct Control
{
    constexpr Control(Window in, const char *controlName, const char *plain = nullptr)
        : window(in), name(controlName), plainName(plain ? plain : controlName)
    {
    }

    Window window;
    const char *name;
    const char *plainName;

    friend bool operator==(const Control &a, const Control &b)
    {
        return a.window == b.window && qstrcmp(a.name, b.name) == 0;
    }
};

// The controls of the two windows, with the plain names the steps use. This is the one place
// that knows the control names.
namespace control {
inline constexpr Control MainForm{Window::Main, "Form1", "MainForm"};
inline constexpr Control PreviewHeading{Window::Main, "Label10", "PreviewHeading"};
inline constexpr Control HelpButton{Window::Main, "Command5", "HelpButton"};
inline constexpr Control ComposingControls{Window::Main, "Form1Covered", "ComposingControls"};
inline constexpr Control PreviewBox{Window::Main, "Text1", "PreviewBox"};
inline constexpr Control TargetList{Window::Main, "Combo1", "TargetList"};
inline constexpr Control AddButton{Window::Main, "Command1", "AddButton"};
inline constexpr Control PiecePanel{Window::Main, "Frame4", "PiecePanel"};
inline constexpr Control Hint{Window::Main, "Label16", "Hint"};
inline constexpr Control GenerateButton{Window::Main, "Command4", "GenerateButton"};
inline constexpr Control OwnTextBox{Window::Main, "Text4", "OwnTextBox"};
inline constexpr Control OwnTextButton{Window::Main, "Command2", "OwnTextButton"};
inline constexpr Control WeekdayList{Window::Main, "Combo3", "WeekdayList"};
inline constexpr Control DayList{Window::Main, "Combo6", "DayList"};
inline constexpr Control MonthList{Window::Main, "Combo4", "MonthList"};
inline constexpr Control YearList{Window::Main, "Combo5", "YearList"};
inline constexpr Control DateArrow{Window::Main, "Label13", "DateArrow"};
inline constexpr Control DateBox{Window::Main, "Text5", "DateBox"};
inline constexpr Control DateButton{Window::Main, "Command3", "DateButton"};
inline constexpr Control HelpOverlay{Window::Main, "Frame9", "HelpOverlay"};
inline constexpr Control HelpText{Window::Main, "Label17", "HelpText"};
inline constexpr Control CreditLine{Window::Main, "Label19", "CreditLine"};
inline constexpr Control HomepageLink{Window::Main, "Label20", "HomepageLink"};
inline constexpr Control EmailLink{Window::Main, "Label18", "EmailLink"};
inline constexpr Control YearTimer{Window::Main, "Timer1", "YearTimer"};
inline constexpr Control ResultForm{Window::Result, "Form2", "ResultForm"};
inline constexpr Control CodeBox{Window::Result, "Text1", "CodeBox"};
inline constexpr Control PhraseCaption{Window::Result, "Label2", "PhraseCaption"};
inline constexpr Control PhraseLine{Window::Result, "Text2", "PhraseLine"};
inline constexpr Control Notes{Window::Result, "Label3", "Notes"};
inline constexpr Control SaveNote{Window::Result, "LabelSaved", "SaveNote"};
inline constexpr Control ResultHelpPanel{Window::Result, "Frame1", "ResultHelpPanel"};
inline constexpr Control ResultHelpText{Window::Result, "Label1", "ResultHelpText"};
// The result window's menu bar: actions, not widgets (find<QAction>, chooseMenuItem).
inline constexpr Control HelpItem{Window::Result, "meny", "HelpItem"};
inline constexpr Control SaveItem{Window::Result, "menySave", "SaveItem"};
inline constexpr Control BackItem{Window::Result, "menyBack", "BackItem"};

inline constexpr Control All[] = {
    MainForm,    PreviewHeading,  HelpButton,     ComposingControls, PreviewBox,   TargetList,
    AddButton,   PiecePanel,      Hint,           GenerateButton,    OwnTextBox,   OwnTextButton,
    WeekdayList, DayList,         MonthList,      YearList,          DateArrow,    DateBox,
    DateButton,  HelpOverlay,     HelpText,       CreditLine,        HomepageLink, EmailLink,
    YearTimer,   ResultForm,      CodeBox,        PhraseCaption,     PhraseLine,   Notes,
    SaveNote,    ResultHelpPanel, ResultHelpText, HelpItem,          SaveItem,     BackItem};

// The main window's parts that only a step shows or hides, and its five lists, in the order of
// their views in a composition's moment.
inline constexpr Control StepParts[] = {PiecePanel, AddButton, GenerateButton, Hint};
inline constexpr Control Lists[] = {TargetList, WeekdayList, MonthList, YearList, DayList};

// The control with that plain name; null for any other word, a control name among them.
const Control *named(const QString &plainName);
} // namespace control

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
// For Qt's own dialog: the test sets Qt::AA_DontUseNativeDialogs. Where openedIn is given, it
// gets the folder that the dialog opened in.
[[nodiscard]] DialogWatch answerNextSaveDialog(const QString &path, QString *openedIn = nullptr);
// Once the next message box that is not the save dialog's own is up, keeps its text (and, where
// format is given, how its label reads the text) and closes it with Return. text and format
// must outlive the watch; they stay as they are until then.
[[nodiscard]] DialogWatch answerNextMessageBox(QString &text, Qt::TextFormat *format = nullptr);

// User actions, one a text: "pick <list> <position>" (a click in the list's drop-down),
// "key <list> up|down" (an arrow key in its field), "click <widget>" or "type <box> <text>",
// each control by its plain name ("pick TargetList 0", "click DateButton").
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
    // With the date and locale the program would pass, where a test reads the system's.
    WindowDriver(QDate today, const QLocale &locale);
    ~WindowDriver();

    MainWindow &window() { return *m_window; }
    const MainWindow &window() const { return *m_window; }
    RecordingLinkOpener &links() { return m_links; }

    // A widget (or a menu item, or the year timer) of the main window or, once generated, of the
    // result window; null where there is none, or (after a warning) where a control named
    // without its window names more than one.
    template <typename Widget = QWidget> Widget *find(Control control) const
    {
        return qobject_cast<Widget *>(findObject(control));
    }
    PickList *list(Control control) const { return find<PickList>(control); }
    bool isShown(Control control) const;
    QStringList entries(Control list) const;
    QTimer *yearTimer() const;
    QPlainTextEdit *codeBox() const;        // once generated
    QPoint centreOf(Control control) const; // in the coordinates of the widget's window

    // The topmost widget at a point of the main window, which a click there reaches.
    QWidget *widgetAt(QPoint windowPos) const;
    QWidget *clickAt(QPoint windowPos);

    bool click(Control widget);
    bool pickInView(Control list, int index);
    // One arrow key in the list's text field: each move of the selection is a pick.
    bool pressOnList(Control list, Qt::Key key);
    // Down to the next entry, or up from the last one: one key, so exactly one pick.
    bool pickNeighbour(Control list);
    bool typeInto(Control widget, const QString &text);
    // Puts the text on the clipboard and presses Ctrl+V in the box.
    bool paste(Control box, const QString &text);
    // Clicks the Generate button; the result window, not yet painted, or null.
    ResultWindow *generate();
    // Takes the steps, clicks Generate and waits until the result window is shown, painted and
    // active, with the printed phrase that comes after its first paint; the window, or null
    // after a warning.
    ResultWindow *openResult(const QStringList &steps = {});
    // Clicks an item of the result window's menu bar (control::HelpItem, SaveItem, BackItem).
    bool chooseMenuItem(Control item);
    // A key to the control that has the keyboard focus, as the keyboard delivers it.
    bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    bool perform(const QString &step);
    bool performAll(const QStringList &steps);
    bool composeWorkedExample() { return performAll(workedExampleSteps()); }
    // Until the year statement has arrived, if one is pending.
    bool waitOutYearCount();

private:
    QObject *findObject(Control control) const;
    bool focusOn(Control widget);

    RecordingLinkOpener m_links;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace chisloplet::driver

Q_DECLARE_METATYPE(chisloplet::driver::Control)
