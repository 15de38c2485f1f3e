// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// An undo and a redo with the keys, from the key to the main window painted, against two floors:
// a bare line edit of the preview box's size and font that takes the same preview text and
// paints, and the same step made plainly, in the main window's widgets made by plain toolkit
// calls. The composition is made through the window's own widgets: an own text and the Add
// button per piece.
#include "actiontable.h"
#include "benchrequire.h"
#include "median.h"
#include "plainmainwindow.h"
#include "today.h"
#include "windowdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace chisloplet;
using namespace chisloplet::driver;
using chisloplet::bench::median;
using chisloplet::bench::msUntilPainted;
using chisloplet::bench::PlainMainWindow;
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
    return msUntilPainted(PaintWatch(&driver.window()), [&] {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &driver.window(), key, modifiers);
    });
}

double bareLineEdit(const QLineEdit *preview, const QString &text)
{
    QLineEdit bare;
    bare.setFont(preview->font());
    bare.resize(preview->size());
    bare.show();
    require(QTest::qWaitForWindowExposed(&bare));
    return msUntilPainted(PaintWatch(&bare), [&] { bare.setText(text); });
}

// The step that an undo or a redo here makes, made plainly: the preview takes the text of the
// moment and the piece panel is shown or hidden. The Add button keeps the keyboard, as the
// program's does.
double plainStep(PlainMainWindow &plain, const QString &text, bool panelShown)
{
    require(activate(&plain));
    return msUntilPainted(PaintWatch(&plain), [&] {
        plain.panel()->setVisible(panelShown);
        plain.preview()->setText(text);
    });
}

// The plain window as the main window shows after the composition: its preview text, the own
// text typed, the buttons and the hint, and the keyboard on Add.
void showLike(PlainMainWindow &plain, const WindowDriver &driver)
{
    plain.preview()->setText(driver.find<QLineEdit>(control::PreviewBox)->text());
    plain.ownText()->setText(driver.find<QLineEdit>(control::OwnTextBox)->text());
    plain.addButton()->setVisible(driver.find(control::AddButton)->isVisible());
    plain.generateButton()->setVisible(driver.find(control::GenerateButton)->isVisible());
    plain.hint()->setVisible(driver.find(control::Hint)->isVisible());
    plain.show();
    require(QTest::qWaitForWindowExposed(&plain));
    plain.addButton()->setFocus(Qt::OtherFocusReason);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    std::printf("| Pieces | Preview (characters) | Undo, key to painted (ms, median) | Redo (ms) | "
                "Bare line edit, same text (ms) | Plain window, undo's step (ms) | "
                "Plain window, redo's step (ms) | Undo / bare | Redo / bare | Undo / plain | "
                "Redo / plain |\n"
                "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int pieces : Pieces) {
        WindowDriver driver;
        compose(driver, pieces);
        const auto *preview = driver.find<QLineEdit>(control::PreviewBox);
        PlainMainWindow plain(prepareToday(pinnedDate(), pinnedLocale()));
        showLike(plain, driver);
        std::vector<double> undo, redo, bareBefore, bareAfter, plainUndo, plainRedo;
        for (int round = 0; round < Rounds; ++round) {
            const QString after = preview->text();
            undo.push_back(keyToPaint(driver, Qt::Key_Z, Qt::ControlModifier));
            const QString before = preview->text();
            require(before != after);
            require(driver.find(control::PiecePanel)->isVisible());
            require(QApplication::focusWidget() == driver.find(control::AddButton));
            bareBefore.push_back(bareLineEdit(preview, before));
            plainUndo.push_back(plainStep(plain, before, true));
            redo.push_back(keyToPaint(driver, Qt::Key_Y, Qt::ControlModifier));
            require(preview->text() == after);
            require(!driver.find(control::PiecePanel)->isVisible());
            require(QApplication::focusWidget() == driver.find(control::AddButton));
            bareAfter.push_back(bareLineEdit(preview, after));
            plainRedo.push_back(plainStep(plain, after, false));
        }
        std::printf(
            "| %d | %lld | %.3f | %.3f | %.3f | %.3f | %.3f | %.2f | %.2f | %.2f | %.2f |\n",
            pieces, static_cast<long long>(preview->text().size()), median(undo), median(redo),
            median(bareBefore), median(plainUndo), median(plainRedo),
            median(undo) / median(bareBefore), median(redo) / median(bareAfter),
            median(undo) / median(plainUndo), median(redo) / median(plainRedo));
        std::fflush(stdout);
    }
    return 0;
}
