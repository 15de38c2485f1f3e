// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The toolkit's floor once any text is drawn: the bare window with one label, which makes the
// toolkit load its fonts.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Окно визуального просмотра результата"));
    window.setFixedSize(732, 192);
    window.show();
    return app.exec();
}
