// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionstate.h"

#include <QTest>

using namespace chisloplet;
using namespace chisloplet::catalogue;

namespace {

QString text(QStringView view)
{
    return view.toString();
}

const Requests FragmentRequests =
    Request::ShowAddButton | Request::HidePanel | Request::ShowGenerateButton | Request::ShowHint;

// A composition with a target chosen, as the window allows nothing else first.
CompositionState targeted(int target = 0)
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[std::size_t(target)]));
    return state;
}

} // namespace

class TestComposition : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initialState();
    void firstPieceThenSecond();
    void requestsOfEachOperation();
    void repeatedWeekdayPick();
    void repeatedGenitiveMonth();
    void repeatedOrdinalDay();
    void monthNameAfterMonthNumber();
    void yearThenDate();
    void dateThenYear();
    void pieceWithinTheYearCount();
    void secondYearPickWhilePending();
    void newTargetAfterPieces();
    void newTargetRightAfterAddNext();
    void editedPreviewAndDateBox();
    void ownTextDoublesQuotes_data();
    void ownTextDoublesQuotes();
    void ownTextLineBreaksBecomeSpaces_data();
    void ownTextLineBreaksBecomeSpaces();
    void indexOutsideTheTable_data();
    void indexOutsideTheTable();
};

void TestComposition::initialState()
{
    const CompositionState state;
    QCOMPARE(state.previewText(), QString());
    QCOMPARE(state.outputStatement(), QStringLiteral("Выбор места раположения кода"));
    QCOMPARE(state.declarationLine(), QStringLiteral("Dim Generator"));
    QVERIFY(state.statementLines().isEmpty());
    QVERIFY(state.arrayLines().isEmpty());
    QCOMPARE(state.joiner(), QString());
    QVERIFY(!state.yearStatementPending());
    for (Declaration entry : Declarations)
        QCOMPARE(state.declarationSlot(entry), DeclarationFragments[entry]);
    for (int entry = 0; entry < ConsumableStatementCount; ++entry)
        QCOMPARE(state.statementSlot(Statement(entry)), StatementFragments[std::size_t(entry)]);
    QCOMPARE(state.dayArraySlot(), dayArrayLines());
}

void TestComposition::firstPieceThenSecond()
{
    CompositionState state = targeted();
    state.pickWeekdayStyle(0, QStringLiteral("7"));
    QCOMPARE(state.outputStatement(), TargetChoices[0] + WeekdayExpressions[0]);
    QCOMPARE(state.previewText(), QStringLiteral(" 7"));
    QCOMPARE(state.declarationLine(), InitialDeclarationLine + DeclarationFragments[7]);
    QCOMPARE(state.statementLines().lines(), QStringList{text(StatementFragments[3])});
    QVERIFY(state.arrayLines().isEmpty());
    QCOMPARE(state.joiner(), QString());
    QCOMPARE(state.declarationSlot(DeclareCisloDniaNedeli), QString());
    QCOMPARE(state.statementSlot(AssignCisloDniaNedeli), QString());

    state.addNext();
    QCOMPARE(state.joiner(), QStringLiteral("+"));
    state.pickDayStyle(0, QStringLiteral("22"));
    QCOMPARE(state.outputStatement(),
             TargetChoices[0] + WeekdayExpressions[0] + u"+" + DayExpressions[0]);
    QCOMPARE(state.declarationLine(),
             InitialDeclarationLine + DeclarationFragments[7] + DeclarationFragments[9]);
    QCOMPARE(state.statementLines().lines(),
             QStringList({text(StatementFragments[3]), text(StatementFragments[0])}));
    QCOMPARE(state.previewText(), QStringLiteral(" 7 22"));
    QCOMPARE(state.joiner(), QString());
}

void TestComposition::requestsOfEachOperation()
{
    CompositionState state;
    QCOMPARE(state.chooseTarget(text(TargetChoices[1])), Requests(Request::ShowPanel));
    QCOMPARE(state.addNext(), Requests(Request::ShowPanel));
    QCOMPARE(state.addNext(), Requests(Request::ShowPanel));
    QCOMPARE(state.pickWeekdayStyle(3, QString()), FragmentRequests);
    QCOMPARE(state.pickMonthStyle(1, QString()), FragmentRequests);
    QCOMPARE(state.pickDayStyle(1, QString()), FragmentRequests);
    QCOMPARE(state.insertOwnText(QString()), FragmentRequests);
    QCOMPARE(state.insertDate(QString()), FragmentRequests);
    QCOMPARE(state.pickYearStyle(0, QString()), FragmentRequests | Request::StartYearCount);
    QCOMPARE(state.deliverYearStatement(), Requests(Request::StopYearCount));
}

void TestComposition::repeatedWeekdayPick()
{
    CompositionState state = targeted();
    state.pickWeekdayStyle(3, QStringLiteral("вторник"));
    state.addNext();
    state.pickWeekdayStyle(3, QStringLiteral("вторник"));
    QCOMPARE(state.outputStatement(),
             TargetChoices[0] + WeekdayExpressions[3] + u"+" + WeekdayExpressions[3]);
    QCOMPARE(state.previewText(), QStringLiteral(" вторник вторник"));
    QCOMPARE(state.declarationLine(), InitialDeclarationLine + DeclarationFragments[7]);
    QCOMPARE(state.statementLines().lines(), QStringList({text(StatementFragments[3]), QString()}));
}

void TestComposition::repeatedGenitiveMonth()
{
    CompositionState state = targeted();
    state.pickMonthStyle(2, QStringLiteral("Декабря"));
    state.addNext();
    state.pickMonthStyle(2, QStringLiteral("Декабря"));
    LineList twice;
    copyLines(monthArrayLines(), twice);
    copyLines(monthArrayLines(), twice);
    QCOMPARE(state.arrayLines(), twice);
    QCOMPARE(state.declarationLine(),
             InitialDeclarationLine + DeclarationFragments[2] + DeclarationFragments[4]);
    QCOMPARE(state.statementLines().lines(), QStringList({text(StatementFragments[4]), QString()}));
}

void TestComposition::repeatedOrdinalDay()
{
    CompositionState state = targeted();
    state.pickDayStyle(1, QStringLiteral("двадцать второе"));
    const QString declarations = state.declarationLine();
    QCOMPARE(declarations,
             InitialDeclarationLine + DeclarationFragments[1] + DeclarationFragments[9]);
    QVERIFY(state.dayArraySlot().isEmpty());
    state.addNext();
    state.pickDayStyle(1, QStringLiteral("двадцать второе"));
    QCOMPARE(state.arrayLines(), dayArrayLines());
    QCOMPARE(state.declarationLine(), declarations);
    QCOMPARE(state.statementLines().lines(), QStringList({text(StatementFragments[0]), QString()}));
}

void TestComposition::monthNameAfterMonthNumber()
{
    CompositionState state = targeted();
    state.pickMonthStyle(0, QStringLiteral("12"));
    state.addNext();
    state.pickMonthStyle(1, QStringLiteral("декабрь"));
    QCOMPARE(state.declarationLine(),
             InitialDeclarationLine + DeclarationFragments[2] + DeclarationFragments[6]);
    QCOMPARE(state.statementLines().lines(),
             QStringList({text(StatementFragments[4]), QString(), text(StatementFragments[5])}));
}

void TestComposition::yearThenDate()
{
    CompositionState state = targeted();
    state.pickYearStyle(3, QStringLiteral("2026 Года"));
    state.deliverYearStatement();
    state.addNext();
    state.insertDate(QStringLiteral("22.12.2026"));
    QCOMPARE(state.outputStatement(),
             TargetChoices[0] + YearExpressions[3] + u"+" + DateVariableExpression);
    QCOMPARE(state.declarationLine(),
             InitialDeclarationLine + DeclarationFragments[3] + DeclarationFragments[0]);
    QCOMPARE(state.statementLines().lines(),
             QStringList({text(StatementFragments[1]), text(StatementFragments[2]), QString()}));
}

void TestComposition::dateThenYear()
{
    CompositionState state = targeted();
    QCOMPARE(state.insertDate(QStringLiteral("22.12.2026")) & Request::StartYearCount, Requests());
    state.addNext();
    state.pickYearStyle(0, QStringLiteral("2026"));
    QVERIFY(state.yearStatementPending());
    state.deliverYearStatement();
    QVERIFY(!state.yearStatementPending());
    QCOMPARE(state.declarationLine(),
             InitialDeclarationLine + DeclarationFragments[0] + DeclarationFragments[3]);
    QCOMPARE(state.statementLines().lines(),
             QStringList({text(StatementFragments[1]), QString(), text(StatementFragments[2])}));
}

void TestComposition::pieceWithinTheYearCount()
{
    CompositionState state = targeted();
    state.pickYearStyle(0, QStringLiteral("2026"));
    state.addNext();
    state.pickDayStyle(0, QStringLiteral("22"));
    state.deliverYearStatement();
    QCOMPARE(state.statementLines().lines(),
             QStringList({text(StatementFragments[1]), text(StatementFragments[0]),
                          text(StatementFragments[2])}));
}

void TestComposition::secondYearPickWhilePending()
{
    CompositionState state = targeted();
    state.pickYearStyle(0, QStringLiteral("2026"));
    state.addNext();
    QCOMPARE(state.pickYearStyle(1, QStringLiteral("2026 г.")) & Request::StartYearCount,
             Requests());
    QVERIFY(state.yearStatementPending());
    state.deliverYearStatement();
    QCOMPARE(state.statementLines().lines(),
             QStringList({text(StatementFragments[1]), QString(), text(StatementFragments[2])}));
}

void TestComposition::newTargetAfterPieces()
{
    CompositionState state = targeted();
    state.pickWeekdayStyle(3, QStringLiteral("вторник"));
    state.addNext();
    state.pickMonthStyle(2, QStringLiteral("Декабря"));
    const QString preview = state.previewText();
    const QString declarations = state.declarationLine();
    const LineList statements = state.statementLines();
    const LineList arrays = state.arrayLines();

    QCOMPARE(state.chooseTarget(text(TargetChoices[3])), Requests(Request::ShowPanel));
    QCOMPARE(state.outputStatement(), TargetChoices[3]);
    QCOMPARE(state.previewText(), preview);
    QCOMPARE(state.declarationLine(), declarations);
    QCOMPARE(state.statementLines(), statements);
    QCOMPARE(state.arrayLines(), arrays);

    // Consumed slots stay consumed: the expression comes, the declaration does not.
    state.pickWeekdayStyle(0, QStringLiteral("2"));
    QCOMPARE(state.outputStatement(), TargetChoices[3] + WeekdayExpressions[0]);
    QCOMPARE(state.declarationLine(), declarations);
    QCOMPARE(state.statementLines().lines().last(), QString());
}

void TestComposition::newTargetRightAfterAddNext()
{
    CompositionState state = targeted();
    state.pickDayStyle(0, QStringLiteral("22"));
    state.addNext();
    state.chooseTarget(text(TargetChoices[2]));
    QCOMPARE(state.joiner(), QStringLiteral("+"));
    state.pickMonthStyle(0, QStringLiteral("12"));
    QCOMPARE(state.outputStatement(), TargetChoices[2] + u"+" + MonthExpressions[0]);
}

void TestComposition::editedPreviewAndDateBox()
{
    CompositionState state = targeted();
    state.editPreview(QStringLiteral("Сегодня"));
    state.insertDate(QStringLiteral("завтра"));
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня завтра"));
    QCOMPARE(state.outputStatement(), TargetChoices[0] + DateVariableExpression);
}

void TestComposition::ownTextDoublesQuotes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("literal");
    QTest::newRow("box untouched") << QStringLiteral("Поле ввода своего текста")
                                   << QStringLiteral("\"Поле ввода своего текста\"");
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
    QTest::newRow("one quote") << QStringLiteral("5\" дюймов")
                               << QStringLiteral("\"5\"\" дюймов\"");
    QTest::newRow("quoted word") << QStringLiteral("\"Ура\"") << QStringLiteral("\"\"\"Ура\"\"\"");
}

void TestComposition::ownTextDoublesQuotes()
{
    QFETCH(QString, typed);
    QFETCH(QString, literal);
    CompositionState state = targeted();
    state.insertOwnText(typed);
    QCOMPARE(state.outputStatement(), TargetChoices[0] + literal);
    QCOMPARE(state.previewText(), u' ' + typed);
    QCOMPARE(state.declarationLine(), InitialDeclarationLine);
    QVERIFY(state.statementLines().isEmpty());
}

void TestComposition::ownTextLineBreaksBecomeSpaces_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("flattened");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a b");
    QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a b");
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a  b");
    QTest::newRow("breaks at the ends") << QStringLiteral("\r\na\n") << QStringLiteral(" a ");
}

void TestComposition::ownTextLineBreaksBecomeSpaces()
{
    QFETCH(QString, typed);
    QFETCH(QString, flattened);
    CompositionState state = targeted();
    state.insertOwnText(typed);
    QCOMPARE(state.outputStatement(), TargetChoices[0] + u'"' + flattened + u'"');
    QCOMPARE(state.previewText(), u' ' + flattened);
}

void TestComposition::indexOutsideTheTable_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("far negative") << -2147483647 - 1;
    QTest::newRow("past every table") << 5;
    QTest::newRow("far past") << 2147483647;
}

// Out-of-table picks leave the output statement alone; the rest follows each operation's rule.
void TestComposition::indexOutsideTheTable()
{
    QFETCH(int, index);

    CompositionState weekday = targeted();
    QCOMPARE(weekday.pickWeekdayStyle(index, QStringLiteral("w")), FragmentRequests);
    QCOMPARE(weekday.outputStatement(), TargetChoices[0]);
    QCOMPARE(weekday.previewText(), QStringLiteral(" w"));
    QCOMPARE(weekday.declarationLine(), InitialDeclarationLine + DeclarationFragments[7]);
    QCOMPARE(weekday.statementLines().lines(), QStringList{text(StatementFragments[3])});

    CompositionState month = targeted();
    QCOMPARE(month.pickMonthStyle(index, QStringLiteral("m")), FragmentRequests);
    QCOMPARE(month.outputStatement(), TargetChoices[0]);
    QCOMPARE(month.previewText(), QStringLiteral(" m"));
    QCOMPARE(month.declarationLine(), InitialDeclarationLine);
    QVERIFY(month.statementLines().isEmpty());
    QCOMPARE(month.statementSlot(AssignNomMesyza), StatementFragments[4]);

    CompositionState year = targeted();
    QCOMPARE(year.pickYearStyle(index, QStringLiteral("y")),
             FragmentRequests | Request::StartYearCount);
    QCOMPARE(year.outputStatement(), TargetChoices[0]);
    QCOMPARE(year.declarationLine(),
             InitialDeclarationLine + DeclarationFragments[3] + DeclarationFragments[0]);
    QCOMPARE(year.statementLines().lines(), QStringList{text(StatementFragments[1])});

    CompositionState day = targeted();
    QCOMPARE(day.pickDayStyle(index, QStringLiteral("d")), FragmentRequests);
    QCOMPARE(day.outputStatement(), TargetChoices[0]);
    QCOMPARE(day.declarationLine(), InitialDeclarationLine);
    QVERIFY(day.statementLines().isEmpty());
    QVERIFY(day.arrayLines().isEmpty());
    QCOMPARE(day.statementSlot(AssignDataDnia), QString());
    QCOMPARE(day.dayArraySlot(), dayArrayLines());
}

QTEST_APPLESS_MAIN(TestComposition)
#include "tst_composition.moc"
