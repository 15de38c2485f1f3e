// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "desktoplinkopener.h"
#include "mainwindow.h"
#include "toolkittranslation.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

constexpr int StartFailureStatus = 1;
constexpr int UsageStatus = 2;

// The toolkit's own options, which QApplication takes out of the arguments itself: those that
// take a value, then the switches. They are accepted here so that they are not called unknown.
constexpr const char *ToolkitOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
constexpr const char *ToolkitSwitches[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability",
};

// The command line speaks the language of the user's locale: its messages are written in
// English, Qt's own language for its parser's messages, and come in Russian under a Russian
// locale. Read through the translator itself, since the start-up failure is told while the
// toolkit's application object is still being made.
constexpr const char *CommandLineContext = "chisloplet::CommandLine";
QTranslator commandLineMessages;
// Qt's parser messages in the same language: the windows' Russian catalogue of Qt's texts,
// where the locale has ours (both are Russian only).
QTranslator *toolkitMessages = nullptr;

void loadCommandLineTranslations()
{
    // Under a locale without a catalogue here the translators stay empty: English.
    if (commandLineMessages.load(QLocale::system(), QStringLiteral("chisloplet"),
                                 QStringLiteral("_"), QStringLiteral(":/i18n")))
        toolkitMessages = &chisloplet::ToolkitTranslation::catalogue();
}

QString localised(const char *source)
{
    const QString translated = commandLineMessages.translate(CommandLineContext, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

// The display named with -display, which the toolkit opens instead of DISPLAY's.
QString displayOption;

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(localised(QT_TRANSLATE_NOOP(
        "chisloplet::CommandLine",
        "Writes the Visual Basic function that prints a date in Russian words.\n"
        "The toolkit's own options, such as -platform NAME, -display DISPLAY and -style STYLE,\n"
        "are accepted as well; see chisloplet(1).")));
    // Qt's options are single-dash words ("-platform xcb"), so no option is read as a cluster
    // of one-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const char *name : ToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : ToolkitSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

[[noreturn]] void usageError(const QString &error)
{
    std::fprintf(stderr, "chisloplet: %s\n%s\n", qUtf8Printable(error),
                 qUtf8Printable(localised(QT_TRANSLATE_NOOP(
                     "chisloplet::CommandLine", "Try 'chisloplet --help' for more information."))));
    std::exit(UsageStatus);
}

// Answers --help and --version and refuses what the program does not know, all before the
// toolkit looks for a display, so that this works over SSH and in build logs too.
void handleCommandLine(int argc, char *argv[])
{
    // The parser's own texts go through the application object's translators.
    QCoreApplication app(argc, argv);
    if (toolkitMessages)
        QCoreApplication::installTranslator(toolkitMessages);
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (!parser.parse(argumentList(argc, argv)))
        usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        usageError(
            localised(QT_TRANSLATE_NOOP("chisloplet::CommandLine", "unexpected argument '%1'"))
                .arg(parser.positionalArguments().first()));
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version")))
        parser.process(app); // prints the help or the version and exits with status 0
    displayOption = parser.value(QStringLiteral("display"));
    if (toolkitMessages)
        QCoreApplication::removeTranslator(toolkitMessages);
}

// Messages of the toolkit's start, held back until it is known whether a display was opened.
QList<std::pair<QtMsgType, QString>> startupMessages;

bool environmentHas(const char *name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

bool startupMessageContains(std::u16string_view text)
{
    const QStringView wanted(text.data(), qsizetype(text.size()));
    for (const auto &message : std::as_const(startupMessages)) {
        if (message.second.contains(wanted))
            return true;
    }
    return false;
}

// The toolkit ends the program when no platform plugin starts. Only when no display is set, or
// the one that is set cannot be reached, is that for want of a display; otherwise the plugin
// itself is missing or broken, and the toolkit's own messages name it and the ones there are.
[[noreturn]] void reportStartFailure(const QString &fatalMessage)
{
    const bool pluginMissing = startupMessageContains(u"Could not find the Qt platform plugin");
    const bool displaySet =
        !displayOption.isEmpty() || environmentHas("DISPLAY") || environmentHas("WAYLAND_DISPLAY");
    // The display that is set and that its plugin could not connect to, as the user named it.
    QString unreachable;
    if (environmentHas("WAYLAND_DISPLAY") && startupMessageContains(u"Failed to create wl_display"))
        unreachable = u"WAYLAND_DISPLAY=" + qEnvironmentVariable("WAYLAND_DISPLAY");
    else if (startupMessageContains(u"could not connect to display") && !displayOption.isEmpty())
        unreachable = u"-display " + displayOption;
    else if (startupMessageContains(u"could not connect to display") && environmentHas("DISPLAY"))
        unreachable = u"DISPLAY=" + qEnvironmentVariable("DISPLAY");

    if (!pluginMissing && !displaySet) {
        std::fprintf(
            stderr, "chisloplet: %s\n",
            qUtf8Printable(localised(QT_TRANSLATE_NOOP(
                "chisloplet::CommandLine", "no display could be opened; start it on a "
                                           "desktop, or set DISPLAY or WAYLAND_DISPLAY"))));
    } else if (!pluginMissing && !unreachable.isEmpty()) {
        std::fprintf(
            stderr, "chisloplet: %s\n",
            qUtf8Printable(
                localised(QT_TRANSLATE_NOOP("chisloplet::CommandLine",
                                            "no display could be opened: %1 cannot be reached"))
                    .arg(unreachable)));
    } else {
        std::fprintf(stderr, "chisloplet: %s\n",
                     qUtf8Printable(localised(QT_TRANSLATE_NOOP(
                         "chisloplet::CommandLine", "the window system could not be started:"))));
        for (const auto &message : std::as_const(startupMessages))
            std::fprintf(stderr, "%s\n", qUtf8Printable(message.second));
        std::fprintf(stderr, "%s\n", qUtf8Printable(fatalMessage.trimmed()));
    }
    std::fflush(stderr);
    // Not abort(): a missing display is no crash and leaves no core dump.
    std::_Exit(StartFailureStatus);
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        reportStartFailure(message);
    startupMessages.append({type, message});
}

void replayStartupMessages(QtMessageHandler previous)
{
    qInstallMessageHandler(previous);
    for (const auto &[type, message] : std::as_const(startupMessages)) {
        if (previous)
            previous(type, QMessageLogContext(), message);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
    startupMessages.clear();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("chisloplet"));
    QCoreApplication::setApplicationVersion(chisloplet::Version.toString());
    loadCommandLineTranslations();
    handleCommandLine(argc, argv);

#ifdef SIGPIPE
    // A write to a display that has gone raises SIGPIPE, which would end the program by the
    // signal before the toolkit sees the broken connection and ends it with status 1.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    QApplication app(argc, argv);
    replayStartupMessages(previous);
    const chisloplet::ToolkitTranslation toolkitTexts;
    // The windows end the program themselves, whichever is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets Wayland compositors match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.chisloplet.Chisloplet"));

    chisloplet::DesktopLinkOpener links;
    chisloplet::MainWindow mainWindow(QDate::currentDate(), QLocale::system(), links);
    QObject::connect(&mainWindow, &chisloplet::MainWindow::programEnded, &app,
                     [] { QCoreApplication::exit(0); });
    mainWindow.show();
    return QApplication::exec();
}
