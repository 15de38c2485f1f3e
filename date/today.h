// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace chisloplet {

// One of the four style lists: its entries in order (position = style index) and the
// text it shows before anything is picked.
struct StyleList
{
    QStringList entries;
    QString placeholder;
};

// What the main window shows at start-up, computed once from today's date and the locale.
struct TodayTexts
{
    StyleList weekdayStyles; // Combo3
    StyleList monthStyles;   // Combo4
    StyleList yearStyles;    // Combo5
    StyleList dayStyles;     // Combo6
    QString dateText;        // Text5
    QString startupCaption;  // title of Form1
};

// The program passes the clock's date and the system locale; tests pass any.
TodayTexts prepareToday(QDate today, const QLocale &locale);

// The year that a short-format date text shows, read back with the locale. A two-digit year
// is widened to the year nearest to referenceYear with the same last two digits.
int yearShownIn(const QString &dateText, const QLocale &locale, int referenceYear);

} // namespace chisloplet
