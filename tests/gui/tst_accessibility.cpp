// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// What a screen reader learns about both windows: names, roles, states and actions.
#include "capacityguard.h"
#include "windowdriver.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <optional>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

// Puts the program's windows into a given state and compares what Qt's accessibility interfaces
// and tooltips report with what the widgets show. Each test builds its own WindowDriver, directly
// or inside BothWindows, brings it to the state in question by picks and clicks, and then asks the
// live widget through accessible() or nameOf(). The tree walks start from the same interface and
// go down through its children. The tooltip tests send help events instead and read the one
// tooltip the application has. That tooltip and the accessibility switch outlive a driver, so the
// code that uses them hides or resets them afterwards.
QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Gives an empty string both for a widget without an interface and for one without a name, so
// callers that compare or test the name fail in either case instead of dereferencing null.
QString nameOf(QWidget *widget)
{
    QAccessibleInterface *interface = accessible(widget);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// Every widget that has a control name, in both windows.
QList<QWidget *> namedWidgets(const WindowDriver &driver)
{
    QList<QWidget *> widgets;
    // queryAccessibleInterface() takes a non-const object, so the const window the driver hands
    // out is cast here; the walk itself changes nothing in it.
    QList<QWidget *> windows{const_cast<MainWindow *>(&driver.window())};
    // A null result window is left out, and then the main window's widgets alone are returned.
    // toolTipsAreReadable calls this without opening a result.
    if (ResultWindow *result = driver.window().resultWindow())
        windows.append(result);
    for (QWidget *window : windows) {
        widgets.append(window);
        // findChildren() goes down recursively, so controls inside panels and overlays are found
        // too, hidden ones included. Widgets without an object name, and Qt's own parts, whose
        // names begin with qt_, are not controls of the program.
        for (QWidget *widget : window->findChildren<QWidget *>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
                widgets.append(widget);
    }
    return widgets;
}

// Both windows, with every widget created: the main window's road up to Generate.
struct BothWindows
{
    // Must stay declared before result: members are initialised in declaration order, and result's
    // initialiser already calls the driver.
    WindowDriver driver;
    // Tests check this for null before they use it, so a failed step on the road shows up there
    // and not as a crash later.
    ResultWindow *result =
        driver.openResult(steps({"pick TargetList 0", "click DateButton", "click AddButton"}));
};

} // namespace

// Qt Test finds the private slots by name and runs each X_data slot first to fill the rows for the
// slot X, so the two names must change together. There is no init or cleanup slot: what a test
// sets up lives in its local variables.
class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyControlHasAName();
    void names_data();
    void names();
    void windowsAreWindows();
    void links_data();
    void links();
    void helpTextsHideTheirOverlays_data();
    void helpTextsHideTheirOverlays();
    void creditLineHasNoAction();
    void coveredIsNotShowing();
    void hiddenListsEntriesAreNotShowing_data();
    void hiddenListsEntriesAreNotShowing();
    void codeBoxIsTheOneFocusedObject();
    void arrowsAreNotReadOut_data();
    void arrowsAreNotReadOut();
    void toolTips();
    void toolTipsAreReadable();
    void phraseLineIsReadOnly();
};

// Checks hidden controls along with visible ones, because namedWidgets() does not filter by
// visibility. A name has to be non-blank and on one line; for buttons it must also be unique.
void TestAccessibility::everyControlHasAName()
{
    BothWindows both;
    QVERIFY(both.result);
    // One set serves both windows, so a button of the result window may not repeat the name of a
    // main window button either.
    QSet<QString> buttonNames;
    for (QWidget *widget : namedWidgets(both.driver)) {
        const QString name = nameOf(widget);
        // Kept in a variable because the failure messages point into its bytes.
        const QByteArray control = widget->objectName().toLatin1();
        QVERIFY2(!name.trimmed().isEmpty(), control.constData());
        // A label's text may be wrapped by hand, but its name may not: "a\r\nb" is not blank and
        // still fails here.
        QVERIFY2(!name.contains(u'\r') && !name.contains(u'\n'), control.constData());
        // The two insert buttons say which box they take the text from.
        if (accessible(widget)->role() == QAccessible::Button) {
            // Looked up before it is inserted; the other way round each button would find its own
            // name and fail.
            QVERIFY2(!buttonNames.contains(name), qPrintable(name));
            buttonNames.insert(name);
        }
    }
}

// The names are compared exactly, spaces and punctuation included, so a change of wording in the
// windows needs the same change here.
void TestAccessibility::names_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("preview box") << control::PreviewBox << "Окно визуального просмотра результата";
    QTest::newRow("target list") << control::TargetList << "Место выполнения кода";
    QTest::newRow("weekday list") << control::WeekdayList << "Вид дня недели";
    QTest::newRow("day list") << control::DayList << "Вид числа";
    QTest::newRow("month list") << control::MonthList << "Вид месяца";
    QTest::newRow("year list") << control::YearList << "Вид года";
    QTest::newRow("own-text box") << control::OwnTextBox << "Свой текст";
    QTest::newRow("own-text insert") << control::OwnTextButton << "Вставить свой текст";
    QTest::newRow("date box") << control::DateBox << "Дата";
    QTest::newRow("date insert") << control::DateButton << "Вставить дату";
    QTest::newRow("help button") << control::HelpButton << "Справка";
    QTest::newRow("help text")
        << control::HelpText
        << "Выберите из набора те сочетания, которые вас устраивают, в поле своего текста можете "
           "вписать что вам нужно, например \\Сегодня или Ранним утром\\ вообщем что хотите и не "
           "забывайте это всего лишь,  шуточный генератор . Клавиши: Ctrl+Z — отменить шаг, "
           "Ctrl+Y — повторить; Alt+Down — открыть список; Escape — закрыть справку. В окне кода "
           "Ctrl+S сохраняет модуль, а Ctrl+Z или пункт «Вернуться к составлению» возвращает "
           "сюда.";
}

void TestAccessibility::names()
{
    QFETCH(Control, control);
    QFETCH(QString, name);
    WindowDriver driver;
    QWidget *widget = driver.find(control);
    // Null for a control that is not a drop-down list; such a control needs just the one
    // comparison below.
    auto *list = qobject_cast<PickList *>(widget);
    if (!list) {
        QCOMPARE(nameOf(widget), name);
        return;
    }
    // Qt on Linux gives a list the entry it shows as its name; its purpose is then the
    // description. Its text field, where the focus is, says the purpose as its name.
    const QString said = nameOf(list) == list->currentText()
                             ? accessible(list)->text(QAccessible::Description)
                             : nameOf(list);
    QCOMPARE(said, name);
    // The text field has no platform case: its name must be the purpose whatever the list itself
    // reported above.
    QCOMPARE(nameOf(list->lineEdit()), name);
}

void TestAccessibility::windowsAreWindows()
{
    BothWindows both;
    QVERIFY(both.result);
    QCOMPARE(accessible(&both.driver.window())->role(), QAccessible::Window);
    QCOMPARE(accessible(both.result)->role(), QAccessible::Window);
    // The result window has no separate accessible name to keep up to date; it has to match the
    // title.
    QCOMPARE(nameOf(both.result), both.result->windowTitle());
    QCOMPARE(nameOf(both.driver.codeBox()), QStringLiteral("Код функции"));
    const QString instruction =
        QStringLiteral("1.Скопоируйте код функции в свое приложение. 2.Для вызова используйте "
                       "ключевое слово   Chisloplet пример: Private Sub Command1_Click() "
                       "Chisloplet End Sub или Private Sub Form_Load() Chisloplet End Sub "
                       "С местом «Chisloplet =»: MsgBox Chisloplet(), в Excel =Chisloplet() "
                       "Клавиши: Ctrl+S — сохранить модуль; Ctrl+Z или пункт «Вернуться к "
                       "составлению» — назад к составлению (правки в коде Ctrl+Z сначала "
                       "отменяет); Alt — меню; Escape — закрыть справку.");
    // On X11 the help goes on to say what becomes of the copied code.
    const QString help = nameOf(both.driver.find(control::ResultHelpText));
    // On xcb the label has an empty line before the addition, as helpTellsOnX11 in the clipboard
    // test checks; in the name a single space is expected there. On other platforms the comparison
    // is exact, so an addition that slipped in would fail.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QVERIFY2(help.startsWith(instruction + QStringLiteral(" Без менеджера")), qPrintable(help));
    else
        QCOMPARE(help, instruction);
}

void TestAccessibility::links_data()
{
    QTest::addColumn<Control>("link");
    QTest::newRow("homepage") << control::HomepageLink;
    QTest::newRow("e-mail") << control::EmailLink;
}

void TestAccessibility::links()
{
    QFETCH(Control, link);
    WindowDriver driver;
    // The links belong to the help, so it is opened first; the last check relies on it being up.
    QVERIFY(driver.click(control::HelpButton));
    QWidget *label = driver.find(link);
    QAccessibleInterface *interface = accessible(label);
    QCOMPARE(interface->role(), QAccessible::Link);
    // The reader must hear the same text that is on the label, not a separate description.
    QCOMPARE(interface->text(QAccessible::Name), driver.find<QLabel>(link)->text());
    QVERIFY(interface->state().focusable);
    QAccessibleActionInterface *actions = interface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // No events are processed between this and the next check, so the press has to reach the
    // driver's list of targets before doAction() returns.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Exactly one target: a press that opened the link twice would fail too.
    QCOMPARE(driver.links().targets.size(), 1);
    // The target may hold more than the label shows, for example a mailto: scheme in front of an
    // address, so containing the text is enough.
    QVERIFY(driver.links().targets.first().toString().contains(driver.find<QLabel>(link)->text()));
    // A click on the help text closes the help; a press on a link must not.
    QVERIFY(driver.isShown(control::HelpOverlay));
}

void TestAccessibility::helpTextsHideTheirOverlays_data()
{
    QTest::addColumn<Control>("text");
    QTest::addColumn<Control>("overlay");
    QTest::newRow("main window") << control::HelpText << control::HelpOverlay;
    QTest::newRow("result window") << control::ResultHelpText << control::ResultHelpPanel;
}

void TestAccessibility::helpTextsHideTheirOverlays()
{
    QFETCH(Control, text);
    QFETCH(Control, overlay);
    // The main window on its own, or both windows with the result window active.
    std::optional<WindowDriver> mainOnly;
    // Each optional is filled in its own branch, so just one set of windows is built per row. Both
    // are declared outside the branches so that the driver chosen there lives to the end of the
    // test.
    std::optional<BothWindows> both;
    WindowDriver *driverOf = nullptr;
    if (overlay == control::HelpOverlay) {
        // emplace() returns the new driver, and the pointer stays valid as long as mainOnly is
        // neither refilled nor reset.
        driverOf = &mainOnly.emplace();
        QVERIFY(driverOf->click(control::HelpButton));
    } else {
        both.emplace();
        QVERIFY(both->result);
        driverOf = &both->driver;
        // Triggers the menu item's action directly, without opening the menu or moving the mouse.
        both->driver.find<QAction>(control::HelpItem)->trigger();
    }
    WindowDriver &driver = *driverOf;
    QVERIFY(driver.isShown(overlay));
    QAccessibleInterface *interface = accessible(driver.find(text));
    // The help text must have taken the focus when the overlay came up, so that a screen reader
    // starts reading there.
    QVERIFY(interface->state().focused);
    QAccessibleActionInterface *actions = interface->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!driver.isShown(overlay));
}

void TestAccessibility::creditLineHasNoAction()
{
    WindowDriver driver;
    QVERIFY(driver.click(control::HelpButton));
    QAccessibleInterface *interface = accessible(driver.find(control::CreditLine));
    QVERIFY(!interface->text(QAccessible::Name).isEmpty());
    QAccessibleActionInterface *actions = interface->actionInterface();
    // Having no action interface at all is as good as having one without a press action; the null
    // test comes first so that the second half never uses a null pointer.
    QVERIFY(!actions ||
            !actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::coveredIsNotShowing()
{
    WindowDriver driver;
    // After these steps the panel is up and a piece has been added, so the panel, the Add and
    // Generate buttons and the hint are on screen together and can all be covered.
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "click DateButton", "click AddButton"})));
    const Control covered[] = {control::PreviewBox, control::TargetList,    control::AddButton,
                               control::PiecePanel, control::WeekdayList,   control::DateBox,
                               control::Hint,       control::GenerateButton};
    // The starting state matters: a control that was invisible from the beginning would pass the
    // covered check below without proving anything.
    for (const Control &name : covered)
        QVERIFY2(!accessible(driver.find(name))->state().invisible, name.plainName);
    QVERIFY(driver.click(control::HelpButton));
    for (const Control &name : covered)
        QVERIFY2(accessible(driver.find(name))->state().invisible, name.plainName);
    // The heading, the help button and the overlay with its contents must stay readable while the
    // rest is covered.
    for (const Control &name : {control::PreviewHeading, control::HelpButton, control::HelpOverlay,
                                control::HelpText, control::HomepageLink, control::EmailLink})
        QVERIFY2(!accessible(driver.find(name))->state().invisible, name.plainName);
    // Clicking the text closes the help, and the same controls must be reported as showing again.
    QVERIFY(driver.click(control::HelpText));
    for (const Control &name : covered)
        QVERIFY2(!accessible(driver.find(name))->state().invisible, name.plainName);
}

// The entries of a list as a screen reader finds them: the list items below its interface.
QList<QAccessibleInterface *> entriesOf(QWidget *list)
{
    // Breadth-first walk with a queue. List items are collected at whatever depth they turn up,
    // since other nodes may lie between the list and its entries; they are not searched further.
    QList<QAccessibleInterface *> entries;
    QList<QAccessibleInterface *> open{accessible(list)};
    while (!open.isEmpty()) {
        QAccessibleInterface *node = open.takeFirst();
        // child() may give null for an index below childCount(), and such a child is skipped.
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i)) {
                if (child->role() == QAccessible::ListItem)
                    entries.append(child);
                else
                    open.append(child);
            }
    }
    return entries;
}

// A screen reader turns the toolkit's accessibility on, before the program starts or after.
struct ScreenReaderOn
{
    // The switch belongs to the whole application, so the destructor turns it off again. As an
    // object on the stack it does so even when a failed check returns early, and the next row
    // starts with it off.
    ScreenReaderOn() { QAccessible::setActive(true); }
    ~ScreenReaderOn() { QAccessible::setActive(false); }
};

void TestAccessibility::hiddenListsEntriesAreNotShowing_data()
{
    QTest::addColumn<bool>("readerFirst");
    QTest::newRow("screen reader on before the start") << true;
    QTest::newRow("screen reader on after the start") << false;
}

void TestAccessibility::hiddenListsEntriesAreNotShowing()
{
    QFETCH(bool, readerFirst);
    // Declared before the driver, so it is destroyed after it: the windows go away while
    // accessibility is still on.
    std::optional<ScreenReaderOn> reader;
    if (readerFirst) {
        reader.emplace();
        // setActive(true) may have no effect on a platform; the row would then not test what its
        // name says, so it is skipped.
        if (!QAccessible::isActive())
            QSKIP("This platform has no accessibility to turn on before the start");
    }
    // The windows are built here, between the two places where the reader can come on. That order
    // is the whole difference between the two rows.
    WindowDriver driver;
    if (!readerFirst)
        reader.emplace();
    const Control styleLists[] = {control::WeekdayList, control::MonthList, control::YearList,
                                  control::DayList};
    // Walks the tree anew at each call, so it counts the entries not marked invisible at that
    // moment rather than those of an earlier state.
    const auto showing = [&](Control name) {
        const QList<QAccessibleInterface *> entries = entriesOf(driver.find(name));
        return std::count_if(entries.cbegin(), entries.cend(),
                             [](QAccessibleInterface *entry) { return !entry->state().invisible; });
    };
    for (const Control &name : styleLists) {
        // Without this a list whose entries were not found at all would also count 0 showing and
        // pass the next check.
        QVERIFY2(!entriesOf(driver.find(name)).isEmpty(), name.plainName);
        QVERIFY2(showing(name) == 0, name.plainName);
    }
    // With the panel up they are there to be read; gone again with it, also after a drop-down
    // has been open.
    QVERIFY(driver.pickInView(control::TargetList, 0));
    for (const Control &name : styleLists)
        QVERIFY2(showing(name) > 0, name.plainName);
    // Opens the month drop-down and picks from it, which also takes the panel away; the entries
    // must not stay marked as showing after that.
    QVERIFY(driver.pickInView(control::MonthList, 1));
    QVERIFY(!driver.isShown(control::PiecePanel));
    for (const Control &name : styleLists)
        QVERIFY2(showing(name) == 0, name.plainName);
    // The target list is not part of the panel, so its entries must remain readable: hiding
    // entries everywhere would fail here.
    QVERIFY(showing(control::TargetList) > 0);
}

void TestAccessibility::codeBoxIsTheOneFocusedObject()
{
    BothWindows both;
    QVERIFY(both.result);
    QList<QAccessibleInterface *> focused;
    // Same walk as in entriesOf(), but it goes into each child, below a focused node too, so a
    // second focused object inside the code box would be found.
    QList<QAccessibleInterface *> open{accessible(both.result)};
    while (!open.isEmpty()) {
        QAccessibleInterface *node = open.takeFirst();
        if (node->state().focused)
            focused.append(node);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                open.append(child);
    }
    QCOMPARE(focused.size(), 1);
    // The focused object has to be the box itself and not its viewport, which is a widget of its
    // own.
    QCOMPARE(focused.first()->object(), both.driver.codeBox());
    // Its text area is part of it, by its name.
    QPlainTextEdit *box = both.driver.codeBox();
    QCOMPARE(nameOf(box->viewport()), nameOf(box));
}

void TestAccessibility::arrowsAreNotReadOut_data()
{
    QTest::addColumn<Control>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("hint") << control::Hint << "Если результат вас устраивает жмите здесь";
    QTest::newRow("date arrow") << control::DateArrow << "Такой вид";
}

void TestAccessibility::arrowsAreNotReadOut()
{
    QFETCH(Control, label);
    QFETCH(QString, name);
    WindowDriver driver;
    QLabel *widget = driver.find<QLabel>(label);
    // Confirms that the arrow is still on screen. Otherwise a label that had lost it would pass
    // the name check for the wrong reason.
    QVERIFY(widget->text().endsWith(QLatin1String("--->")));
    QCOMPARE(nameOf(widget), name);
}

// The tooltip that the mouse resting at a point of the widget brings up, or empty.
QString toolTipAt(QWidget *widget, QPoint at)
{
    QToolTip::hideText();
    // Sent straight to the widget, so no real pointer or hover delay is needed. The event carries
    // the point twice, in the widget's coordinates and in the screen's.
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rest);
    // Waits up to a second. An empty answer then fails in the callers: isRussian() is false for an
    // empty text.
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1000))
        return {};
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

bool isRussian(const QString &text)
{
    // One Cyrillic letter is enough, so a tip that also names a key such as Ctrl+S passes, while
    // an empty or purely Latin one does not.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

void TestAccessibility::toolTips()
{
    WindowDriver driver;
    // Brings the panel back up with one piece added, so that the lists, the insert buttons, Add
    // and Generate are all on screen.
    QVERIFY(
        driver.performAll(steps({"pick TargetList 0", "pick WeekdayList 3", "click AddButton"})));
    // Holds the tips met so far; a tip copied from one control to another fails at the second one.
    QSet<QString> seen;
    for (const Control &name :
         {control::TargetList, control::WeekdayList, control::MonthList, control::YearList,
          control::DayList, control::AddButton, control::OwnTextButton, control::DateButton,
          control::GenerateButton, control::HelpButton}) {
        QWidget *widget = driver.find(name);
        const QString tip = toolTipAt(widget, widget->rect().center());
        QVERIFY2(isRussian(tip), name.plainName);
        // Each says what its own control does.
        QVERIFY2(!seen.contains(tip), name.plainName);
        seen.insert(tip);
    }
    QCOMPARE(toolTipAt(driver.find(control::OwnTextButton),
                       driver.find(control::OwnTextButton)->rect().center()),
             QStringLiteral("Ввести"));

    // The entry «Сам расположу =» of the target list, in its open drop-down.
    PickList *targets = driver.list(control::TargetList);
    // findText() gives -1 when the entry is missing, and the model index made from that below
    // would be invalid.
    const int ownPlace = targets->findText(QStringLiteral("Сам расположу ="));
    QVERIFY(ownPlace >= 0);
    targets->showPopup();
    // The drop-down is a widget of its own. Its viewport gets the tooltip event, and visualRect()
    // is in the viewport's coordinates, so the two belong together.
    QAbstractItemView *view = targets->view();
    QTRY_VERIFY(view->isVisible());
    const QString tip =
        toolTipAt(view->viewport(), view->visualRect(view->model()->index(ownPlace, 0)).center());
    targets->hidePopup();
    QVERIFY(isRussian(tip));
    QVERIFY(tip.contains(QStringLiteral("в код")));
}

// The tooltip on screen: its label.
QWidget *shownToolTip()
{
    // qtooltip_label is the object name Qt gives its tooltip label. Visibility is checked too,
    // since a hidden label may still exist.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
            return window;
    return nullptr;
}

void TestAccessibility::toolTipsAreReadable()
{
    WindowDriver driver;
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "click DateButton", "click AddButton"})));
    // At most about 60 characters of the tooltip font a line, and narrower than the windows.
    const QFontMetrics metrics(QToolTip::font());
    // The smaller limit wins: with an average character of 7 pixels it is 420, with 9 pixels 540
    // is cut to 480.
    const int readable = std::min(metrics.averageCharWidth() * 60, 480);
    // A failed check returns from this lambda only. The failure is recorded, and the caller goes
    // on to the next widget.
    const auto check = [&](QWidget *widget, QPoint at, const QString &expected) {
        // Line breaks put in to wrap the tip become single spaces on both sides, so "a\nb" equals
        // "a b" and the wording alone is compared.
        const QString tip = toolTipAt(widget, at).simplified();
        QVERIFY2(tip == expected.simplified(), qPrintable(tip));
        // toolTipAt() has already hidden its tip, so it is brought up once more to measure the
        // label.
        QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &rest);
        QTRY_VERIFY(shownToolTip());
        const int width = shownToolTip()->width();
        QToolTip::hideText();
        QVERIFY2(width <= readable, qPrintable(QStringLiteral("%1: %2 px, more than %3")
                                                   .arg(widget->objectName())
                                                   .arg(width)
                                                   .arg(readable)));
    };
    // Counts the tips really checked, so that the loop cannot pass by finding nothing to check.
    int checked = 0;
    for (QWidget *widget : namedWidgets(driver))
        if (!widget->toolTip().isEmpty() && widget->isVisible()) {
            check(widget, widget->rect().center(), widget->toolTip());
            ++checked;
        }
    QVERIFY(checked >= 9);

    // The entry «Сам расположу =» in the target list's open drop-down.
    PickList *targets = driver.list(control::TargetList);
    const int ownPlace = targets->findText(QStringLiteral("Сам расположу ="));
    targets->showPopup();
    QAbstractItemView *view = targets->view();
    QTRY_VERIFY(view->isVisible());
    // An entry's tooltip is kept with the item's data and not as a property of a widget, so the
    // expected text is read from there.
    check(view->viewport(), view->visualRect(view->model()->index(ownPlace, 0)).center(),
          targets->itemData(ownPlace, Qt::ToolTipRole).toString());
    targets->hidePopup();
    QTRY_VERIFY(!view->isVisible());

    // A message of a box that refuses a text, shown as a tooltip too.
    QVERIFY(driver.paste(control::OwnTextBox, QString(BoxCapacity + 1, u'ж')));
    // The pasted text is one character longer than BoxCapacity, the shortest that is over the
    // limit. No help event is sent this time: the box brings up the message itself.
    QTRY_VERIFY(shownToolTip());
    QVERIFY2(shownToolTip()->width() <= readable, qPrintable(QToolTip::text()));
    QToolTip::hideText();
}

void TestAccessibility::phraseLineIsReadOnly()
{
    BothWindows both;
    QVERIFY(both.result);
    auto *phrase = both.driver.find<QLineEdit>(control::PhraseLine);
    QAccessibleInterface *interface = accessible(phrase);
    QVERIFY(interface);
    QVERIFY(interface->state().readOnly);
    // Read-only and editable are separate flags in the state, so the first being set does not
    // prove the second is clear.
    QVERIFY(!interface->state().editable);
    QVERIFY(interface->state().focusable);
    // Without this interface a screen reader has no way to offer editing of the line.
    QVERIFY(!interface->editableTextInterface());
    // Its text is there to be read, and selected.
    QAccessibleTextInterface *text = interface->textInterface();
    QVERIFY(text);
    QVERIFY(!phrase->text().isEmpty());
    QCOMPARE(text->text(0, text->characterCount()), phrase->text());
    QCOMPARE(interface->text(QAccessible::Value), phrase->text());
    // Selection number 0 from offset 0 up to but not including 3, which is the first three
    // characters, as left(3) gives below.
    text->setSelection(0, 0, 3);
    QCOMPARE(phrase->selectedText(), phrase->text().left(3));
    QCOMPARE(text->selectionCount(), 1);
}

// Supplies main() with the application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
