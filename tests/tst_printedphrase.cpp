// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// What the generated function prints when it runs: the code's own spaces and words, the run
// date's values, and nothing of the pieces before the last target.
#include "catalogue.h"
#include "compositionstate.h"
#include "compositionsteps.h"
#include "printedphrase.h"

#include <QTest>

using namespace chisloplet;
using namespace Qt::StringLiterals;
using chisloplet::test::performStep;

namespace {

// Names as a Russian system gives them, capitals where it has them, so that a name read from
// the wrong table or the wrong day shows.
RunningSystemSettings russianSettings(Qt::DayOfWeek firstDay)
{
    RunningSystemSettings settings;
    settings.firstDayOfWeek = firstDay;
    settings.weekdayNames = {u"понедельник"_s, u"вторник"_s, u"среда"_s,      u"четверг"_s,
                             u"пятница"_s,     u"суббота"_s, u"воскресенье"_s};
    settings.shortWeekdayNames = {u"Пн"_s, u"Вт"_s, u"Ср"_s, u"Чт"_s, u"Пт"_s, u"Сб"_s, u"Вс"_s};
    settings.monthNames = {u"Январь"_s,   u"Февраль"_s, u"Март"_s,   u"Апрель"_s,
                           u"Май"_s,      u"Июнь"_s,    u"Июль"_s,   u"Август"_s,
                           u"Сентябрь"_s, u"Октябрь"_s, u"Ноябрь"_s, u"Декабрь"_s};
    settings.dateText = u"22.12.2026 (системная)"_s;
    return settings;
}

} // namespace

class TestPrintedPhrase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void phrase_data();
    void phrase();
    void longOwnTextWhole();
    void longOutputStatement_data();
    void longOutputStatement();
};

void TestPrintedPhrase::phrase_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QString>("phrase");

    const QDate tuesday(2026, 12, 22);
    const QDate sunday(2026, 12, 27);
    const int monday = Qt::Monday;
    const int sundayFirst = Qt::Sunday;
    const auto steps = [](std::initializer_list<const char16_t *> list) {
        QStringList result;
        for (const char16_t *step : list)
            result.append(QString::fromUtf16(step));
        return result;
    };

    QTest::newRow("worked example")
        << steps({u"target 0", u"weekday 3 вторник", u"add", u"day 1 двадцать второе", u"add",
                  u"month 2 Декабря", u"add", u"year 3 2026 Года", u"deliver"})
        << tuesday << monday << u"  вторник  двадцать второе  Декабря 2026 года"_s;
    QTest::newRow("weekday number, Monday first")
        << steps({u"target 0", u"weekday 0 2"}) << tuesday << monday << u"  2"_s;
    QTest::newRow("weekday number, Sunday first")
        << steps({u"target 0", u"weekday 0 3"}) << tuesday << sundayFirst << u"  3"_s;
    QTest::newRow("number and день")
        << steps({u"target 1", u"weekday 1 2 день"}) << tuesday << monday << u"  2  день"_s;
    QTest::newRow("день and number")
        << steps({u"target 2", u"weekday 2 день 7"}) << sunday << monday << u"  день  7"_s;
    QTest::newRow("full name on a Sunday, Monday first")
        << steps({u"target 3", u"weekday 3 воскресенье"}) << sunday << monday << u"  воскресенье"_s;
    QTest::newRow("full name on a Sunday, Sunday first")
        << steps({u"target 3", u"weekday 3 воскресенье"}) << sunday << sundayFirst
        << u"  воскресенье"_s;
    QTest::newRow("short name on a Tuesday, Sunday first")
        << steps({u"target 4", u"weekday 4 Вт"}) << tuesday << sundayFirst << u"  Вт"_s;
    QTest::newRow("month number") << steps({u"target 0", u"month 0 2"}) << QDate(2028, 2, 29)
                                  << monday << u"  2"_s;
    QTest::newRow("system month name")
        << steps({u"target 0", u"month 1 январь"}) << QDate(2027, 1, 1) << monday << u"  Январь"_s;
    QTest::newRow("genitive month") << steps({u"target 0", u"month 2 Декабря"})
                                    << QDate(2026, 12, 31) << monday << u"  Декабря"_s;
    QTest::newRow("name after number: the number's assignment came first")
        << steps({u"target 0", u"month 0 12", u"add", u"month 1 декабрь"}) << tuesday << monday
        << u"  12  Декабрь"_s;
    QTest::newRow("year") << steps({u"target 0", u"year 0 2026", u"deliver"}) << tuesday << monday
                          << u" 2026"_s;
    QTest::newRow("year and г.") << steps({u"target 0", u"year 1 2026 г.", u"deliver"}) << tuesday
                                 << monday << u" 2026 г."_s;
    QTest::newRow("year and Год, in lower case")
        << steps({u"target 0", u"year 2 2026 Год", u"deliver"}) << tuesday << monday
        << u" 2026 год"_s;
    QTest::newRow("year and Года, pending at Generate")
        << steps({u"target 0", u"year 3 2028 Года"}) << QDate(2028, 2, 29) << monday
        << u" 2028 года"_s;
    QTest::newRow("day number") << steps({u"target 0", u"day 0 1"}) << QDate(2027, 1, 1) << monday
                                << u"  1"_s;
    QTest::newRow("ordinal day on 29 February")
        << steps({u"target 0", u"day 1 двадцать девятое"}) << QDate(2028, 2, 29) << monday
        << u"  двадцать девятое"_s;
    QTest::newRow("own text as typed, quotes and all")
        << steps({u"target 0", u"own Он сказал: \"да\"", u"add", u"day 0 22"}) << tuesday << monday
        << u"Он сказал: \"да\"  22"_s;
    QTest::newRow("own text with a line break")
        << steps({u"target 0", u"own раз\r\nдва"}) << tuesday << monday << u"раз два"_s;
    QTest::newRow("the date as the system writes it, not the date box")
        << steps({u"target 0", u"date 01.01.1999", u"add", u"year 0 2026"}) << tuesday << monday
        << u"22.12.2026 (системная) 2026"_s;
    QTest::newRow("pieces before a new target are dropped")
        << steps({u"target 0", u"day 0 22", u"add", u"target 2", u"own x", u"add", u"month 0 12"})
        << tuesday << monday << u"x  12"_s;
    QTest::newRow("new target with nothing after it")
        << steps({u"target 0", u"day 0 22", u"target 1"}) << tuesday << monday << QString();
    QTest::newRow("used-up pieces still print")
        << steps({u"target 0", u"weekday 0 2", u"add", u"weekday 0 2", u"add", u"day 1 x", u"add",
                  u"day 1 x"})
        << tuesday << monday << u"  2  2  двадцать второе  двадцать второе"_s;
    QTest::newRow("a style outside the table adds nothing")
        << steps({u"target 0", u"weekday 7 x", u"add", u"own y"}) << tuesday << monday << u"y"_s;
}

void TestPrintedPhrase::phrase()
{
    QFETCH(QStringList, steps);
    QFETCH(QDate, date);
    QFETCH(int, firstDay);
    QFETCH(QString, phrase);
    CompositionState state;
    for (const QString &step : std::as_const(steps))
        performStep(state, step);
    QCOMPARE(printedPhrase(state, date, russianSettings(Qt::DayOfWeek(firstDay))), phrase);
}

// An own text far beyond one line comes out whole.
void TestPrintedPhrase::longOwnTextWhole()
{
    const QString text = u"Он сказал: \"да\". "_s.repeated(4000);
    CompositionState state;
    state.chooseTarget(CompositionState::targetChoices().at(1));
    state.insertOwnText(text);
    state.addNext();
    state.pickDayStyle(0, u"22"_s);
    QCOMPARE(printedPhrase(state, QDate(2026, 12, 22), russianSettings(Qt::Monday)),
             text + u"  22"_s);
}

void TestPrintedPhrase::longOutputStatement_data()
{
    QTest::addColumn<QString>("ownText");
    QTest::addColumn<bool>("gathered");
    QTest::addColumn<bool>("lastJoinerMissing");
    QTest::addColumn<QString>("phrase");

    const QString continued = u"слово \"в кавычках\" "_s.repeated(200);
    const QString gathered = u"слово \"в кавычках\" "_s.repeated(2000);
    QTest::newRow("continued lines") << continued << false << false << continued + u"  22"_s;
    QTest::newRow("gathered in Generator") << gathered << true << false << gathered + u"  22"_s;
    // Only a composition the window cannot build has two pieces with no joiner between them:
    // what prints ends there, whatever follows in later statements.
    QTest::newRow("gathered, a joiner missing") << gathered << true << true << gathered + u"  22"_s;
}

// An output statement too long for one line of code: the phrase is what its lines print, the
// continued ones and those that gather the pieces in Generator.
void TestPrintedPhrase::longOutputStatement()
{
    QFETCH(QString, ownText);
    QFETCH(bool, gathered);
    QFETCH(bool, lastJoinerMissing);
    QFETCH(QString, phrase);
    CompositionState state;
    state.chooseTarget(CompositionState::targetChoices().at(0));
    state.insertOwnText(ownText);
    state.addNext();
    state.pickDayStyle(0, u"22"_s);
    if (lastJoinerMissing) {
        state.insertOwnText(u"не напечатано"_s);
        state.addNext();
        state.insertOwnText(ownText);
    }
    const QStringList &lines = state.outputLines();
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.first().startsWith(catalogue::GatherFirst), gathered);
    QCOMPARE(printedPhrase(state, QDate(2026, 12, 22), russianSettings(Qt::Monday)), phrase);
}

QTEST_APPLESS_MAIN(TestPrintedPhrase)
#include "tst_printedphrase.moc"
