// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "catalogue.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <array>

namespace chisloplet {

// What an operation asks the main window to change. Showing what is shown, or hiding what is
// hidden, changes nothing.
enum class Request {
    ShowPanel = 0x01,
    HidePanel = 0x02,
    ShowAddButton = 0x04,
    ShowGenerateButton = 0x08,
    ShowHint = 0x10,
    StartYearCount = 0x20, // the 500 ms after which deliverYearStatement is due
    StopYearCount = 0x40,
    // Only a step taken back hides these again.
    HideAddButton = 0x80,
    HideGenerateButton = 0x100,
    HideHint = 0x200,
};
Q_DECLARE_FLAGS(Requests, Request)
Q_DECLARE_OPERATORS_FOR_FLAGS(Requests)

// The one composition of a run: the preview and the products from which the function text is
// assembled. One operation per user action; each returns what the window has to show or hide.
class CompositionState
{
public:
    CompositionState();

    // The entries of the target list, in order: what chooseTarget is given.
    static QStringList targetChoices();

    Requests chooseTarget(const QString &targetText);
    Requests addNext();
    Requests pickWeekdayStyle(int index, const QString &entryText);
    Requests pickMonthStyle(int index, const QString &entryText);
    Requests pickYearStyle(int index, const QString &entryText);
    Requests pickDayStyle(int index, const QString &entryText);
    Requests insertOwnText(const QString &text);
    Requests insertDate(const QString &dateText);
    Requests deliverYearStatement();

    // The user edited the preview box; later pieces are appended to the edited text.
    void editPreview(const QString &text) { m_previewText = text; }

    const QString &previewText() const { return m_previewText; }
    // The preview's length once a piece with this text is added (at most: an own text's line
    // breaks may come out as fewer spaces).
    qsizetype previewLengthWith(const QString &pieceText) const
    {
        return m_previewText.size() + 1 + pieceText.size();
    }
    const QString &outputStatement() const { return m_outputStatement; }
    // The output statement as lines of the function text (outputStatementLines, with the empty
    // text where no piece follows the target), kept while the statement stays as it is.
    const QStringList &outputLines() const;
    // The start of the output statement: the target chosen last (before any, the placeholder).
    const QString &outputTarget() const { return m_outputTarget; }
    const QString &declarationLine() const { return m_declarationLine; }
    const QStringList &statementLines() const { return m_statementLines; }
    const QStringList &arrayLines() const { return m_arrayLines; }
    const QString &joiner() const { return m_joiner; }
    bool yearStatementPending() const { return m_yearStatementPending; }
    // Whether a target chosen again dropped pieces from the output statement: the preview
    // still shows them, the code no longer holds them.
    bool piecesLeftOut() const { return m_piecesLeftOut; }

    const QString &declarationSlot(catalogue::Declaration entry) const
    {
        return m_declarationSlots[entry];
    }
    const QString &statementSlot(catalogue::Statement entry) const
    {
        return m_statementSlots[entry];
    }
    const QStringList &dayArraySlot() const { return m_dayArraySlot; }

    friend bool operator==(const CompositionState &, const CompositionState &) = default;

private:
    friend class MomentChange; // takes a moment back to an earlier one

    QString takeDeclaration(catalogue::Declaration entry);
    QString takeStatement(catalogue::Statement entry);
    QStringList takeDayArray();
    void appendPiece(const QString &entryText);
    void appendExpression(QStringView expression);
    Requests finishFragment();
    Requests requestYearStatement();
    void outputStatementChanged();

    QString m_previewText;
    QString m_outputStatement;
    QString m_outputTarget;
    QString m_declarationLine;
    QStringList m_statementLines;
    QStringList m_arrayLines;
    QString m_joiner;
    std::array<QString, catalogue::DeclarationFragments.size()> m_declarationSlots;
    std::array<QString, catalogue::ConsumableStatementCount> m_statementSlots;
    QStringList m_dayArraySlot;
    bool m_yearStatementPending = false;
    bool m_piecesLeftOut = false;

    // Not part of the composition's value: equal compositions may hold different ones.
    struct OutputLinesCache
    {
        quint64 statementVersion = 0; // unique among all compositions' statements
        quint64 linesVersion = 0;     // of the statement the lines are for; 0 for none
        QStringList lines;
        friend bool operator==(const OutputLinesCache &, const OutputLinesCache &) { return true; }
    };
    mutable OutputLinesCache m_outputLines;
};

} // namespace chisloplet
