// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// What only Windows has, read back through Windows' own calls: the clipboard formats that Visual
// Basic pastes, the code kept on the clipboard once the program has ended, the regional settings
// in the title, the style lists and the printed phrase, the links handed to the shell, and the
// program's own window.
// Run with Russian regional settings (ANSI code page 1251) on the windows platform.
#include "desktoplinkopener.h"
#include "today.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

constexpr const char *CopyAndEndOption = "--copy-code-and-end";
constexpr const char *RecordLinkOption = "--record-link";
constexpr const char *ExpectedFirstDayVariable = "CHISLOPLET_EXPECTED_FIRST_DAY";
constexpr const char *ExpectedDateFormatVariable = "CHISLOPLET_EXPECTED_DATE_FORMAT";

// What the clipboard holds in one format, or nothing when the format is not there.
std::optional<QByteArray> clipboardData(UINT format)
{
    // Another program may hold the clipboard for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 50 && !opened; ++attempt) {
        opened = OpenClipboard(nullptr);
        if (!opened)
            QTest::qWait(20);
    }
    if (!opened)
        return std::nullopt;
    std::optional<QByteArray> data;
    if (HANDLE handle = GetClipboardData(format)) {
        if (const auto *bytes = static_cast<const char *>(GlobalLock(handle))) {
            data = QByteArray(bytes, qsizetype(GlobalSize(handle)));
            GlobalUnlock(handle);
        }
    }
    CloseClipboard();
    return data;
}

QString clipboardUnicodeText()
{
    const std::optional<QByteArray> data = clipboardData(CF_UNICODETEXT);
    if (!data)
        return {};
    return QString::fromWCharArray(reinterpret_cast<const wchar_t *>(data->constData()));
}

QByteArray clipboardAnsiText()
{
    const std::optional<QByteArray> data = clipboardData(CF_TEXT);
    return data ? QByteArray(data->constData()) : QByteArray();
}

bool emptyClipboard()
{
    if (!OpenClipboard(nullptr))
        return false;
    const bool emptied = EmptyClipboard();
    CloseClipboard();
    return emptied;
}

QString fromCodePage1251(const QByteArray &bytes)
{
    const int length = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, bytes.constData(),
                                           int(bytes.size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, bytes.constData(), int(bytes.size()),
                        wide.data(), length);
    return QString::fromStdWString(wide);
}

// A date text as Windows writes it with the user's regional settings.
QString windowsDate(QDate date, DWORD flags, const wchar_t *format = nullptr)
{
    SYSTEMTIME time{};
    time.wYear = WORD(date.year());
    time.wMonth = WORD(date.month());
    time.wDay = WORD(date.day());
    time.wDayOfWeek = WORD(date.dayOfWeek() % 7);
    wchar_t text[128] = {};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, flags, &time, format, text, 128, nullptr) == 0)
        return {};
    return QString::fromWCharArray(text);
}

QString windowsLocaleInfo(LCTYPE type)
{
    wchar_t text[128] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 128) == 0)
        return {};
    return QString::fromWCharArray(text);
}

bool every(const QString &text, bool (*keep)(QChar))
{
    return std::all_of(text.cbegin(), text.cend(), keep);
}

// Copies the code of a composition with a Cyrillic month from the result window with the keys a
// user presses and closes the window, which ends the program as in use. Returns the status.
int copyCodeAndEnd()
{
    QApplication::setQuitOnLastWindowClosed(false);
    WindowDriver driver;
    QObject::connect(&driver.window(), &MainWindow::programEnded, qApp,
                     [] { QCoreApplication::exit(0); });
    ResultWindow *result = driver.openResult(workedExampleSteps());
    if (!result)
        return 1;
    QTest::keyClick(driver.codeBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(driver.codeBox(), Qt::Key_C, Qt::ControlModifier);
    QTimer::singleShot(200, result, &QWidget::close);
    return QApplication::exec();
}

// Stands in for the browser and the mail program: appends the target it was given to a file.
int recordLink(const QString &fileName, const QString &target)
{
    QFile file(fileName);
    if (!file.open(QIODevice::Append))
        return 1;
    file.write(target.toUtf8() + '\n');
    return 0;
}

} // namespace

class TestWindowsDesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void clipboardHoldsUnicodeAndAnsiText();
    void codeStaysOnClipboardAfterProgramEnd();
    void regionalSettingsFillTitleAndLists();
    void changedRegionalSettings_data();
    void changedRegionalSettings();
    void linksGoToTheShell();
    void programOpensWithRussianTitle();
};

void TestWindowsDesktop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    // Russian regional settings, whose code page for programs without Unicode is 1251.
    QCOMPARE(GetACP(), 1251u);
    QCOMPARE(windowsLocaleInfo(LOCALE_SNAME), QStringLiteral("ru-RU"));
}

void TestWindowsDesktop::clipboardHoldsUnicodeAndAnsiText()
{
    WindowDriver driver;
    QVERIFY(driver.openResult(workedExampleSteps()));
    QVERIFY(emptyClipboard());
    QTest::keyClick(driver.codeBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(driver.codeBox(), Qt::Key_C, Qt::ControlModifier);

    QString expected = driver.codeBox()->toPlainText();
    expected.replace(u'\n', QStringLiteral("\r\n"));
    QTRY_COMPARE(clipboardUnicodeText(), expected);
    QVERIFY(expected.contains(u"NovMesyz(11) = \"Ноября\""));

    // Visual Basic 6 pastes the ANSI text: one byte a letter in code page 1251, no "?" for a
    // letter the code page has, every line ended by CR LF.
    const QByteArray ansi = clipboardAnsiText();
    QCOMPARE(ansi.size(), expected.size());
    QVERIFY(ansi.contains("NovMesyz(11) = \"\xCD\xEE\xFF\xE1\xF0\xFF\""));
    QCOMPARE(ansi.count('?'), expected.count(u'?'));
    QCOMPARE(fromCodePage1251(ansi), expected);
    QCOMPARE(ansi.count('\n'), ansi.count("\r\n"));
    QVERIFY(ansi.count("\r\n") >= 50);
}

void TestWindowsDesktop::codeStaysOnClipboardAfterProgramEnd()
{
    QVERIFY(emptyClipboard());
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(CopyAndEndOption)});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // The program has ended; what it copied is still there, in both formats.
    const QString unicode = clipboardUnicodeText();
    QVERIFY2(unicode.startsWith(u"Private Function  Chisloplet()"), qPrintable(unicode.left(80)));
    QVERIFY(unicode.endsWith(u"End Function\r\n"));
    QCOMPARE(fromCodePage1251(clipboardAnsiText()), unicode);
}

namespace {

// A control of a window that runs without a driver.
template <typename Widget> Widget *childOf(const QWidget &window, Control control)
{
    return window.findChild<Widget *>(QString::fromLatin1(control.name));
}

} // namespace

void TestWindowsDesktop::regionalSettingsFillTitleAndLists()
{
    // As the program starts: today, and the regional settings as Windows gives them.
    RecordingLinkOpener links;
    const QDate today = QDate::currentDate();
    MainWindow window(today, QLocale::system(), links);
    auto entries = [&window](Control name) {
        QStringList texts;
        if (const auto *list = childOf<PickList>(window, name)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->itemText(i));
        }
        return texts;
    };

    const QString weekday = windowsDate(today, 0, L"dddd");
    QVERIFY(!weekday.isEmpty() &&
            every(weekday, [](QChar c) { return c.script() == QChar::Script_Cyrillic; }));
    QVERIFY2(window.windowTitle().contains(weekday), qPrintable(window.windowTitle()));
    QCOMPARE(window.windowTitle(), prepareToday(today, QLocale::system()).startupCaption);

    const QString shortDate = windowsDate(today, DATE_SHORTDATE);
    QCOMPARE(childOf<QLineEdit>(window, control::DateBox)->text(), shortDate);

    // Windows counts the first day of the week from 0 for Monday.
    const int firstDay = windowsLocaleInfo(LOCALE_IFIRSTDAYOFWEEK).toInt() + 1;
    const int weekdayNumber = (today.dayOfWeek() - firstDay + 7) % 7 + 1;
    const QStringList weekdays = entries(control::WeekdayList);
    QCOMPARE(weekdays.value(0), QString::number(weekdayNumber));
    QCOMPARE(weekdays.value(3), weekday);
    QCOMPARE(weekdays.value(4), windowsDate(today, 0, L"ddd"));

    const QStringList months = entries(control::MonthList);
    QCOMPARE(months.value(1), windowsLocaleInfo(LOCALE_SMONTHNAME1 + LCTYPE(today.month() - 1)));

    // What the function prints today, as the result window says: Windows' own names and short
    // date, the ones Visual Basic reads (GetLocaleInfoEx, GetDateFormatEx), not the toolkit's.
    WindowDriver driver(today, QLocale::system());
    QVERIFY(driver.openResult(
        steps({"pick TargetList 5", "pick WeekdayList 4", "click AddButton", "pick WeekdayList 3",
               "click AddButton", "pick MonthList 1", "click AddButton", "click DateButton"})));
    const LCTYPE day = LCTYPE(today.dayOfWeek() - 1); // LOCALE_S*DAYNAME1 is Monday
    const QString shortName = windowsLocaleInfo(LOCALE_SABBREVDAYNAME1 + day);
    const QString fullName = windowsLocaleInfo(LOCALE_SDAYNAME1 + day);
    const QString monthName = windowsLocaleInfo(LOCALE_SMONTHNAME1 + LCTYPE(today.month() - 1));
    QVERIFY(!shortName.isEmpty() && !fullName.isEmpty() && !monthName.isEmpty());
    QCOMPARE(driver.find<QLineEdit>(control::PhraseLine)->text(),
             QStringLiteral("  ") + shortName + QStringLiteral("  ") + fullName +
                 QStringLiteral("  ") + monthName + shortDate);
    // Where the toolkit's own names for the system's locale differ, the record says so.
    const QLocale system = QLocale::system();
    const QString toolkit[] = {system.dayName(today.dayOfWeek(), QLocale::ShortFormat),
                               system.dayName(today.dayOfWeek(), QLocale::LongFormat),
                               system.standaloneMonthName(today.month(), QLocale::LongFormat),
                               system.toString(today, QLocale::ShortFormat)};
    const QString windows[] = {shortName, fullName, monthName, shortDate};
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        if (toolkit[i] != windows[i])
            qInfo("the toolkit gives «%s», Windows «%s»", qPrintable(toolkit[i]),
                  qPrintable(windows[i]));
    }

    // Run by changedRegionalSettings: the settings it made are the ones seen.
    if (qEnvironmentVariableIsSet(ExpectedFirstDayVariable))
        QCOMPARE(firstDay, qEnvironmentVariableIntValue(ExpectedFirstDayVariable));
    if (qEnvironmentVariableIsSet(ExpectedDateFormatVariable))
        QCOMPARE(shortDate, today.toString(qEnvironmentVariable(ExpectedDateFormatVariable)));
}

void TestWindowsDesktop::changedRegionalSettings_data()
{
    QTest::addColumn<QString>("firstDayOfWeek"); // Windows' count: 0 for Monday
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<int>("expectedFirstDay"); // Qt's count: 1 for Monday
    QTest::newRow("week from Sunday, ISO date") << "6"
                                                << "yyyy-MM-dd" << 7;
    QTest::newRow("week from Saturday, two-digit year") << "5"
                                                        << "dd/MM/yy" << 6;
}

// The user's own choices in the regional settings, over those of the Russian locale: the
// program reads them when it starts, so a program started after the change shows them.
void TestWindowsDesktop::changedRegionalSettings()
{
    QFETCH(QString, firstDayOfWeek);
    QFETCH(QString, shortDate);
    QFETCH(int, expectedFirstDay);
    QSettings international(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International"),
                            QSettings::NativeFormat);
    const QString firstDayKey = QStringLiteral("iFirstDayOfWeek");
    const QString dateKey = QStringLiteral("sShortDate");
    const QVariant previousFirstDay = international.value(firstDayKey);
    const QVariant previousDate = international.value(dateKey);
    international.setValue(firstDayKey, firstDayOfWeek);
    international.setValue(dateKey, shortDate);
    international.sync();

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString log = QDir::toNativeSeparators(scratch.filePath(QStringLiteral("log.txt")));
    QProcess started;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ExpectedFirstDayVariable),
                       QString::number(expectedFirstDay));
    environment.insert(QString::fromLatin1(ExpectedDateFormatVariable), shortDate);
    started.setProcessEnvironment(environment);
    started.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("regionalSettingsFillTitleAndLists"), QStringLiteral("-o"),
                   log + QStringLiteral(",txt")});
    const bool finished = started.waitForFinished(60000);

    international.setValue(firstDayKey, previousFirstDay);
    international.setValue(dateKey, previousDate);
    international.sync();
    QFile logFile(log);
    const QString output =
        logFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(logFile.readAll()) : QString();
    QVERIFY2(finished && started.exitCode() == 0, qPrintable(output));
}

void TestWindowsDesktop::linksGoToTheShell()
{
    // The two targets as the help overlay's links give them.
    WindowDriver driver;
    QVERIFY(driver.click(control::HelpButton));
    QVERIFY(driver.click(control::HomepageLink));
    QVERIFY(driver.click(control::EmailLink));
    const QList<QUrl> targets = driver.links().targets;
    QCOMPARE(targets.size(), 2);
    QCOMPARE(targets.at(0).scheme(), QStringLiteral("https"));
    QCOMPARE(targets.at(1).scheme(), QStringLiteral("mailto"));

    // This test stands in as the user's browser and mail program.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString record = scratch.filePath(QStringLiteral("opened.txt"));
    const QString command =
        QStringLiteral("\"%1\" %2 \"%3\" \"%4\"")
            .arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
                 QString::fromLatin1(RecordLinkOption), QDir::toNativeSeparators(record),
                 QStringLiteral("%1"));
    // The shell's associations of the schemes, which it reads for every link it opens
    // (machine-wide: the test runs in a wine prefix of its own).
    QSettings classes(QStringLiteral("HKEY_CLASSES_ROOT"), QSettings::NativeFormat);
    QStringList previous;
    for (const QUrl &target : targets) {
        const QString key = target.scheme() + QStringLiteral("/shell/open/command/Default");
        previous.append(classes.value(key).toString());
        classes.setValue(key, command);
    }
    classes.sync();

    DesktopLinkOpener shell;
    QStringList opened;
    for (const QUrl &target : targets) {
        shell.open(target);
        const qsizetype before = opened.size();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile file(record);
                if (file.open(QIODevice::ReadOnly))
                    opened = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
                return opened.size() > before;
            }(),
            20000);
    }
    for (qsizetype i = 0; i < targets.size(); ++i)
        classes.setValue(targets.at(i).scheme() + QStringLiteral("/shell/open/command/Default"),
                         previous.at(i));
    QCOMPARE(opened, (QStringList{targets.at(0).toString(QUrl::FullyEncoded),
                                  targets.at(1).toString(QUrl::FullyEncoded)}));
}

namespace {

// The program's visible top-level window, found as the task bar and screen readers find it.
HWND visibleWindowOf(DWORD processId)
{
    struct Search
    {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto *search = reinterpret_cast<Search *>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search->processId || !IsWindowVisible(window))
                return TRUE;
            search->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

QString titleOf(HWND window)
{
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    return QString::fromWCharArray(title);
}

} // namespace

// The main window as the started program shows it: its title, and a frame that Windows keeps
// reachable (in Alt+Tab, which leaves tool windows out, and with a minimise button), fixed in
// size, with no maximise button.
void TestWindowsDesktop::programOpensWithRussianTitle()
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../../ui/") +
                            QStringLiteral(CHISLOPLET_PROGRAM_NAME);
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QProcess chisloplet;
    chisloplet.start(program, {});
    QVERIFY(chisloplet.waitForStarted());
    const DWORD id = DWORD(chisloplet.processId());
    auto stop = qScopeGuard([&chisloplet] {
        chisloplet.kill();
        chisloplet.waitForFinished();
    });

    HWND window = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((window = visibleWindowOf(id)) && !titleOf(window).isEmpty(), 30000);
    const QString title = titleOf(window);
    QCOMPARE(title, prepareToday(QDate::currentDate(), QLocale::system()).startupCaption);
    QVERIFY(title.contains(u"Сегодня"));

    const auto style = LONG_PTR(GetWindowLongPtrW(window, GWL_STYLE));
    const auto extendedStyle = LONG_PTR(GetWindowLongPtrW(window, GWL_EXSTYLE));
    QVERIFY(style & WS_CAPTION);
    QVERIFY(style & WS_SYSMENU);
    QVERIFY(style & WS_MINIMIZEBOX);
    QVERIFY(!(style & WS_MAXIMIZEBOX));
    QVERIFY(!(style & WS_THICKFRAME));
    QVERIFY(!(extendedStyle & WS_EX_TOOLWINDOW));
    QVERIFY(!GetWindow(window, GW_OWNER));

    // Minimised by its button (the system command it sends), and back.
    PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    QTRY_VERIFY_WITH_TIMEOUT(IsIconic(window), 10000);
    PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!IsIconic(window) && IsWindowVisible(window), 10000);
    QCOMPARE(titleOf(window), title);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], CopyAndEndOption) == 0)
        return copyCodeAndEnd();
    if (argc == 4 && qstrcmp(argv[1], RecordLinkOption) == 0)
        return recordLink(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestWindowsDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsdesktop.moc"
