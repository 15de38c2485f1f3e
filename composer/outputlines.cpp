// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "outputlines.h"

#include "catalogue.h"

#include <optional>

namespace chisloplet {

using namespace catalogue;

namespace {

// A literal piece with its quotes, its joiner and the continuation fills a line.
constexpr qsizetype MaxLiteralPiece =
    MaxLineLength - LineContinuation.size() - 2 * QuoteMark.size() - Joiner.size();

// Where the string literal opened at open ends: its closing quote, or the end if it never closes.
qsizetype literalEnd(QStringView code, qsizetype open)
{
    qsizetype i = open + 1;
    while (i < code.size()) {
        if (code[i] != QuoteMark[0])
            ++i;
        else if (i + 1 < code.size() && code[i + 1] == QuoteMark[0])
            i += 2;
        else
            return i;
    }
    return code.size();
}

// The characters of a literal's body that must stay together: a doubled quote, a surrogate pair.
qsizetype atomLength(QStringView body, qsizetype i)
{
    const bool pair =
        i + 1 < body.size() && ((body[i] == QuoteMark[0] && body[i + 1] == QuoteMark[0]) ||
                                (body[i].isHighSurrogate() && body[i + 1].isLowSurrogate()));
    return pair ? 2 : 1;
}

// Cuts an overlong literal into pieces joined with "+"; each piece but the last closes a unit,
// the last stays open in unit for what follows the literal.
void appendSplitLiteral(QStringList &units, QString &unit, QStringView body)
{
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < body.size() && end - start + atomLength(body, end) <= MaxLiteralPiece)
            end += atomLength(body, end);
        unit += QuoteMark;
        unit += body.sliced(start, end - start);
        unit += QuoteMark;
        if (end == body.size())
            return;
        unit += Joiner;
        units.append(unit);
        unit.clear();
        start = end;
    }
}

// The code after the target, cut where a line may break: after each joiner outside parentheses
// and string literals, and inside the literals too long for a line.
QStringList breakableUnits(QStringView code)
{
    QStringList units;
    QString unit;
    int depth = 0;
    qsizetype i = 0;
    while (i < code.size()) {
        const QChar c = code[i];
        if (c == QuoteMark[0]) {
            const qsizetype end = literalEnd(code, i);
            if (depth == 0 && end < code.size() && end - i - 1 > MaxLiteralPiece)
                appendSplitLiteral(units, unit, code.sliced(i + 1, end - i - 1));
            else
                unit += code.sliced(i, std::min(end + 1, code.size()) - i);
            i = end + 1;
            continue;
        }
        unit += c;
        ++i;
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        } else if (c == Joiner[0] && depth == 0) {
            units.append(unit);
            unit.clear();
        }
    }
    if (!unit.isEmpty())
        units.append(unit);
    return units;
}

// Lays the units out behind firstHead: a line takes units while they fit with room for the
// continuation, and the last line takes all that is left once it fits. When a statement has
// used all its continuations, the next starts with moreHead; with no moreHead the layout fails.
std::optional<QStringList> layOut(const QStringList &units, QStringView firstHead,
                                  QStringView moreHead)
{
    qsizetype rest = 0;
    for (const QString &unit : units)
        rest += unit.size();

    QStringList lines;
    QString line = firstHead.toString();
    int continuations = 0;
    for (qsizetype k = 0; k < units.size();) {
        if (line.size() + rest <= MaxLineLength) {
            for (; k < units.size(); ++k)
                line += units[k];
            break;
        }
        const QString &unit = units[k];
        if (!line.isEmpty() &&
            line.size() + unit.size() + LineContinuation.size() > MaxLineLength) {
            if (continuations < MaxContinuations) {
                lines.append(line + LineContinuation);
                ++continuations;
                line.clear();
            } else {
                if (moreHead.isEmpty())
                    return std::nullopt;
                // The line ends behind a unit's joiner, which the next statement's head repeats.
                line.chop(Joiner.size());
                lines.append(line);
                line = moreHead.toString();
                continuations = 0;
                continue;
            }
        }
        line += unit;
        rest -= unit.size();
        ++k;
    }
    lines.append(line);
    return lines;
}

} // namespace

QStringList outputStatementLines(const QString &statement, qsizetype targetLength)
{
    if (statement.size() <= MaxLineLength)
        return {statement};

    const QStringView target = QStringView(statement).first(targetLength);
    const QStringList units = breakableUnits(QStringView(statement).sliced(targetLength));
    if (std::optional<QStringList> lines = layOut(units, target, {}))
        return *lines;
    QStringList lines = *layOut(units, GatherFirst, GatherMore);
    lines.append(target + GatheredText);
    return lines;
}

} // namespace chisloplet
