// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "printedphrase.h"

#include <QDate>
#include <QLocale>

namespace chisloplet {

// What the generated function will read from this system when it runs today: the locale's
// first day of the week, weekday and month names (as Visual Basic's WeekdayName and MonthName
// give them) and the short date (as CStr(Date) writes it).
RunTimeSettings runTimeSettings(QDate today, const QLocale &locale);

} // namespace chisloplet
