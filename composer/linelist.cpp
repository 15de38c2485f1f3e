// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "linelist.h"

namespace chisloplet {

void appendLine(LineList &list, const QString &text)
{
    list.m_lines.append(text);
}

qsizetype copyLines(const LineList &source, LineList &destination)
{
    destination.m_lines.append(source.m_lines);
    return destination.size();
}

} // namespace chisloplet
