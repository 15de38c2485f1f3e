// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT-0

#include "catalogue.h"

namespace chisloplet::catalogue {

namespace {
template <std::size_t N> QStringList toLines(const std::array<QStringView, N> &texts)
{
    QStringList lines;
    lines.reserve(qsizetype(N));
    for (QStringView text : texts)
        lines.append(text.toString());
    return lines;
}
} // namespace

const QStringList &monthArrayLines()
{
    static const QStringList lines = toLines(MonthArrayTexts);
    return lines;
}

const QStringList &dayArrayLines()
{
    static const QStringList lines = toLines(DayArrayTexts);
    return lines;
}

} // namespace chisloplet::catalogue
