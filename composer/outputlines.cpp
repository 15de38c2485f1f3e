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
// text and where each ends in it: the code itself, which they must not outlive, unless a literal
// was split.
class Units
{
public:
    explicit Units(QStringView code);

    qsizetype size() const { return m_ends.size(); }
    qsizetype length() const { return m_text.size(); }
    // Where unit k starts and ends in text().
    qsizetype start(qsizetype k) const { return k == 0 ? 0 : m_ends[k - 1]; }
    qsizetype end(qsizetype k) const { return m_ends[k]; }
    QStringView text() const { return m_text; }

private:
    void appendSplitLiteral(QStringView body);

    QStringView m_text;
    QString m_splitText; // the code with its long literals split, where there are any
    QList<qsizetype> m_ends;
};

Units::Units(QStringView code)
{
    m_ends.reserve(code.size() / 8);
    int depth = 0;
    // Once a literal is split, the code before this is in m_splitText.
    qsizetype copied = 0;
    const auto copyTo = [&](qsizetype end) {
        m_splitText += code.sliced(copied, end - copied);
        copied = end;
    };
    const auto cutAt = [&](qsizetype end) { m_ends.append(m_splitText.size() + end - copied); };
    const char16_t *chars = code.utf16();
    for (qsizetype i = 0; i < code.size();) {
        const char16_t c = chars[i];
        if (c == QuoteMark[0]) {
            const qsizetype end = literalEnd(code, i);
            if (depth == 0 && end < code.size() && end - i - 1 > MaxLiteralPiece) {
                if (copied == 0)
                    m_splitText.reserve(code.size());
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
            cutAt(i);
        }
    }
    if (copied == 0) {
        m_text = code;
    } else {
        copyTo(code.size());
        m_text = m_splitText;
    }
    if (m_ends.isEmpty() ? !m_text.isEmpty() : m_ends.last() < m_text.size())
        m_ends.append(m_text.size());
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
        m_splitText += QuoteMark;
        m_splitText += body.sliced(start, end - start);
        m_splitText += QuoteMark;
        if (end == body.size())
            return;
        m_splitText += Joiner;
        m_ends.append(m_splitText.size());
        start = end;
    }
}

// Lays the units out behind firstHead: a line takes units while they fit with room for the
// continuation, and the last line takes all that is left once it fits. When a statement has
// used all its continuations, the next starts with moreHead; with no moreHead the layout fails.
// A line is made once its units are known, in one piece.
std::optional<QStringList> layOut(const Units &units, QStringView firstHead, QStringView moreHead)
{
    QStringList lines;
    QStringView head = firstHead; // the line being laid out: head, then its units from `from`
    qsizetype from = 0;
    int continuations = 0;
    const auto appendLine = [&](qsizetype end, QStringView tail) {
        QString line;
        line.reserve(head.size() + end - from + tail.size());
        line += head;
        line += units.text().sliced(from, end - from);
        line += tail;
        lines.append(std::move(line));
    };
    for (qsizetype k = 0; k < units.size();) {
        const qsizetype start = units.start(k);
        const qsizetype lineSize = head.size() + start - from;
        if (lineSize + units.length() - start <= MaxLineLength)
            break; // the rest fits
        if (lineSize > 0 &&
            lineSize + units.end(k) - start + LineContinuation.size() > MaxLineLength) {
            if (continuations < MaxContinuations) {
                appendLine(start, LineContinuation);
                ++continuations;
                head = {};
                from = start;
            } else {
                if (moreHead.isEmpty())
                    return std::nullopt;
                // The line ends behind a unit's joiner, which the next statement's head repeats.
                appendLine(start, {});
                lines.last().chop(Joiner.size());
                head = moreHead;
                from = start;
                continuations = 0;
                continue;
            }
        }
        ++k;
    }
    appendLine(units.length(), {});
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
