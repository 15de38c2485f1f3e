// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace chisloplet::compositionrules {

// What kind of step ran since the last check. Only a new target replaces the output statement,
// and then with exactly the target's text; only a user edit replaces the preview.
enum class Step {
    Operation,
    NewTarget,
    PreviewEdit,
    AnyUserEvent, // one event of the window, whichever of the above it caused
};

// Follows one composition through any sequence of operations and reports the first rule that
// a step broke, as a readable message; an empty message means every rule holds.
class CompositionRules
{
public:
    explicit CompositionRules(const CompositionState &state);

    // Call after every operation with the requests it returned.
    QString check(const CompositionState &state, Requests requests, Step step = Step::Operation);

    // True while the output statement is one the window can build: a target, then pieces each
    // behind a joiner (the first may follow the target directly).
    bool piecesJoined() const { return m_piecesJoined; }

private:
    QString checkSlots(const CompositionState &state) const;
    QString checkGrowth(const CompositionState &state, Step step) const;
    QString checkYearCount(const CompositionState &state, Requests requests) const;
    void remember(const CompositionState &state);

    QString m_previewText;
    QString m_outputStatement;
    QString m_joiner;
    bool m_piecesJoined = false;
    QString m_declarationLine;
    QStringList m_statementLines;
    QStringList m_arrayLines;
    std::array<bool, catalogue::DeclarationFragments.size()> m_declarationTaken{};
    std::array<bool, catalogue::ConsumableStatementCount> m_statementTaken{};
    bool m_dayArrayTaken = false;
    bool m_yearPending = false;
};

// Visual Basic's own limits: the longest physical line (CR LF not counted) and the most line
// continuations of one statement. Stated here apart from the assembly's so that the check
// stands alone.
inline constexpr qsizetype LanguageLineLimit = 1023;
inline constexpr int LanguageContinuationLimit = 24;

// Whether a function text must keep Visual Basic's line limits: it must wherever the window can
// have built its composition (see CompositionRules::piecesJoined).
enum class LineLimits { Kept, NotRequired };

// The function text of a Generate against the composition it came from: header first,
// "End Function" and CR LF last, CR LF after every line and none inside one, the lines of the
// composition in their places, and the output statement's lines giving all its pieces, whole
// and in order, each line with its string literals closed and only characters that Visual
// Basic's editor holds (Windows-1251, no control character). With LineLimits::Kept, also no line
// longer than the language takes and no statement with more continuations than it takes.
QString checkFunctionText(const CompositionState &state, const QString &text,
                          LineLimits limits = LineLimits::Kept);

// The output statement's lines as Visual Basic reads them: each statement with its
// continuations undone, how many continuations each had, and the code the statements give after
// the target: the one statement's, or where the pieces are gathered in Generator, the gathering
// statements' joined with "+".
struct OutputReading
{
    QStringList statements;
    QList<int> continuations;
    bool gathered = false;
    QString code;
};

// Reads the output statement's lines behind the target; a message where they are of neither
// form (one statement starting with the target, or Generator gathering the pieces and then
// going to the target), an empty one where they are.
QString readOutputLines(std::span<const QStringView> lines, QStringView target,
                        OutputReading &reading);

// True when every string literal of a line of Visual Basic is closed ("" inside a literal is
// one quote character).
bool stringLiteralsClosed(QStringView line);

} // namespace chisloplet::compositionrules
