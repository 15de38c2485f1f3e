// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace chisloplet {

// An ordered list of text lines that grows only at its end. Lines are kept exactly as added.
class LineList
{
public:
    LineList() = default;
    explicit LineList(QStringList lines) : m_lines(std::move(lines)) {}

    qsizetype size() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QString &at(qsizetype i) const { return m_lines.at(i); }
    const QStringList &lines() const { return m_lines; }

    friend bool operator==(const LineList &, const LineList &) = default;

private:
    friend void appendLine(LineList &list, const QString &text);
    friend qsizetype copyLines(const LineList &source, LineList &destination);
    QStringList m_lines;
};

// Adds text as the new last line; an empty text adds an empty line.
void appendLine(LineList &list, const QString &text);

// Appends every line of source, in order, to destination; returns destination's new size.
qsizetype copyLines(const LineList &source, LineList &destination);

} // namespace chisloplet
