// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "runtimesettings.h"

namespace chisloplet {

RunTimeSettings runTimeSettings(QDate today, const QLocale &locale)
{
    RunTimeSettings settings;
    settings.firstDayOfWeek = locale.firstDayOfWeek();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        settings.weekdayNames[std::size_t(day - 1)] = locale.dayName(day, QLocale::LongFormat);
        settings.shortWeekdayNames[std::size_t(day - 1)] =
            locale.dayName(day, QLocale::ShortFormat);
    }
    // MonthName names the month on its own, not within a date.
    for (int month = 1; month <= 12; ++month)
        settings.monthNames[std::size_t(month - 1)] =
            locale.standaloneMonthName(month, QLocale::LongFormat);
    settings.dateText = locale.toString(today, QLocale::ShortFormat);
    return settings;
}

} // namespace chisloplet
