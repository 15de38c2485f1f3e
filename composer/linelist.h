// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace chisloplet {

// The composition's lists of lines grow only at their ends, and their lines are kept exactly as
// added; these are the two ways they grow.

// Adds text as the new last line; an empty text adds an empty line.
inline void appendLine(QStringList &list, const QString &text)
{
    list.append(text);
}

// Appends every line of source, in order, to destination; returns destination's new size.
inline qsizetype copyLines(const QStringList &source, QStringList &destination)
{
    destination.append(source);
    return destination.size();
}

} // namespace chisloplet
