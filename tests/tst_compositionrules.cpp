// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The rule checks that the fuzz target and the soak test rely on must see a broken rule.
#include "assembly.h"
#include "catalogue.h"
#include "compositionrules.h"

#include <QTest>

using namespace chisloplet;
using namespace chisloplet::compositionrules;

namespace {

CompositionState targetedWithPieces()
{
    CompositionState state;
    state.chooseTarget(catalogue::TargetChoices[0].toString());
    state.pickWeekdayStyle(3, QStringLiteral("воскресенье"));
    state.addNext();
    state.pickDayStyle(1, QStringLiteral("двадцатое"));
    return state;
}

} // namespace

class TestCompositionRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void literals_data();
    void literals();
    void soundCompositionPasses();
    void shrinkingOrRefilledStateIsCaught();
    void replacedOutputNeedsANewTarget();
    void brokenFunctionTexts_data();
    void brokenFunctionTexts();
};

void TestCompositionRules::literals_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no literal") << QStringLiteral("Form1.Caption =") << true;
    QTest::newRow("empty literal") << QStringLiteral("x = \"\"") << true;
    QTest::newRow("doubled quote inside") << QStringLiteral("x = \"a\"\"b\"") << true;
    QTest::newRow("quote only") << QStringLiteral("x = \"\"\"\"") << true;
    QTest::newRow("open literal") << QStringLiteral("x = \"a") << false;
    QTest::newRow("lone quote in a literal") << QStringLiteral("x = \"a\"b\"") << false;
    QTest::newRow("three quotes") << QStringLiteral("x = \"\"\"") << false;
}

void TestCompositionRules::literals()
{
    QFETCH(QString, line);
    QFETCH(bool, closed);
    QCOMPARE(stringLiteralsClosed(line), closed);
}

void TestCompositionRules::soundCompositionPasses()
{
    CompositionState state;
    CompositionRules rules(state);
    QCOMPARE(rules.check(state, state.chooseTarget(catalogue::TargetChoices[1].toString()),
                         Step::NewTarget),
             QString());
    QCOMPARE(rules.check(state, state.pickYearStyle(3, QStringLiteral("2005 Года"))), QString());
    QCOMPARE(rules.check(state, state.addNext()), QString());
    QCOMPARE(rules.check(state, state.insertOwnText(QStringLiteral("a \"b\"\r\nc"))), QString());
    const GeneratedFunction generated = generateFunction(state);
    QCOMPARE(rules.check(state, generated.requests), QString());
    QCOMPARE(checkFunctionText(state, generated.text), QString());
}

void TestCompositionRules::shrinkingOrRefilledStateIsCaught()
{
    const CompositionState later = targetedWithPieces();
    CompositionRules rules(later);
    const CompositionState earlier; // every slot full again, the lists empty
    const QString failure = rules.check(earlier, {}, Step::NewTarget);
    QVERIFY2(failure.contains(u"slot"), qPrintable(failure));

    CompositionState fresh;
    CompositionRules freshRules(fresh);
    fresh.pickYearStyle(0, QStringLiteral("2005"));
    const QString silentStart = freshRules.check(fresh, {});
    QVERIFY2(silentStart.contains(u"year"), qPrintable(silentStart));
}

void TestCompositionRules::replacedOutputNeedsANewTarget()
{
    CompositionState state = targetedWithPieces();
    CompositionRules rules(state);
    CompositionRules anyEvent(state);
    const Requests requests = state.chooseTarget(catalogue::TargetChoices[2].toString());
    QVERIFY(!rules.check(state, requests).isEmpty());
    QCOMPARE(anyEvent.check(state, requests, Step::AnyUserEvent), QString());

    // A new target is exactly the target's text, with nothing after it.
    state.addNext();
    CompositionRules afterTarget(state);
    state.pickDayStyle(0, QStringLiteral("20"));
    QVERIFY(!afterTarget.check(state, {}, Step::NewTarget).isEmpty());

    CompositionRules edits(state);
    state.editPreview(QStringLiteral("edited"));
    QVERIFY(!edits.check(state, {}).isEmpty());
    QCOMPARE(CompositionRules(state).check(state, {}, Step::PreviewEdit), QString());
}

void TestCompositionRules::brokenFunctionTexts_data()
{
    const CompositionState state = targetedWithPieces();
    const QString text = assembleFunction(state);
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rule");
    QTest::newRow("header missing") << text.mid(10) << QStringLiteral("header");
    QTest::newRow("last CR LF missing") << text.chopped(2) << QStringLiteral("End Function");
    QTest::newRow("LF inside a line")
        << QString(text).replace(QStringLiteral("DataDnia = Day(Date)"),
                                 QStringLiteral("DataDnia =\nDay(Date)"))
        << QStringLiteral("line break");
    QTest::newRow("a line dropped")
        << QString(text).remove(QStringLiteral("DataDnia = Day(Date)\r\n"))
        << QStringLiteral("number of lines");
    QTest::newRow("open literal in the output")
        << QString(text).replace(QStringLiteral("+DataDniaPropis(DataDnia)"),
                                 QStringLiteral("+DataDniaPropis(DataDnia)+\""))
        << QStringLiteral("output statement");
}

void TestCompositionRules::brokenFunctionTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, rule);
    const QString failure = checkFunctionText(targetedWithPieces(), text);
    QVERIFY2(failure.contains(rule), qPrintable(failure));
}

QTEST_APPLESS_MAIN(TestCompositionRules)
#include "tst_compositionrules.moc"
