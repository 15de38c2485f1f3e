// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Copies the generated code from the result window with the keys a user presses, writes what
// was copied to the file named, and closes the window, which ends the program as in use.
// Run by clipboard-handover.sh, which reads the clipboard once this program has ended.
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace chisloplet;
using namespace chisloplet::driver;

// A user closes the window a moment after copying. parcellite, Debian's small clipboard manager,
// keeps what it has seen on the clipboard and looks about twice a second (measured: a close
// 300 ms after the copy lost the code, 700 ms kept it); it does not take the hand-over that Qt
// offers at exit.
constexpr int CloseAfterMs = 1500;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file for the copied text>\n", argv[0]);
        return 2;
    }
    // As the program: the windows end it, whichever is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    WindowDriver driver;
    QObject::connect(&driver.window(), &MainWindow::programEnded, &app,
                     [] { QCoreApplication::exit(0); });
    ResultWindow *result = driver.openResult(steps({"pick TargetList 0", "click DateButton"}));
    if (!result)
        return 1;
    QTest::keyClick(driver.codeBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(driver.codeBox(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (copied.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(copied.toUtf8()) < 0)
        return 1;
    file.close();
    QTimer::singleShot(CloseAfterMs, result, &QWidget::close);
    return QApplication::exec();
}
