// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "linkopener.h"
#include "mainwindow.h"

#include <QApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Messages of the toolkit's start, held back until it is known whether a display was opened.
QList<std::pair<QtMsgType, QString>> startupMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        // The toolkit would abort here; no platform means no display could be opened.
        std::fputs("chisloplet: no display could be opened; start it on a desktop, or set DISPLAY "
                   "or WAYLAND_DISPLAY\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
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
