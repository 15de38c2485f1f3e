// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionrules.h"

#include "catalogue.h"
#include "windows1251.h"

#include <algorithm>
#include <span>

namespace chisloplet::compositionrules {

using namespace catalogue;

namespace {

constexpr QStringView LineEnd = u"\r\n";

QString describe(const char *rule, const QString &detail = QString())
{
    QString message = QString::fromUtf8(rule);
    if (!detail.isEmpty())
        message += QStringLiteral(": ") + detail.left(200);
    return message;
}

// The editor keeps the code in Windows-1251, one line a line: a character the code page lacks
// turns into "?", and a control character goes in raw.
bool editorHolds(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && windows1251::byteFor(c).has_value();
}

// Lines are shared copies, so an unchanged line is usually the very same string.
bool sameLine(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Where the new list does not begin with every line of the old one, or -1.
qsizetype firstChangedLine(const QStringList &before, const QStringList &now)
{
    if (now.size() < before.size())
        return before.size();
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (!sameLine(before.at(i), now.at(i)))
            return i;
    }
    return -1;
}

// A string expression as Visual Basic reads it: the joiners, the string literals by value and the
// code between them without spaces. A literal joined to a literal merges with it, since the
// concatenation gives the same text, so a literal cut into pieces reads as the whole.
QStringList readExpression(QStringView code)
{
    QStringList tokens;
    QString run;
    const auto endRun = [&] {
        if (!run.isEmpty())
            tokens.append(u"code " + run);
        run.clear();
    };
    int depth = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"' && depth == 0) {
            endRun();
            QString value;
            for (++i; i < code.size(); ++i) {
                if (code[i] == u'"') {
                    if (i + 1 == code.size() || code[i + 1] != u'"')
                        break;
                    ++i;
                }
                value += code[i];
            }
            const qsizetype count = tokens.size();
            if (count >= 2 && tokens[count - 1] == Joiner &&
                tokens[count - 2].startsWith(u"text ")) {
                tokens.removeLast();
                tokens.last() += value;
            } else {
                tokens.append(u"text " + value);
            }
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        if (c == Joiner[0] && depth == 0) {
            endRun();
            tokens.append(Joiner.toString());
        } else if (c != u' ') {
            run += c;
        }
    }
    endRun();
    return tokens;
}

qsizetype surrogatePairs(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        pairs += text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
    return pairs;
}

// The lines that stand for the output statement: one statement, or statements that gather the
// pieces in Generator followed by the target taking Generator.
QString checkOutputLines(const CompositionState &state, std::span<const QStringView> lines,
                         LineLimits limits)
{
    for (QStringView line : lines) {
        if (!stringLiteralsClosed(line))
            return describe("a line of the output statement leaves a string literal open",
                            line.toString());
        if (limits == LineLimits::Kept && line.size() > LanguageLineLimit)
            return describe("a line is longer than the language takes",
                            QString::number(line.size()));
    }
    const QString &output = state.outputStatement();
    const qsizetype targetLength = state.outputTarget().size();
    OutputReading reading;
    if (const QString failure =
            readOutputLines(lines, QStringView(output).first(targetLength), reading);
        !failure.isEmpty())
        return failure;
    if (limits == LineLimits::Kept &&
        std::any_of(reading.continuations.cbegin(), reading.continuations.cend(),
                    [](int count) { return count > LanguageContinuationLimit; }))
        return describe("a statement has more continuations than the language takes");

    // A statement needs an expression after its target, and takes no joiner right behind it.
    const QStringView code = QStringView(reading.code).trimmed();
    if (code.isEmpty())
        return describe("the output statement has nothing after its target");
    if (code.startsWith(Joiner))
        return describe("a joiner follows the target directly", reading.code);
    const QStringView pieces = targetLength == output.size()
                                   ? QStringView(u"\"\"")
                                   : QStringView(output).sliced(targetLength);
    if (readExpression(reading.code) != readExpression(pieces))
        return describe("the output lines do not give the pieces whole and in order", reading.code);
    if (surrogatePairs(reading.code) != surrogatePairs(pieces))
        return describe("a character of two code units was cut apart");
    return {};
}

} // namespace

CompositionRules::CompositionRules(const CompositionState &state)
{
    remember(state);
}

QString CompositionRules::check(const CompositionState &state, Requests requests, Step step)
{
    QString failure = checkSlots(state);
    if (failure.isEmpty())
        failure = checkGrowth(state, step);
    if (failure.isEmpty())
        failure = checkYearCount(state, requests);
    if (failure.isEmpty() && state.joiner() != QString() && state.joiner() != u"+")
        failure = describe("the joiner is neither empty nor \"+\"", state.joiner());
    if (state.outputStatement() == state.outputTarget())
        m_piecesJoined = std::find(TargetChoices.begin(), TargetChoices.end(),
                                   state.outputTarget()) != TargetChoices.end();
    else if (state.outputStatement().size() > m_outputStatement.size())
        m_piecesJoined =
            m_piecesJoined && (m_joiner == Joiner || m_outputStatement == state.outputTarget());
    remember(state);
    return failure;
}

QString CompositionRules::checkSlots(const CompositionState &state) const
{
    for (Declaration entry : Declarations) {
        const QString &slot = state.declarationSlot(entry);
        if (!slot.isEmpty() && (m_declarationTaken[entry] || slot != DeclarationFragments[entry]))
            return describe("a declaration slot holds neither its text nor the empty text",
                            QString::number(entry) + u' ' + slot);
    }
    for (int entry = 0; entry < ConsumableStatementCount; ++entry) {
        const QString &slot = state.statementSlot(Statement(entry));
        if (!slot.isEmpty() && (m_statementTaken[std::size_t(entry)] ||
                                slot != StatementFragments[std::size_t(entry)]))
            return describe("a statement slot holds neither its text nor the empty text",
                            QString::number(entry) + u' ' + slot);
    }
    const QStringList &dayArray = state.dayArraySlot();
    if (!dayArray.isEmpty() && (m_dayArrayTaken || dayArray != dayArrayLines()))
        return describe("the day array slot holds neither all 31 lines nor none");
    return {};
}

QString CompositionRules::checkGrowth(const CompositionState &state, Step step) const
{
    if (!state.declarationLine().startsWith(m_declarationLine))
        return describe("the declaration line changed other than at its end",
                        state.declarationLine());
    if (const qsizetype line = firstChangedLine(m_statementLines, state.statementLines());
        line >= 0)
        return describe("the statement lines changed other than at their end",
                        QString::number(line));
    if (const qsizetype line = firstChangedLine(m_arrayLines, state.arrayLines()); line >= 0)
        return describe("the array lines changed other than at their end", QString::number(line));
    const bool isTarget = std::find(TargetChoices.begin(), TargetChoices.end(),
                                    state.outputStatement()) != TargetChoices.end();
    if (step == Step::NewTarget && !isTarget)
        return describe("a new target left more than its text", state.outputStatement());
    const bool newTarget = step == Step::NewTarget || step == Step::AnyUserEvent;
    if (!state.outputStatement().startsWith(m_outputStatement) && !(newTarget && isTarget))
        return describe("the output statement changed other than at its end or to a target",
                        state.outputStatement());
    const bool previewEdit = step == Step::PreviewEdit || step == Step::AnyUserEvent;
    if (!previewEdit && !state.previewText().startsWith(m_previewText))
        return describe("the preview changed other than at its end", state.previewText());
    return {};
}

// The window starts and stops its timer on these requests only, so they must follow the state.
QString CompositionRules::checkYearCount(const CompositionState &state, Requests requests) const
{
    const bool pending = state.yearStatementPending();
    if (requests.testFlag(Request::StartYearCount) && (m_yearPending || !pending))
        return describe("the year count was started while it ran, or the statement is not pending");
    if (requests.testFlag(Request::StopYearCount) && pending)
        return describe("the year count was stopped while the statement is still pending");
    if (!requests.testFlag(Request::StartYearCount) && !requests.testFlag(Request::StopYearCount) &&
        pending != m_yearPending)
        return describe("the pending year statement changed without a start or stop request");
    return {};
}

void CompositionRules::remember(const CompositionState &state)
{
    m_previewText = state.previewText();
    m_outputStatement = state.outputStatement();
    m_joiner = state.joiner();
    m_declarationLine = state.declarationLine();
    m_statementLines = state.statementLines();
    m_arrayLines = state.arrayLines();
    for (Declaration entry : Declarations)
        m_declarationTaken[entry] = state.declarationSlot(entry).isEmpty();
    for (int entry = 0; entry < ConsumableStatementCount; ++entry)
        m_statementTaken[std::size_t(entry)] = state.statementSlot(Statement(entry)).isEmpty();
    m_dayArrayTaken = state.dayArraySlot().isEmpty();
    m_yearPending = state.yearStatementPending();
}

QString readOutputLines(std::span<const QStringView> lines, QStringView target,
                        OutputReading &reading)
{
    reading = {};
    QString statement;
    int continuations = 0;
    bool continued = false;
    for (QStringView line : lines) {
        continued = line.endsWith(LineContinuation);
        if (continued) {
            statement += line.chopped(LineContinuation.size());
            ++continuations;
            continue;
        }
        reading.statements.append(statement + line);
        reading.continuations.append(continuations);
        statement.clear();
        continuations = 0;
    }
    if (continued)
        return describe("the output statement continues into the comment line");
    if (reading.statements.isEmpty())
        return describe("the output statement is missing");

    const QStringList &statements = reading.statements;
    reading.gathered = statements.size() > 1;
    if (!reading.gathered) {
        if (!statements.first().startsWith(target))
            return describe("the output statement does not start with its target",
                            statements.first());
        reading.code = statements.first().sliced(target.size());
        return {};
    }
    if (statements.last() != target + GatheredText)
        return describe("the last output statement does not give the target Generator",
                        statements.last());
    for (qsizetype i = 0; i + 1 < statements.size(); ++i) {
        const QStringView head = i == 0 ? GatherFirst : GatherMore;
        if (!statements[i].startsWith(head))
            return describe("a statement does not gather the pieces in Generator", statements[i]);
        if (i > 0)
            reading.code += Joiner;
        reading.code += QStringView(statements[i]).sliced(head.size());
    }
    return {};
}

bool stringLiteralsClosed(QStringView line)
{
    bool inLiteral = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != u'"')
            continue;
        if (inLiteral && i + 1 < line.size() && line[i + 1] == u'"')
            ++i;
        else
            inLiteral = !inLiteral;
    }
    return !inLiteral;
}

QString checkFunctionText(const CompositionState &state, const QString &text, LineLimits limits)
{
    if (!text.startsWith(FunctionHeaderLine + LineEnd))
        return describe("the function text does not start with the header line", text);
    if (!text.endsWith(u"\r\nEnd Function\r\n"))
        return describe("the function text does not end with \"End Function\" and CR LF",
                        text.right(40));

    QList<QStringView> lines = QStringView(text).split(LineEnd);
    lines.removeLast(); // after the final CR LF
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(u'\r') || lines[i].contains(u'\n'))
            return describe("a line of the function text holds a line break",
                            QString::number(i + 1));
        if (const auto bad = std::find_if_not(lines[i].begin(), lines[i].end(), editorHolds);
            bad != lines[i].end())
            return describe("a line holds a character Visual Basic's editor cannot hold",
                            u"line " + QString::number(i + 1) + u", U+" +
                                QString::number(bad->unicode(), 16).toUpper());
    }

    const qsizetype statements = state.statementLines().size();
    const qsizetype arrays = state.arrayLines().size();
    if (lines.size() < 5 + statements + arrays)
        return describe("the function text has the wrong number of lines",
                        QString::number(lines.size()));
    if (lines[1] != state.declarationLine())
        return describe("line 2 is not the declaration line", lines[1].toString());
    for (qsizetype i = 0; i < statements; ++i) {
        if (lines[2 + i] != state.statementLines().at(i))
            return describe("a statement line is out of place", QString::number(i));
    }
    for (qsizetype i = 0; i < arrays; ++i) {
        if (lines[2 + statements + i] != state.arrayLines().at(i))
            return describe("an array line is out of place", QString::number(i));
    }
    if (lines[lines.size() - 2] != OutputCommentLine)
        return describe("the comment line is out of place");
    const qsizetype output = 2 + statements + arrays;
    return checkOutputLines(
        state, std::span(lines.constData() + output, std::size_t(lines.size() - 2 - output)),
        limits);
}

} // namespace chisloplet::compositionrules
