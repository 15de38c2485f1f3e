// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "assembly.h"
#include "workedexample.h"

#include <QTest>

using namespace chisloplet;
using namespace chisloplet::catalogue;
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
    void singleWeekdayPiece();
    void ownTextOnly();
    void emptyStatementLineStaysEmpty();
    void monthArrayBlockTwice();
    void assemblingChangesNothing();
    void pendingYearIsDeliveredAtGenerate();
    void ownTextStaysOneLineOfValidCode();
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
    QCOMPARE(expected.size(), 2645);
    const QString actual = assembleFunction(state);
    QCOMPARE(actual.split(QStringLiteral("\r\n")), expected.split(QStringLiteral("\r\n")));
    QCOMPARE(actual, expected);
    QCOMPARE(actual.count(QStringLiteral("\r\n")), 53);
}

void TestAssembly::singleWeekdayPiece()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[0]));
    state.pickWeekdayStyle(3, QStringLiteral("вторник"));
    QCOMPARE(assembleFunction(state),
             joined({text(FunctionHeaderLine), InitialDeclarationLine + DeclarationFragments[7],
                     text(StatementFragments[3]), TargetChoices[0] + WeekdayExpressions[3],
                     text(OutputCommentLine), QStringLiteral("End Function")}));
}

void TestAssembly::ownTextOnly()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[1]));
    state.insertOwnText(QStringLiteral("Ранним утром"));
    QCOMPARE(assembleFunction(state),
             joined({text(FunctionHeaderLine), text(InitialDeclarationLine),
                     QStringLiteral("Form1.Print \"Ранним утром\""), text(OutputCommentLine),
                     QStringLiteral("End Function")}));
}

void TestAssembly::emptyStatementLineStaysEmpty()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[0]));
    state.pickDayStyle(0, QStringLiteral("22"));
    state.addNext();
    state.pickDayStyle(0, QStringLiteral("22"));
    const QString function = assembleFunction(state);
    QVERIFY(function.contains(StatementFragments[0] + u"\r\n\r\n" + TargetChoices[0]));
    QVERIFY(!function.startsWith(u'\r'));
}

void TestAssembly::monthArrayBlockTwice()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[0]));
    state.pickMonthStyle(2, QStringLiteral("Декабря"));
    state.addNext();
    state.pickMonthStyle(2, QStringLiteral("Декабря"));
    const QString block = joined(monthArrayLines().lines());
    QVERIFY(assembleFunction(state).contains(block + block + TargetChoices[0]));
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

void TestAssembly::ownTextStaysOneLineOfValidCode()
{
    CompositionState state;
    state.chooseTarget(text(TargetChoices[3]));
    state.insertOwnText(QStringLiteral("Он сказал: \"Привет\"\r\nи ушёл"));
    const QStringList lines = assembleFunction(state).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 6); // five lines and the empty rest after the last CR LF
    QCOMPARE(lines.at(2), QStringLiteral("Text1.Text =\"Он сказал: \"\"Привет\"\" и ушёл\""));
    for (const QString &line : lines)
        QVERIFY(!line.contains(u'\r') && !line.contains(u'\n'));
}

QTEST_APPLESS_MAIN(TestAssembly)
#include "tst_assembly.moc"
