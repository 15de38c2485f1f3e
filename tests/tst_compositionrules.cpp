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

// Gives a target, a weekday, Add and a day. The data function and its test each build their own
// copy, so the steps here must keep giving the same function text; the output line spelled out
// below depends on them.
CompositionState targetedWithPieces()
{
    CompositionState state;
    state.chooseTarget(catalogue::TargetChoices[0].toString());
    state.pickWeekdayStyle(3, QStringLiteral("воскресенье"));
    state.addNext();
    state.pickDayStyle(1, QStringLiteral("двадцатое"));
    return state;
}

// Ways of damaging a sound function text, one for each row of brokenLineLimits. The rows carry
// them as int and the test converts them back.
enum Mutation {
    JoinLines,
    OneMoreContinuation,
    DropPiece,
    OpenLiteral,
    TargetWithoutGenerator,
    ContinuedIntoComment,
    GatherWithoutHead,
};

// Makes one piece of own text with exactly the given number of characters, so the length alone
// decides how the output is broken into lines. The 32 letters repeat in order; 1,018 is not a
// multiple of 32, so a lost piece shows up as a break in that order.
CompositionState ownTextOnly(qsizetype length)
{
    CompositionState state;
    state.chooseTarget(catalogue::TargetChoices[0].toString());
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text += QChar(u'а' + int(i % 32));
    state.insertOwnText(text);
    return state;
}

} // namespace

// Each check returns an empty string when the rules hold and a message otherwise. The tests look
// for a fragment such as "slot" or "continuations" in the message, so rewording a message can
// break them.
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
    void brokenLineLimits_data();
    void brokenLineLimits();
    void onlyJoinedPiecesAreHeldToTheLimits();
};

// Inside a literal, two quotes together stand for one and a single quote ends it. A line passes if
// no literal is still open at its end.
void TestCompositionRules::literals_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no literal") << QStringLiteral("Form1.Caption =") << true;
    QTest::newRow("empty literal") << QStringLiteral("x = \"\"") << true;
    QTest::newRow("doubled quote inside") << QStringLiteral("x = \"a\"\"b\"") << true;
    // Four quotes are a whole literal: one opens, the middle pair is a quote character, the last
    // closes.
    QTest::newRow("quote only") << QStringLiteral("x = \"\"\"\"") << true;
    QTest::newRow("open literal") << QStringLiteral("x = \"a") << false;
    // The second quote closes the literal after a, so the third opens a new one that has no end.
    QTest::newRow("lone quote in a literal") << QStringLiteral("x = \"a\"b\"") << false;
    // One quote opens and the other two form a doubled quote, which leaves the literal open.
    QTest::newRow("three quotes") << QStringLiteral("x = \"\"\"") << false;
}

void TestCompositionRules::literals()
{
    QFETCH(QString, line);
    QFETCH(bool, closed);
    QCOMPARE(stringLiteralsClosed(line), closed);
}

// Runs one composition through its steps with a single rules object, which judges each state
// against the one before. The steps run inside the arguments of check(), together with the
// requests they return.
void TestCompositionRules::soundCompositionPasses()
{
    CompositionState state;
    CompositionRules rules(state);
    // The kind of step is named because choosing a target replaces the output; the later steps
    // only add to it and use the default.
    QCOMPARE(rules.check(state, state.chooseTarget(catalogue::TargetChoices[1].toString()),
                         Step::NewTarget),
             QString());
    QCOMPARE(rules.check(state, state.pickYearStyle(3, QStringLiteral("2005 Года"))), QString());
    QCOMPARE(rules.check(state, state.addNext()), QString());
    // The own text mixes quotes, a line break, letters outside Windows-1251, a surrogate pair, a
    // line separator and a control character. The generated function must still read back as the
    // same composition.
    QCOMPARE(rules.check(state, state.insertOwnText(QStringLiteral("a \"b\"\r\nc ә😀\u2028\x7f"))),
             QString());
    const GeneratedFunction generated = generateFunction(state);
    QCOMPARE(rules.check(state, generated.requests), QString());
    QCOMPARE(checkFunctionText(state, generated.text), QString());
}

void TestCompositionRules::shrinkingOrRefilledStateIsCaught()
{
    const CompositionState later = targetedWithPieces();
    // The rules start from the later state and are then shown an empty one, as if slots had filled
    // up again. Even a new target must not excuse that.
    CompositionRules rules(later);
    const CompositionState earlier; // every slot full again, the lists empty
    const QString failure = rules.check(earlier, {}, Step::NewTarget);
    QVERIFY2(failure.contains(u"slot"), qPrintable(failure));

    CompositionState fresh;
    CompositionRules freshRules(fresh);
    // The requests returned by the pick are dropped and an empty set is passed below, so the check
    // must notice that the year count was never asked for. The rules object has to exist before
    // the pick, to have the untouched state to compare with.
    fresh.pickYearStyle(0, QStringLiteral("2005"));
    const QString silentStart = freshRules.check(fresh, {});
    QVERIFY2(silentStart.contains(u"year"), qPrintable(silentStart));
}

void TestCompositionRules::replacedOutputNeedsANewTarget()
{
    CompositionState state = targetedWithPieces();
    // Both objects start from the same state and later get the same change and requests. Only the
    // declared kind of step differs, so it alone decides between failure and success.
    CompositionRules rules(state);
    CompositionRules anyEvent(state);
    const Requests requests = state.chooseTarget(catalogue::TargetChoices[2].toString());
    QVERIFY(!rules.check(state, requests).isEmpty());
    QCOMPARE(anyEvent.check(state, requests, Step::AnyUserEvent), QString());

    // A new target is exactly the target's text, with nothing after it.
    state.addNext();
    // Starts after Add, so the day picked next is the only change. Calling that change a new
    // target must fail.
    CompositionRules afterTarget(state);
    state.pickDayStyle(0, QStringLiteral("20"));
    QVERIFY(!afterTarget.check(state, {}, Step::NewTarget).isEmpty());

    CompositionRules edits(state);
    state.editPreview(QStringLiteral("edited"));
    QVERIFY(!edits.check(state, {}).isEmpty());
    // This object starts from the state already edited, so it compares two equal states and must
    // accept them for a preview edit that brings no requests.
    QCOMPARE(CompositionRules(state).check(state, {}, Step::PreviewEdit), QString());
}

// Each row damages the sound text in one place and names a fragment of the message expected. If a
// replacement found nothing to replace, the text would stay sound, the message would be empty and
// the row would fail.
void TestCompositionRules::brokenFunctionTexts_data()
{
    const CompositionState state = targetedWithPieces();
    const QString text = assembleFunction(state);
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rule");
    QTest::newRow("header missing") << text.mid(10) << QStringLiteral("header");
    QTest::newRow("last CR LF missing") << text.chopped(2) << QStringLiteral("End Function");
    // A bare LF leaves the number of CR LF lines unchanged, so the rule for breaks inside a line
    // has to catch it.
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
    const QString outputLine =
        QStringLiteral("Form1.Caption =\"  \"+WeekdayName(CisloDniaNedeli, False, 0)+\"  \"+"
                       "DataDniaPropis(DataDnia)\r\n");
    // Two rows below replace this whole line, so its spelling is checked first; a change in the
    // assembly then shows here and not as a puzzling row.
    QVERIFY(text.contains(outputLine));
    QTest::newRow("a character beyond Windows-1251")
        << QString(text).replace(QStringLiteral("\"  \"+DataDniaPropis"),
                                 QStringLiteral("\"ә\"+DataDniaPropis"))
        << QStringLiteral("editor cannot hold");
    QTest::newRow("a raw control character")
        << QString(text).replace(QStringLiteral("\"  \"+DataDniaPropis"),
                                 QStringLiteral("\" \x1b\"+DataDniaPropis"))
        << QStringLiteral("editor cannot hold");
    QTest::newRow("nothing after the target")
        << QString(text).replace(outputLine, QStringLiteral("Form1.Caption =\r\n"))
        << QStringLiteral("nothing after its target");
    // "Form1.Caption =" is 15 characters long, so sliced(15) keeps everything after the equals
    // sign and the new joiner lands directly behind it.
    QTest::newRow("a joiner right after the target")
        << QString(text).replace(outputLine, u"Form1.Caption =+" + outputLine.sliced(15))
        << QStringLiteral("joiner follows the target");
}

void TestCompositionRules::brokenFunctionTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, rule);
    const QString failure = checkFunctionText(targetedWithPieces(), text);
    QVERIFY2(failure.contains(rule), qPrintable(failure));
}

void TestCompositionRules::brokenLineLimits_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<int>("mutation");
    QTest::addColumn<QString>("rule");
    // 24 full pieces of 1,018 characters take all the continuations of one statement.
    const qsizetype full = 24 * 1018;
    // At 1,018 characters a piece, 5,000 take five: four full ones and one of 928. That is enough
    // continued lines to damage, well below the limit.
    QTest::newRow("the long single line")
        << qsizetype(5000) << int(JoinLines) << QStringLiteral("longer than");
    QTest::newRow("a 25th continuation")
        << full << int(OneMoreContinuation) << QStringLiteral("continuations");
    QTest::newRow("a piece lost") << qsizetype(5000) << int(DropPiece)
                                  << QStringLiteral("whole and in order");
    QTest::newRow("a cut literal left open")
        << qsizetype(5000) << int(OpenLiteral) << QStringLiteral("open");
    QTest::newRow("continued into the comment")
        << qsizetype(5000) << int(ContinuedIntoComment) << QStringLiteral("comment");
    // One piece more than a single statement can hold, 25,450 characters, makes the assembly
    // gather the text in Generator first. The next row needs this too.
    QTest::newRow("the target without Generator")
        << full + 1018 << int(TargetWithoutGenerator) << QStringLiteral("Generator");
    QTest::newRow("a gathering statement without its head")
        << full + 1018 << int(GatherWithoutHead) << QStringLiteral("gather");
}

// The rules for the lines of a long output statement see each way of breaking them.
void TestCompositionRules::brokenLineLimits()
{
    QFETCH(qsizetype, length);
    QFETCH(int, mutation);
    QFETCH(QString, rule);
    const CompositionState state = ownTextOnly(length);
    const QString text = assembleFunction(state);
    // The undamaged text must pass, so a failure further down can only come from the mutation.
    QCOMPARE(checkFunctionText(state, text), QString());

    QStringList lines = text.split(QStringLiteral("\r\n"));
    const qsizetype output = 2; // right after the declaration line
    // The text ends in CR LF, so the split leaves an empty last element. Before it stand End
    // Function and then the comment, third from the end; the line above the comment ends the
    // output.
    const qsizetype comment = lines.size() - 3;
    switch (Mutation(mutation)) {
    case JoinLines:
        lines = QString(text).remove(QStringLiteral(" _\r\n")).split(QStringLiteral("\r\n"));
        break;
    case OneMoreContinuation:
        // The added line holds an empty literal, so the text read back stays the same and only the
        // number of continuations is wrong.
        lines[comment - 1] += QStringLiteral("+ _");
        lines.insert(comment, QStringLiteral("\"\""));
        break;
    case DropPiece:
        lines.removeAt(output + 1);
        break;
    case OpenLiteral:
        // A continued piece ends in a quote, a plus, a space and an underscore. The fourth
        // character from the end is the closing quote, and just that is removed.
        lines[output + 1].remove(lines[output + 1].size() - 4, 1);
        break;
    case ContinuedIntoComment:
        lines[comment - 1] += QStringLiteral("+ _");
        break;
    case TargetWithoutGenerator:
        // The last output line ends in the nine letters of Generator; cutting them leaves the
        // target with nothing gathered assigned to it.
        lines[comment - 1].chop(9);
        break;
    case GatherWithoutHead:
        // Without its own name on the right, the statement would overwrite the text gathered so
        // far. The searched line must exist, which the length of this row ensures; otherwise the
        // index would be -1.
        lines[lines.indexOf(QStringLiteral("Generator = Generator + _"))] =
            QStringLiteral("Generator = _");
        break;
    }
    // Joining puts the CR LF back between the lines, and the empty last element restores the final
    // one.
    const QString failure = checkFunctionText(state, lines.join(QStringLiteral("\r\n")));
    QVERIFY2(failure.contains(rule), qPrintable(failure));
}

void TestCompositionRules::onlyJoinedPiecesAreHeldToTheLimits()
{
    CompositionState state;
    CompositionRules rules(state);
    // Before a target is chosen there is nothing to join to, so the answer starts as false.
    QVERIFY(!rules.piecesJoined());
    rules.check(state, state.chooseTarget(catalogue::TargetChoices[0].toString()), Step::NewTarget);
    QVERIFY(rules.piecesJoined());
    rules.check(state, state.insertDate(QStringLiteral("22.12.2026")));
    QVERIFY(rules.piecesJoined());
    // Add puts the joiner in place, which is why the same date can follow here without spoiling
    // the result.
    rules.check(state, state.addNext());
    rules.check(state, state.insertDate(QStringLiteral("22.12.2026")));
    QVERIFY(rules.piecesJoined());
    // A piece glued to the one before is nothing the window builds.
    rules.check(state, state.insertDate(QStringLiteral("22.12.2026")));
    QVERIFY(!rules.piecesJoined());
    // A new target replaces the output and with it the glued pieces, so the answer becomes true
    // again.
    rules.check(state, state.chooseTarget(catalogue::TargetChoices[1].toString()), Step::NewTarget);
    QVERIFY(rules.piecesJoined());

    // Such a composition can give a line too long to break; only the reading back is checked.
    for (int i = 0; i < 200; ++i)
        rules.check(state, state.insertDate(QStringLiteral("22.12.2026")));
    // The first date after the target is still joined; the second one already turns this false.
    QVERIFY(!rules.piecesJoined());
    const QString text = assembleFunction(state);
    QVERIFY(!checkFunctionText(state, text).isEmpty());
    // The same text passes once the line limits are waived, so they were the only rules it broke.
    QCOMPARE(checkFunctionText(state, text, LineLimits::NotRequired), QString());
}

// These tests work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestCompositionRules)
#include "tst_compositionrules.moc"
