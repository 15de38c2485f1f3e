// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Composing through the main window's widgets and generating the function.
#include "windowdriver.h"

#include "catalogue.h"
#include "modulefile.h"
#include "workedexample.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::driver;
using chisloplet::test::workedExampleText;

// Drives the main window by picks, clicks and keys and compares three things after the steps: the
// widgets, the window's CompositionState, and the code that Generate puts into the code box. Each
// test has its own driver and so starts from a fresh composition. The usual order is a target
// first, then a piece, Add before the next piece, and Generate last. A year pick leaves one
// statement pending until a timer delivers it, so tests either wait for it or generate before it
// is due.
class TestComposing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roadOfOneComposition();
    void workedExampleReadBackFromCodeBox();
    void visibility_data();
    void visibility();
    void panelShowsLastPicksAgain();
    void previewBoxAndPreviewStayInStep();
    void generateWithinHalfSecondOfYearPick();
    void functionThatReturnsThePhrase();
};

// Follows one composition from the first pick to the result window and checks at each stage what
// has changed, so a failure points at the step that broke.
void TestComposing::roadOfOneComposition()
{
    WindowDriver driver;
    // A reference to the window's live state, not a snapshot: the checks after each step read the
    // new values through it.
    const CompositionState &state = driver.window().composition();

    QVERIFY(driver.pickInView(control::TargetList, 0));
    QCOMPARE(state.outputStatement(), QStringLiteral("Form1.Caption ="));
    QVERIFY(driver.isShown(control::PiecePanel));
    QCOMPARE(driver.list(control::TargetList)->currentText(), QStringLiteral("Form1.Caption ="));
    // Nothing has been picked from these lists yet, so each shows its prompt instead of an entry.
    QCOMPARE(driver.list(control::WeekdayList)->currentText(),
             QStringLiteral("Выбор внешнего вида  дня недели"));
    QCOMPARE(driver.list(control::MonthList)->currentText(),
             QStringLiteral("Выбор внешнего вида месяца"));
    QCOMPARE(driver.list(control::YearList)->currentText(),
             QStringLiteral("Выбор внешнего вида года"));
    QCOMPARE(driver.list(control::DayList)->currentText(),
             QStringLiteral("Выбор внешнего вида даты дня"));
    QCOMPARE(driver.find<QLineEdit>(control::OwnTextBox)->text(),
             QStringLiteral("Поле ввода своего текста"));
    QCOMPARE(driver.find<QLineEdit>(control::DateBox)->text(), QStringLiteral("20.11.2005"));

    QVERIFY(driver.pickInView(control::WeekdayList, 3));
    // A piece brings its own leading space into the preview, even the first one.
    QCOMPARE(driver.find<QLineEdit>(control::PreviewBox)->text(), QStringLiteral(" воскресенье"));
    QCOMPARE(state.declarationLine(), QStringLiteral("Dim Generator,CisloDniaNedeli As String"));
    // A pick closes the panel, and Add opens it again for the next piece.
    QVERIFY(!driver.isShown(control::PiecePanel));
    for (const Control &shown : {control::AddButton, control::GenerateButton, control::Hint})
        QVERIFY2(driver.isShown(shown), shown.plainName);

    QVERIFY(driver.click(control::AddButton));
    QCOMPARE(state.joiner(), QStringLiteral("+"));
    QVERIFY(driver.isShown(control::PiecePanel));
    QVERIFY(driver.pickInView(control::YearList, 3));
    // The second piece is appended to the first: " воскресенье" followed by " 2005 Года".
    QCOMPARE(driver.find<QLineEdit>(control::PreviewBox)->text(),
             QStringLiteral(" воскресенье 2005 Года"));
    // The year pick has changed the preview at once, but one of its statements is still to come
    // with the timer.
    QVERIFY(state.yearStatementPending());
    QVERIFY(driver.yearTimer()->isActive());
    // Taken while the statement is still pending, so that the comparison below shows the timer
    // adding exactly one line, at the end.
    const qsizetype linesBeforeTick = state.statementLines().size();
    // Lets events run until the timer has fired; two seconds leave room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!state.yearStatementPending(), 2000);
    QCOMPARE(state.statementLines().size(), linesBeforeTick + 1);
    QCOMPARE(state.statementLines().last(), catalogue::StatementFragments[catalogue::AssignGod]);

    QVERIFY(driver.openResult());
    // Generate replaces the main window with the result window instead of showing both.
    QVERIFY(!driver.window().isVisible());
    QCOMPARE(driver.codeBox()->toPlainText().split(u'\n').first(),
             catalogue::FunctionHeaderLine.toString());
}

void TestComposing::workedExampleReadBackFromCodeBox()
{
    WindowDriver driver;
    QVERIFY(driver.composeWorkedExample());
    // Wait out the half second after the year pick.
    QVERIFY(driver.waitOutYearCount());
    QVERIFY(!driver.window().composition().yearStatementPending());
    QVERIFY(driver.generate());
    QPlainTextEdit *box = driver.codeBox();
    QVERIFY(box);

    // The expected text has CRLF line ends while toPlainText() separates lines with a bare line
    // feed, hence the two different separators.
    const QStringList expected = workedExampleText().split(QStringLiteral("\r\n"));
    QCOMPARE(expected.size(), 54);
    const QStringList shown = box->toPlainText().split(u'\n');
    // Stops at the shorter list so that at() stays in range. Lines are compared before the totals,
    // so the first line that differs is reported rather than just a wrong count.
    for (qsizetype line = 0; line < std::min(shown.size(), expected.size()); ++line)
        QCOMPARE(shown.at(line), expected.at(line));
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.last(), QString()); // the empty line after "End Function"
    // One text block per line, the empty last one included, so no stray line end has split or
    // joined lines.
    QCOMPARE(box->document()->blockCount(), 54);

    // Long lines stay whole; the horizontal scroll bar reaches their ends.
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    // A maximum above 0 means that there is text beyond the visible part to scroll to.
    QVERIFY(box->horizontalScrollBar()->maximum() > 0);
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
}

// Each row gives the steps from a new window and what must be showing after them. Before the first
// piece there is nothing to add to or generate, so pieceAdded is false in the first row alone.
void TestComposing::visibility_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("pieceAdded"); // Add button, Generate button and hint alike

    const char *target = "pick TargetList 0";
    QTest::addRow("target picked") << steps({target}) << true << false;
    QTest::addRow("weekday picked") << steps({target, "pick WeekdayList 1"}) << false << true;
    QTest::addRow("month picked") << steps({target, "pick MonthList 1"}) << false << true;
    QTest::addRow("year picked") << steps({target, "pick YearList 0"}) << false << true;
    QTest::addRow("day picked") << steps({target, "pick DayList 0"}) << false << true;
    QTest::addRow("own text inserted") << steps({target, "click OwnTextButton"}) << false << true;
    QTest::addRow("date inserted") << steps({target, "click DateButton"}) << false << true;
    QTest::addRow("add after a piece")
        << steps({target, "click DateButton", "click AddButton"}) << true << true;
    // A second Add without a piece in between must change nothing in what is showing.
    QTest::addRow("add twice") << steps({target, "click DateButton", "click AddButton",
                                         "click AddButton"})
                               << true << true;
    // Picking a target opens the panel as Add does, and the piece already there keeps the buttons
    // and the hint up.
    QTest::addRow("new target after a piece")
        << steps({target, "click DateButton", "pick TargetList 3"}) << true << true;
    // An arrow key on a list counts as a pick, so it closes the panel just as the mouse does.
    QTest::addRow("second piece") << steps({target, "click DateButton", "click AddButton",
                                            "key DayList down"})
                                  << false << true;
}

// The last loop uses isHidden(), which tells whether a widget was hidden itself and not whether
// its parent is. It therefore holds for the panel's widgets in rows where the panel is down as
// well.
void TestComposing::visibility()
{
    // From here on this variable hides the driver's steps() helper of the same name.
    QFETCH(QStringList, steps);
    QFETCH(bool, panel);
    QFETCH(bool, pieceAdded);
    WindowDriver driver;
    QVERIFY(driver.performAll(steps));
    QCOMPARE(driver.isShown(control::PiecePanel), panel);
    for (const Control &name : {control::AddButton, control::GenerateButton, control::Hint})
        QVERIFY2(driver.isShown(name) == pieceAdded, name.plainName);
    // Shown in every state before Generate.
    for (const Control &name :
         {control::PreviewHeading, control::HelpButton, control::PreviewBox, control::TargetList})
        QVERIFY2(driver.isShown(name), name.plainName);
    // The panel's widgets go with the panel, never one by one.
    for (const Control &name : {control::OwnTextBox, control::OwnTextButton, control::WeekdayList,
                                control::DayList, control::MonthList, control::YearList,
                                control::DateArrow, control::DateBox, control::DateButton})
        QVERIFY2(!driver.find(name)->isHidden(), name.plainName);
}

void TestComposing::panelShowsLastPicksAgain()
{
    WindowDriver driver;
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "pick WeekdayList 3", "click AddButton",
                                     "pick MonthList 1", "click AddButton"})));
    // The panel has been closed and opened twice by now. Lists that were picked from keep their
    // entry, the others still show the prompt.
    QCOMPARE(driver.list(control::WeekdayList)->currentText(), QStringLiteral("воскресенье"));
    QCOMPARE(driver.list(control::MonthList)->currentText(), QStringLiteral("ноябрь"));
    QCOMPARE(driver.list(control::YearList)->currentText(),
             QStringLiteral("Выбор внешнего вида года"));
    QCOMPARE(driver.list(control::DayList)->currentText(),
             QStringLiteral("Выбор внешнего вида даты дня"));

    auto *ownText = driver.find<QLineEdit>(control::OwnTextBox);
    auto *date = driver.find<QLineEdit>(control::DateBox);
    // Both boxes start with a sample text; clearing them leaves only what is typed next to
    // compare.
    ownText->clear();
    date->clear();
    // Inserting the own text closes the panel, and picking another target opens it again. Neither
    // may reset the boxes or the lists.
    QVERIFY(driver.performAll(steps({"type OwnTextBox Ранним утром", "type DateBox 01.01.2006",
                                     "click OwnTextButton", "pick TargetList 1"})));
    QVERIFY(driver.isShown(control::PiecePanel));
    QCOMPARE(ownText->text(), QStringLiteral("Ранним утром"));
    QCOMPARE(date->text(), QStringLiteral("01.01.2006"));
    QCOMPARE(driver.list(control::WeekdayList)->currentText(), QStringLiteral("воскресенье"));
    QCOMPARE(driver.list(control::MonthList)->currentText(), QStringLiteral("ноябрь"));

    // The arrow key moves on from the last pick: the genitive month.
    QVERIFY(driver.performAll(steps({"key MonthList down"})));
    QCOMPARE(driver.list(control::MonthList)->currentText(), QStringLiteral("Ноября"));
    // Four pieces in the order they were added: weekday, month, own text, and the month again in
    // its second form. The earlier month stays, because a new pick adds a piece and does not
    // replace one.
    QCOMPARE(driver.find<QLineEdit>(control::PreviewBox)->text(),
             QStringLiteral(" воскресенье ноябрь Ранним утром Ноября"));
    QVERIFY(!driver.isShown(control::PiecePanel));
}

void TestComposing::previewBoxAndPreviewStayInStep()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    auto *preview = driver.find<QLineEdit>(control::PreviewBox);

    // Typed before any target is picked; the text must reach the composition all the same.
    QVERIFY(driver.typeInto(control::PreviewBox, QStringLiteral("Сегодня")));
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня"));
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "pick DayList 1"})));
    // The picked day is appended to the typed text and does not overwrite it.
    QCOMPARE(preview->text(), QStringLiteral("Сегодня двадцатое"));
    QCOMPARE(state.previewText(), preview->text());

    // Two presses take "ое" off "двадцатое". This also needs the cursor to be at the end after the
    // piece was appended.
    QTest::keyClick(preview, Qt::Key_Backspace);
    QTest::keyClick(preview, Qt::Key_Backspace);
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня двадцат"));
    QVERIFY(driver.performAll(steps({"click AddButton", "click DateButton"})));
    // The date joins the text as edited, "Сегодня двадцат". Had the composition kept its own older
    // copy, the deleted letters would come back here.
    QCOMPARE(preview->text(), QStringLiteral("Сегодня двадцат 20.11.2005"));
    QCOMPARE(state.previewText(), preview->text());
}

void TestComposing::generateWithinHalfSecondOfYearPick()
{
    WindowDriver driver;
    // The year pick starts the timer, and Generate follows below before it is due.
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "pick YearList 3"})));
    auto *timer = driver.yearTimer();
    QVERIFY(timer->isActive());
    QVERIFY(driver.generate());
    // Generate has to stop the timer itself; left running, it could deliver the same statement a
    // second time.
    QVERIFY(!timer->isActive());

    const QString god = catalogue::StatementFragments[catalogue::AssignGod].toString();
    const QStringList lines = driver.codeBox()->toPlainText().split(u'\n');
    // Exactly one: 0 would mean the pending statement was lost, 2 that it was delivered twice.
    QCOMPARE(lines.count(god), 1);
    // The statement must come after the line that sets MyDate, although it was delivered early.
    QVERIFY(lines.indexOf(god) >
            lines.indexOf(QStringLiteral("MyDate = Date 'Date год(вид - 20.11.2005)")));

    // Nothing arrives later: the count was stopped with the delivery, and nothing is left
    // for it to deliver.
    QVERIFY(!timer->isActive());
    QVERIFY(!driver.window().composition().yearStatementPending());
    QVERIFY(!driver.window().isVisible());
}

// The last target makes the function return the phrase, for the VBA hosts that have no Form1:
// picked, taken back and taken again like any other, down to the module and the phrase line.
void TestComposing::functionThatReturnsThePhrase()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(driver.pickInView(control::TargetList, 5));
    QCOMPARE(driver.list(control::TargetList)->currentText(), QStringLiteral("Chisloplet ="));
    QVERIFY(driver.isShown(control::PiecePanel));
    QVERIFY(driver.pickInView(control::WeekdayList, 4));
    QCOMPARE(driver.find<QLineEdit>(control::PreviewBox)->text(), QStringLiteral(" вс"));
    // The two spaces in quotes open the phrase, and the piece is joined to them with a plus sign.
    const QString statement =
        QStringLiteral("Chisloplet =\"  \"+WeekdayName(CisloDniaNedeli, True, 0)");
    QCOMPARE(state.outputStatement(), statement);

    // The keys below go to the focus widget, which is null while none of the program's windows is
    // active.
    QVERIFY(activate(&driver.window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back the weekday from both the statement and the preview but leaves the
    // target picked.
    QCOMPARE(state.outputStatement(), QStringLiteral("Chisloplet ="));
    QCOMPARE(driver.find<QLineEdit>(control::PreviewBox)->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    // Redo must rebuild the very same statement, which is why one expected string serves both
    // checks.
    QCOMPARE(state.outputStatement(), statement);

    QVERIFY(driver.click(control::AddButton));
    QVERIFY(driver.click(control::DateButton));
    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    const QStringList lines = driver.codeBox()->toPlainText().split(u'\n');
    // The second piece extends the statement in place, joined by the plus sign that Add stands
    // for.
    QVERIFY(lines.contains(statement + QStringLiteral("+MyDate")));
    // The box shows bare line feeds; moduleText() turns its text into a module with CRLF line
    // ends, where the function is declared Public. The two spaces before the name are part of the
    // expected header.
    QVERIFY(moduleText(driver.codeBox()->toPlainText())
                .contains(QStringLiteral("\r\nPublic Function  Chisloplet()")));
    // Sunday 20 November 2005 on a Russian system: Windows' short name and short date.
    QCOMPARE(driver.find<QLineEdit>(control::PhraseLine)->text(), QStringLiteral("  Вс20.11.2005"));
}

QTEST_MAIN(TestComposing)
#include "tst_composing.moc"
