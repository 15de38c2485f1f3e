// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Puts the windows into the states the README shows and saves each, frame and title included.
// Run by scripts/screenshots.sh under Xvfb with a window manager.
#include "windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

// The window manager has framed the window once the frame is larger than the window; then the
// frame and the window are drawn before the events run out.
bool framed(QWidget *window)
{
    const bool hasFrame = QTest::qWaitFor(
        [window] { return window->frameGeometry().size() != window->geometry().size(); }, 5000);
    if (!hasFrame) {
        std::fprintf(stderr, "%s got no frame from the window manager\n",
                     qPrintable(window->objectName()));
        return false;
    }
    return QTest::qWaitForWindowExposed(window);
}

bool save(QWidget *window, const QDir &folder, const char *name)
{
    if (!framed(window))
        return false;
    QCoreApplication::processEvents();
    const QRect frame = window->frameGeometry();
    const QPixmap shot =
        window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString file = folder.filePath(QString::fromLatin1(name));
    if (!shot.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    WindowDriver driver;
    QWidget *main = &driver.window();
    // The worked example's road, with the help overlay shown and hidden after its first step.
    const QStringList road = workedExampleSteps();
    bool ok = save(main, folder, "main-window.png");
    ok = ok && driver.perform(road.first()) && save(main, folder, "main-window-panel.png");
    ok = ok && driver.click(control::HelpButton) && save(main, folder, "main-window-help.png");
    ok = ok && driver.click(control::HelpText) && driver.perform(road.at(1)) &&
         save(main, folder, "main-window-piece.png");
    ok = ok && driver.performAll(road.mid(2)) && driver.waitOutYearCount();
    ResultWindow *result = ok ? driver.openResult() : nullptr;
    ok = result && save(result, folder, "result-window.png");
    return ok ? 0 : 1;
}
