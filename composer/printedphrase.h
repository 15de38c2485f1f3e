// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"

#include <QDate>
#include <QString>

#include <array>

namespace chisloplet {

// What the generated function reads from the system where it runs.
struct RunningSystemSettings
{
    Qt::DayOfWeek firstDayOfWeek = Qt::Monday; // Weekday(Date, 0) counts from this day
    std::array<QString, 7> weekdayNames;       // WeekdayName(n, False, 0) names, [0] = Monday
    std::array<QString, 7> shortWeekdayNames;  // WeekdayName(n, True, 0), [0] = Monday
    std::array<QString, 12> monthNames;        // MonthName(n), [0] = January
    QString dateText; // the date as the system writes it (CStr(Date), i.e. MyDate)
};

// The phrase that the function generated from the state prints when it runs on date under these
// settings. It is read off the function's lines, part by part as the text holds them: the
// statement and array lines set the variables in their order, and the output statement's lines,
// continued or gathered in Generator, give what prints; so it shows the code's own spaces and
// words, and nothing of pieces picked before the last target. A year statement still waiting
// is delivered first, as Generate does.
QString printedPhrase(const CompositionState &state, QDate date,
                      const RunningSystemSettings &settings);

} // namespace chisloplet
