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

// Makes an owning QString of a catalogue view, for calls and comparisons that take a QString.
QString text(QStringView view)
{
    return view.toString();
}

// The texts the pieces below bring, written out so that the test pins them.
const QString WeekdayCode = u"CisloDniaNedeli = Weekday(Date, 0)  'Вывод Weekday (числового дня "
                            u"недели) из системной (Русской)даты указатель ноль(0)"_s;
const QString DayCode = u"DataDnia = Day(Date)"_s;
const QString MonthCode = u"NomMesyza = Month(Date)"_s;
// Reads NomMesyza, so this line has to come after MonthCode in the generated function.
const QString MonthNameCode = u"SisMesyz = MonthName(NomMesyza)"_s;
// The apostrophe opens a Visual Basic comment that is part of the generated line, so its wording
// and spaces are pinned too.
const QString DateCode = u"MyDate = Date 'Date год(вид - 20.11.2005)"_s;
// Reads MyDate, so DateCode must come before it. A year pick adds DateCode at once and leaves this
// line to be delivered later.
const QString YearCode = u"God = Year(MyDate) ' год(вид -  2005)Year вывод только года из Date"_s;

// What the window is asked for after a piece of whatever kind; a year pick can add StartYearCount
// to it.
const Requests FragmentRequests =
    Request::ShowAddButton | Request::HidePanel | Request::ShowGenerateButton | Request::ShowHint;

// A composition with a target chosen, as the window allows nothing else first.
CompositionState targeted(int target = 0)
{
    // The number indexes TargetChoices and must lie within it. With the default 0 the output
    // statement begins with Form1.Caption =.
    CompositionState state;
    state.chooseTarget(text(TargetChoices[std::size_t(target)]));
    return state;
}

} // namespace

// Follows a composition through its operations and checks each part it holds: the output
// statement, the preview, the declaration line, the statement and array lines, the joiner and the
// slots. A slot holds a catalogue text until a piece uses it and is empty from then on, which is
// how a second pick avoids declaring or assigning twice.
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
    // Until a target is chosen, the output statement holds this prompt in place of code.
    QCOMPARE(state.outputStatement(), QStringLiteral("Выбор места раположения кода"));
    QCOMPARE(state.declarationLine(), QStringLiteral("Dim Generator"));
    QVERIFY(state.statementLines().isEmpty());
    QVERIFY(state.arrayLines().isEmpty());
    QCOMPARE(state.joiner(), QString());
    QVERIFY(!state.yearStatementPending());
    // Each declaration slot starts with its own catalogue text, at the index the enumerator gives.
    for (Declaration entry : Declarations)
        QCOMPARE(state.declarationSlot(entry), DeclarationFragments[entry]);
    // The loop stops at ConsumableStatementCount because the statements below that number are the
    // ones checked as slots. The cast relies on their values running from 0 without a gap.
    for (int entry = 0; entry < ConsumableStatementCount; ++entry)
        QCOMPARE(state.statementSlot(Statement(entry)), StatementFragments[std::size_t(entry)]);
    QCOMPARE(state.dayArraySlot(), dayArrayLines());
}

// Shows one text moving from its slot to its line, and the joiner being set by Add and used up by
// the next piece.
void TestComposition::firstPieceThenSecond()
{
    CompositionState state = targeted();
    state.pickWeekdayStyle(0, QStringLiteral("7"));
    // The two quoted spaces and the plus after them come with the weekday's own expression, not
    // from the joiner, which is still empty here.
    QCOMPARE(state.outputStatement(), uR"~(Form1.Caption ="  "+CisloDniaNedeli)~"_s);
    QCOMPARE(state.previewText(), QStringLiteral(" 7"));
    QCOMPARE(state.declarationLine(), u"Dim Generator,CisloDniaNedeli As String"_s);
    QCOMPARE(state.statementLines(), QStringList{WeekdayCode});
    QVERIFY(state.arrayLines().isEmpty());
    QCOMPARE(state.joiner(), QString());
    // The text now stands in the declaration line, so its slot is empty, and the same holds for
    // the assignment below.
    QCOMPARE(state.declarationSlot(DeclareCisloDniaNedeli), QString());
    QCOMPARE(state.statementSlot(AssignCisloDniaNedeli), QString());

    state.addNext();
    // Add changes the joiner alone; the plus enters the output statement when the next piece
    // arrives.
    QCOMPARE(state.joiner(), QStringLiteral("+"));
    state.pickDayStyle(0, QStringLiteral("22"));
    QCOMPARE(state.outputStatement(), uR"~(Form1.Caption ="  "+CisloDniaNedeli+"  "+DataDnia)~"_s);
    QCOMPARE(state.declarationLine(),
             u"Dim Generator,CisloDniaNedeli As String, DataDnia As String"_s);
    QCOMPARE(state.statementLines(), QStringList({WeekdayCode, DayCode}));
    QCOMPARE(state.previewText(), QStringLiteral(" 7 22"));
    // The piece has used the plus, so another one needs another Add.
    QCOMPARE(state.joiner(), QString());
}

// Checks return values and nothing else, so the pieces follow one another without Add and with
// empty texts.
void TestComposition::requestsOfEachOperation()
{
    CompositionState state;
    QCOMPARE(state.chooseTarget(text(TargetChoices[1])), Requests(Request::ShowPanel));
    QCOMPARE(state.addNext(), Requests(Request::ShowPanel));
    // A second Add in a row asks for the same as the first and is not refused.
    QCOMPARE(state.addNext(), Requests(Request::ShowPanel));
    QCOMPARE(state.pickWeekdayStyle(3, QString()), FragmentRequests);
    QCOMPARE(state.pickMonthStyle(1, QString()), FragmentRequests);
    QCOMPARE(state.pickDayStyle(1, QString()), FragmentRequests);
    QCOMPARE(state.insertOwnText(QString()), FragmentRequests);
    QCOMPARE(state.insertDate(QString()), FragmentRequests);
    // The year pick alone here starts the count, because its God line is delivered afterwards; the
    // delivery then asks for the count to stop.
    QCOMPARE(state.pickYearStyle(0, QString()), FragmentRequests | Request::StartYearCount);
    QCOMPARE(state.deliverYearStatement(), Requests(Request::StopYearCount));
}

// The steps run after target 0 has been chosen. The declarations column holds what follows "Dim
// Generator", and the last column counts the steps that ask for the year count to start.
void TestComposition::twoPieces_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("arrays");
    QTest::addColumn<int>("yearCountStarts");

    const QStringList monthArray = monthArrayLines();
    const QStringList dayArray = dayArrayLines();

    // The second pick finds both slots empty: the declaration line gains nothing, the statement
    // list gains an empty entry, and the expression and preview are repeated as usual.
    QTest::newRow("weekday picked twice")
        << QStringList{u"weekday 0 4"_s, u"add"_s, u"weekday 0 4"_s}
        << uR"~(Form1.Caption ="  "+CisloDniaNedeli+"  "+CisloDniaNedeli)~"_s << u" 4 4"_s
        << u",CisloDniaNedeli As String"_s << QStringList{WeekdayCode, QString()} << QStringList()
        << 0;
    // The month lines are not kept in a slot, so each genitive pick appends the whole block.
    QTest::newRow("genitive month twice")
        << QStringList{u"month 2 Декабря"_s, u"add"_s, u"month 2 Декабря"_s}
        << uR"~(Form1.Caption ="  "+NovMesyz(NomMesyza)+"  "+NovMesyz(NomMesyza))~"_s
        << u" Декабря Декабря"_s << u",NomMesyza As String,NovMesyz(12) As String"_s
        << QStringList{MonthCode, QString()} << monthArray + monthArray << 0;
    // The day lines do come from a slot, so the block appears once although the expression appears
    // twice.
    QTest::newRow("ordinal day twice")
        << QStringList{u"day 1 двадцать второе"_s, u"add"_s, u"day 1 двадцать второе"_s}
        << uR"~(Form1.Caption ="  "+DataDniaPropis(DataDnia)+"  "+DataDniaPropis(DataDnia))~"_s
        << u" двадцать второе двадцать второе"_s
        << u", DataDniaPropis(31) As String, DataDnia As String"_s
        << QStringList{DayCode, QString()} << dayArray << 0;
    // Style 1 asks for NomMesyza first, which is used up and gives the empty entry, and then for
    // SisMesyz. Picked alone, it would bring the two assignments in that order.
    QTest::newRow("month name after month number")
        << QStringList{u"month 0 12"_s, u"add"_s, u"month 1 декабрь"_s}
        << uR"~(Form1.Caption ="  "+NomMesyza+"  "+SisMesyz)~"_s << u" 12 декабрь"_s
        << u",NomMesyza As String,SisMesyz As String"_s
        << QStringList{MonthCode, QString(), MonthNameCode} << QStringList() << 0;
    // The year pick brings the MyDate line and the tick adds the God line; the date then finds the
    // MyDate slot empty and adds an empty entry.
    QTest::newRow("year then date")
        << QStringList{u"year 3 2026 Года"_s, u"deliver"_s, u"add"_s, u"date 22.12.2026"_s}
        << uR"~(Form1.Caption = " " + God+ " " + "года"+MyDate)~"_s << u" 2026 Года 22.12.2026"_s
        << u",God As String,MyDate As String"_s << QStringList{DateCode, YearCode, QString()}
        << QStringList() << 1;
    // Here the date comes first, so the empty entry is the year's and stands before the God line,
    // which still follows the MyDate line it reads.
    QTest::newRow("date then year")
        << QStringList{u"date 22.12.2026"_s, u"add"_s, u"year 0 2026"_s, u"deliver"_s}
        << uR"~(Form1.Caption =MyDate+ " " + God)~"_s << u" 22.12.2026 2026"_s
        << u",MyDate As String,God As String"_s << QStringList{DateCode, QString(), YearCode}
        << QStringList() << 1;
    // The tick comes after the day pick, so the God line is last in the list although the year
    // stands first in the output statement.
    QTest::newRow("piece within the year count")
        << QStringList{u"year 0 2026"_s, u"add"_s, u"day 0 22"_s, u"deliver"_s}
        << uR"~(Form1.Caption = " " + God+"  "+DataDnia)~"_s << u" 2026 22"_s
        << u",God As String,MyDate As String, DataDnia As String"_s
        << QStringList{DateCode, DayCode, YearCode} << QStringList() << 1;
    // The second pick finds a year statement already waiting and asks for no new start. One tick
    // then delivers a single God line that serves both expressions.
    QTest::newRow("second year pick while pending")
        << QStringList{u"year 0 2026"_s, u"add"_s, u"year 1 2026 г."_s, u"deliver"_s}
        << uR"~(Form1.Caption = " " + God+ " " + God+ " " + "г.")~"_s << u" 2026 2026 г."_s
        << u",God As String,MyDate As String"_s << QStringList{DateCode, QString(), YearCode}
        << QStringList() << 1;
}

// A target, a piece, Add, a piece (with the year count's tick where a row has one): what the
// composition holds after it.
void TestComposition::twoPieces()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, output);
    QFETCH(QString, preview);
    QFETCH(QString, declarations); // what the pieces add to the declaration line
    QFETCH(QStringList, statements);
    QFETCH(QStringList, arrays);
    QFETCH(int, yearCountStarts);

    CompositionState state = targeted();
    int starts = 0;
    for (const QString &step : steps) {
        // The tick comes only while a year statement waits.
        if (step == u"deliver")
            QVERIFY(state.yearStatementPending());
        // Only the start request is counted; the other requests of each operation are checked in
        // requestsOfEachOperation.
        if (performStep(state, step).testFlag(Request::StartYearCount))
            ++starts;
    }
    QCOMPARE(state.outputStatement(), output);
    QCOMPARE(state.previewText(), preview);
    QCOMPARE(state.declarationLine(), u"Dim Generator"_s + declarations);
    QCOMPARE(state.statementLines(), statements);
    QCOMPARE(state.arrayLines(), arrays);
    QCOMPARE(starts, yearCountStarts);
    QVERIFY(!state.yearStatementPending());
    // The day lines leave their slot exactly when the row picks the ordinal day, so the slot is
    // empty if and only if such a step is found.
    QCOMPARE(state.dayArraySlot().isEmpty(), !steps.filter(u"day 1 "_s).isEmpty());
}

void TestComposition::newTargetAfterPieces()
{
    CompositionState state = targeted();
    state.pickWeekdayStyle(3, QStringLiteral("вторник"));
    state.addNext();
    state.pickMonthStyle(2, QStringLiteral("Декабря"));
    // Taken before the target changes, so that the checks below compare with what the pieces
    // really left.
    const QString preview = state.previewText();
    const QString declarations = state.declarationLine();
    const QStringList statements = state.statementLines();
    const QStringList arrays = state.arrayLines();

    QCOMPARE(state.chooseTarget(text(TargetChoices[3])), Requests(Request::ShowPanel));
    // Choosing a target starts the output statement afresh, which drops the expressions of both
    // pieces. The preview, declarations and code lines are kept.
    QCOMPARE(state.outputStatement(), u"Text1.Text ="_s);
    QCOMPARE(state.previewText(), preview);
    QCOMPARE(state.declarationLine(), declarations);
    QCOMPARE(state.statementLines(), statements);
    QCOMPARE(state.arrayLines(), arrays);

    // Consumed slots stay consumed: the expression comes, the declaration does not.
    state.pickWeekdayStyle(0, QStringLiteral("2"));
    QCOMPARE(state.outputStatement(), uR"~(Text1.Text ="  "+CisloDniaNedeli)~"_s);
    QCOMPARE(state.declarationLine(), declarations);
    // The weekday assignment was used by the first pick and still stands earlier in the list, so
    // this pick adds an empty entry.
    QCOMPARE(state.statementLines().last(), QString());
}

void TestComposition::newTargetRightAfterAddNext_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("outputStatement");
    // These steps leave the joiner at "+" with a new target and no piece after it, the state each
    // of the first four rows goes on from.
    const QStringList start = {QStringLiteral("target 0"), QStringLiteral("day 0 22"),
                               QStringLiteral("add"), QStringLiteral("target 2")};
    QTest::newRow("month number") << start + QStringList{QStringLiteral("month 0 12")}
                                  << QStringLiteral(R"~(Label1.Caption ="  "+NomMesyza)~");
    QTest::newRow("own text") << start + QStringList{QStringLiteral("own да")}
                              << QStringLiteral(R"~(Label1.Caption ="да")~");
    QTest::newRow("date") << start + QStringList{QStringLiteral("date 22.12.2026")}
                          << QStringLiteral("Label1.Caption =MyDate");
    // The year follows the target without a plus, and the next Add puts one before the own text,
    // so skipping it once does not switch joining off.
    QTest::newRow("year, then a piece behind its joiner")
        << start + QStringList{QStringLiteral("year 0 2026"), QStringLiteral("add"),
                               QStringLiteral("own !")}
        << QStringLiteral(R"~(Label1.Caption = " " + God+"!")~");
    // The second Add does not pile up another plus, and choosing the same target again still
    // empties the output statement.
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

// An edit replaces the whole preview, and the next piece is appended to it behind a space. The
// code holds MyDate whatever the date box says.
void TestComposition::editedPreviewAndDateBox()
{
    CompositionState state = targeted();
    state.editPreview(QStringLiteral("Сегодня"));
    state.insertDate(QStringLiteral("завтра"));
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня завтра"));
    QCOMPARE(state.outputStatement(), u"Form1.Caption =MyDate"_s);
}

// Each row gives the typed text and the Visual Basic expression it must become: quoted runs, with
// ChrW calls for characters that cannot stand in a literal, joined by plus signs.
void TestComposition::ownTextInTheCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("literal");
    QTest::newRow("box untouched") << QStringLiteral("Поле ввода своего текста")
                                   << QStringLiteral("\"Поле ввода своего текста\"");
    // An empty text still gives a literal, so the output statement has a value after its equals
    // sign.
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
    QTest::newRow("one quote") << QStringLiteral("5\" дюймов")
                               << QStringLiteral("\"5\"\" дюймов\"");
    QTest::newRow("quoted word") << QStringLiteral("\"Ура\"") << QStringLiteral("\"\"\"Ура\"\"\"");
    // What Windows-1251 lacks, and what would break the line or go in raw, goes in as ChrW.
    QTest::newRow("Windows-1251 letters and signs stay")
        << u"Ёё№€«»—…\u00a0Ўў"_s << u"\"Ёё№€«»—…\u00a0Ўў\""_s;
    QTest::newRow("a letter beyond the code page") << u"ә"_s << u"ChrW(1241)"_s;
    // Neighbouring letters that Windows-1251 has stay together in one literal, and no empty
    // literal is put before the first code or after the last.
    QTest::newRow("letters beyond it at both ends")
        << u"Қазақ"_s << u"ChrW(1178)+\"аза\"+ChrW(1179)"_s;
    // ChrW takes one UTF-16 code unit, so U+1F600 is written as its surrogates D83D and DE00,
    // which are 55357 and 56832.
    QTest::newRow("beyond U+FFFF: two code units") << u"😀!"_s << u"ChrW(55357)+ChrW(56832)+\"!\""_s;
    QTest::newRow("an unpaired surrogate") << QString(QChar(0xD800)) << u"ChrW(55296)"_s;
    QTest::newRow("CJK") << u"日本"_s << u"ChrW(26085)+ChrW(26412)"_s;
    QTest::newRow("line and paragraph separators, NEL")
        << u"a\u2028b\u2029c\u0085d"_s
        << u"\"a\"+ChrW(8232)+\"b\"+ChrW(8233)+\"c\"+ChrW(133)+\"d\""_s;
    // The length 7 is given because the text begins with NUL; without it the string would end
    // there and be empty.
    QTest::newRow("NUL, tab, VT, FF, ESC, DEL, U+0098")
        << QString::fromUtf16(u"\0\t\v\f\x1b\x7f\u0098", 7)
        << u"ChrW(0)+ChrW(9)+ChrW(11)+ChrW(12)+ChrW(27)+ChrW(127)+ChrW(152)"_s;
    // Each quote becomes a literal of its own, written as four quotes: the outer two delimit it
    // and the inner two stand for one.
    QTest::newRow("a quote beside a code") << u"\"ә\""_s << u"\"\"\"\"+ChrW(1241)+\"\"\"\""_s;
}

void TestComposition::ownTextInTheCode()
{
    QFETCH(QString, typed);
    QFETCH(QString, literal);
    CompositionState state = targeted();
    state.insertOwnText(typed);
    QCOMPARE(state.outputStatement(), u"Form1.Caption ="_s + literal);
    // The preview shows the text as it was typed, without doubled quotes or ChrW, behind the space
    // that comes before each piece.
    QCOMPARE(state.previewText(), u' ' + typed);
    QCOMPARE(state.declarationLine(), u"Dim Generator"_s);
    QVERIFY(state.statementLines().isEmpty());
}

void TestComposition::ownTextLineBreaksBecomeSpaces_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("flattened");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a b");
    QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a b");
    // Only CR followed by LF counts as one break, so the opposite order gives two spaces.
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a  b");
    QTest::newRow("breaks at the ends") << QStringLiteral("\r\na\n") << QStringLiteral(" a ");
}

void TestComposition::ownTextLineBreaksBecomeSpaces()
{
    QFETCH(QString, typed);
    QFETCH(QString, flattened);
    CompositionState state = targeted();
    state.insertOwnText(typed);
    QCOMPARE(state.outputStatement(), u"Form1.Caption =\""_s + flattened + u'"');
    // The preview gets the flattened text as well, so it shows the same spaces that the code will
    // print.
    QCOMPARE(state.previewText(), u' ' + flattened);
}

void TestComposition::indexOutsideTheTable_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    // The lowest int is written as a difference because 2147483648 does not fit an int, and the
    // value's type must match the column's.
    QTest::newRow("far negative") << -2147483647 - 1;
    // Five is the first index past the longest table, the weekday styles 0 to 4.
    QTest::newRow("past every table") << 5;
    QTest::newRow("far past") << 2147483647;
}

// Out-of-table picks leave the output statement alone; the rest follows each operation's rule.
void TestComposition::indexOutsideTheTable()
{
    QFETCH(int, index);

    // A weekday pick brings its declaration and assignment before the style matters, so both are
    // there although no expression is added.
    CompositionState weekday = targeted();
    QCOMPARE(weekday.pickWeekdayStyle(index, QStringLiteral("w")), FragmentRequests);
    QCOMPARE(weekday.outputStatement(), u"Form1.Caption ="_s);
    QCOMPARE(weekday.previewText(), QStringLiteral(" w"));
    QCOMPARE(weekday.declarationLine(), u"Dim Generator,CisloDniaNedeli As String"_s);
    QCOMPARE(weekday.statementLines(), QStringList{WeekdayCode});

    // A month pick outside the table changes the preview and nothing in the code; the assignment
    // stays in its slot for a later pick.
    CompositionState month = targeted();
    QCOMPARE(month.pickMonthStyle(index, QStringLiteral("m")), FragmentRequests);
    QCOMPARE(month.outputStatement(), u"Form1.Caption ="_s);
    QCOMPARE(month.previewText(), QStringLiteral(" m"));
    QCOMPARE(month.declarationLine(), u"Dim Generator"_s);
    QVERIFY(month.statementLines().isEmpty());
    QCOMPARE(month.statementSlot(AssignNomMesyza), MonthCode);

    // The year's declarations, the MyDate line and the start of the count do not depend on the
    // style. The God line is absent because no tick is delivered here.
    CompositionState year = targeted();
    QCOMPARE(year.pickYearStyle(index, QStringLiteral("y")),
             FragmentRequests | Request::StartYearCount);
    QCOMPARE(year.outputStatement(), u"Form1.Caption ="_s);
    QCOMPARE(year.declarationLine(), u"Dim Generator,God As String,MyDate As String"_s);
    QCOMPARE(year.statementLines(), QStringList{DateCode});

    // The day's assignment slot is emptied although no statement line receives its text, while the
    // declaration line and the slot of day lines stay as they were.
    CompositionState day = targeted();
    QCOMPARE(day.pickDayStyle(index, QStringLiteral("d")), FragmentRequests);
    QCOMPARE(day.outputStatement(), u"Form1.Caption ="_s);
    QCOMPARE(day.declarationLine(), u"Dim Generator"_s);
    QVERIFY(day.statementLines().isEmpty());
    QVERIFY(day.arrayLines().isEmpty());
    QCOMPARE(day.statementSlot(AssignDataDnia), QString());
    QCOMPARE(day.dayArraySlot(), dayArrayLines());
}

// Runs without an application object, so the year count's tick is the deliver step or a direct
// call, not a timer.
QTEST_APPLESS_MAIN(TestComposition)
#include "tst_composition.moc"
