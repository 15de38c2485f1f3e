// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Today's texts under many locales and on the calendar's awkward days: the locale may change the
// date box, the weekday count and the locale's own names, and nothing else.
#include "today.h"

#include <QRegularExpression>
#include <QTest>

using chisloplet::prepareToday;
using chisloplet::TodayTexts;

namespace {

struct LocaleCase
{
    const char *name;
    Qt::DayOfWeek firstDay;
};

// First days of the week as the locales' own data give them.
constexpr LocaleCase Locales[] = {
    {"ru_RU", Qt::Monday}, {"uk_UA", Qt::Monday},   {"be_BY", Qt::Monday},
    {"en_US", Qt::Sunday}, {"en_GB", Qt::Monday},   {"de_DE", Qt::Monday},
    {"ja_JP", Qt::Sunday}, {"ar_EG", Qt::Saturday}, {"fa_IR", Qt::Saturday},
};

struct DateCase
{
    const char *what;
    int year, month, day;
    const char *ordinalDay;
    const char *genitiveMonth;
    // The weekday number in a week that starts on Monday, on Sunday, on Saturday.
    int fromMonday, fromSunday, fromSaturday;
};

constexpr DateCase Dates[] = {
    {"1st, Saturday 1 January 2000", 2000, 1, 1, "первое", "Января", 6, 7, 1},
    {"31st, Tuesday 31 December 2024", 2024, 12, 31, "тридцать первое", "Декабря", 2, 3, 4},
    {"Sunday 20 November 2005", 2005, 11, 20, "двадцатое", "Ноября", 7, 1, 2},
    {"May, Saturday 9 May 2026", 2026, 5, 9, "девятое", "Мая", 6, 7, 1},
    {"leap day, Thursday 29 February 2024", 2024, 2, 29, "двадцать девятое", "Февраля", 4, 5, 6},
};

int weekdayNumber(const DateCase &date, Qt::DayOfWeek firstDay)
{
    switch (firstDay) {
    case Qt::Monday:
        return date.fromMonday;
    case Qt::Sunday:
        return date.fromSunday;
    case Qt::Saturday:
        return date.fromSaturday;
    default:
        return 0;
    }
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

bool isAsciiDecimal(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*$"));
    return decimal.match(text).hasMatch();
}

} // namespace

class TestLocaleMatrix : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startupTexts_data();
    void startupTexts();
};

void TestLocaleMatrix::startupTexts_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("ordinalDay");
    QTest::addColumn<QString>("genitiveMonth");
    QTest::addColumn<int>("weekdayNumber");

    for (const LocaleCase &locale : Locales) {
        for (const DateCase &date : Dates) {
            QTest::addRow("%s, %s", locale.name, date.what)
                << utf8(locale.name) << int(locale.firstDay)
                << QDate(date.year, date.month, date.day) << utf8(date.ordinalDay)
                << utf8(date.genitiveMonth) << weekdayNumber(date, locale.firstDay);
        }
    }
}

void TestLocaleMatrix::startupTexts()
{
    QFETCH(QString, localeName);
    QFETCH(int, firstDay);
    QFETCH(QDate, today);
    QFETCH(QString, ordinalDay);
    QFETCH(QString, genitiveMonth);
    QFETCH(int, weekdayNumber);

    const QLocale locale(localeName);
    // The rows are about our texts under these locales, not about Qt's locale data: a Qt that
    // lacks the locale or gives it another first day cannot run the row.
    if (locale.name() != localeName || int(locale.firstDayOfWeek()) != firstDay)
        QSKIP("this Qt's data lack the locale or give it another first day of the week");
    const TodayTexts texts = prepareToday(today, locale);

    // Numbers: ASCII decimal, no leading zeros, whatever digits the locale writes.
    const QString weekday = QString::number(weekdayNumber);
    const QString month = QString::number(today.month());
    const QString day = QString::number(today.day());
    const QString year = QString::number(today.year());
    for (const QString &number :
         {texts.weekdayStyles.entries.value(0), texts.monthStyles.entries.value(0),
          texts.yearStyles.entries.value(0), texts.dayStyles.entries.value(0)})
        QVERIFY2(isAsciiDecimal(number), qPrintable(number));

    // The weekday number counts from the locale's first day; the names are the locale's.
    const QString fullName = locale.dayName(today.dayOfWeek(), QLocale::LongFormat);
    const QString shortName = locale.dayName(today.dayOfWeek(), QLocale::ShortFormat);
    QCOMPARE(texts.weekdayStyles.entries,
             QStringList({weekday, weekday + u" день", u"день " + weekday, fullName, shortName}));
    QCOMPARE(texts.monthStyles.entries,
             QStringList({month, locale.standaloneMonthName(today.month()), genitiveMonth}));

    // The real four-digit year, also where the short format writes two digits.
    QCOMPARE(texts.yearStyles.entries,
             QStringList({year, year + u" г.", year + u" Год", year + u" Года"}));
    QCOMPARE(texts.dayStyles.entries, QStringList({day, ordinalDay}));

    QCOMPARE(texts.weekdayStyles.placeholder, QStringLiteral("Выбор внешнего вида  дня недели"));
    QCOMPARE(texts.monthStyles.placeholder, QStringLiteral("Выбор внешнего вида месяца"));
    QCOMPARE(texts.yearStyles.placeholder, QStringLiteral("Выбор внешнего вида года"));
    QCOMPARE(texts.dayStyles.placeholder, QStringLiteral("Выбор внешнего вида даты дня"));

    // The date box is in the locale's short format and reads back as the same day.
    const QDate shown = locale.toDate(texts.dateText, QLocale::ShortFormat);
    QVERIFY2(shown.isValid(), qPrintable(texts.dateText));
    QCOMPARE(shown.day(), today.day());
    QCOMPARE(shown.month(), today.month());
    QCOMPARE(shown.year() % 100, today.year() % 100);

    QCOMPARE(texts.startupCaption, u"<Числоплёт>     Сегодня  " + fullName + u"  " + ordinalDay +
                                       u"  " + genitiveMonth + u" " + year + u" года.");
}

QTEST_APPLESS_MAIN(TestLocaleMatrix)
#include "tst_localematrix.moc"
