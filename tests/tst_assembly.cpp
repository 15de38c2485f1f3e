// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "assembly.h"
#include "compositionsteps.h"
#include "windows1251.h"
#include "workedexample.h"

#include <QRegularExpression>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::catalogue;
using namespace Qt::StringLiterals;
using chisloplet::test::expectedFunctionText;
using chisloplet::test::performStep;
using chisloplet::test::workedExampleText;

namespace {

// Copies a catalogue view into a QString that owns its characters, so that it can go into a
// QStringList or be added to with other strings.
QString text(QStringView view)
{
    return view.toString();
}

// Ends each line with CR LF, the last one too: the lines a and b give "a\r\nb\r\n". An expected
// function built here therefore matches an assembled text that ends its End Function line the same
// way.
QString joined(const QStringList &lines)
{
    QString all;
    for (const QString &line : lines)
        all += line + QStringLiteral("\r\n");
    return all;
}

} // namespace

// Each test drives a composition of its own, either by calling its operations directly or by
// replaying written steps through performStep, and then compares the assembled function character
// for character. The expected text comes from the files in tests/data or is written out in the
// rows, with a few lines taken from the catalogue.
class TestAssembly : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workedExample();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row, so the two names must stay a pair.
    void functionText_data();
    void functionText();
    void assemblingChangesNothing();
    void textFollowsTheComposition();
    void pendingYearIsDeliveredAtGenerate();
    void ownTextPastTheProcedureLimit_data();
    void ownTextPastTheProcedureLimit();
};

// Makes the picks through the state's own methods, with an Add between two pieces as the window
// has it. The words passed beside the style numbers go to the preview; the function text depends
// on the style numbers.
void TestAssembly::workedExample()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[0]));
    state.pickWeekdayStyle(3, QStringLiteral("вторник"));
    state.addNext();
    state.pickDayStyle(1, QStringLiteral("двадцать второе"));
    state.addNext();
    state.pickMonthStyle(2, QStringLiteral("Декабря"));
    state.addNext();
    state.pickYearStyle(3, QStringLiteral("2026 Года"));
    state.deliverYearStatement(); // the 500 ms have passed

    const QString expected = workedExampleText();
    // Checks the data file itself before anything is compared with it: had its CR LF line ends
    // been turned into LF, the size in UTF-16 units would fall short of 2640 and the test would
    // stop here.
    QCOMPARE(expected.size(), 2640);
    const QString actual = assembleFunction(state);
    // The lists are compared before the whole texts, so that a failure gives the index of the
    // first line that differs and not two long strings.
    QCOMPARE(actual.split(QStringLiteral("\r\n")), expected.split(QStringLiteral("\r\n")));
    QCOMPARE(actual, expected);
    // The 53 line ends are the header, the declaration line, five assignments, 31 day lines, 12
    // month lines, the output statement, the comment and End Function.
    QCOMPARE(actual.count(QStringLiteral("\r\n")), 53);
}

// Every line of the function for small compositions: what each piece adds, and where.
void TestAssembly::functionText_data()
{
    // Each step is a word for the operation, then a style or target number where it takes one,
    // then the text. The expected lines stand without their line ends, which joined() adds.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("lines");

    const QString header =
        u"Private Function  Chisloplet()' Chisloplet  ключевое слово для вызова функции на исполнение"_s;
    const QString comment = u"'Предыдущая строчка определяет место вывода функции"_s;
    const QString end = u"End Function"_s;
    // The month lines are read from the worked example's file, not from the catalogue they are
    // meant to check. The pattern is anchored at the line's start, which leaves out the
    // declaration of NovMesyz(12) and the output statement that reads the array.
    const QStringList monthArray = expectedFunctionText(u"worked-example.txt"_s)
                                       .split(u"\r\n"_s)
                                       .filter(QRegularExpression(u"^NovMesyz\\("_s));

    // In the raw strings the outer parentheses belong to the delimiters ~( and )~, so the expected
    // line begins with Form1.Caption and ends with CisloDniaNedeli.
    QTest::newRow("one weekday piece")
        << QStringList{u"target 0"_s, u"weekday 0 4"_s}
        << QStringList{header,
                       u"Dim Generator,CisloDniaNedeli As String"_s,
                       u"CisloDniaNedeli = Weekday(Date, 0)  'Вывод Weekday (числового дня недели) "
                       u"из системной (Русской)даты указатель ноль(0)"_s,
                       uR"~(Form1.Caption ="  "+CisloDniaNedeli)~"_s,
                       comment,
                       end};
    // An own text brings neither a declaration nor an assignment, so the output statement follows
    // the bare declaration line directly.
    QTest::newRow("own text only")
        << QStringList{u"target 1"_s, u"own Ранним утром"_s}
        << QStringList{header, u"Dim Generator"_s, u"Form1.Print \"Ранним утром\""_s, comment, end};
    // The two quotes inside the text are doubled, and CR LF turns into one space, because a Visual
    // Basic string literal cannot run over a line end.
    QTest::newRow("own text with quotes and a line break stays one line")
        << QStringList{u"target 3"_s, u"own Он сказал: \"Привет\"\r\nи ушёл"_s}
        << QStringList{header, u"Dim Generator"_s,
                       u"Text1.Text =\"Он сказал: \"\"Привет\"\" и ушёл\""_s, comment, end};
    // The first day pick uses up the assignment, so the second one adds an empty entry to the
    // statement lines. The expression is still written twice, while the declaration stands once.
    QTest::newRow("a used-up statement leaves an empty line")
        << QStringList{u"target 0"_s, u"day 0 22"_s, u"add"_s, u"day 0 22"_s}
        << QStringList{header,
                       u"Dim Generator, DataDnia As String"_s,
                       u"DataDnia = Day(Date)"_s,
                       QString(),
                       uR"~(Form1.Caption ="  "+DataDnia+"  "+DataDnia)~"_s,
                       comment,
                       end};
    // The output statement is always complete, and no "+" follows the target directly.
    QTest::newRow("new target with nothing after it")
        << QStringList{u"target 0"_s, u"day 0 22"_s, u"target 2"_s}
        << QStringList{header,
                       InitialDeclarationLine + DeclarationFragments[DeclareDataDnia],
                       text(StatementFragments[AssignDataDnia]),
                       u"Label1.Caption =\"\""_s,
                       comment,
                       end};
    // The own text before the new target is gone from the output statement, and an empty literal
    // takes the place of the missing piece, so that Form1.Print still has something to print.
    QTest::newRow("new target to print, after Add")
        << QStringList{u"target 0"_s, u"own а"_s, u"add"_s, u"target 1"_s}
        << QStringList{header, text(InitialDeclarationLine), u"Form1.Print \"\""_s, comment, end};
    QTest::newRow("new target after Add, then a piece")
        << QStringList{u"target 0"_s, u"own а"_s, u"add"_s, u"target 4"_s, u"own б"_s}
        << QStringList{header, text(InitialDeclarationLine), u"Сам расположу =\"б\""_s, comment,
                       end};
    // The month lines come in anew with each genitive pick, 24 lines here, whereas the assignment
    // is used up by the first pick and leaves the empty line above them.
    QTest::newRow("month array block twice")
        << QStringList{u"target 0"_s, u"month 2 Декабря"_s, u"add"_s, u"month 2 Декабря"_s}
        << QStringList{header, u"Dim Generator,NomMesyza As String,NovMesyz(12) As String"_s,
                       u"NomMesyza = Month(Date)"_s, QString()} +
               monthArray + monthArray +
               QStringList{
                   uR"~(Form1.Caption ="  "+NovMesyz(NomMesyza)+"  "+NovMesyz(NomMesyza))~"_s,
                   comment, end};
}

void TestAssembly::functionText()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, lines);
    CompositionState state;
    for (const QString &step : steps)
        performStep(state, step);
    QCOMPARE(assembleFunction(state), joined(lines));
}

// Picks the ordinal day because its array lines are moved out of a slot that can be used once: if
// assembling took them as well, the second text or the array lines would come out short.
void TestAssembly::assemblingChangesNothing()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[0]));
    state.pickDayStyle(1, QStringLiteral("первое"));
    const QString first = assembleFunction(state);
    QCOMPARE(assembleFunction(state), first);
    QCOMPARE(state.arrayLines(), dayArrayLines());
}

// The output lines are kept from one assembly to the next: after every step, and in a copy
// taken before it, the text is the one a composition that never assembled gives.
void TestAssembly::textFollowsTheComposition()
{
    // Sixteen characters 200 times over make 3200, and each of the 400 quotes among them is
    // doubled in the code.
    const QString longText = QStringLiteral("длинный \"текст\" ").repeated(200);
    const QStringList road = {QStringLiteral("target 0"), QStringLiteral("own ") + longText,
                              QStringLiteral("add"),      QStringLiteral("weekday 3 вс"),
                              QStringLiteral("add"),      QStringLiteral("own ") + longText,
                              QStringLiteral("target 2"), QStringLiteral("own x"),
                              QStringLiteral("target 2")};
    CompositionState state;
    // At step i the state has already been assembled in the earlier turns, while fresh replays
    // steps 0 to i from nothing and has not. A difference between the two means that lines were
    // kept which the step should have changed.
    for (qsizetype i = 0; i < road.size(); ++i) {
        // The copy is taken before the step and assembled after it, so it shows whether a change
        // to the state reaches a composition copied from it. In the first turn it is still without
        // a target.
        const CompositionState copy = state;
        performStep(state, road[i]);
        CompositionState fresh;
        for (const QString &step : road.first(i + 1))
            performStep(fresh, step);
        QCOMPARE(assembleFunction(state), assembleFunction(fresh));
        // The second comparison assembles the same state again, now with the output lines kept by
        // the first one.
        QCOMPARE(assembleFunction(state), assembleFunction(fresh));
        CompositionState freshCopy;
        for (const QString &step : road.first(i))
            performStep(freshCopy, step);
        QCOMPARE(assembleFunction(copy), assembleFunction(freshCopy));
    }
}

// Generate within the year count: the God assignment is delivered first, at the end of the
// statement lines, and the count is stopped, so the function assigns what it prints.
void TestAssembly::pendingYearIsDeliveredAtGenerate()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[0]));
    state.pickYearStyle(0, QStringLiteral("2026"));
    state.addNext();
    state.pickDayStyle(0, QStringLiteral("22"));
    // Without this check the test could pass with nothing left to deliver. The year pick has put
    // in the MyDate line at once, but the God line still waits.
    QVERIFY(state.yearStatementPending());

    const GeneratedFunction generated = generateFunction(state);
    QCOMPARE(generated.requests, Requests(Request::StopYearCount));
    QVERIFY(!state.yearStatementPending());
    // The day was picked while the year was pending, so its assignment stands before God's. God is
    // still assigned after MyDate, which it reads, and before the output statement.
    QCOMPARE(generated.text,
             joined({u"Private Function  Chisloplet()' Chisloplet  ключевое слово для вызова "
                     u"функции на исполнение"_s,
                     u"Dim Generator,God As String,MyDate As String, DataDnia As String"_s,
                     u"MyDate = Date 'Date год(вид - 20.11.2005)"_s, u"DataDnia = Day(Date)"_s,
                     u"God = Year(MyDate) ' год(вид -  2005)Year вывод только года из Date"_s,
                     uR"~(Form1.Caption = " " + God+"  "+DataDnia)~"_s,
                     u"'Предыдущая строчка определяет место вывода функции"_s, u"End Function"_s}));

    // Nothing pending: Generate only assembles.
    const GeneratedFunction again = generateFunction(state);
    // No request comes back because no count is left to stop, and the equal text shows that the
    // God line was not added a second time.
    QCOMPARE(again.requests, Requests());
    QCOMPARE(again.text, generated.text);
}

void TestAssembly::ownTextPastTheProcedureLimit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("fits"); // repeats of unit that keep the function within 64 KB
    // The figures docs/generated-code.md gives, for an own text alone on the place «Chisloplet =».
    QTest::newRow("Windows-1251 letters") << u"ж"_s << 64830;
    // A quote takes two characters in the code, so half as many fit: 32415 is 64830 divided by
    // two.
    QTest::newRow("double quotes, doubled") << u"\""_s << 32415;
    // Each letter becomes ChrW(1241), ten characters, before the plus sign that joins it to the
    // next.
    QTest::newRow("four-digit ChrW") << u"ә"_s << 5911;
    QTest::newRow("five-digit ChrW") << u"中"_s << 5419;
    QTest::newRow("emoji, two ChrW each") << u"😀"_s << 2709;
}

// The function's source against the own text: from what size the result window warns.
void TestAssembly::ownTextPastTheProcedureLimit()
{
    QFETCH(QString, unit);
    QFETCH(int, fits);
    // Builds a new composition for each count, because inserting into the same one twice would add
    // the second text to the first.
    const auto function = [&unit](int repeats) {
        CompositionState state;
        state.chooseTarget(text(TargetChoices[ReturnValueTarget]));
        state.insertOwnText(unit.repeated(repeats));
        return assembleFunction(state);
    };
    // The two texts stand one repeat apart on either side of the limit, so a change in the length
    // of the surrounding code, the escaping or the limit can make one of the two checks fail.
    const QString within = function(fits);
    const QString past = function(fits + 1);
    QVERIFY2(!passesProcedureLimit(within), qPrintable(QString::number(within.size())));
    QVERIFY2(passesProcedureLimit(past), qPrintable(QString::number(past.size())));
    // The measure is the source's bytes in Windows-1251: one a character.
    QCOMPARE(windows1251::toWindows1251(past).size(), past.size());
}

// No application object is made, so no timer fires here: a test stands in for the end of the year
// count by delivering the statement itself.
QTEST_APPLESS_MAIN(TestAssembly)
#include "tst_assembly.moc"
