// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "datewords.h"

#include <QTest>

using namespace chisloplet::datewords;

class TestDateWords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void genitiveMonths_data();
    void genitiveMonths();
    void ordinalDays_data();
    void ordinalDays();
    void outsideTheTablesIsEmpty();
};

void TestDateWords::genitiveMonths_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("word");
    QTest::newRow("January") << 1 << QStringLiteral("Января");
    QTest::newRow("May") << 5 << QStringLiteral("Мая");
    QTest::newRow("November") << 11 << QStringLiteral("Ноября");
    QTest::newRow("December") << 12 << QStringLiteral("Декабря");
}

void TestDateWords::genitiveMonths()
{
    QFETCH(int, month);
    QFETCH(QString, word);
    QCOMPARE(genitiveMonthName(month), word);
}

void TestDateWords::ordinalDays_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("word");
    QTest::newRow("first") << 1 << QStringLiteral("первое");
    QTest::newRow("fourth, spelled with е") << 4 << QStringLiteral("четвертое");
    QTest::newRow("twentieth") << 20 << QStringLiteral("двадцатое");
    QTest::newRow("twenty-first") << 21 << QStringLiteral("двадцать первое");
    QTest::newRow("twenty-fourth, spelled with е") << 24 << QStringLiteral("двадцать четвертое");
    QTest::newRow("thirtieth") << 30 << QStringLiteral("тридцатое");
    QTest::newRow("thirty-first") << 31 << QStringLiteral("тридцать первое");
}

void TestDateWords::ordinalDays()
{
    QFETCH(int, day);
    QFETCH(QString, word);
    QCOMPARE(ordinalDayName(day), word);
}

void TestDateWords::outsideTheTablesIsEmpty()
{
    for (int month : {-1, 0, 13, 1000})
        QVERIFY2(genitiveMonthName(month).isEmpty(), qPrintable(QString::number(month)));
    for (int day : {-1, 0, 32})
        QVERIFY2(ordinalDayName(day).isEmpty(), qPrintable(QString::number(day)));
    // Every real month and day has its word.
    for (int month = 1; month <= 12; ++month)
        QVERIFY(!genitiveMonthName(month).isEmpty());
    for (int day = 1; day <= 31; ++day)
        QVERIFY(!ordinalDayName(day).isEmpty());
}

QTEST_APPLESS_MAIN(TestDateWords)
#include "tst_datewords.moc"
