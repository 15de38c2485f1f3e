// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionstate.h"

namespace chisloplet {

using namespace catalogue;

namespace {

constexpr QStringView InitialOutputStatement = u"Выбор места раположения кода";

template <std::size_t N> bool inTable(const std::array<QStringView, N> &, int index)
{
    return index >= 0 && index < int(N);
}

// The generated output statement is one line of code that prints exactly what was typed:
// line breaks become spaces, and a double quote is doubled inside the string literal.
QString singleLine(const QString &text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

QString quotedLiteralBody(const QString &text)
{
    QString body = singleLine(text);
    body.replace(QuoteMark.toString(), QuoteMark.toString() + QuoteMark.toString());
    return body;
}

} // namespace

CompositionState::CompositionState()
    : m_outputStatement(InitialOutputStatement.toString()), m_outputTarget(m_outputStatement),
      m_declarationLine(InitialDeclarationLine.toString()), m_dayArraySlot(dayArrayLines())
{
    for (Declaration entry : Declarations)
        m_declarationSlots[entry] = DeclarationFragments[entry].toString();
    for (int entry = 0; entry < ConsumableStatementCount; ++entry)
        m_statementSlots[std::size_t(entry)] = StatementFragments[std::size_t(entry)].toString();
}

QString CompositionState::takeDeclaration(Declaration entry)
{
    return std::exchange(m_declarationSlots[entry], QString());
}

QString CompositionState::takeStatement(Statement entry)
{
    return std::exchange(m_statementSlots[entry], QString());
}

void CompositionState::appendPiece(const QString &entryText)
{
    m_previewText += u' ';
    m_previewText += entryText;
}

void CompositionState::appendExpression(QStringView expression)
{
    m_outputStatement += m_joiner;
    m_outputStatement += expression;
}

template <typename LateSteps> Requests CompositionState::finishFragment(LateSteps lateSteps)
{
    Requests requests = Request::ShowAddButton | Request::HidePanel;
    m_joiner.clear();
    requests |= lateSteps();
    return requests | Request::ShowGenerateButton | Request::ShowHint;
}

Requests CompositionState::finishFragment()
{
    return finishFragment([] { return Requests(); });
}

Requests CompositionState::chooseTarget(const QString &targetText)
{
    m_outputStatement = targetText;
    m_outputTarget = targetText;
    return Request::ShowPanel;
}

Requests CompositionState::addNext()
{
    m_joiner = Joiner.toString();
    return Request::ShowPanel;
}

Requests CompositionState::pickWeekdayStyle(int index, const QString &entryText)
{
    appendPiece(entryText);
    m_declarationLine += takeDeclaration(DeclareCisloDniaNedeli);
    if (inTable(WeekdayExpressions, index))
        appendExpression(WeekdayExpressions[std::size_t(index)]);
    return finishFragment([this] {
        appendLine(m_statementLines, takeStatement(AssignCisloDniaNedeli));
        return Requests();
    });
}

Requests CompositionState::pickMonthStyle(int index, const QString &entryText)
{
    appendPiece(entryText);
    if (!inTable(MonthExpressions, index))
        return finishFragment();

    appendExpression(MonthExpressions[std::size_t(index)]);
    m_declarationLine += takeDeclaration(DeclareNomMesyza);
    switch (index) {
    case 0:
        appendLine(m_statementLines, m_statementSlots[AssignNomMesyza]);
        break;
    case 1:
        m_declarationLine += takeDeclaration(DeclareSisMesyz);
        appendLine(m_statementLines, m_statementSlots[AssignNomMesyza]);
        appendLine(m_statementLines, takeStatement(AssignSisMesyz));
        break;
    case 2:
        m_declarationLine += takeDeclaration(DeclareNovMesyz);
        copyLines(monthArrayLines(), m_arrayLines);
        appendLine(m_statementLines, m_statementSlots[AssignNomMesyza]);
        break;
    }
    m_statementSlots[AssignNomMesyza].clear();
    return finishFragment();
}

Requests CompositionState::pickYearStyle(int index, const QString &entryText)
{
    appendPiece(entryText);
    m_declarationLine += takeDeclaration(DeclareGod);
    m_declarationLine += takeDeclaration(DeclareMyDate);
    if (inTable(YearExpressions, index))
        appendExpression(YearExpressions[std::size_t(index)]);
    return finishFragment([this] {
        appendLine(m_statementLines, takeStatement(AssignMyDate));
        // A pick while the count runs lets that count finish: exactly one delivery follows.
        if (m_yearStatementPending)
            return Requests();
        m_yearStatementPending = true;
        return Requests(Request::StartYearCount);
    });
}

Requests CompositionState::pickDayStyle(int index, const QString &entryText)
{
    appendPiece(entryText);
    if (inTable(DayExpressions, index)) {
        appendExpression(DayExpressions[std::size_t(index)]);
        if (index == 0) {
            m_declarationLine += takeDeclaration(DeclareDataDnia);
            appendLine(m_statementLines, takeStatement(AssignDataDnia));
        } else {
            m_declarationLine += takeDeclaration(DeclareDataDniaPropis);
            m_declarationLine += takeDeclaration(DeclareDataDnia);
            appendLine(m_statementLines, m_statementSlots[AssignDataDnia]);
            copyLines(m_dayArraySlot, m_arrayLines);
            m_dayArraySlot.clear();
        }
    }
    return finishFragment([this] {
        m_statementSlots[AssignDataDnia].clear();
        return Requests();
    });
}

Requests CompositionState::insertOwnText(const QString &text)
{
    appendPiece(singleLine(text));
    m_outputStatement += m_joiner;
    m_outputStatement += QuoteMark;
    m_outputStatement += quotedLiteralBody(text);
    m_outputStatement += QuoteMark;
    return finishFragment();
}

Requests CompositionState::insertDate(const QString &dateText)
{
    appendPiece(dateText);
    appendExpression(DateVariableExpression);
    return finishFragment([this] {
        m_declarationLine += takeDeclaration(DeclareMyDate);
        appendLine(m_statementLines, takeStatement(AssignMyDate));
        return Requests();
    });
}

Requests CompositionState::deliverYearStatement()
{
    appendLine(m_statementLines, takeStatement(AssignGod));
    m_yearStatementPending = false;
    return Request::StopYearCount;
}

} // namespace chisloplet
