// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>

#include <array>

// Russian words for reading a date aloud. They stay Russian whatever the system language is.
namespace chisloplet::datewords {

// Indexed by month number; slot 0 is never read.
inline constexpr std::array<QStringView, 13> GenitiveMonthNames = {
    u"",     u"Января",  u"Февраля",  u"Марта",   u"Апреля", u"Мая",     u"Июня",
    u"Июля", u"Августа", u"Сентября", u"Октября", u"Ноября", u"Декабря",
};

// Neuter ordinals, indexed by day of the month; slot 0 is never read.
inline constexpr std::array<QStringView, 32> OrdinalDayNames = {
    u"",
    u"первое",
    u"второе",
    u"третье",
    u"четвертое",
    u"пятое",
    u"шестое",
    u"седьмое",
    u"восьмое",
    u"девятое",
    u"десятое",
    u"одиннадцатое",
    u"двенадцатое",
    u"тринадцатое",
    u"четырнадцатое",
    u"пятнадцатое",
    u"шестнадцатое",
    u"семнадцатое",
    u"восемнадцатое",
    u"девятнадцатое",
    u"двадцатое",
    u"двадцать первое",
    u"двадцать второе",
    u"двадцать третье",
    u"двадцать четвертое",
    u"двадцать пятое",
    u"двадцать шестое",
    u"двадцать седьмое",
    u"двадцать восьмое",
    u"двадцать девятое",
    u"тридцатое",
    u"тридцать первое",
};

inline constexpr QStringView Day = u"день";
inline constexpr QStringView YearAbbreviation = u"г.";
inline constexpr QStringView YearWord = u"Год";
inline constexpr QStringView YearWordGenitive = u"Года";
inline constexpr QStringView Today = u"Сегодня";
inline constexpr QStringView YearWordClosing = u"года.";

// The empty text for an index outside the table; the calendar never gives one.
QStringView genitiveMonthName(int month);
QStringView ordinalDayName(int day);

} // namespace chisloplet::datewords
