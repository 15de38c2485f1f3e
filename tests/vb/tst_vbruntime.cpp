// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The generated function run in a Basic interpreter: LibreOffice Basic in VBA mode, on dates
// that matter, under the locale the test runs in (ru_RU.UTF-8, or en_US.UTF-8 whose week starts
// on Sunday; run-basic.py). Every composition must compile, run and return the phrase that the
// result window says it prints, worked out from the settings the window gets under that locale.
#include "assembly.h"
#include "catalogue.h"
#include "compositionstate.h"
#include "compositionsteps.h"
#include "printedphrase.h"
#include "runningsystemsettings.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace chisloplet;

namespace {

// One start of the interpreter: its locale setting and the date it runs on.
struct BasicRun
{
    QString locale;
    QDate date;
    QString name() const { return locale + u' ' + date.toString(Qt::ISODate); }
};

// The interpreter's locale setting for the locale the test runs in, as the program sees it.
QString runLocale()
{
    return QLocale::system().name().replace(u'_', u'-');
}

// The runs for the locale the test runs in.
const QList<BasicRun> &basicRuns()
{
    static const QList<BasicRun> runs = [] {
        QList<BasicRun> list;
        if (runLocale() == u"ru-RU") {
            for (QDate date : {
                     QDate(2024, 2, 29),  // a leap day, a Thursday
                     QDate(2025, 1, 1),   // the first of January, a Wednesday
                     QDate(2024, 11, 10), // a Sunday
                     QDate(2024, 6, 1),   // a Saturday, the first of a month
                     QDate(2024, 12, 31), // the last day of the year, a Tuesday
                     QDate(2023, 12, 31), // the last day of a year that is a Sunday
                 })
                list.append({runLocale(), date});
        } else if (runLocale() == u"en-US") {
            // Weeks that start on Sunday: each weekday number stands for another day. A
            // one-digit month and day: 1/5/2026.
            for (QDate date : {QDate(2024, 11, 10), QDate(2024, 6, 1), QDate(2026, 1, 5)})
                list.append({runLocale(), date});
        }
        return list;
    }();
    return runs;
}

// Where LibreOffice Basic itself writes otherwise than Visual Basic on Windows: its CStr(Date)
// under en-US has two-digit months and days (01/05/2026), Windows' short date has not
// (1/5/2026). Its dates in a printed phrase are compared in Windows' form.
struct InterpreterDifference
{
    const char16_t *locale;
    const char16_t *interpreterDate;
    const char16_t *windowsDate;
};
constexpr InterpreterDifference InterpreterDifferences[] = {
    {u"en-US", u"MM/dd/yyyy", u"M/d/yyyy"},
};

const InterpreterDifference *differenceIn(const QString &locale)
{
    for (const InterpreterDifference &difference : InterpreterDifferences) {
        if (locale == difference.locale)
            return &difference;
    }
    return nullptr;
}

// The settings as the main window gets them: the program hands it the system's locale.
RunningSystemSettings windowSettings(QDate date)
{
    return runningSystemSettings(date, QLocale::system());
}

struct Composition
{
    QString name;
    QStringList steps; // performStep's language
};

QStringList styleSteps()
{
    QStringList steps;
    for (int i = 0; i < 5; ++i)
        steps << QStringLiteral("weekday %1 entry").arg(i);
    for (int i = 0; i < 3; ++i)
        steps << QStringLiteral("month %1 entry").arg(i);
    for (int i = 0; i < 4; ++i)
        steps << QStringLiteral("year %1 entry").arg(i);
    for (int i = 0; i < 2; ++i)
        steps << QStringLiteral("day %1 entry").arg(i);
    steps << QStringLiteral("date 24.12.2026") << QStringLiteral("own своё");
    return steps;
}

// The pieces one after another, joined by "Добавить".
QStringList joined(const QStringList &pieces)
{
    QStringList steps;
    for (const QString &piece : pieces) {
        if (!steps.isEmpty())
            steps << QStringLiteral("add");
        steps << piece;
    }
    return steps;
}

const QString Sentence = QStringLiteral("Он сказал: \"да\". ");

QString fromCodePoints(std::initializer_list<char32_t> codePoints)
{
    QString text;
    for (char32_t c : codePoints)
        text += QString::fromUcs4(&c, 1);
    return text;
}

struct OwnText
{
    QString name;
    QString text;
};

// Own texts with what a string literal cannot simply hold.
const QList<OwnText> &ownTexts()
{
    static const QList<OwnText> texts{
        {QStringLiteral("quotes"), QStringLiteral("Он сказал: \"да\", \"\" и \"")},
        {QStringLiteral("a lone quote"), QStringLiteral("\"")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("spaces only"), QStringLiteral("   ")},
        {QStringLiteral("Windows-1251 letters"), QStringLiteral("Ёлка №5 — «ёж» € ‰ ў Ђ")},
        {QStringLiteral("outside Windows-1251"), QStringLiteral("әңҳ ÆØ 中文 Ω")},
        {QStringLiteral("emoji"), fromCodePoints({U'x', 0x1F600, U'y', 0x1F1F7, 0x1F1FA})},
        {QStringLiteral("line separators"),
         fromCodePoints({U'a', 0x2028, U'b', 0x2029, U'c', 0x85, U'd'})},
        {QStringLiteral("CR and LF"), QStringLiteral("a\rb\nc\r\nd")},
        {QStringLiteral("NUL"), fromCodePoints({U'a', 0, U'b'})},
        {QStringLiteral("control characters"),
         fromCodePoints({U'\t', 0x0B, 0x0C, 0x1B, 0x7F, 0x01})},
        {QStringLiteral("an apostrophe"), QStringLiteral("it's 'quoted' ' _")},
        {QStringLiteral("code-like"), QStringLiteral("\" + Date + \" ChrW(65) & Chisloplet _")},
        // Long enough to break over lines, and to be gathered in Generator.
        {QStringLiteral("long, broken over lines"), Sentence.repeated(150)},
        {QStringLiteral("long, gathered"), Sentence.repeated(2000)},
        {QStringLiteral("long emoji"), fromCodePoints({0x1F600}).repeated(1200)},
        // Quotes, surrogate pairs and ChrW pieces fall on every place of a line's end.
        {QStringLiteral("long mixed"),
         QString(Sentence + fromCodePoints({0x1F600, 0x4D9, U'"'})).repeated(700)},
        {QStringLiteral("long line separators"),
         QString(QStringLiteral("ab") + fromCodePoints({0x2028})).repeated(1500)},
    };
    return texts;
}

const QList<Composition> &compositions()
{
    static const QList<Composition> table = [] {
        QList<Composition> rows;
        const QStringList styles = styleSteps();
        const int targets = int(catalogue::TargetChoices.size());
        for (int target = 0; target < targets; ++target) {
            const QString choose = QStringLiteral("target %1").arg(target);
            for (const QString &style : styles)
                rows.append(
                    {QStringLiteral("target %1, %2").arg(target).arg(style.section(u' ', 0, 1)),
                     {choose, style}});
            rows.append({QStringLiteral("target %1, every style").arg(target),
                         QStringList{choose} + joined(styles)});
        }
        rows.append({QStringLiteral("worked example"),
                     {QStringLiteral("target 0"), QStringLiteral("weekday 3 вторник"),
                      QStringLiteral("add"), QStringLiteral("day 1 двадцать четвертое"),
                      QStringLiteral("add"), QStringLiteral("month 2 Декабря"),
                      QStringLiteral("add"), QStringLiteral("year 3 2026 Года")}});
        rows.append({QStringLiteral("every style twice"),
                     QStringList{QStringLiteral("target 3")} + joined(styles + styles)});
        rows.append({QStringLiteral("year then date"),
                     {QStringLiteral("target 0"), QStringLiteral("year 0 2026"),
                      QStringLiteral("add"), QStringLiteral("date 24.12.2026")}});
        rows.append({QStringLiteral("date then year"),
                     {QStringLiteral("target 0"), QStringLiteral("date 24.12.2026"),
                      QStringLiteral("add"), QStringLiteral("year 2 2026 Год")}});

        // Between other pieces, on each kind of target in turn.
        for (qsizetype i = 0; i < ownTexts().size(); ++i) {
            const auto &[name, text] = ownTexts()[i];
            rows.append(
                {QStringLiteral("own text: ") + name,
                 {QStringLiteral("target %1").arg(i % targets), QStringLiteral("day 0 entry"),
                  QStringLiteral("add"), QStringLiteral("own ") + text, QStringLiteral("add"),
                  QStringLiteral("year 1 entry")}});
        }

        for (const auto &[name, text] : ownTexts())
            rows.append({QStringLiteral("own text alone: ") + name,
                         {QStringLiteral("target 3"), QStringLiteral("own ") + text}});

        // Every style but the genitive month, whose twelve array lines each pick would repeat.
        QStringList pieceStyles = styles;
        pieceStyles.removeOne(QStringLiteral("month 2 entry"));
        QStringList manyPieces;
        for (int i = 0; i < 1500; ++i)
            manyPieces << pieceStyles[i % pieceStyles.size()];
        rows.append({QStringLiteral("many pieces, gathered"),
                     QStringList{QStringLiteral("target 2")} + joined(manyPieces)});
        rows.append({QStringLiteral("many pieces, broken over lines"),
                     QStringList{QStringLiteral("target 0")} + joined(manyPieces.first(90))});

        // A new target: the pieces before it are no longer printed.
        for (int target = 0; target < targets; ++target) {
            rows.append({QStringLiteral("new target %1 at the end").arg(target),
                         {QStringLiteral("target 0"), QStringLiteral("weekday 3 entry"),
                          QStringLiteral("add"), QStringLiteral("day 1 entry"),
                          QStringLiteral("target %1").arg(target)}});
            rows.append({QStringLiteral("Добавить, then new target %1").arg(target),
                         {QStringLiteral("target 0"), QStringLiteral("weekday 0 entry"),
                          QStringLiteral("add"), QStringLiteral("target %1").arg(target)}});
            rows.append({QStringLiteral("Добавить, new target %1, a piece").arg(target),
                         {QStringLiteral("target 0"), QStringLiteral("month 2 entry"),
                          QStringLiteral("add"), QStringLiteral("target %1").arg(target),
                          QStringLiteral("day 1 entry")}});
        }
        rows.append(
            {QStringLiteral("new target, pieces, new target, pieces"),
             {QStringLiteral("target 4"), QStringLiteral("year 3 entry"), QStringLiteral("add"),
              QStringLiteral("target 1"), QStringLiteral("own \"после\""), QStringLiteral("add"),
              QStringLiteral("weekday 2 entry")}});
        return rows;
    }();
    return table;
}

CompositionState compose(const QStringList &steps)
{
    CompositionState state;
    for (const QString &step : steps)
        test::performStep(state, step);
    return state;
}

const QString FullDayName = QStringLiteral("Format(Date, \"dddd\")");
const QString ShortDayName = QStringLiteral("Format(Date, \"ddd\")");

// The expressions whose values show the interpreter's own names and date on a run's date.
QStringList settingExpressions()
{
    QStringList expressions{QStringLiteral("CStr(Date)"), QStringLiteral("Weekday(Date, 0)")};
    for (int n = 1; n <= 7; ++n) {
        expressions << QStringLiteral("WeekdayName(%1, False, 0)").arg(n)
                    << QStringLiteral("WeekdayName(%1, True, 0)").arg(n);
    }
    for (int n = 1; n <= 12; ++n)
        expressions << QStringLiteral("MonthName(%1)").arg(n);
    // The day's own names, read without any weekday number.
    expressions << FullDayName << ShortDayName;
    return expressions;
}

QString harness()
{
    return QStringLiteral(CHISLOPLET_VB_HARNESS);
}

QStringList compositionSteps(const QString &name)
{
    for (const Composition &composition : compositions()) {
        if (composition.name == name)
            return composition.steps;
    }
    qFatal("no composition named %s", qPrintable(name));
}

// Where two phrases part, with a little of each from there, control characters shown as codes.
QString difference(const QString &printed, const QString &expected)
{
    qsizetype at = 0;
    while (at < printed.size() && at < expected.size() && printed[at] == expected[at])
        ++at;
    const auto excerpt = [at](const QString &text) {
        QString shown;
        for (QChar c : text.mid(at, 40))
            shown += c.isPrint() ? QString(c)
                                 : QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QChar(u'0'));
        return shown;
    };
    return QStringLiteral("printed %1 characters, expected %2; they part at %3: printed «%4», "
                          "expected «%5»")
        .arg(printed.size())
        .arg(expected.size())
        .arg(at)
        .arg(excerpt(printed), excerpt(expected));
}

QString describe(const QJsonObject &result)
{
    const QJsonObject error = result.value(u"error").toObject();
    if (error.isEmpty())
        return QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
    QString text = error.value(u"kind").toString() + QStringLiteral(" error");
    if (error.contains(u"number"))
        text += QStringLiteral(" %1").arg(error.value(u"number").toInt());
    if (error.contains(u"text"))
        text += QStringLiteral(" (%1)").arg(error.value(u"text").toString());
    if (error.contains(u"line"))
        text += QStringLiteral(" at line %1: %2")
                    .arg(error.value(u"line").toInt())
                    .arg(error.value(u"lineText").toString().left(200));
    return text;
}

} // namespace

class VbRuntimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void interpreterSettings_data();
    void interpreterSettings();
    void namesAsTheWindowHasThem_data();
    void namesAsTheWindowHasThem();
    void printsThePhrase_data();
    void printsThePhrase();
    void weekdayNameIsTheDays_data();
    void weekdayNameIsTheDays();
    void ownTextAsTyped_data();
    void ownTextAsTyped();

private:
    void addRows();

    // Per run, by its name: the expressions' values, and each composition's result by name.
    QHash<QString, QHash<QString, QJsonValue>> m_values;
    QHash<QString, QHash<QString, QJsonObject>> m_results;
};

void VbRuntimeTest::initTestCase()
{
    if (basicRuns().isEmpty())
        QFAIL(qPrintable(QStringLiteral("no runs for the locale %1: run under ru_RU.UTF-8 or "
                                        "en_US.UTF-8")
                             .arg(runLocale())));
    QProcess check;
    check.start(harness(), {QStringLiteral("--check")});
    if (!check.waitForFinished(60000) || check.exitStatus() != QProcess::NormalExit)
        QSKIP(
            qPrintable(QStringLiteral("cannot start %1: %2").arg(harness(), check.errorString())));
    if (check.exitCode() == 77)
        QSKIP(qPrintable(QString::fromUtf8(check.readAllStandardError()).trimmed()));
    QCOMPARE(check.exitCode(), 0);

    QJsonArray expressions;
    for (const QString &expression : settingExpressions())
        expressions.append(expression);
    QJsonArray cases;
    for (const Composition &composition : compositions()) {
        CompositionState state = compose(composition.steps);
        const QString code = generateFunction(state).text;
        // The long rows hold what their names say, whatever the line limits become.
        if (composition.name.contains(u"gathered")) {
            QVERIFY2(code.contains(u"\r\nGenerator = Generator +"), qPrintable(composition.name));
        } else if (composition.name.contains(u"broken over lines")) {
            QVERIFY2(code.contains(u" _\r\n") && !code.contains(u"\r\nGenerator ="),
                     qPrintable(composition.name));
        }
        cases.append(QJsonObject{{QStringLiteral("id"), composition.name},
                                 {QStringLiteral("target"), state.outputTarget()},
                                 {QStringLiteral("code"), code}});
    }
    QJsonArray runs;
    for (const BasicRun &basicRun : basicRuns()) {
        runs.append(QJsonObject{{QStringLiteral("locale"), basicRun.locale},
                                {QStringLiteral("date"), basicRun.date.toString(Qt::ISODate)},
                                {QStringLiteral("expressions"), expressions},
                                {QStringLiteral("cases"), cases}});
    }
    // A function that returns the phrase runs as it is; the others get that target instead.
    const QJsonObject request{{QStringLiteral("returnTarget"),
                               catalogue::TargetChoices[catalogue::ReturnValueTarget].toString()},
                              {QStringLiteral("runs"), runs}};

    QProcess run;
    // The harness's own locale is not the one under test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    run.setProcessEnvironment(environment);
    run.start(harness(), {});
    QVERIFY(run.waitForStarted());
    run.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    run.closeWriteChannel();
    QVERIFY2(run.waitForFinished(15 * 60 * 1000), "the Basic runs took over 15 minutes");
    const QByteArray errors = run.readAllStandardError();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, errors.constData());
    if (!errors.isEmpty())
        qInfo("%s", errors.trimmed().constData());

    QJsonParseError parseError;
    const QJsonDocument answer = QJsonDocument::fromJson(run.readAllStandardOutput(), &parseError);
    QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(parseError.errorString()));
    const QJsonArray answers = answer.object().value(u"runs").toArray();
    QCOMPARE(answers.size(), basicRuns().size());
    for (const QJsonValue &value : answers) {
        const QJsonObject runAnswer = value.toObject();
        const QString run =
            runAnswer.value(u"locale").toString() + u' ' + runAnswer.value(u"date").toString();
        qInfo("%s: LibreOffice started in %.2f s (attempt %d), ran %lld cases in %.2f s",
              qPrintable(run), runAnswer.value(u"startSeconds").toDouble(),
              runAnswer.value(u"startAttempts").toInt(),
              qlonglong(runAnswer.value(u"cases").toArray().size()),
              runAnswer.value(u"runSeconds").toDouble());
        for (const QJsonValue &expression : runAnswer.value(u"expressions").toArray()) {
            const QJsonObject result = expression.toObject();
            QVERIFY2(!result.contains(u"error"), qPrintable(describe(result)));
            m_values[run][result.value(u"expression").toString()] = result.value(u"value");
        }
        for (const QJsonValue &caseValue : runAnswer.value(u"cases").toArray()) {
            const QJsonObject result = caseValue.toObject();
            m_results[run][result.value(u"id").toString()] = result;
        }
    }
}

void VbRuntimeTest::addRows()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("composition");
    for (const BasicRun &basicRun : basicRuns()) {
        for (const Composition &composition : compositions()) {
            const QString name = basicRun.name() + QStringLiteral(": ") + composition.name;
            QTest::newRow(qPrintable(name)) << basicRun.name() << basicRun.date << composition.name;
        }
    }
}

void VbRuntimeTest::interpreterSettings_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QString>("firstDayName");
    QTest::addColumn<QString>("march");
    for (const BasicRun &basicRun : basicRuns()) {
        const bool russian = basicRun.locale == u"ru-RU";
        QTest::newRow(qPrintable(basicRun.name()))
            << basicRun.name()
            << basicRun.date.toString(russian ? QStringLiteral("dd.MM.yyyy")
                                              : QStringLiteral("MM/dd/yyyy"))
            << int(russian ? Qt::Monday : Qt::Sunday)
            << (russian ? QStringLiteral("понедельник") : QStringLiteral("sunday"))
            << (russian ? QStringLiteral("март") : QStringLiteral("march"));
    }
}

// The run took the date and the settings it was given; otherwise nothing else here would mean
// anything.
void VbRuntimeTest::interpreterSettings()
{
    QFETCH(QString, run);
    QFETCH(QString, dateText);
    QFETCH(int, firstDay);
    QFETCH(QString, firstDayName);
    QFETCH(QString, march);
    const QHash<QString, QJsonValue> &values = m_values.value(run);
    QCOMPARE(values.value(QStringLiteral("CStr(Date)")).toString(), dateText);
    const QDate date = QDate::fromString(run.section(u' ', 1), Qt::ISODate);
    QCOMPARE(values.value(QStringLiteral("Weekday(Date, 0)")).toInt(),
             (date.dayOfWeek() - firstDay + 7) % 7 + 1);
    QCOMPARE(values.value(QStringLiteral("WeekdayName(1, False, 0)")).toString().toLower(),
             firstDayName);
    QCOMPARE(values.value(QStringLiteral("MonthName(3)")).toString().toLower(), march);
}

void VbRuntimeTest::namesAsTheWindowHasThem_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QDate>("date");
    for (const BasicRun &basicRun : basicRuns())
        QTest::newRow(qPrintable(basicRun.name())) << basicRun.name() << basicRun.date;
}

// The interpreter's names, first day and date are Windows' regional texts, which the window
// has for this locale; where the interpreter writes otherwise, it is the difference named.
void VbRuntimeTest::namesAsTheWindowHasThem()
{
    QFETCH(QString, run);
    QFETCH(QDate, date);
    const QHash<QString, QJsonValue> &values = m_values.value(run);
    const auto value = [&values](const QString &expression) {
        return values.value(expression).toString();
    };
    const RunningSystemSettings settings = windowSettings(date);
    const int first = int(settings.firstDayOfWeek);
    QCOMPARE(values.value(QStringLiteral("Weekday(Date, 0)")).toInt(),
             (date.dayOfWeek() - first + 7) % 7 + 1);
    for (int n = 1; n <= 7; ++n) {
        const std::size_t day = std::size_t((first - 1 + n - 1) % 7);
        QCOMPARE(value(QStringLiteral("WeekdayName(%1, False, 0)").arg(n)),
                 settings.weekdayNames[day]);
        QCOMPARE(value(QStringLiteral("WeekdayName(%1, True, 0)").arg(n)),
                 settings.shortWeekdayNames[day]);
    }
    for (int n = 1; n <= 12; ++n)
        QCOMPARE(value(QStringLiteral("MonthName(%1)").arg(n)),
                 settings.monthNames[std::size_t(n - 1)]);
    const QString interpreterDate = value(QStringLiteral("CStr(Date)"));
    if (const InterpreterDifference *difference = differenceIn(run.section(u' ', 0, 0))) {
        QCOMPARE(interpreterDate, date.toString(difference->interpreterDate));
        QCOMPARE(settings.dateText, date.toString(difference->windowsDate));
    } else {
        QCOMPARE(settings.dateText, interpreterDate);
    }
}

void VbRuntimeTest::printsThePhrase_data()
{
    addRows();
}

// The function compiles, runs and returns the phrase that the result window says it prints
// under this locale; a function that returns the phrase itself runs as generated.
void VbRuntimeTest::printsThePhrase()
{
    QFETCH(QString, run);
    QFETCH(QDate, date);
    QFETCH(QString, composition);
    const QJsonObject result = m_results.value(run).value(composition);
    QVERIFY2(!result.isEmpty(), "no result from the interpreter");
    QVERIFY2(!result.contains(u"error"), qPrintable(describe(result)));
    QCOMPARE(result.value(u"type").toString(), QStringLiteral("String"));

    const CompositionState state = compose(compositionSteps(composition));
    QCOMPARE(result.value(u"rewritten").toBool(),
             state.outputTarget() != catalogue::TargetChoices[catalogue::ReturnValueTarget]);
    const QString expected = printedPhrase(state, date, windowSettings(date));
    QString printed = result.value(u"value").toString();
    if (const InterpreterDifference *known = differenceIn(run.section(u' ', 0, 0)))
        printed.replace(date.toString(known->interpreterDate), date.toString(known->windowsDate));
    QVERIFY2(printed == expected, qPrintable(difference(printed, expected)));
}

void VbRuntimeTest::weekdayNameIsTheDays_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("composition");
    QTest::addColumn<QString>("dayName");
    for (const BasicRun &basicRun : basicRuns()) {
        for (int target = 0; target < int(catalogue::TargetChoices.size()); ++target) {
            const QString row = basicRun.name() + QStringLiteral(", target %1").arg(target);
            QTest::newRow(qPrintable(row + QStringLiteral(", full")))
                << basicRun.name() << QStringLiteral("target %1, weekday 3").arg(target)
                << FullDayName;
            QTest::newRow(qPrintable(row + QStringLiteral(", short")))
                << basicRun.name() << QStringLiteral("target %1, weekday 4").arg(target)
                << ShortDayName;
        }
    }
}

// The weekday name styles print the name of the day the function runs on, whatever the first
// day of the week.
void VbRuntimeTest::weekdayNameIsTheDays()
{
    QFETCH(QString, run);
    QFETCH(QString, composition);
    QFETCH(QString, dayName);
    const QJsonObject result = m_results.value(run).value(composition);
    QVERIFY2(!result.contains(u"error"), qPrintable(describe(result)));
    QCOMPARE(result.value(u"value").toString(),
             QStringLiteral("  ") + m_values.value(run).value(dayName).toString());
}

void VbRuntimeTest::ownTextAsTyped_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    for (const BasicRun &basicRun : basicRuns()) {
        for (const auto &[name, text] : ownTexts()) {
            QTest::newRow(qPrintable(basicRun.name() + QStringLiteral(": ") + name))
                << basicRun.name() << name << text;
        }
    }
}

// An own text alone prints exactly what was typed, every character, only its line breaks made
// spaces as in the preview.
void VbRuntimeTest::ownTextAsTyped()
{
    QFETCH(QString, run);
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QJsonObject result =
        m_results.value(run).value(QStringLiteral("own text alone: ") + name);
    QVERIFY2(!result.contains(u"error"), qPrintable(describe(result)));
    QString typed = text;
    typed.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    typed.replace(u'\r', u' ');
    typed.replace(u'\n', u' ');
    const QString printed = result.value(u"value").toString();
    QVERIFY2(printed == typed, qPrintable(difference(printed, typed)));
}

QTEST_GUILESS_MAIN(VbRuntimeTest)
#include "tst_vbruntime.moc"
