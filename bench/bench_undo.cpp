// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// An undo and a redo with the keys, from the key to the main window painted, against the
// toolkit's floor: a bare line edit of the preview box's size and font that takes the same
// preview text and paints. The composition is made through the window's own widgets: an own
// text and the Add button per piece.
#include "benchrequire.h"
#include "median.h"
#include "windowdriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace chisloplet;
using namespace chisloplet::driver;
using chisloplet::bench::median;
using chisloplet::bench::require;

namespace {

constexpr int Pieces[] = {100, 1000, 3000};
constexpr int Rounds = 51;

void compose(WindowDriver &driver, int pieces)
{
    require(driver.pickInView(control::TargetList, 0));
    require(driver.typeInto(control::OwnTextBox, QStringLiteral("x")));
    for (int i = 0; i < pieces; ++i) {
        if (i > 0)
            require(driver.click(control::AddButton));
        require(driver.click(control::OwnTextButton));
    }
}

double keyToPaint(WindowDriver &driver, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The keys go to the window the user looks at; the bare line edit was shown in between.
    require(activate(&driver.window()));
    PaintWatch watch(&driver.window());
    QElapsedTimer timer;
    timer.start();
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &driver.window(), key, modifiers);
    return double(waitForPaint(watch, timer)) / 1e6;
}

double bareLineEdit(const QLineEdit *preview, const QString &text)
{
    QLineEdit bare;
    bare.setFont(preview->font());
    bare.resize(preview->size());
    bare.show();
    require(QTest::qWaitForWindowExposed(&bare));
    PaintWatch watch(&bare);
    QElapsedTimer timer;
    timer.start();
    bare.setText(text);
    return double(waitForPaint(watch, timer)) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    std::printf("| Pieces | Preview (characters) | Undo, key to painted (ms, median) | Redo (ms) | "
                "Bare line edit, same text (ms) | Undo ratio | Redo ratio |\n"
                "|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int pieces : Pieces) {
        WindowDriver driver;
        compose(driver, pieces);
        const auto *preview = driver.find<QLineEdit>(control::PreviewBox);
        std::vector<double> undo, redo, bareBefore, bareAfter;
        for (int round = 0; round < Rounds; ++round) {
            const QString after = preview->text();
            undo.push_back(keyToPaint(driver, Qt::Key_Z, Qt::ControlModifier));
            const QString before = preview->text();
            require(before != after);
            bareBefore.push_back(bareLineEdit(preview, before));
            redo.push_back(keyToPaint(driver, Qt::Key_Y, Qt::ControlModifier));
            require(preview->text() == after);
            bareAfter.push_back(bareLineEdit(preview, after));
        }
        std::printf("| %d | %lld | %.3f | %.3f | %.3f | %.2f | %.2f |\n", pieces,
                    static_cast<long long>(preview->text().size()), median(undo), median(redo),
                    median(bareBefore), median(undo) / median(bareBefore),
                    median(redo) / median(bareAfter));
        std::fflush(stdout);
    }
    return 0;
}
