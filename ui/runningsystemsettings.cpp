// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "runningsystemsettings.h"

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace chisloplet {

namespace {

// Windows' own regional texts for the locales the program is for, as GetLocaleInfoEx gives
// them without user changes: Visual Basic's WeekdayName (LOCALE_SDAYNAME*,
// LOCALE_SABBREVDAYNAME*), MonthName (LOCALE_SMONTHNAME*) and CStr(Date) (the short date)
// read these, and they are not the toolkit's (Russian: «Вс», «Декабрь» where it has «вс»,
// «декабрь»; English (United States): M/d/yyyy where it has M/d/yy).
struct WindowsRegionalTexts
{
    QLocale::Language language;
    QLocale::Territory territory;
    Qt::DayOfWeek firstDayOfWeek;
    std::array<QStringView, 7> weekdayNames; // [0] = Monday
    std::array<QStringView, 7> shortWeekdayNames;
    std::array<QStringView, 12> monthNames;
    QStringView shortDateFormat;
};

constexpr WindowsRegionalTexts WindowsTexts[] = {
    {QLocale::Russian,
     QLocale::Russia,
     Qt::Monday,
     {u"понедельник", u"вторник", u"среда", u"четверг", u"пятница", u"суббота", u"воскресенье"},
     {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"},
     {u"Январь", u"Февраль", u"Март", u"Апрель", u"Май", u"Июнь", u"Июль", u"Август", u"Сентябрь",
      u"Октябрь", u"Ноябрь", u"Декабрь"},
     u"dd.MM.yyyy"},
    {QLocale::English,
     QLocale::UnitedStates,
     Qt::Sunday,
     {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"},
     {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"},
     {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August",
      u"September", u"October", u"November", u"December"},
     u"M/d/yyyy"},
};

std::optional<RunningSystemSettings> fromWindowsTexts(QDate today, const QLocale &locale)
{
    for (const WindowsRegionalTexts &texts : WindowsTexts) {
        if (texts.language != locale.language() || texts.territory != locale.territory())
            continue;
        RunningSystemSettings settings;
        settings.firstDayOfWeek = texts.firstDayOfWeek;
        for (std::size_t day = 0; day < 7; ++day) {
            settings.weekdayNames[day] = texts.weekdayNames[day].toString();
            settings.shortWeekdayNames[day] = texts.shortWeekdayNames[day].toString();
        }
        for (std::size_t month = 0; month < 12; ++month)
            settings.monthNames[month] = texts.monthNames[month].toString();
        settings.dateText = today.toString(texts.shortDateFormat);
        return settings;
    }
    return std::nullopt;
}

// Any other locale: the toolkit's names and short date, the nearest there is.
RunningSystemSettings fromToolkit(QDate today, const QLocale &locale)
{
    RunningSystemSettings settings;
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

#ifdef Q_OS_WIN
QString localeInfo(LCTYPE type)
{
    wchar_t text[LOCALE_NAME_MAX_LENGTH + 80] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, int(std::size(text))) == 0)
        return {};
    return QString::fromWCharArray(text);
}

// What Visual Basic itself reads: the user's regional settings, their own changes included.
RunningSystemSettings fromSystem(QDate today)
{
    RunningSystemSettings settings;
    // Windows counts the first day of the week from 0 for Monday.
    const int firstDay = localeInfo(LOCALE_IFIRSTDAYOFWEEK).toInt();
    settings.firstDayOfWeek = Qt::DayOfWeek(firstDay >= 0 && firstDay < 7 ? firstDay + 1 : 1);
    for (std::size_t day = 0; day < 7; ++day) {
        settings.weekdayNames[day] = localeInfo(LOCALE_SDAYNAME1 + LCTYPE(day));
        settings.shortWeekdayNames[day] = localeInfo(LOCALE_SABBREVDAYNAME1 + LCTYPE(day));
    }
    for (std::size_t month = 0; month < 12; ++month)
        settings.monthNames[month] = localeInfo(LOCALE_SMONTHNAME1 + LCTYPE(month));
    SYSTEMTIME time{};
    time.wYear = WORD(today.year());
    time.wMonth = WORD(today.month());
    time.wDay = WORD(today.day());
    time.wDayOfWeek = WORD(today.dayOfWeek() % 7);
    wchar_t text[128] = {};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text,
                        int(std::size(text)), nullptr) != 0)
        settings.dateText = QString::fromWCharArray(text);
    return settings;
}
#endif

} // namespace

RunningSystemSettings runningSystemSettings(QDate today, const QLocale &locale)
{
#ifdef Q_OS_WIN
    if (locale == QLocale::system())
        return fromSystem(today);
#endif
    if (std::optional<RunningSystemSettings> settings = fromWindowsTexts(today, locale))
        return *settings;
    return fromToolkit(today, locale);
}

} // namespace chisloplet
