// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Text that comes into the text boxes of both windows from the clipboard, the selection or a
// drop: when there is nothing to take, nothing is pasted, the window stays and the text is kept.
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

enum class Gesture { CtrlV, ShiftInsert, MiddleClick, Drop };

// The widget that takes the keys, the clicks and the drops of one text box, and its text.
struct TextInput
{
    QWidget *keys = nullptr;
    QWidget *mouse = nullptr;
    std::function<QString()> text;
};

TextInput mainWindowInput(WindowDriver &driver, const char *name)
{
    QWidget *widget = driver.find(name);
    QLineEdit *edit = qobject_cast<QLineEdit *>(widget);
    if (PickList *list = qobject_cast<PickList *>(widget))
        edit = list->lineEdit();
    if (!edit)
        return {};
    return {edit, edit, [edit] { return edit->text(); }};
}

TextInput codeBoxInput(WindowDriver &driver)
{
    QPlainTextEdit *box = driver.codeBox();
    if (!box)
        return {};
    return {box, box->viewport(), [box] { return box->toPlainText(); }};
}

// Two ways to hold nothing: no owner at all (on X11 the toolkit then still hands out data, with
// no format in it), or an owner that offers no format.
enum class Emptiness { Cleared, OffersNothing };

void empty(QClipboard::Mode mode, Emptiness emptiness)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (emptiness == Emptiness::Cleared)
        clipboard->clear(mode);
    else
        clipboard->setMimeData(new QMimeData, mode);
}

bool holdsNothing(QClipboard::Mode mode)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    return !data || data->formats().isEmpty();
}

void emptyClipboardAndSelection(Emptiness emptiness)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    empty(QClipboard::Clipboard, emptiness);
    QTRY_VERIFY(holdsNothing(QClipboard::Clipboard));
    if (clipboard->supportsSelection()) {
        empty(QClipboard::Selection, emptiness);
        QTRY_VERIFY(holdsNothing(QClipboard::Selection));
    }
}

void dropEmptyData(QWidget *target)
{
    const QMimeData empty;
    const QPoint at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &empty, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, &empty, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // A drop also where the box declined the drag: the toolkit may still deliver one.
    QDropEvent drop(at, actions, &empty, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void send(Gesture gesture, const TextInput &input)
{
    switch (gesture) {
    case Gesture::CtrlV:
        QTest::keyClick(input.keys, Qt::Key_V, Qt::ControlModifier);
        break;
    case Gesture::ShiftInsert:
        QTest::keyClick(input.keys, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Gesture::MiddleClick:
        QTest::mouseClick(input.mouse, Qt::MiddleButton, {}, input.mouse->rect().center());
        break;
    case Gesture::Drop:
        dropEmptyData(input.mouse);
        break;
    }
}

} // namespace

class TestTextInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nothingToPasteChangesNothing_data();
    void nothingToPasteChangesNothing();
    void codeBoxStillPastesText();
};

void TestTextInput::nothingToPasteChangesNothing_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<Emptiness>("emptiness");
    // Every text box of both windows: the code box of the result window, the three text boxes
    // of the main window and the text fields of its five lists.
    const char *boxes[] = {"code box", "Text1",  "Text4",  "Text5", "Combo1",
                           "Combo3",   "Combo4", "Combo5", "Combo6"};
    const std::pair<const char *, Gesture> gestures[] = {{"Ctrl+V", Gesture::CtrlV},
                                                         {"Shift+Insert", Gesture::ShiftInsert},
                                                         {"middle click", Gesture::MiddleClick}};
    for (const char *box : boxes) {
        for (const auto &[gestureName, gesture] : gestures) {
            QTest::addRow("%s, %s, clipboard cleared", box, gestureName)
                << QByteArray(box) << gesture << Emptiness::Cleared;
            QTest::addRow("%s, %s, clipboard offers nothing", box, gestureName)
                << QByteArray(box) << gesture << Emptiness::OffersNothing;
        }
        QTest::addRow("%s, drop of empty data", box)
            << QByteArray(box) << Gesture::Drop << Emptiness::OffersNothing;
    }
}

void TestTextInput::nothingToPasteChangesNothing()
{
    QFETCH(QByteArray, box);
    QFETCH(Gesture, gesture);
    QFETCH(Emptiness, emptiness);
    WindowDriver driver;
    const bool codeBox = box == "code box";
    if (codeBox) {
        QVERIFY(driver.composeWorkedExample());
        QVERIFY(driver.generate());
    } else {
        // Opens the piece-chooser panel, where most of the boxes are.
        QVERIFY(driver.pickInView("Combo1", 0));
        // The preview box starts empty: give it a text to keep.
        if (box == "Text1")
            QVERIFY(driver.typeInto("Text1", QStringLiteral("Сегодня")));
    }
    const TextInput input =
        codeBox ? codeBoxInput(driver) : mainWindowInput(driver, box.constData());
    QVERIFY(input.keys);
    QVERIFY(input.mouse->isVisible());
    QWidget *window = input.keys->window();
    const QString before = input.text();
    QVERIFY(!before.isEmpty());

    emptyClipboardAndSelection(emptiness);
    if (QTest::currentTestFailed())
        return;
    input.keys->setFocus(Qt::OtherFocusReason);
    send(gesture, input);
    QCoreApplication::processEvents();

    QCOMPARE(input.text(), before);
    QVERIFY(window->isVisible());
}

void TestTextInput::codeBoxStillPastesText()
{
    WindowDriver driver;
    QVERIFY(driver.composeWorkedExample());
    QVERIFY(driver.generate());
    const TextInput input = codeBoxInput(driver);
    QVERIFY(input.keys);
    const QString before = input.text();

    const QString pasted = QStringLiteral("' вставлено");
    QGuiApplication::clipboard()->setText(pasted);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), pasted);
    input.keys->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(input.keys, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(input.keys, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(input.text(), before + pasted);
}

QTEST_MAIN(TestTextInput)
#include "tst_textinput.moc"
