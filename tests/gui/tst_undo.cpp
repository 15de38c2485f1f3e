// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Steps taken back and taken again with the keys and the preview's menu: the composition, the
// preview, the lists, what is shown, the year count and the focus return to what they were.
#include "windowdriver.h"

#include "assembly.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

// What the user sees and the composition holds at one moment.
struct Seen
{
    CompositionState state;
    QString preview;
    QList<bool> shown;
    QStringList lists;
    QWidget *focus = nullptr;
    bool yearCounting = false;

    bool operator==(const Seen &) const = default;
};

Seen seen(const WindowDriver &driver)
{
    Seen now{driver.window().composition(),
             driver.find<QLineEdit>(control::PreviewBox)->text(),
             {},
             {},
             driver.window().focusWidget(),
             driver.yearTimer()->isActive()};
    for (const Control &part : control::StepParts)
        now.shown.append(driver.isShown(part));
    for (const Control &list : control::Lists)
        now.lists.append(QStringLiteral("%1 %2")
                             .arg(driver.list(list)->currentIndex())
                             .arg(driver.list(list)->currentText()));
    return now;
}

// Why two moments differ, for the failure message.
QString difference(const Seen &actual, const Seen &expected)
{
    QStringList why;
    if (!(actual.state == expected.state))
        why << QStringLiteral("composition (preview \"%1\" / \"%2\", output \"%3\" / \"%4\")")
                   .arg(actual.state.previewText(), expected.state.previewText(),
                        actual.state.outputStatement(), expected.state.outputStatement());
    if (actual.preview != expected.preview)
        why << QStringLiteral("preview box \"%1\" / \"%2\"").arg(actual.preview, expected.preview);
    if (actual.shown != expected.shown)
        why << QStringLiteral("shown parts");
    if (actual.lists != expected.lists)
        why << QStringLiteral("lists %1 / %2")
                   .arg(actual.lists.join(u','), expected.lists.join(u','));
    if (actual.focus != expected.focus)
        why << QStringLiteral("focus %1 / %2")
                   .arg(actual.focus ? actual.focus->objectName() : QStringLiteral("none"),
                        expected.focus ? expected.focus->objectName() : QStringLiteral("none"));
    if (actual.yearCounting != expected.yearCounting)
        why << QStringLiteral("year count");
    return why.join(QStringLiteral("; "));
}

// A key to the control that has the focus. On the offscreen platform a drop-down that has
// closed stays the active window; a user's keys go to the window they look at.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow *>(window) && window->isVisible() &&
            QGuiApplication::focusWindow() != window->windowHandle()) {
            window->windowHandle()->requestActivate();
            QTRY_VERIFY(QGuiApplication::focusWindow() == window->windowHandle());
        }
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the keyboard focus");
    QTest::keyClick(focused, key, modifiers);
}

void undoKey()
{
    press(Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void undoTakesBackOneStep_data();
    void undoTakesBackOneStep();
    void backToTheStartAndForward_data();
    void backToTheStartAndForward();
    void yearStatementTakenBack();
    void yearCountGoesOnUnderAnUndoneAdd();
    void textBoxKeepsItsOwnUndo();
    void newStepDropsWhatWasTakenBack();
    void previewMenu();
    void notUnderTheHelpOverlay();
};

void TestUndo::undoTakesBackOneStep_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("step");
    QTest::newRow("first target") << QStringList() << "pick TargetList 0";
    QTest::newRow("first piece, from a list")
        << steps({"pick TargetList 0"}) << "pick WeekdayList 3";
    QTest::newRow("piece by an arrow key") << steps({"pick TargetList 1"}) << "key MonthList down";
    QTest::newRow("ordinal day: its 31 array lines")
        << steps({"pick TargetList 0", "pick WeekdayList 0", "click AddButton"})
        << "pick DayList 1";
    QTest::newRow("own text") << steps({"pick TargetList 0", "type OwnTextBox  и ещё"})
                              << "click OwnTextButton";
    QTest::newRow("date after the year: MyDate stays taken")
        << steps({"pick TargetList 0", "pick YearList 3", "click AddButton"}) << "click DateButton";
    QTest::newRow("Add") << steps({"pick TargetList 0", "pick WeekdayList 3"}) << "click AddButton";
    QTest::newRow("new target after pieces")
        << steps({"pick TargetList 0", "pick WeekdayList 3", "click AddButton", "pick MonthList 2"})
        << "pick TargetList 3";
    QTest::newRow("year pick, its statement pending")
        << steps({"pick TargetList 0", "pick DayList 0", "click AddButton"}) << "pick YearList 0";
    QTest::newRow("after an edit of the preview")
        << steps(
               {"pick TargetList 0", "pick WeekdayList 1", "click AddButton", "type PreviewBox !"})
        << "pick MonthList 1";
}

void TestUndo::undoTakesBackOneStep()
{
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    WindowDriver driver;
    QVERIFY(driver.performAll(before));
    Seen start = seen(driver);
    // In the step, the keyboard is on the control that takes it: a click moves it there, but
    // for «Ввести», which leaves it where it was (in the own-text box).
    const Control *stepControl = control::named(step.section(u' ', 1, 1));
    QVERIFY(stepControl);
    if (!(*stepControl == control::OwnTextButton))
        start.focus = driver.find(*stepControl);
    QVERIFY(driver.perform(step));
    const Seen after = seen(driver);
    QVERIFY(!(after == start));

    undoKey();
    const Seen back = seen(driver);
    QVERIFY2(back == start, qPrintable(difference(back, start)));

    // Taken again, the step is back as it was, with the focus where the step left it.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    const Seen again = seen(driver);
    QVERIFY2(again == after, qPrintable(difference(again, after)));
}

void TestUndo::backToTheStartAndForward_data()
{
    QTest::addColumn<int>("redoKey");
    QTest::addColumn<int>("redoModifiers");
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
}

void TestUndo::backToTheStartAndForward()
{
    QFETCH(int, redoKey);
    QFETCH(int, redoModifiers);
    WindowDriver driver;
    Seen start = seen(driver);
    // The first step is taken in the target list.
    start.focus = driver.find(control::TargetList);
    const CompositionState initial;
    QVERIFY(driver.composeWorkedExample());
    QVERIFY(driver.waitOutYearCount());
    const Seen composed = seen(driver);
    const QString function = assembleFunction(driver.window().composition());

    const qsizetype stepCount = workedExampleSteps().size();
    for (qsizetype i = 0; i < stepCount; ++i)
        undoKey();
    const Seen back = seen(driver);
    QVERIFY(back.state == initial);
    QVERIFY2(back == start, qPrintable(difference(back, start)));
    // At the start there is nothing more to take back.
    undoKey();
    QVERIFY(seen(driver).state == initial);
    for (const Control &part : control::StepParts)
        QVERIFY2(!driver.isShown(part), part.plainName);

    for (qsizetype i = 0; i < stepCount; ++i)
        press(Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
    const Seen forward = seen(driver);
    QVERIFY2(forward == composed, qPrintable(difference(forward, composed)));
    QCOMPARE(assembleFunction(driver.window().composition()), function);
}

void TestUndo::yearStatementTakenBack()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(
        driver.performAll(steps({"pick TargetList 0", "pick WeekdayList 3", "click AddButton"})));
    Seen beforeYear = seen(driver);
    beforeYear.focus = driver.find(control::YearList);
    QVERIFY(driver.pickInView(control::YearList, 3));
    QVERIFY(driver.yearTimer()->isActive());
    QVERIFY(driver.waitOutYearCount());
    const Seen delivered = seen(driver);
    QVERIFY(state.statementSlot(catalogue::AssignGod).isEmpty());

    undoKey();
    Seen back = seen(driver);
    QVERIFY2(back == beforeYear, qPrintable(difference(back, beforeYear)));
    // Its declarations and statements are back in their slots, for the next taker.
    QCOMPARE(state.statementSlot(catalogue::AssignGod),
             catalogue::StatementFragments[catalogue::AssignGod].toString());
    QCOMPARE(state.declarationSlot(catalogue::DeclareGod),
             catalogue::DeclarationFragments[catalogue::DeclareGod].toString());
    QVERIFY(!driver.yearTimer()->isActive());
    // No statement arrives later for a pick taken back.
    QTest::qWait(700);
    QVERIFY2(seen(driver) == beforeYear, qPrintable(difference(seen(driver), beforeYear)));

    // Taken again: as it was once delivered, with no second count.
    press(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY2(seen(driver) == delivered, qPrintable(difference(seen(driver), delivered)));
}

void TestUndo::yearCountGoesOnUnderAnUndoneAdd()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "pick YearList 0", "click AddButton"})));
    QVERIFY(driver.yearTimer()->isActive());
    undoKey();
    QCOMPARE(state.joiner(), QString());
    QVERIFY(driver.yearTimer()->isActive());
    QVERIFY(driver.waitOutYearCount());
    QCOMPARE(state.statementLines().last(),
             catalogue::StatementFragments[catalogue::AssignGod].toString());
    QVERIFY(state.statementSlot(catalogue::AssignGod).isEmpty());

    // The year pick taken back and again: as it was when taken back, delivered, with no count.
    undoKey();
    QVERIFY(!state.yearStatementPending());
    QVERIFY(!state.statementSlot(catalogue::AssignGod).isEmpty());
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!state.yearStatementPending());
    QVERIFY(!driver.yearTimer()->isActive());
    QCOMPARE(state.statementLines().count(
                 catalogue::StatementFragments[catalogue::AssignGod].toString()),
             1);
}

void TestUndo::textBoxKeepsItsOwnUndo()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(
        driver.performAll(steps({"pick TargetList 0", "pick WeekdayList 3", "click AddButton"})));
    const CompositionState composed = state;
    auto *ownText = driver.find<QLineEdit>(control::OwnTextBox);
    const QString typedBefore = ownText->text();
    QVERIFY(driver.typeInto(control::OwnTextBox, QStringLiteral("xyz")));
    // The first Ctrl+Z takes back the typing; the composition stays.
    undoKey();
    QCOMPARE(ownText->text(), typedBefore);
    QVERIFY(state == composed);
    // With nothing of the box's own left, the next takes back the Add.
    undoKey();
    QCOMPARE(state.joiner(), QString());
    QVERIFY(!driver.isShown(control::PiecePanel));

    // The preview's own typing, taken back, is taken back from the composition's preview too.
    auto *preview = driver.find<QLineEdit>(control::PreviewBox);
    const QString shown = preview->text();
    QVERIFY(driver.typeInto(control::PreviewBox, QStringLiteral("!")));
    const QString typed = preview->text();
    QVERIFY(typed != shown);
    QCOMPARE(state.previewText(), typed);
    undoKey();
    QCOMPARE(preview->text(), shown);
    QCOMPARE(state.previewText(), shown);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(preview->text(), typed);
    QCOMPARE(state.previewText(), typed);
}

void TestUndo::newStepDropsWhatWasTakenBack()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "pick WeekdayList 3"})));
    undoKey();
    QVERIFY(driver.pickInView(control::MonthList, 0));
    const CompositionState withMonth = state;
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(state == withMonth);
    QVERIFY(!state.outputStatement().contains(catalogue::WeekdayExpressions[3].toString()));
}

void TestUndo::previewMenu()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "pick WeekdayList 3"})));
    const QString preview = state.previewText();
    QVERIFY(driver.click(control::AddButton));
    auto *box = driver.find<QLineEdit>(control::PreviewBox);

    // Chooses the item whose text begins with the caption, with a click, once the menu is up.
    const auto choose = [box](const QString &caption, bool *enabled) {
        QTimer::singleShot(0, box, [caption, enabled] {
            QMenu *menu = nullptr;
            if (!QTest::qWaitFor([&menu] {
                    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                    return menu != nullptr;
                }))
                return;
            QAction *item = nullptr;
            for (QAction *action : menu->actions())
                if (action->text().startsWith(caption))
                    item = action;
            *enabled = item && item->isEnabled();
            if (*enabled)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            else
                menu->close();
        });
        // What the window makes of a right click (QTest's clicks go to the widget itself).
        const QPoint at = box->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &rightClick);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    };
    bool enabled = false;
    choose(QStringLiteral("Отменить"), &enabled);
    QVERIFY(enabled);
    QCOMPARE(state.joiner(), QString());
    QCOMPARE(state.previewText(), preview);
    QVERIFY(!driver.isShown(control::PiecePanel));
    choose(QStringLiteral("Повторить"), &enabled);
    QVERIFY(enabled);
    QCOMPARE(state.joiner(), QStringLiteral("+"));
    QVERIFY(driver.isShown(control::PiecePanel));
    // Nothing to take again: the item is there, greyed.
    choose(QStringLiteral("Повторить"), &enabled);
    QVERIFY(!enabled);
}

void TestUndo::notUnderTheHelpOverlay()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "pick WeekdayList 3"})));
    const CompositionState composed = state;
    QVERIFY(driver.click(control::HelpButton));
    undoKey();
    QVERIFY(state == composed);
    QVERIFY(driver.click(control::HelpText));
    QVERIFY(driver.isShown(control::AddButton));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
