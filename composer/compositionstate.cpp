// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionstate.h"

#include "linelist.h"
#include "outputlines.h"
#include "textexpression.h"

#include <atomic>
#include <utility>

namespace chisloplet {

using namespace catalogue;

namespace {

constexpr QStringView InitialOutputStatement = u"Выбор места раположения кода";

template <std::size_t N> bool inTable(const std::array<QStringView, N> &, int index)
{
    return index >= 0 && index < int(N);
}

// The output statement is one line of code: line breaks in an own text become spaces, there as
// in the preview.
QString singleLine(const QString &text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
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
    outputStatementChanged();
}

void CompositionState::outputStatementChanged()
{
    static std::atomic<quint64> lastVersion = 0;
    m_outputLines = {++lastVersion, 0, {}};
}

const QStringList &CompositionState::outputLines() const
{
    // Laying out a long statement costs as much as composing it: it is done once per statement.
    if (m_outputLines.linesVersion != m_outputLines.statementVersion) {
        QString statement = m_outputStatement;
        if (statement.size() == m_outputTarget.size())
            statement += EmptyTextExpression;
        m_outputLines.lines = outputStatementLines(statement, m_outputTarget.size());
        m_outputLines.linesVersion = m_outputLines.statementVersion;
    }
    return m_outputLines.lines;
}

QString CompositionState::takeDeclaration(Declaration entry)
{
    return std::exchange(m_declarationSlots[entry], QString());
}

QString CompositionState::takeStatement(Statement entry)
{
    return std::exchange(m_statementSlots[entry], QString());
}

QStringList CompositionState::takeDayArray()
{
    return std::exchange(m_dayArraySlot, QStringList());
}

void CompositionState::appendPiece(const QString &entryText)
{
    m_previewText += u' ';
    m_previewText += entryText;
}

void CompositionState::appendExpression(QStringView expression)
{
    // Visual Basic refuses a "+" right behind the target: the first piece goes in without one.
    if (m_outputStatement.size() > m_outputTarget.size())
        m_outputStatement += m_joiner;
    m_outputStatement += expression;
    outputStatementChanged();
}

// The common end of the six piece operations. What they ask for is a set, and the steps they
// take after it do not read the joiner, so each operation calls it last.
Requests CompositionState::finishFragment()
{
    m_joiner.clear();
    return Request::ShowAddButton | Request::HidePanel | Request::ShowGenerateButton |
           Request::ShowHint;
}

Requests CompositionState::requestYearStatement()
{
    // A pick while the count runs lets that count finish: exactly one delivery follows.
    if (m_yearStatementPending)
        return {};
    m_yearStatementPending = true;
    return Request::StartYearCount;
}

QStringList CompositionState::targetChoices()
{
    QStringList choices;
    for (QStringView choice : TargetChoices)
        choices.append(choice.toString());
    return choices;
}

Requests CompositionState::chooseTarget(const QString &targetText)
{
    if (m_outputStatement.size() > m_outputTarget.size())
        m_piecesLeftOut = true;
    m_outputStatement = targetText;
    m_outputTarget = targetText;
    outputStatementChanged();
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
    appendLine(m_statementLines, takeStatement(AssignCisloDniaNedeli));
    return finishFragment();
}

Requests CompositionState::pickMonthStyle(int index, const QString &entryText)
{
    appendPiece(entryText);
    if (!inTable(MonthExpressions, index))
        return finishFragment();

    appendExpression(MonthExpressions[std::size_t(index)]);
    switch (MonthStyle(index)) {
    case MonthStyle::Number:
        m_declarationLine += takeDeclaration(DeclareNomMesyza);
        appendLine(m_statementLines, takeStatement(AssignNomMesyza));
        break;
    case MonthStyle::Name:
        m_declarationLine += takeDeclaration(DeclareNomMesyza);
        m_declarationLine += takeDeclaration(DeclareSisMesyz);
        appendLine(m_statementLines, takeStatement(AssignNomMesyza));
        appendLine(m_statementLines, takeStatement(AssignSisMesyz));
        break;
    case MonthStyle::Genitive:
        m_declarationLine += takeDeclaration(DeclareNomMesyza);
        m_declarationLine += takeDeclaration(DeclareNovMesyz);
        copyLines(monthArrayLines(), m_arrayLines);
        appendLine(m_statementLines, takeStatement(AssignNomMesyza));
        break;
    }
    return finishFragment();
}

Requests CompositionState::pickYearStyle(int index, const QString &entryText)
{
    appendPiece(entryText);
    m_declarationLine += takeDeclaration(DeclareGod);
    m_declarationLine += takeDeclaration(DeclareMyDate);
    if (inTable(YearExpressions, index))
        appendExpression(YearExpressions[std::size_t(index)]);
    appendLine(m_statementLines, takeStatement(AssignMyDate));
    return finishFragment() | requestYearStatement();
}

Requests CompositionState::pickDayStyle(int index, const QString &entryText)
{
    appendPiece(entryText);
    if (!inTable(DayExpressions, index)) {
        // The day number's assignment is used up even by a pick outside the table.
        takeStatement(AssignDataDnia);
        return finishFragment();
    }

    appendExpression(DayExpressions[std::size_t(index)]);
    switch (DayStyle(index)) {
    case DayStyle::Number:
        m_declarationLine += takeDeclaration(DeclareDataDnia);
        appendLine(m_statementLines, takeStatement(AssignDataDnia));
        break;
    case DayStyle::Ordinal:
        m_declarationLine += takeDeclaration(DeclareDataDniaPropis);
        m_declarationLine += takeDeclaration(DeclareDataDnia);
        appendLine(m_statementLines, takeStatement(AssignDataDnia));
        copyLines(takeDayArray(), m_arrayLines);
        break;
    }
    return finishFragment();
}

Requests CompositionState::insertOwnText(const QString &text)
{
    appendPiece(singleLine(text));
    appendExpression(textExpression(singleLine(text)));
    return finishFragment();
}

Requests CompositionState::insertDate(const QString &dateText)
{
    appendPiece(dateText);
    appendExpression(DateVariableExpression);
    m_declarationLine += takeDeclaration(DeclareMyDate);
    appendLine(m_statementLines, takeStatement(AssignMyDate));
    return finishFragment();
}

Requests CompositionState::deliverYearStatement()
{
    appendLine(m_statementLines, takeStatement(AssignGod));
    m_yearStatementPending = false;
    return Request::StopYearCount;
}

} // namespace chisloplet
