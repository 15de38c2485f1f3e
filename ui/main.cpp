// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "linkopener.h"
#include "mainwindow.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>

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

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Writes the Visual Basic function that prints a date in Russian words.\n"
        "The toolkit's own options, such as -platform NAME, -display DISPLAY and -style STYLE,\n"
        "are accepted as well; see chisloplet(1)."));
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

[[noreturn]] void usageError(const QString &message)
{
    std::fprintf(stderr, "chisloplet: %s\nTry 'chisloplet --help' for more information.\n",
                 qUtf8Printable(message));
    std::exit(UsageStatus);
}

// Answers --help and --version and refuses what the program does not know, all before the
// toolkit looks for a display, so that this works over SSH and in build logs too.
void handleCommandLine(int argc, char *argv[])
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (!parser.parse(argumentList(argc, argv)))
        usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version"))) {
        QCoreApplication app(argc, argv);
        parser.process(app); // prints the help or the version and exits with status 0
    }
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
    const bool displaySet = environmentHas("DISPLAY") || environmentHas("WAYLAND_DISPLAY");
    // The display that is set and that its plugin could not connect to, if any.
    const char *unreachable = nullptr;
    if (environmentHas("WAYLAND_DISPLAY") && startupMessageContains(u"Failed to create wl_display"))
        unreachable = "WAYLAND_DISPLAY";
    else if (environmentHas("DISPLAY") && startupMessageContains(u"could not connect to display"))
        unreachable = "DISPLAY";

    if (!pluginMissing && !displaySet) {
        std::fputs("chisloplet: no display could be opened; start it on a desktop, or set DISPLAY "
                   "or WAYLAND_DISPLAY\n",
                   stderr);
    } else if (!pluginMissing && unreachable) {
        std::fprintf(stderr, "chisloplet: no display could be opened: %s=%s cannot be reached\n",
                     unreachable, qUtf8Printable(qEnvironmentVariable(unreachable)));
    } else {
        std::fputs("chisloplet: the window system could not be started:\n", stderr);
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
    handleCommandLine(argc, argv);

    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    QApplication app(argc, argv);
    replayStartupMessages(previous);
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
