// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "today.h"

#include "datewords.h"

namespace chisloplet {

namespace {

// The lists' prompts are the window's texts, not date words: marked here for translation, they
// are translated by the window that shows them (the translation is no business of this library).
//: Shown exactly as it stands, the two spaces included.
constexpr const char *WeekdayPlaceholder =
    QT_TRANSLATE_NOOP("chisloplet::TodayTexts", "Выбор внешнего вида  дня недели");
//: Shown exactly as it stands.
constexpr const char *MonthPlaceholder =
    QT_TRANSLATE_NOOP("chisloplet::TodayTexts", "Выбор внешнего вида месяца");
//: Shown exactly as it stands.
constexpr const char *YearPlaceholder =
    QT_TRANSLATE_NOOP("chisloplet::TodayTexts", "Выбор внешнего вида года");
//: Shown exactly as it stands.
constexpr const char *DayPlaceholder =
    QT_TRANSLATE_NOOP("chisloplet::TodayTexts", "Выбор внешнего вида даты дня");

// What joins the words of the list entries and of the title.
constexpr QStringView Space = u" ";
constexpr QStringView TwoSpaces = u"  ";
constexpr QStringView TitleOpen = u"<";
constexpr QStringView ProgramTitle = u"Числоплёт";
constexpr QStringView TitleClose = u">     ";

int weekdayNumber(QDate today, const QLocale &locale)
{
    return (today.dayOfWeek() - int(locale.firstDayOfWeek()) + 7) % 7 + 1;
}

} // namespace

int yearShownIn(const QString &dateText, const QLocale &locale, int referenceYear)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QDate shown = locale.toDate(dateText, format);
    if (!shown.isValid())
        return referenceYear;
    if (format.contains(u"yyyy"))
        return shown.year();
    const int windowStart = referenceYear - 50;
    return windowStart + ((shown.year() - windowStart) % 100 + 100) % 100;
}

TodayTexts prepareToday(QDate today, const QLocale &locale)
{
    using namespace datewords;
    TodayTexts texts;

    texts.dateText = locale.toString(today, QLocale::ShortFormat);
    const QString yearText = QString::number(yearShownIn(texts.dateText, locale, today.year()));
    const int month = today.month();
    const int day = today.day();
    const QString weekdayNumberText = QString::number(weekdayNumber(today, locale));
    const QString weekdayFullName = locale.dayName(today.dayOfWeek(), QLocale::LongFormat);
    const QString weekdayShortName = locale.dayName(today.dayOfWeek(), QLocale::ShortFormat);

    texts.weekdayStyles = {{weekdayNumberText, weekdayNumberText + Space + Day,
                            Day + Space + weekdayNumberText, weekdayFullName, weekdayShortName},
                           QString::fromUtf8(WeekdayPlaceholder)};
    texts.monthStyles = {{QString::number(month),
                          locale.standaloneMonthName(month, QLocale::LongFormat),
                          genitiveMonthName(month).toString()},
                         QString::fromUtf8(MonthPlaceholder)};
    texts.yearStyles = {{yearText, yearText + Space + YearAbbreviation, yearText + Space + YearWord,
                         yearText + Space + YearWordGenitive},
                        QString::fromUtf8(YearPlaceholder)};
    texts.dayStyles = {{QString::number(day), ordinalDayName(day).toString()},
                       QString::fromUtf8(DayPlaceholder)};
    texts.startupCaption = TitleOpen + ProgramTitle + TitleClose + Today + TwoSpaces +
                           weekdayFullName + TwoSpaces + ordinalDayName(day) + TwoSpaces +
                           genitiveMonthName(month) + Space + yearText + Space + YearWordClosing;
    return texts;
}

} // namespace chisloplet
