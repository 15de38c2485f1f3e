// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "windowdriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace chisloplet::driver {

// Plays a user at the program's windows: text steps are split by perform, their plain names looked
// up in the control table, and the matching action sends real mouse and key events to the widget
// found. Actions that depend on a result wait for it with the event loop running, and a failed one
// returns false or null so that performAll and openResult stop there. Modal dialogs block the code
// that opened them, so their answers come from a polling timer that must be set up before the
// action that opens the dialog and kept until it is answered. PaintWatch likewise has to exist
// before the paint it is to see.
const Control *control::named(const QString &plainName)
{
    // Compares plain names only, so "PreviewBox" is found but "Text1" is not, which two controls
    // share as their control name.
    for (const Control &each : All)
        if (plainName == QLatin1String(each.plainName))
            return &each;
    return nullptr;
}

PaintWatch::PaintWatch(const QWidget *window, const char *windowName)
    : m_window(window), m_windowName(QString::fromLatin1(windowName))
{
    // On the application object the filter sees the events of every widget, which is what lets it
    // catch a window that is created after the watch.
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first matching paint queues the call; m_queued shuts out later ones. The paint of a
    // child widget counts for its window. isWidgetType has to come before the cast, since the
    // filter also gets events of objects that are no widgets.
    if (!m_queued && event->type() == QEvent::Paint && watched->isWidgetType() &&
        isWatched(static_cast<QWidget *>(watched)->window())) {
        m_queued = true;
        // With this as the context object, the queued call is dropped if the watch is destroyed
        // before it runs.
        QMetaObject::invokeMethod(
            this, [this] { m_painted = true; }, Qt::QueuedConnection);
    }
    // False lets the event go on to its widget, so that watching does not stop the painting.
    return false;
}

bool PaintWatch::isWatched(const QWidget *window) const
{
    // An empty name must not be compared: a window without an object name would equal it and raise
    // the watch by mistake. A null m_window matches nothing, because the window passed in is that
    // of a real widget.
    return window == m_window || (!m_windowName.isEmpty() && window->objectName() == m_windowName);
}

qint64 waitForPaint(const PaintWatch &watch, const QElapsedTimer &timer)
{
    // The events have to run here, both for the paint itself and for the queued call that sets
    // painted. There is no time limit, so the watched window must be one that will be painted.
    while (!watch.painted())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed();
}

QDate pinnedDate()
{
    return QDate(2005, 11, 20);
}

QLocale pinnedLocale()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

namespace {

// Calls answer with the modal dialog of the kind once it is up (and, for a message box, comes
// from the save dialog or not, as asked), from a timer that runs inside the dialog's event loop;
// gives up with a warning after a few seconds.
template <typename Dialog>
DialogWatch whenModal(std::function<void(Dialog *)> answer, bool fromSaveDialog = false)
{
    constexpr int PollMs = 10;
    constexpr int GiveUpMs = 10000;
    auto poll = std::make_unique<QTimer>(QCoreApplication::instance());
    QTimer *timer = poll.get();
    QElapsedTimer waited;
    waited.start();
    // The lambda holds a copy of the started clock, so the time to give up counts from the call of
    // whenModal, not from the first tick. Dropping the returned pointer deletes the timer and with
    // it this connection, which ends the watch without a warning.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, answer, fromSaveDialog] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        // A message box whose parent is a file dialog is the dialog's own question. Comparing that
        // with fromSaveDialog keeps a watch for the program's message boxes from answering it, and
        // the other way round.
        const bool up = dialog && dialog->isVisible() &&
                        bool(qobject_cast<QFileDialog *>(dialog->parentWidget())) == fromSaveDialog;
        if (!up && !waited.hasExpired(GiveUpMs))
            return;
        // Stopped before the answer, because an answer can run an event loop of its own, as the
        // replace question does, and a timer still ticking there would answer a second time.
        timer->stop();
        if (up)
            answer(dialog);
        else
            qWarning("no %s came up", Dialog::staticMetaObject.className());
    });
    timer->start(PollMs);
    return poll;
}

} // namespace

DialogWatch answerNextSaveDialog(const QString &path, QString *openedIn)
{
    return whenModal<QFileDialog>([path, openedIn](QFileDialog *dialog) {
        // Read before anything is entered, since entering the path's folder changes the dialog's
        // directory. openedIn must still exist when the dialog comes up.
        if (openedIn)
            *openedIn = dialog->directory().absolutePath();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *accept = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (path.isEmpty() || !name || !accept) {
            if (!path.isEmpty())
                qWarning("the save dialog has no file name box or no Save button");
            // Escape also where the box or the button is missing: the dialog's event loop would
            // otherwise keep the test waiting.
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // As a user does: into the folder first, then the file's name. Each goes in at once, as
        // a paste or an input method gives it, and the dialog's button takes it.
        const auto enter = [name, accept](const QString &text) {
            name->setFocus();
            // With everything selected, the committed text replaces what the box held instead of
            // being added to it.
            name->selectAll();
            QInputMethodEvent input;
            input.setCommitString(text);
            QApplication::sendEvent(name, &input);
            if (!accept->isEnabled())
                qWarning("the save dialog does not take %s", qPrintable(text));
            QTest::mouseClick(accept, Qt::LeftButton);
        };
        const QFileInfo file(path);
        // For "/tmp/out/a.bas" this enters "/tmp/out" and the second call enters "a.bas". The
        // watch for the replace question is set up between the two, because the click on Save does
        // not return while that question is open. If no question comes, the watch is dropped at
        // the end of this answer.
        enter(file.absolutePath());
        // A file that is there already: the dialog asks, and the user replaces it.
        const DialogWatch replace = whenModal<QMessageBox>(
            [](QMessageBox *question) {
                QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
            },
            true);
        enter(file.fileName());
    });
}

DialogWatch answerNextMessageBox(QString &text, Qt::TextFormat *format)
{
    return whenModal<QMessageBox>([&text, format](QMessageBox *box) {
        text = box->text();
        // What the user reads is the label's, which may take the text for markup.
        if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            format && label)
            *format = label->textFormat();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

bool activate(QWidget *window)
{
    window->activateWindow();
    if (QTest::qWaitForWindowActive(window))
        return true;
    qWarning("%s did not become active", qPrintable(window->objectName()));
    return false;
}

void typeText(QWidget *widget, const QString &text)
{
    // keyClicks takes Latin-1 only; the window's texts are Russian.
    for (QChar character : text) {
        // "A" (U+0041) goes as its own key; "Ж" (U+0416) lies above 0x80 and goes as an unknown
        // key with the letter as its text.
        if (character.unicode() < 0x80)
            QTest::keyClick(widget, char(character.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

QStringList steps(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// The steps end with the year pick and do not wait for the year timer; a test that needs the year
// statement calls waitOutYearCount afterwards.
QStringList workedExampleSteps()
{
    return steps({"pick TargetList 0", "pick WeekdayList 3", "click AddButton", "pick DayList 1",
                  "click AddButton", "pick MonthList 2", "click AddButton", "pick YearList 3"});
}

WindowDriver::WindowDriver() : WindowDriver(pinnedDate(), pinnedLocale()) {}

// m_links is declared before m_window, so it exists when the window is given it and outlives the
// window on destruction. Keep that order of the members.
WindowDriver::WindowDriver(QDate today, const QLocale &locale)
    : m_window(std::make_unique<MainWindow>(today, locale, m_links))
{
    m_window->show();
    activate(m_window.get());
}

WindowDriver::~WindowDriver() = default;

QObject *WindowDriver::findObject(Control control) const
{
    const QString name = QString::fromLatin1(control.name);
    QList<QObject *> found;
    // findChildren leaves out the object it is called on, so the window's own name is compared
    // separately; MainForm and ResultForm are found only this way.
    const auto lookIn = [&](QWidget *window) {
        if (window->objectName() == name)
            found.append(window);
        found.append(window->findChildren<QObject *>(name));
    };
    // Either passes this test and the next one. "Text1" with Either therefore gives two objects
    // once there is a result window, and the answer is null; with Main or Result it gives one.
    if (control.window != Window::Result)
        lookIn(m_window.get());
    if (control.window != Window::Main && m_window->resultWindow())
        lookIn(m_window->resultWindow());
    if (found.size() > 1) {
        qWarning("%s names %d objects; name the control with its window (driver::control)",
                 control.name, int(found.size()));
        return nullptr;
    }
    return found.value(0);
}

bool WindowDriver::isShown(Control name) const
{
    const QWidget *widget = find(name);
    // isVisible is also false for a widget whose parent is hidden, so a control inside a hidden
    // panel counts as not shown.
    return widget && widget->isVisible();
}

QStringList WindowDriver::entries(Control listName) const
{
    QStringList texts;
    if (const PickList *combo = list(listName))
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
    return texts;
}

QTimer *WindowDriver::yearTimer() const
{
    return find<QTimer>(control::YearTimer);
}

QPlainTextEdit *WindowDriver::codeBox() const
{
    return find<QPlainTextEdit>(control::CodeBox);
}

QPoint WindowDriver::centreOf(Control name) const
{
    const QWidget *widget = find(name);
    return widget->mapTo(widget->window(), widget->rect().center());
}

QWidget *WindowDriver::widgetAt(QPoint windowPos) const
{
    QWidget *hit = m_window->childAt(windowPos);
    // childAt gives null where no child lies at the point; a click there reaches the window
    // itself.
    return hit ? hit : m_window.get();
}

QWidget *WindowDriver::clickAt(QPoint windowPos)
{
    QWidget *target = widgetAt(windowPos);
    // mouseClick takes the position in the target's own coordinates, hence the mapping from the
    // window's.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_window.get(), windowPos));
    return target;
}

bool WindowDriver::click(Control widgetName)
{
    QWidget *widget = find(widgetName);
    if (!widget || !widget->isVisible()) {
        qWarning("%s is not there to click", widgetName.plainName);
        return false;
    }
    // The click goes straight to this widget, even if another one lies over it; clickAt is the one
    // that respects what is on top. True means that the click was sent, not that the widget acted
    // on it.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    return true;
}

bool WindowDriver::pickInView(Control listName, int index)
{
    PickList *combo = list(listName);
    if (!combo || !combo->isVisible()) {
        qWarning("%s is not there to pick from", listName.plainName);
        return false;
    }
    // Open the drop-down with a click on the list's arrow, as a user does.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The style is asked for the arrow of an editable list, because a click beside the arrow would
    // land in the text field and not open the drop-down.
    option.editable = true;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
        qWarning("the drop-down of %s did not open", listName.plainName);
        return false;
    }
    // The index counts from 0, and the rectangle is in the viewport's coordinates, so the events
    // below go to the viewport and not to the view.
    const QRect item = view->visualRect(view->model()->index(index, 0));
    // The mouse travels from the arrow to the entry; the drop-down takes a click without that
    // move for the end of the click that opened it.
    QWidget *viewport = view->viewport();
    QMouseEvent move(QEvent::MouseMove, item.center(), viewport->mapToGlobal(item.center()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, item.center());
    // The closing of the drop-down is the sign that it took the click as a choice.
    if (!QTest::qWaitFor([view] { return !view->isVisible(); })) {
        qWarning("the drop-down of %s did not close on the click", listName.plainName);
        return false;
    }
    return true;
}

bool WindowDriver::focusOn(Control widgetName)
{
    QWidget *widget = find(widgetName);
    if (!widget || !widget->isVisible()) {
        qWarning("%s is not there to take the keyboard", widgetName.plainName);
        return false;
    }
    // A line edit that gets the focus by Tab selects its text, so that typing replaces it.
    widget->setFocus(Qt::TabFocusReason);
    const QWidget *focused = QApplication::focusWidget();
    // The focus may land on a child, such as the text field inside a list. That counts as success,
    // and it is why the callers send their keys to QApplication::focusWidget() and not to the
    // widget they named.
    if (!focused || (focused != widget && !widget->isAncestorOf(focused))) {
        qWarning("%s does not take the keyboard focus", widgetName.plainName);
        return false;
    }
    return true;
}

bool WindowDriver::pressOnList(Control listName, Qt::Key key)
{
    if (!list(listName) || !focusOn(listName))
        return false;
    QTest::keyClick(QApplication::focusWidget(), key);
    return true;
}

bool WindowDriver::pickNeighbour(Control listName)
{
    const PickList *picks = list(listName);
    if (!picks)
        return pressOnList(listName, Qt::Key_Down);
    // With five entries, index 4 goes up to 3 and index 2 goes down to 3. Down on the last entry
    // would not move the selection, so there would be no pick.
    const bool atEnd = picks->currentIndex() == picks->count() - 1;
    return pressOnList(listName, atEnd ? Qt::Key_Up : Qt::Key_Down);
}

bool WindowDriver::typeInto(Control widgetName, const QString &text)
{
    if (!focusOn(widgetName))
        return false;
    typeText(QApplication::focusWidget(), text);
    return true;
}

bool WindowDriver::paste(Control widgetName, const QString &text)
{
    if (!focusOn(widgetName))
        return false;
    // Replaces whatever the clipboard held, and does not put it back.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    return true;
}

ResultWindow *WindowDriver::generate()
{
    if (!click(control::GenerateButton))
        return nullptr;
    ResultWindow *result = m_window->resultWindow();
    if (!result)
        qWarning("Generate made no result window");
    return result;
}

ResultWindow *WindowDriver::openResult(const QStringList &steps)
{
    // An empty list of steps succeeds at once, so the default argument generates from the
    // composition as it stands.
    if (!performAll(steps))
        return nullptr;
    // Set up before the click, since the first paint may come during any of the waits below. It
    // watches by name because the window need not exist yet.
    const PaintWatch watch(nullptr, control::ResultForm.name);
    ResultWindow *result = generate();
    if (!result)
        return nullptr;
    if (!QTest::qWaitForWindowExposed(result)) {
        qWarning("the result window was not shown");
        return nullptr;
    }
    if (!activate(result))
        return nullptr;
    if (!QTest::qWaitFor([&watch] { return watch.painted(); })) {
        qWarning("the result window was not painted");
        return nullptr;
    }
    // The phrase, queued at that paint.
    QCoreApplication::sendPostedEvents(result);
    return result;
}

bool WindowDriver::chooseMenuItem(Control itemName)
{
    ResultWindow *result = m_window->resultWindow();
    auto *item = find<QAction>(itemName);
    // A result window's item is found only if that window exists, so testing item first also
    // guards the use of result.
    if (!item || !result->isVisible()) {
        qWarning("no menu item %s to choose", itemName.plainName);
        return false;
    }
    QMenuBar *bar = result->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
    return true;
}

bool WindowDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused) {
        qWarning("nothing has the keyboard focus");
        return false;
    }
    QTest::keyClick(focused, key, modifiers);
    return true;
}

bool WindowDriver::perform(const QString &step)
{
    // "type OwnTextBox a b" gives the action "type", the name "OwnTextBox" and the argument "a b":
    // the last section runs to the end of the step, so a text may contain spaces.
    const QString action = step.section(u' ', 0, 0);
    const QString name = step.section(u' ', 1, 1);
    const QString argument = step.section(u' ', 2);
    const Control *control = control::named(name);
    if (!control) {
        qWarning("no control is called %s; a step names controls as driver::control does",
                 qPrintable(name));
        return false;
    }
    if (action == QLatin1String("pick"))
        return pickInView(*control, argument.toInt());
    // Any argument other than "up" presses Down.
    if (action == QLatin1String("key"))
        return pressOnList(*control, argument == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
    if (action == QLatin1String("click"))
        return click(*control);
    if (action == QLatin1String("type"))
        return typeInto(*control, argument);
    qWarning("unknown step %s", qPrintable(step));
    return false;
}

bool WindowDriver::performAll(const QStringList &steps)
{
    // Steps build on each other, so the first failure ends the run; what the earlier steps did
    // stays done.
    for (const QString &step : steps)
        if (!perform(step)) {
            qWarning("step failed: %s", qPrintable(step));
            return false;
        }
    return true;
}

bool WindowDriver::waitOutYearCount()
{
    // A timer that is not running means that no count is pending, and the wait then ends at its
    // first check.
    const QTimer *timer = yearTimer();
    // Well beyond the count's 500 ms, so that a loaded machine does not fail it.
    if (!QTest::qWaitFor([timer] { return !timer->isActive(); }, 2000)) {
        qWarning("the year statement did not arrive");
        return false;
    }
    return true;
}

} // namespace chisloplet::driver
