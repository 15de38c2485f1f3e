// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionrules.h"

#include "catalogue.h"

#include <algorithm>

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

// Lines are shared copies, so an unchanged line is usually the very same string.
bool sameLine(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Where the new list does not begin with every line of the old one, or -1.
qsizetype firstChangedLine(const LineList &before, const LineList &now)
{
    if (now.size() < before.size())
        return before.size();
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (!sameLine(before.at(i), now.at(i)))
            return i;
    }
    return -1;
}

bool holdsLines(const LineList &list, const auto &texts)
{
    if (list.size() != qsizetype(texts.size()))
        return false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i) != texts[std::size_t(i)])
            return false;
    }
    return true;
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
    // The two line blocks are built at run time and shared with the composition's lists.
    if (failure.isEmpty() && (!holdsLines(monthArrayLines(), MonthArrayTexts) ||
                              !holdsLines(dayArrayLines(), DayArrayTexts)))
        failure = describe("a catalogue line block changed");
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
    const LineList &dayArray = state.dayArraySlot();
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

QString checkFunctionText(const CompositionState &state, const QString &text)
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
    }

    const qsizetype statements = state.statementLines().size();
    const qsizetype arrays = state.arrayLines().size();
    if (lines.size() != 5 + statements + arrays)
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
    const QStringView output = lines[2 + statements + arrays];
    if (output != state.outputStatement())
        return describe("the output statement is out of place", output.toString());
    if (!stringLiteralsClosed(output))
        return describe("the output statement leaves a string literal open", output.toString());
    if (lines[lines.size() - 2] != OutputCommentLine)
        return describe("the comment line is out of place");
    return {};
}

} // namespace chisloplet::compositionrules
