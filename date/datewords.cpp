// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "datewords.h"

namespace chisloplet::datewords {

namespace {
template <std::size_t N> QStringView slot(const std::array<QStringView, N> &table, int index)
{
    return index >= 0 && index < int(N) ? table[std::size_t(index)] : QStringView();
}
} // namespace

QStringView genitiveMonthName(int month)
{
    return slot(GenitiveMonthNames, month);
}

QStringView ordinalDayName(int day)
{
    return slot(OrdinalDayNames, day);
}

} // namespace chisloplet::datewords
