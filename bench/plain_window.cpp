// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The start-up floor for the program's own window: its widgets made plainly, shown with the
// preview box focused, as the program's window first shows.
#include "plainmainwindow.h"
#include "today.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    chisloplet::bench::PlainMainWindow window(
        chisloplet::prepareToday(QDate::currentDate(), QLocale::system()));
    window.preview()->setFocus();
    window.show();
    return QApplication::exec();
}
