// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "assembly.h"
#include "catalogue.h"
#include "compositionsteps.h"
#include "datewords.h"
#include "workedexample.h"

#include <QTest>

using namespace chisloplet;
using namespace chisloplet::catalogue;
using chisloplet::test::expectedFunctionText;
using chisloplet::test::performStep;

// The catalogue's texts as they reach the function text, pinned by whole expected functions in
// tests/data/: between them, the five compositions use every entry of the catalogue, so a text
// changed by one character fails one of them.
class TestCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void functionTexts_data();
    void functionTexts();
    void arrayLinesCarryTheDateWords();
    void arrayBlocksAsLineLists();
};

// The rows take targets 0 to 4, weekday styles 0 to 4, month styles 0 to 2, day styles 0 and 1 and
// year styles 0 to 3. A style added to the catalogue needs a row that picks it, or its text stays
// unpinned.
void TestCatalogue::functionTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("steps");

    // The worked example in the assembly test expects this same file after picking другие words,
    // вторник and двадцать второе. That works because such words go to the preview, while the
    // generated code computes the date when it runs.
    QTest::newRow("caption: full weekday, ordinal day, genitive month, year with Года")
        << QStringLiteral("worked-example.txt")
        << QStringList{QStringLiteral("target 0"), QStringLiteral("weekday 3 четверг"),
                       QStringLiteral("add"),      QStringLiteral("day 1 двадцать четвертое"),
                       QStringLiteral("add"),      QStringLiteral("month 2 Декабря"),
                       QStringLiteral("add"),      QStringLiteral("year 3 2026 Года"),
                       QStringLiteral("deliver")};
    // Month style 1 brings two assignments, NomMesyza first and then SisMesyz, which is computed
    // from it. The closing deliver step stands for the year count's tick and puts the God line
    // after the others.
    QTest::newRow("print: weekday number, system month name, year")
        << QStringLiteral("form-print.txt")
        << QStringList{QStringLiteral("target 1"), QStringLiteral("weekday 0 4"),
                       QStringLiteral("add"),      QStringLiteral("month 1 декабрь"),
                       QStringLiteral("add"),      QStringLiteral("year 0 2026"),
                       QStringLiteral("deliver")};
    QTest::newRow("label: weekday number and день, month number, year with г.")
        << QStringLiteral("label-caption.txt")
        << QStringList{QStringLiteral("target 2"), QStringLiteral("weekday 1 4 день"),
                       QStringLiteral("add"),      QStringLiteral("month 0 12"),
                       QStringLiteral("add"),      QStringLiteral("year 1 2026 г."),
                       QStringLiteral("deliver")};
    QTest::newRow("text box: день and weekday number, day number, year with Год")
        << QStringLiteral("text-box.txt")
        << QStringList{QStringLiteral("target 3"), QStringLiteral("weekday 2 день 4"),
                       QStringLiteral("add"),      QStringLiteral("day 0 24"),
                       QStringLiteral("add"),      QStringLiteral("year 2 2026 Год"),
                       QStringLiteral("deliver")};
    // The own text is the one piece here whose typed words reach the function; the date's words
    // stay in the preview, and the code reads MyDate. With no year picked there is nothing to
    // deliver.
    QTest::newRow("own place: short weekday, own text, date")
        << QStringLiteral("own-place.txt")
        << QStringList{QStringLiteral("target 4"), QStringLiteral("weekday 4 Чт"),
                       QStringLiteral("add"),      QStringLiteral("own Сегодня"),
                       QStringLiteral("add"),      QStringLiteral("date 24.12.2026")};
}

// Replays the row's steps on a new composition, so that no slot is already used up when a row
// begins.
void TestCatalogue::functionTexts()
{
    QFETCH(QString, file);
    QFETCH(QStringList, steps);
    CompositionState state;
    for (const QString &step : steps)
        performStep(state, step);
    const QString expected = expectedFunctionText(file);
    const QString actual = assembleFunction(state);
    // Line by line first, so that a failure names the line.
    QCOMPARE(actual.split(QStringLiteral("\r\n")), expected.split(QStringLiteral("\r\n")));
    QCOMPARE(actual, expected);
}

// The month and day words stand twice in the source, in the date tables and in the catalogue's
// array lines; the generated function must print the same words as the window shows.
void TestCatalogue::arrayLinesCarryTheDateWords()
{
    // The date table is one entry longer than the array texts, so month numbers 1 to 12 reach
    // array texts 0 to 11. The size is checked before the loop indexes by it.
    QCOMPARE(MonthArrayTexts.size() + 1, datewords::GenitiveMonthNames.size());
    for (int month = 1; month <= 12; ++month) {
        // Compared up to the apostrophe that opens the Visual Basic comment; what the catalogue
        // line says after it is left to the whole-function comparison.
        const QString start = QStringLiteral("NovMesyz(%1) = \"%2\" '")
                                  .arg(month)
                                  .arg(datewords::genitiveMonthName(month));
        QVERIFY2(MonthArrayTexts[std::size_t(month - 1)].startsWith(start), qPrintable(start));
    }
    QCOMPARE(DayArrayTexts.size() + 1, datewords::OrdinalDayNames.size());
    for (int day = 1; day <= 31; ++day) {
        // The day lines carry no comment, so each is compared whole, with day 31 at index 30.
        QCOMPARE(DayArrayTexts[std::size_t(day - 1)], QStringLiteral("DataDniaPropis(%1) = \"%2\"")
                                                          .arg(day)
                                                          .arg(datewords::ordinalDayName(day)));
    }
}

// The line lists are what the composition adds to its array lines, so they must hold the
// catalogue's texts in the same order.
void TestCatalogue::arrayBlocksAsLineLists()
{
    const QStringList &months = monthArrayLines();
    // A failed QCOMPARE leaves the test, so lists of unequal length do not reach the loop, where
    // an index could run past the end of the shorter one.
    QCOMPARE(months.size(), qsizetype(MonthArrayTexts.size()));
    for (qsizetype i = 0; i < months.size(); ++i)
        QCOMPARE(months.at(i), MonthArrayTexts[std::size_t(i)]);

    const QStringList &days = dayArrayLines();
    QCOMPARE(days.size(), qsizetype(DayArrayTexts.size()));
    for (qsizetype i = 0; i < days.size(); ++i)
        QCOMPARE(days.at(i), DayArrayTexts[std::size_t(i)]);
}

// Runs without an application object; the tests here work on strings and tables and need no event
// loop.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
