// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "today.h"

#include <QTest>

using chisloplet::prepareToday;
using chisloplet::TodayTexts;
using chisloplet::yearShownIn;

class TestToday : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void styleLists_data();
    void styleLists();
    void dateTextFollowsTheLocale_data();
    void dateTextFollowsTheLocale();
    void placeholders();
    void startupCaption_data();
    void startupCaption();
    void yearReadBackFromTheDateText_data();
    void yearReadBackFromTheDateText();
};

namespace {
QStringList split(const char *joined)
{
    return QString::fromUtf8(joined).split(u'|');
}
} // namespace

void TestToday::styleLists_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("weekday");
    QTest::addColumn<QStringList>("month");
    QTest::addColumn<QStringList>("year");
    QTest::addColumn<QStringList>("day");

    QTest::newRow("ru_RU, Sunday 20 November 2005")
        << "ru_RU" << QDate(2005, 11, 20) << split("7|7 день|день 7|воскресенье|вс")
        << split("11|ноябрь|Ноября") << split("2005|2005 г.|2005 Год|2005 Года")
        << split("20|двадцатое");
    QTest::newRow("ru_RU, Sunday 31 May 2026")
        << "ru_RU" << QDate(2026, 5, 31) << split("7|7 день|день 7|воскресенье|вс")
        << split("5|май|Мая") << split("2026|2026 г.|2026 Год|2026 Года")
        << split("31|тридцать первое");
    QTest::newRow("ru_RU, Friday 1 May 2026")
        << "ru_RU" << QDate(2026, 5, 1) << split("5|5 день|день 5|пятница|пт") << split("5|май|Мая")
        << split("2026|2026 г.|2026 Год|2026 Года") << split("1|первое");
    QTest::newRow("en_US, two-digit year, Tuesday in a Sunday-first week")
        << "en_US" << QDate(2026, 12, 22) << split("3|3 день|день 3|Tuesday|Tue")
        << split("12|December|Декабря") << split("2026|2026 г.|2026 Год|2026 Года")
        << split("22|двадцать второе");
    QTest::newRow("en_US, Sunday opens the week")
        << "en_US" << QDate(2026, 5, 31) << split("1|1 день|день 1|Sunday|Sun")
        << split("5|May|Мая") << split("2026|2026 г.|2026 Год|2026 Года")
        << split("31|тридцать первое");
    QTest::newRow("ar_EG, Arabic-Indic digits, Saturday-first week")
        << "ar_EG" << QDate(2024, 2, 29) << split("6|6 день|день 6|الخميس|الخميس")
        << split("2|فبراير|Февраля") << split("2024|2024 г.|2024 Год|2024 Года")
        << split("29|двадцать девятое");
}

void TestToday::styleLists()
{
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    const TodayTexts texts = prepareToday(today, QLocale(locale));
    QTEST(texts.weekdayStyles.entries, "weekday");
    QTEST(texts.monthStyles.entries, "month");
    QTEST(texts.yearStyles.entries, "year");
    QTEST(texts.dayStyles.entries, "day");
}

void TestToday::dateTextFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("dateText");
    QTest::newRow("ru_RU") << "ru_RU" << QDate(2005, 11, 20) << QStringLiteral("20.11.2005");
    QTest::newRow("en_US") << "en_US" << QDate(2026, 12, 22) << QStringLiteral("12/22/26");
    // Right-to-left marks stand after the day and the month.
    QTest::newRow("ar_EG") << "ar_EG" << QDate(2024, 2, 29)
                           << QString::fromUtf8("٢٩\u200F/٢\u200F/٢٠٢٤");
}

void TestToday::dateTextFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QTEST(prepareToday(today, QLocale(locale)).dateText, "dateText");
}

void TestToday::placeholders()
{
    const TodayTexts texts = prepareToday(QDate(2005, 11, 20), QLocale(QStringLiteral("ru_RU")));
    QCOMPARE(texts.weekdayStyles.placeholder, QStringLiteral("Выбор внешнего вида  дня недели"));
    QCOMPARE(texts.monthStyles.placeholder, QStringLiteral("Выбор внешнего вида месяца"));
    QCOMPARE(texts.yearStyles.placeholder, QStringLiteral("Выбор внешнего вида года"));
    QCOMPARE(texts.dayStyles.placeholder, QStringLiteral("Выбор внешнего вида даты дня"));
}

void TestToday::startupCaption_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ru_RU, 20 November 2005")
        << "ru_RU" << QDate(2005, 11, 20)
        << QStringLiteral("<Числоплёт>     Сегодня  воскресенье  двадцатое  Ноября 2005 года.");
    QTest::newRow("ru_RU, the 1st")
        << "ru_RU" << QDate(2026, 5, 1)
        << QStringLiteral("<Числоплёт>     Сегодня  пятница  первое  Мая 2026 года.");
    QTest::newRow("en_US keeps the Russian words and the four-digit year")
        << "en_US" << QDate(2026, 12, 22)
        << QStringLiteral("<Числоплёт>     Сегодня  Tuesday  двадцать второе  Декабря 2026 года.");
}

void TestToday::startupCaption()
{
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QTEST(prepareToday(today, QLocale(locale)).startupCaption, "caption");
}

void TestToday::yearReadBackFromTheDateText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<int>("referenceYear");
    QTest::addColumn<int>("year");
    QTest::newRow("four digits are taken as shown")
        << "ru_RU" << QStringLiteral("20.11.2005") << 2026 << 2005;
    QTest::newRow("two digits widen to this century")
        << "en_US" << QStringLiteral("12/22/26") << 2026 << 2026;
    QTest::newRow("two digits widen to the nearest year, back")
        << "en_US" << QStringLiteral("1/1/77") << 2026 << 1977;
    QTest::newRow("two digits widen to the nearest year, ahead")
        << "en_US" << QStringLiteral("1/1/75") << 2026 << 2075;
    QTest::newRow("29 February of a two-digit 2000")
        << "de_DE" << QStringLiteral("29.02.00") << 2000 << 2000;
    QTest::newRow("locale digits are read back")
        << "ar_EG" << QString::fromUtf8("٢٩\u200F/٢\u200F/٢٠٢٤") << 1990 << 2024;
    QTest::newRow("an unreadable text falls back to the reference year")
        << "ru_RU" << QStringLiteral("not a date") << 2026 << 2026;
}

void TestToday::yearReadBackFromTheDateText()
{
    QFETCH(QString, locale);
    QFETCH(QString, dateText);
    QFETCH(int, referenceYear);
    QTEST(yearShownIn(dateText, QLocale(locale), referenceYear), "year");
}

QTEST_APPLESS_MAIN(TestToday)
#include "tst_today.moc"
