// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT-0

#include "catalogue.h"

namespace chisloplet::catalogue {

namespace {
template <std::size_t N> LineList toLineList(const std::array<QStringView, N> &texts)
{
    QStringList lines;
    lines.reserve(qsizetype(N));
    for (QStringView text : texts)
        lines.append(text.toString());
    return LineList(std::move(lines));
}
} // namespace

const LineList &monthArrayLines()
{
    static const LineList lines = toLineList(MonthArrayTexts);
    return lines;
}

const LineList &dayArrayLines()
{
    static const LineList lines = toLineList(DayArrayTexts);
    return lines;
}

} // namespace chisloplet::catalogue
