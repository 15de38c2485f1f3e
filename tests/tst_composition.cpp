// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionstate.h"
#include "compositionsteps.h"

#include <QTest>

using namespace chisloplet;
using namespace chisloplet::catalogue;
using namespace Qt::StringLiterals;
using chisloplet::test::performStep;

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
    void twoPieces_data();
    void twoPieces();
    void newTargetAfterPieces();
    void newTargetRightAfterAddNext_data();
    void newTargetRightAfterAddNext();
    void editedPreviewAndDateBox();
    void ownTextInTheCode_data();
    void ownTextInTheCode();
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

void TestComposition::twoPieces_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QList<int>>("declarations"); // entries of DeclarationFragments, in order
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("arrays");
    QTest::addColumn<int>("yearCountStarts");

    const QString target = text(TargetChoices[0]);
    const auto statement = [](int entry) { return text(StatementFragments[std::size_t(entry)]); };
    const QStringList monthArray = monthArrayLines().lines();
    const QStringList dayArray = dayArrayLines().lines();

    QTest::newRow("weekday picked twice")
        << QStringList{u"weekday 3 вторник"_s, u"add"_s, u"weekday 3 вторник"_s}
        << target + WeekdayExpressions[3] + u"+" + WeekdayExpressions[3] << u" вторник вторник"_s
        << QList<int>{7} << QStringList{statement(3), QString()} << QStringList() << 0;
    QTest::newRow("genitive month twice")
        << QStringList{u"month 2 Декабря"_s, u"add"_s, u"month 2 Декабря"_s}
        << target + MonthExpressions[2] + u"+" + MonthExpressions[2] << u" Декабря Декабря"_s
        << QList<int>{2, 4} << QStringList{statement(4), QString()} << monthArray + monthArray << 0;
    QTest::newRow("ordinal day twice")
        << QStringList{u"day 1 двадцать второе"_s, u"add"_s, u"day 1 двадцать второе"_s}
        << target + DayExpressions[1] + u"+" + DayExpressions[1]
        << u" двадцать второе двадцать второе"_s << QList<int>{1, 9}
        << QStringList{statement(0), QString()} << dayArray << 0;
    QTest::newRow("month name after month number")
        << QStringList{u"month 0 12"_s, u"add"_s, u"month 1 декабрь"_s}
        << target + MonthExpressions[0] + u"+" + MonthExpressions[1] << u" 12 декабрь"_s
        << QList<int>{2, 6} << QStringList{statement(4), QString(), statement(5)} << QStringList()
        << 0;
    QTest::newRow("year then date")
        << QStringList{u"year 3 2026 Года"_s, u"deliver"_s, u"add"_s, u"date 22.12.2026"_s}
        << target + YearExpressions[3] + u"+" + DateVariableExpression << u" 2026 Года 22.12.2026"_s
        << QList<int>{3, 0} << QStringList{statement(1), statement(2), QString()} << QStringList()
        << 1;
    QTest::newRow("date then year")
        << QStringList{u"date 22.12.2026"_s, u"add"_s, u"year 0 2026"_s, u"deliver"_s}
        << target + DateVariableExpression + u"+" + YearExpressions[0] << u" 22.12.2026 2026"_s
        << QList<int>{0, 3} << QStringList{statement(1), QString(), statement(2)} << QStringList()
        << 1;
    QTest::newRow("piece within the year count")
        << QStringList{u"year 0 2026"_s, u"add"_s, u"day 0 22"_s, u"deliver"_s}
        << target + YearExpressions[0] + u"+" + DayExpressions[0] << u" 2026 22"_s
        << QList<int>{3, 0, 9} << QStringList{statement(1), statement(0), statement(2)}
        << QStringList() << 1;
    QTest::newRow("second year pick while pending")
        << QStringList{u"year 0 2026"_s, u"add"_s, u"year 1 2026 г."_s, u"deliver"_s}
        << target + YearExpressions[0] + u"+" + YearExpressions[1] << u" 2026 2026 г."_s
        << QList<int>{3, 0} << QStringList{statement(1), QString(), statement(2)} << QStringList()
        << 1;
}

// A target, a piece, Add, a piece (with the year count's tick where a row has one): what the
// composition holds after it.
void TestComposition::twoPieces()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, output);
    QFETCH(QString, preview);
    QFETCH(QList<int>, declarations);
    QFETCH(QStringList, statements);
    QFETCH(QStringList, arrays);
    QFETCH(int, yearCountStarts);

    CompositionState state = targeted();
    int starts = 0;
    for (const QString &step : steps) {
        // The tick comes only while a year statement waits.
        if (step == u"deliver")
            QVERIFY(state.yearStatementPending());
        if (performStep(state, step).testFlag(Request::StartYearCount))
            ++starts;
    }
    QCOMPARE(state.outputStatement(), output);
    QCOMPARE(state.previewText(), preview);
    QString declarationLine = text(InitialDeclarationLine);
    for (int entry : declarations)
        declarationLine += DeclarationFragments[std::size_t(entry)];
    QCOMPARE(state.declarationLine(), declarationLine);
    QCOMPARE(state.statementLines().lines(), statements);
    QCOMPARE(state.arrayLines().lines(), arrays);
    QCOMPARE(starts, yearCountStarts);
    QVERIFY(!state.yearStatementPending());
    QCOMPARE(state.dayArraySlot().isEmpty(), !steps.filter(u"day 1 "_s).isEmpty());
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

void TestComposition::newTargetRightAfterAddNext_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("outputStatement");
    const QStringList start = {QStringLiteral("target 0"), QStringLiteral("day 0 22"),
                               QStringLiteral("add"), QStringLiteral("target 2")};
    QTest::newRow("month number") << start + QStringList{QStringLiteral("month 0 12")}
                                  << QStringLiteral(R"~(Label1.Caption ="  "+NomMesyza)~");
    QTest::newRow("own text") << start + QStringList{QStringLiteral("own да")}
                              << QStringLiteral(R"~(Label1.Caption ="да")~");
    QTest::newRow("date") << start + QStringList{QStringLiteral("date 22.12.2026")}
                          << QStringLiteral("Label1.Caption =MyDate");
    QTest::newRow("year, then a piece behind its joiner")
        << start + QStringList{QStringLiteral("year 0 2026"), QStringLiteral("add"),
                               QStringLiteral("own !")}
        << QStringLiteral(R"~(Label1.Caption = " " + God+"!")~");
    QTest::newRow("add twice before the target")
        << QStringList{QStringLiteral("target 1"), QStringLiteral("own а"),
                       QStringLiteral("add"),      QStringLiteral("add"),
                       QStringLiteral("target 1"), QStringLiteral("day 1 x")}
        << QStringLiteral(R"~(Form1.Print "  "+DataDniaPropis(DataDnia))~");
}

// The joiner stays "+" across the new target, but no "+" goes between the target and the piece:
// Visual Basic does not take one there.
void TestComposition::newTargetRightAfterAddNext()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, outputStatement);
    CompositionState state;
    for (const QString &step : std::as_const(steps))
        performStep(state, step);
    QCOMPARE(state.outputStatement(), outputStatement);
}

void TestComposition::editedPreviewAndDateBox()
{
    CompositionState state = targeted();
    state.editPreview(QStringLiteral("Сегодня"));
    state.insertDate(QStringLiteral("завтра"));
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня завтра"));
    QCOMPARE(state.outputStatement(), TargetChoices[0] + DateVariableExpression);
}

void TestComposition::ownTextInTheCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("literal");
    QTest::newRow("box untouched") << QStringLiteral("Поле ввода своего текста")
                                   << QStringLiteral("\"Поле ввода своего текста\"");
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
    QTest::newRow("one quote") << QStringLiteral("5\" дюймов")
                               << QStringLiteral("\"5\"\" дюймов\"");
    QTest::newRow("quoted word") << QStringLiteral("\"Ура\"") << QStringLiteral("\"\"\"Ура\"\"\"");
    // What Windows-1251 lacks, and what would break the line or go in raw, goes in as ChrW.
    QTest::newRow("Windows-1251 letters and signs stay")
        << u"Ёё№€«»—…\u00a0Ўў"_s << u"\"Ёё№€«»—…\u00a0Ўў\""_s;
    QTest::newRow("a letter beyond the code page") << u"ә"_s << u"ChrW(1241)"_s;
    QTest::newRow("letters beyond it at both ends")
        << u"Қазақ"_s << u"ChrW(1178)+\"аза\"+ChrW(1179)"_s;
    QTest::newRow("beyond U+FFFF: two code units") << u"😀!"_s << u"ChrW(55357)+ChrW(56832)+\"!\""_s;
    QTest::newRow("an unpaired surrogate") << QString(QChar(0xD800)) << u"ChrW(55296)"_s;
    QTest::newRow("CJK") << u"日本"_s << u"ChrW(26085)+ChrW(26412)"_s;
    QTest::newRow("line and paragraph separators, NEL")
        << u"a\u2028b\u2029c\u0085d"_s
        << u"\"a\"+ChrW(8232)+\"b\"+ChrW(8233)+\"c\"+ChrW(133)+\"d\""_s;
    QTest::newRow("NUL, tab, VT, FF, ESC, DEL, U+0098")
        << QString::fromUtf16(u"\0\t\v\f\x1b\x7f\u0098", 7)
        << u"ChrW(0)+ChrW(9)+ChrW(11)+ChrW(12)+ChrW(27)+ChrW(127)+ChrW(152)"_s;
    QTest::newRow("a quote beside a code") << u"\"ә\""_s << u"\"\"\"\"+ChrW(1241)+\"\"\"\""_s;
}

void TestComposition::ownTextInTheCode()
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
