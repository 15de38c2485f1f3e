// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The five lists: what picks an entry, and that typing in their text fields never does.
#include "windowdriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

// What a pick would change.
struct Snapshot
{
    QString preview;
    QString outputStatement;
    QString declarationLine;
    // Only the number of lines is kept, so two snapshots are equal when the count agrees, whatever
    // the lines say.
    qsizetype statementLines;
    bool panelShown;
    // The defaulted comparison covers every field, so a field added above is checked by the tests
    // without further code.
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

// Taken before and after an action: equal snapshots mean that the action picked nothing that shows
// in the composition or on the panel. The list's own index and text are not in it, so the tests
// compare those separately.
Snapshot snapshot(WindowDriver &driver)
{
    const CompositionState &state = driver.window().composition();
    return {state.previewText(), state.outputStatement(), state.declarationLine(),
            state.statementLines().size(), driver.isShown(control::PiecePanel)};
}

// The style lists are on the panel, which a target pick opens.
bool reach(WindowDriver &driver, Control listName)
{
    // The target list needs no preparation, so its tests start with nothing picked. For a style
    // list, entry 0 of the targets is picked first, and a false result means that pick failed.
    return listName == control::TargetList || driver.pickInView(control::TargetList, 0);
}

} // namespace

// Each test builds its own WindowDriver, so no pick or typed text carries over to the next one. Qt
// Test pairs a slot with its _data slot by name and runs it once for each row.
class TestPickLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pickInDropDown_data();
    void pickInDropDown();
    void downArrowPicksFirstEntry_data();
    void downArrowPicksFirstEntry();
    void arrowsStopAtTheEnds();
    void typingAndEnterChangeNothing_data();
    void typingAndEnterChangeNothing();
    void nothingIsCompletedInline();
    void wheelOverClosedListPicksNothing();
    void pickOfCurrentEntryShowsItAgain();
};

// The rows take both ends of each list, so an index off by one fails on either side. The column
// names and types must match the QFETCH lines of the test.
void TestPickLists::pickInDropDown_data()
{
    QTest::addColumn<Control>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addRow("target, first") << control::TargetList << 0 << "Form1.Caption =";
    QTest::addRow("target, own place") << control::TargetList << 4 << "Сам расположу =";
    QTest::addRow("target, last") << control::TargetList << 5 << "Chisloplet =";
    QTest::addRow("weekday, first") << control::WeekdayList << 0 << "7";
    QTest::addRow("weekday, last") << control::WeekdayList << 4 << "вс";
    QTest::addRow("month, first") << control::MonthList << 0 << "11";
    QTest::addRow("month, last") << control::MonthList << 2 << "Ноября";
    QTest::addRow("year, first") << control::YearList << 0 << "2005";
    QTest::addRow("year, last") << control::YearList << 3 << "2005 Года";
    QTest::addRow("day, first") << control::DayList << 0 << "20";
    QTest::addRow("day, last") << control::DayList << 1 << "двадцатое";
}

void TestPickLists::pickInDropDown()
{
    QFETCH(Control, list);
    QFETCH(int, index);
    QFETCH(QString, entry);
    WindowDriver driver;
    QVERIFY(reach(driver, list));
    QVERIFY(driver.pickInView(list, index));
    PickList *combo = driver.list(list);
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(combo->currentText(), entry);
    const CompositionState &state = driver.window().composition();
    // A target goes into the output statement as it stands, while a style entry goes into the
    // preview after a space: weekday entry 0, "7", gives " 7".
    if (list == control::TargetList)
        QCOMPARE(state.outputStatement(), entry);
    else
        QCOMPARE(state.previewText(), u' ' + entry);
}

void TestPickLists::downArrowPicksFirstEntry_data()
{
    QTest::addColumn<Control>("list");
    QTest::addColumn<QString>("entry");
    QTest::addRow("target") << control::TargetList << "Form1.Caption =";
    QTest::addRow("weekday") << control::WeekdayList << "7";
    QTest::addRow("month") << control::MonthList << "11";
    QTest::addRow("year") << control::YearList << "2005";
    QTest::addRow("day") << control::DayList << "20";
}

// One Down moves the index from -1 to 0 and picks at once, with no Return needed.
void TestPickLists::downArrowPicksFirstEntry()
{
    QFETCH(Control, list);
    QFETCH(QString, entry);
    WindowDriver driver;
    QVERIFY(reach(driver, list));
    QVERIFY(driver.pressOnList(list, Qt::Key_Down));
    PickList *combo = driver.list(list);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), entry);
    const CompositionState &state = driver.window().composition();
    if (list == control::TargetList) {
        QCOMPARE(state.outputStatement(), entry);
        // A target pick opens the panel for the first piece; a picked piece closes it again, as
        // the other branch checks.
        QVERIFY(driver.isShown(control::PiecePanel));
    } else {
        QCOMPARE(state.previewText(), u' ' + entry);
        QVERIFY(!driver.isShown(control::PiecePanel));
    }
}

void TestPickLists::arrowsStopAtTheEnds()
{
    WindowDriver driver;
    QVERIFY(
        driver.pressOnList(control::TargetList, Qt::Key_Up)); // nothing picked yet: nowhere to go
    QCOMPARE(driver.list(control::TargetList)->currentIndex(), -1);
    QVERIFY(!driver.isShown(control::PiecePanel));

    QVERIFY(driver.pressOnList(control::TargetList, Qt::Key_Down));
    // The second Down goes from index 0 to 1, and each step is a pick of its own: the statement
    // follows without Return.
    QVERIFY(driver.pressOnList(control::TargetList, Qt::Key_Down));
    QCOMPARE(driver.window().composition().outputStatement(), QStringLiteral("Form1.Print "));
    // Four more steps lead from index 1 to 5, the last entry.
    for (int i = 0; i < 4; ++i)
        QVERIFY(driver.pressOnList(control::TargetList, Qt::Key_Down));
    QCOMPARE(driver.window().composition().outputStatement(), QStringLiteral("Chisloplet ="));
    const Snapshot atEnd = snapshot(driver);
    // One Down too many: the index stays at 5 instead of going round to 0, and the composition
    // stays as it was.
    QVERIFY(driver.pressOnList(control::TargetList, Qt::Key_Down));
    QCOMPARE(driver.list(control::TargetList)->currentIndex(), 5);
    QVERIFY(snapshot(driver) == atEnd);
}

void TestPickLists::typingAndEnterChangeNothing_data()
{
    QTest::addColumn<Control>("list");
    QTest::addColumn<QString>("typed"); // an entry's exact text, which Qt's list would pick
    QTest::addRow("target") << control::TargetList << "Text1.Text =";
    QTest::addRow("weekday") << control::WeekdayList << "воскресенье";
    QTest::addRow("month") << control::MonthList << "Ноября";
    QTest::addRow("year") << control::YearList << "2005 Года";
    QTest::addRow("day") << control::DayList << "20";
}

void TestPickLists::typingAndEnterChangeNothing()
{
    QFETCH(Control, list);
    QFETCH(QString, typed);
    WindowDriver driver;
    QVERIFY(reach(driver, list));
    PickList *combo = driver.list(list);
    const QStringList before = driver.entries(list);
    const Snapshot state = snapshot(driver);

    // This brings the focus to the list's text field, which the next line takes as the receiver of
    // all the keys that follow.
    QVERIFY(driver.typeInto(list, QString()));
    QWidget *field = QApplication::focusWidget();
    // With the whole text selected, typing replaces it; otherwise the exact comparison below would
    // depend on what stood there before.
    combo->lineEdit()->selectAll();
    typeText(field, typed);
    QCOMPARE(combo->currentText(), typed);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(field, key);
        QCOMPARE(driver.entries(list), before);
        // The typed text equals an entry, yet the index must stay -1: matching text alone is no
        // pick.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), typed);
        QVERIFY(snapshot(driver) == state);
    }
    // Text that is no entry, then leaving the field: still nothing added.
    typeText(field, QStringLiteral(" и ещё"));
    // The extra text went behind the first, so "20" is now "20 и ещё". Return could add it as a
    // new entry, and Tab could put back an entry's text; the checks below rule out both.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(driver.entries(list), before);
    QCOMPARE(combo->currentText(), typed + QStringLiteral(" и ещё"));
    QVERIFY(snapshot(driver) == state);
    // The list is full by its own limit, and QComboBox takes no new item beyond maxCount.
    QCOMPARE(combo->count(), combo->maxCount());
}

// "Lab" is the start of "Label1.Caption =". Inline completion would fill in the rest and leave it
// selected, so both the text and the selection are checked.
void TestPickLists::nothingIsCompletedInline()
{
    WindowDriver driver;
    PickList *targets = driver.list(control::TargetList);
    QVERIFY(driver.typeInto(control::TargetList, QString()));
    targets->lineEdit()->selectAll();
    typeText(QApplication::focusWidget(), QStringLiteral("Lab"));
    QCOMPARE(targets->currentText(), QStringLiteral("Lab"));
    QCOMPARE(targets->lineEdit()->selectedText(), QString());
    QCOMPARE(targets->completer(), nullptr);
}

void TestPickLists::wheelOverClosedListPicksNothing()
{
    WindowDriver driver;
    PickList *targets = driver.list(control::TargetList);
    const QPoint centre = targets->rect().center();
    // An angle delta of -120 is one notch towards the user, which an ordinary QComboBox answers by
    // moving to the next entry, here from -1 to 0.
    QWheelEvent wheel(centre, targets->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(targets, &wheel);
    QCOMPARE(targets->currentIndex(), -1);
    QVERIFY(!driver.isShown(control::PiecePanel));
}

// Entry 2 is picked, its text typed over, and entry 2 picked again. The second pick may leave the
// index unchanged, so the list can't rely on an index change alone to restore the text.
void TestPickLists::pickOfCurrentEntryShowsItAgain()
{
    WindowDriver driver;
    QVERIFY(driver.pickInView(control::TargetList, 2));
    PickList *targets = driver.list(control::TargetList);
    targets->lineEdit()->selectAll();
    QVERIFY(driver.typeInto(control::TargetList, QStringLiteral("что-то")));
    QVERIFY(driver.pickInView(control::TargetList, 2));
    QCOMPARE(targets->currentText(), QStringLiteral("Label1.Caption ="));
    QCOMPARE(driver.window().composition().outputStatement(), QStringLiteral("Label1.Caption ="));
}

// The class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestPickLists)
#include "tst_picklists.moc"
