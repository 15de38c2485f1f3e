// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "printedphrase.h"

#include <QDate>
#include <QLocale>

namespace chisloplet {

// What the generated function will read when it runs today: the first day of the week,
// weekday and month names (as Visual Basic's WeekdayName and MonthName give them) and the
// short date (as CStr(Date) writes it). On Windows, for the system's locale, the system's own
// regional settings; elsewhere Windows' regional texts for Russian (Russia) and English
// (United States), and the toolkit's names and short date for any other locale.
RunningSystemSettings runningSystemSettings(QDate today, const QLocale &locale);

} // namespace chisloplet
