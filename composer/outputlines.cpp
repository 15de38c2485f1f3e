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
    for (qsizetype i = open + 1;;) {
        const qsizetype quote = code.indexOf(QuoteMark[0], i);
        if (quote < 0)
            return code.size();
        if (quote + 1 == code.size() || code[quote + 1] != QuoteMark[0])
            return quote;
        i = quote + 2;
    }
}

// The characters of a literal's body that must stay together: a doubled quote, a surrogate pair.
qsizetype atomLength(QStringView body, qsizetype i)
{
    const bool pair =
        i + 1 < body.size() && ((body[i] == QuoteMark[0] && body[i + 1] == QuoteMark[0]) ||
                                (body[i].isHighSurrogate() && body[i + 1].isLowSurrogate()));
    return pair ? 2 : 1;
}

// The code after the target, cut where a line may break: after each joiner outside parentheses
// and string literals, and inside the literals too long for a line. The units are kept as one
// text and where each ends in it.
class Units
{
public:
    explicit Units(QStringView code);

    qsizetype size() const { return m_ends.size(); }
    qsizetype length() const { return m_text.size(); }
    QStringView operator[](qsizetype k) const
    {
        const qsizetype start = k == 0 ? 0 : m_ends[k - 1];
        return QStringView(m_text).sliced(start, m_ends[k] - start);
    }

private:
    void cut() { m_ends.append(m_text.size()); }
    void appendSplitLiteral(QStringView body);

    QString m_text;
    QList<qsizetype> m_ends;
};

Units::Units(QStringView code)
{
    m_text.reserve(code.size());
    m_ends.reserve(code.size() / 8);
    int depth = 0;
    qsizetype copied = 0; // code before this is in m_text
    const auto copyTo = [&](qsizetype end) {
        m_text += code.sliced(copied, end - copied);
        copied = end;
    };
    const char16_t *chars = code.utf16();
    for (qsizetype i = 0; i < code.size();) {
        const char16_t c = chars[i];
        if (c == QuoteMark[0]) {
            const qsizetype end = literalEnd(code, i);
            if (depth == 0 && end < code.size() && end - i - 1 > MaxLiteralPiece) {
                copyTo(i);
                appendSplitLiteral(code.sliced(i + 1, end - i - 1));
                copied = end + 1;
            }
            i = end + 1;
            continue;
        }
        ++i;
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        } else if (c == Joiner[0] && depth == 0) {
            copyTo(i);
            cut();
        }
    }
    copyTo(code.size());
    if (m_ends.isEmpty() ? !m_text.isEmpty() : m_ends.last() < m_text.size())
        cut();
}

// Cuts an overlong literal into pieces joined with "+"; each piece but the last closes a unit,
// the last stays open for what follows the literal.
void Units::appendSplitLiteral(QStringView body)
{
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < body.size() && end - start + atomLength(body, end) <= MaxLiteralPiece)
            end += atomLength(body, end);
        m_text += QuoteMark;
        m_text += body.sliced(start, end - start);
        m_text += QuoteMark;
        if (end == body.size())
            return;
        m_text += Joiner;
        cut();
        start = end;
    }
}

// Lays the units out behind firstHead: a line takes units while they fit with room for the
// continuation, and the last line takes all that is left once it fits. When a statement has
// used all its continuations, the next starts with moreHead; with no moreHead the layout fails.
std::optional<QStringList> layOut(const Units &units, QStringView firstHead, QStringView moreHead)
{
    qsizetype rest = units.length();
    QStringList lines;
    QString line = firstHead.toString();
    int continuations = 0;
    for (qsizetype k = 0; k < units.size();) {
        if (line.size() + rest <= MaxLineLength) {
            for (; k < units.size(); ++k)
                line += units[k];
            break;
        }
        const QStringView unit = units[k];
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
    const Units units(QStringView(statement).sliced(targetLength));
    if (std::optional<QStringList> lines = layOut(units, target, {}))
        return *lines;
    QStringList lines = *layOut(units, GatherFirst, GatherMore);
    lines.append(target + GatheredText);
    return lines;
}

} // namespace chisloplet
