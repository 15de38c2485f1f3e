// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "assembly.h"
#include "compositionsteps.h"
#include "workedexample.h"

#include <QTest>

using namespace chisloplet;
using namespace chisloplet::catalogue;
using namespace Qt::StringLiterals;
using chisloplet::test::performStep;
using chisloplet::test::workedExampleText;

namespace {

QString text(QStringView view)
{
    return view.toString();
}

QString joined(const QStringList &lines)
{
    QString all;
    for (const QString &line : lines)
        all += line + QStringLiteral("\r\n");
    return all;
}

} // namespace

class TestAssembly : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workedExample();
    void functionText_data();
    void functionText();
    void assemblingChangesNothing();
    void pendingYearIsDeliveredAtGenerate();
};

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
    QCOMPARE(expected.size(), 2640);
    const QString actual = assembleFunction(state);
    QCOMPARE(actual.split(QStringLiteral("\r\n")), expected.split(QStringLiteral("\r\n")));
    QCOMPARE(actual, expected);
    QCOMPARE(actual.count(QStringLiteral("\r\n")), 53);
}

// Every line of the function for small compositions: what each piece adds, and where.
void TestAssembly::functionText_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("lines");

    const QString header = text(FunctionHeaderLine);
    const QString comment = text(OutputCommentLine);
    const QString end = u"End Function"_s;
    const QString target = text(TargetChoices[0]);
    const QStringList monthArray = monthArrayLines().lines();

    QTest::newRow("one weekday piece")
        << QStringList{u"target 0"_s, u"weekday 3 вторник"_s}
        << QStringList{header,
                       InitialDeclarationLine + DeclarationFragments[7],
                       text(StatementFragments[3]),
                       target + WeekdayExpressions[3],
                       comment,
                       end};
    QTest::newRow("own text only") << QStringList{u"target 1"_s, u"own Ранним утром"_s}
                                   << QStringList{header, text(InitialDeclarationLine),
                                                  u"Form1.Print \"Ранним утром\""_s, comment, end};
    QTest::newRow("own text with quotes and a line break stays one line")
        << QStringList{u"target 3"_s, u"own Он сказал: \"Привет\"\r\nи ушёл"_s}
        << QStringList{header, text(InitialDeclarationLine),
                       u"Text1.Text =\"Он сказал: \"\"Привет\"\" и ушёл\""_s, comment, end};
    QTest::newRow("a used-up statement leaves an empty line")
        << QStringList{u"target 0"_s, u"day 0 22"_s, u"add"_s, u"day 0 22"_s}
        << QStringList{header,
                       InitialDeclarationLine + DeclarationFragments[9],
                       text(StatementFragments[0]),
                       QString(),
                       target + DayExpressions[0] + u"+" + DayExpressions[0],
                       comment,
                       end};
    // The output statement is always complete, and no "+" follows the target directly.
    QTest::newRow("new target with nothing after it")
        << QStringList{u"target 0"_s, u"day 0 22"_s, u"target 2"_s}
        << QStringList{header,
                       InitialDeclarationLine + DeclarationFragments[9],
                       text(StatementFragments[0]),
                       u"Label1.Caption =\"\""_s,
                       comment,
                       end};
    QTest::newRow("new target to print, after Add")
        << QStringList{u"target 0"_s, u"own а"_s, u"add"_s, u"target 1"_s}
        << QStringList{header, text(InitialDeclarationLine), u"Form1.Print \"\""_s, comment, end};
    QTest::newRow("new target after Add, then a piece")
        << QStringList{u"target 0"_s, u"own а"_s, u"add"_s, u"target 4"_s, u"own б"_s}
        << QStringList{header, text(InitialDeclarationLine), u"Сам расположу =\"б\""_s, comment,
                       end};
    QTest::newRow("month array block twice")
        << QStringList{u"target 0"_s, u"month 2 Декабря"_s, u"add"_s, u"month 2 Декабря"_s}
        << QStringList{header,
                       InitialDeclarationLine + DeclarationFragments[2] + DeclarationFragments[4],
                       text(StatementFragments[4]), QString()} +
               monthArray + monthArray +
               QStringList{target + MonthExpressions[2] + u"+" + MonthExpressions[2], comment, end};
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

void TestAssembly::assemblingChangesNothing()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[0]));
    state.pickDayStyle(1, QStringLiteral("первое"));
    const QString first = assembleFunction(state);
    QCOMPARE(assembleFunction(state), first);
    QCOMPARE(state.arrayLines(), dayArrayLines());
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
    QVERIFY(state.yearStatementPending());

    const GeneratedFunction generated = generateFunction(state);
    QCOMPARE(generated.requests, Requests(Request::StopYearCount));
    QVERIFY(!state.yearStatementPending());
    QCOMPARE(generated.text,
             joined({text(FunctionHeaderLine),
                     InitialDeclarationLine + DeclarationFragments[3] + DeclarationFragments[0] +
                         DeclarationFragments[9],
                     text(StatementFragments[1]), text(StatementFragments[0]),
                     text(StatementFragments[2]),
                     TargetChoices[0] + YearExpressions[0] + u"+" + DayExpressions[0],
                     text(OutputCommentLine), QStringLiteral("End Function")}));

    // Nothing pending: Generate only assembles.
    const GeneratedFunction again = generateFunction(state);
    QCOMPARE(again.requests, Requests());
    QCOMPARE(again.text, generated.text);
}

QTEST_APPLESS_MAIN(TestAssembly)
#include "tst_assembly.moc"
