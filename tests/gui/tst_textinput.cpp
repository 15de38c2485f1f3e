// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Text that comes into the text boxes of both windows from the clipboard, the selection, a drop
// or the keys: when there is nothing to take, nothing is pasted, the window stays and the text is
// kept; a long text reaches the preview and the code whole; a text a box cannot hold is refused
// whole, and the box says so.
#include "capacityguard.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <span>
#include <utility>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

enum class Gesture { CtrlV, ShiftInsert, MiddleClick, Drop, ContextMenu, Typing };

// Every way a text comes into a box, by the name its test rows carry.
constexpr std::pair<const char *, Gesture> AllGestures[] = {{"Ctrl+V", Gesture::CtrlV},
                                                            {"Shift+Insert", Gesture::ShiftInsert},
                                                            {"middle click", Gesture::MiddleClick},
                                                            {"drop", Gesture::Drop},
                                                            {"context menu", Gesture::ContextMenu},
                                                            {"typing", Gesture::Typing}};
// The first three, which paste what the clipboard or the selection holds.
constexpr auto PasteGestures = std::span(AllGestures).first<3>();

// The widget that takes the keys, the clicks and the drops of one text box, and its text.
struct TextInput
{
    QWidget *keys = nullptr;
    QWidget *mouse = nullptr;
    std::function<QString()> text;
};

TextInput mainWindowInput(WindowDriver &driver, Control name)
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

// Puts the text on the clipboard and, where there is one, the selection.
void offer(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    QTRY_COMPARE(clipboard->text().size(), text.size());
    if (clipboard->supportsSelection()) {
        clipboard->setText(text, QClipboard::Selection);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection).size(), text.size());
    }
}

void drop(QWidget *target, const QMimeData &data)
{
    const QPoint at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // A drop also where the box declined the drag: the toolkit may still deliver one.
    QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

// Paste from the box's context menu.
void pasteFromMenu(QWidget *box)
{
    QContextMenuEvent request(QContextMenuEvent::Mouse, box->rect().center(),
                              box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &request);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().startsWith(QLatin1String("&Paste")))
            paste = action;
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    menu->close();
    paste->trigger();
}

// Brings text (for a drop and the keys) or whatever the clipboard holds (for the pastes) in.
void send(Gesture gesture, const TextInput &input, const QString &text = {})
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
    case Gesture::Drop: {
        QMimeData data;
        if (!text.isNull())
            data.setText(text);
        drop(input.mouse, data);
        break;
    }
    case Gesture::ContextMenu:
        pasteFromMenu(input.mouse);
        break;
    case Gesture::Typing:
        typeText(input.keys, text);
        break;
    }
}

QString words(qsizetype characters)
{
    const QString words = QStringLiteral(" Сегодня ранним утром");
    QString text;
    while (text.size() < characters)
        text += words;
    text.truncate(characters);
    return text;
}

bool toldTheBoxIsFull(int capacity = BoxCapacity)
{
    return QToolTip::isVisible() && QToolTip::text().contains(QString::number(capacity));
}

// A clipboard owner that hands its text out once: a second read gets nothing, as from a
// program that has ended or that answers only the first request. Counts the requests.
class AnswersOnce : public QMimeData
{
public:
    AnswersOnce(const QString &text, int *requests) : m_text(text), m_requests(requests) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType) const override
    {
        if (mimeType != QLatin1String("text/plain"))
            return {};
        return ++*m_requests == 1 ? QVariant(m_text) : QVariant();
    }

private:
    QString m_text;
    int *m_requests;
};

// The preview box with this text, by a paste.
bool fillPreview(WindowDriver &driver, const QString &text)
{
    return driver.paste(control::PreviewBox, text) &&
           driver.window().composition().previewText() == text;
}

} // namespace

class TestTextInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nothingToPasteChangesNothing_data();
    void nothingToPasteChangesNothing();
    void codeBoxStillPastesText();
    void longTextGoesInWhole_data();
    void longTextGoesInWhole();
    void textPastTheCapacityIsRefused_data();
    void textPastTheCapacityIsRefused();
    void pieceThePreviewCannotHoldIsRefused_data();
    void pieceThePreviewCannotHoldIsRefused();
    void codeBoxRefusesTextPastItsCapacity_data();
    void codeBoxRefusesTextPastItsCapacity();
    void codeBoxOfLongCodeTakesNothingMore();
    void pasteReadsTheClipboardOnce_data();
    void pasteReadsTheClipboardOnce();
    void cleanup() { QToolTip::hideText(); }
};

void TestTextInput::nothingToPasteChangesNothing_data()
{
    QTest::addColumn<Control>("box");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<Emptiness>("emptiness");
    // Every text box of both windows: the code box of the result window, the three text boxes
    // of the main window and the text fields of its five lists.
    const Control boxes[] = {control::CodeBox,   control::PreviewBox, control::OwnTextBox,
                             control::DateBox,   control::TargetList, control::WeekdayList,
                             control::MonthList, control::YearList,   control::DayList};
    for (const Control &box : boxes) {
        for (const auto &[gestureName, gesture] : PasteGestures) {
            QTest::addRow("%s, %s, clipboard cleared", box.plainName, gestureName)
                << box << gesture << Emptiness::Cleared;
            QTest::addRow("%s, %s, clipboard offers nothing", box.plainName, gestureName)
                << box << gesture << Emptiness::OffersNothing;
        }
        QTest::addRow("%s, drop of empty data", box.plainName)
            << box << Gesture::Drop << Emptiness::OffersNothing;
    }
}

void TestTextInput::nothingToPasteChangesNothing()
{
    QFETCH(Control, box);
    QFETCH(Gesture, gesture);
    QFETCH(Emptiness, emptiness);
    WindowDriver driver;
    const bool codeBox = box == control::CodeBox;
    if (codeBox) {
        QVERIFY(driver.composeWorkedExample());
        QVERIFY(driver.generate());
    } else {
        // Opens the piece-chooser panel, where most of the boxes are.
        QVERIFY(driver.pickInView(control::TargetList, 0));
        // The preview box starts empty: give it a text to keep.
        if (box == control::PreviewBox)
            QVERIFY(driver.typeInto(control::PreviewBox, QStringLiteral("Сегодня")));
    }
    const TextInput input = codeBox ? codeBoxInput(driver) : mainWindowInput(driver, box);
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

void TestTextInput::longTextGoesInWhole_data()
{
    QTest::addColumn<Control>("box");
    QTest::addColumn<int>("characters");
    // A line edit's own maximum is 32,767 characters; the preview needs room for a space.
    for (const Control &box : {control::PreviewBox, control::OwnTextBox, control::DateBox}) {
        QTest::addRow("%s, 32,768 characters", box.plainName) << box << 32768;
        QTest::addRow("%s, all the preview has room for", box.plainName) << box << BoxCapacity - 1;
    }
}

void TestTextInput::longTextGoesInWhole()
{
    QFETCH(Control, box);
    QFETCH(int, characters);
    WindowDriver driver;
    QVERIFY(driver.pressOnList(control::TargetList, Qt::Key_Down));
    auto *edit = driver.find<QLineEdit>(box);
    const QString text = words(characters);
    edit->clear();
    QVERIFY(driver.paste(box, text));
    QCOMPARE(edit->text().size(), text.size());
    QCOMPARE(edit->text(), text);
    QVERIFY(!toldTheBoxIsFull());

    const CompositionState &composition = driver.window().composition();
    if (box == control::PreviewBox) {
        QCOMPARE(composition.previewText(), text);
        return;
    }
    QVERIFY(
        driver.click(box == control::OwnTextBox ? control::OwnTextButton : control::DateButton));
    QCOMPARE(composition.previewText(), u' ' + text);
    if (box == control::OwnTextBox)
        QVERIFY(composition.outputStatement().contains(u'"' + text + u'"'));
    QVERIFY(!toldTheBoxIsFull());
}

void TestTextInput::textPastTheCapacityIsRefused_data()
{
    QTest::addColumn<Control>("box");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("characters"); // past what the box holds already; 0: one too many
    for (const Control &box :
         {control::PreviewBox, control::OwnTextBox, control::DateBox, control::WeekdayList}) {
        for (const auto &[gestureName, gesture] : AllGestures)
            QTest::addRow("%s, %s, one character too many", box.plainName, gestureName)
                << box << gesture << 0;
        QTest::addRow("%s, Ctrl+V, 1 MB", box.plainName) << box << Gesture::CtrlV << (1 << 20);
        QTest::addRow("%s, drop, 10 MB", box.plainName) << box << Gesture::Drop << (10 << 20);
    }
}

void TestTextInput::textPastTheCapacityIsRefused()
{
    QFETCH(Control, box);
    QFETCH(Gesture, gesture);
    QFETCH(int, characters);
    if (gesture == Gesture::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no selection on this platform");
    WindowDriver driver;
    QVERIFY(driver.pressOnList(control::TargetList, Qt::Key_Down));
    const TextInput input = mainWindowInput(driver, box);
    QVERIFY(input.keys);
    const QString start = input.text().isEmpty() ? QStringLiteral("Сегодня") : input.text();
    if (gesture == Gesture::Typing) {
        // Typing is refused in a full box.
        auto *edit = static_cast<QLineEdit *>(input.keys);
        edit->setText(words(BoxCapacity));
    } else {
        static_cast<QLineEdit *>(input.keys)->setText(start);
    }
    const QString before = input.text();
    const QString previewBefore = driver.window().composition().previewText();
    const QString incoming = gesture == Gesture::Typing
                                 ? QStringLiteral("ж")
                                 : words(characters ? characters : BoxCapacity - before.size() + 1);
    if (gesture != Gesture::Drop && gesture != Gesture::Typing)
        offer(incoming);
    input.keys->setFocus(Qt::OtherFocusReason);
    send(gesture, input, incoming);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(input.text().size(), before.size());
    QCOMPARE(input.text(), before);
    QVERIFY(input.text().size() <= BoxCapacity);
    QTRY_VERIFY(toldTheBoxIsFull());
    if (box != control::PreviewBox)
        QCOMPARE(driver.window().composition().previewText(), previewBefore);
}

void TestTextInput::pieceThePreviewCannotHoldIsRefused_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QString>("pieceText"); // what the piece adds to the preview; null: the entry
    QTest::addColumn<bool>("fits");
    const std::tuple<const char *, const char *, QString> pieces[] = {
        {"weekday pick", "key WeekdayList down", QString()},
        {"own-text insert", "click OwnTextButton", QStringLiteral("Поле ввода своего текста")},
        {"date insert", "click DateButton", QStringLiteral("20.11.2005")}};
    for (const auto &[name, step, pieceText] : pieces) {
        QTest::addRow("%s, one character too many", name) << QByteArray(step) << pieceText << false;
        QTest::addRow("%s, exactly what fits", name) << QByteArray(step) << pieceText << true;
    }
}

void TestTextInput::pieceThePreviewCannotHoldIsRefused()
{
    QFETCH(QByteArray, step);
    QFETCH(QString, pieceText);
    QFETCH(bool, fits);
    WindowDriver driver;
    QVERIFY(driver.pressOnList(control::TargetList, Qt::Key_Down));
    if (pieceText.isNull())
        pieceText = driver.entries(control::WeekdayList).first();
    const qsizetype room = 1 + pieceText.size(); // a space, then the piece's text
    QVERIFY(fillPreview(driver, words(BoxCapacity - room + (fits ? 0 : 1))));
    const CompositionState &composition = driver.window().composition();
    const QString preview = composition.previewText();
    const QString statement = composition.outputStatement();

    QVERIFY(driver.perform(QString::fromLatin1(step)));
    if (fits) {
        QCOMPARE(composition.previewText().size(), BoxCapacity);
        QCOMPARE(composition.previewText(), preview + u' ' + pieceText);
        QVERIFY(driver.isShown(control::AddButton));
        QVERIFY(!toldTheBoxIsFull());
    } else {
        // Nothing of the piece arrives, and the preview box says why.
        QCOMPARE(composition.previewText(), preview);
        QCOMPARE(composition.outputStatement(), statement);
        QVERIFY(driver.isShown(control::PiecePanel));
        QVERIFY(!driver.isShown(control::AddButton));
        QTRY_VERIFY(toldTheBoxIsFull());
    }
    QCOMPARE(driver.find<QLineEdit>(control::PreviewBox)->text(), composition.previewText());
}

void TestTextInput::codeBoxRefusesTextPastItsCapacity_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("characters"); // what comes in; 0: one too many for what it holds
    QTest::addColumn<bool>("fits");
    for (const auto &[gestureName, gesture] : AllGestures)
        QTest::addRow("%s, one character too many", gestureName) << gesture << 0 << false;
    QTest::addRow("Ctrl+V, 1 MB") << Gesture::CtrlV << (1 << 20) << false;
    QTest::addRow("drop, 10 MB") << Gesture::Drop << (10 << 20) << false;
    QTest::addRow("Ctrl+V, exactly what fits") << Gesture::CtrlV << -1 << true;
    QTest::addRow("typing, the last character that fits") << Gesture::Typing << -1 << true;
}

void TestTextInput::codeBoxRefusesTextPastItsCapacity()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, characters);
    QFETCH(bool, fits);
    if (gesture == Gesture::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no selection on this platform");
    WindowDriver driver;
    QVERIFY(driver.openResult(workedExampleSteps()));
    const TextInput input = codeBoxInput(driver);
    auto *box = static_cast<QPlainTextEdit *>(input.keys);
    if (gesture == Gesture::Typing)
        box->setPlainText(words(CodeBoxCapacity - (fits ? 1 : 0)));
    const QString before = input.text();
    const qsizetype room = CodeBoxCapacity - before.size();
    const QString incoming = gesture == Gesture::Typing
                                 ? QStringLiteral("ж")
                                 : words(characters > 0 ? characters : room + (fits ? 0 : 1));
    if (gesture != Gesture::Drop && gesture != Gesture::Typing)
        offer(incoming);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    send(gesture, input, incoming);
    if (QTest::currentTestFailed())
        return;

    if (fits) {
        QCOMPARE(input.text().size(), CodeBoxCapacity);
        QCOMPARE(input.text(), before + incoming);
        QVERIFY(!toldTheBoxIsFull(CodeBoxCapacity));
        return;
    }
    QCOMPARE(input.text().size(), before.size());
    QCOMPARE(input.text(), before);
    QTRY_VERIFY(toldTheBoxIsFull(CodeBoxCapacity));
}

void TestTextInput::codeBoxOfLongCodeTakesNothingMore()
{
    // Generate may give more than the box takes in: it is shown whole and stays editable, but
    // grows no longer.
    WindowDriver driver;
    ResultWindow *result = driver.openResult(workedExampleSteps());
    QVERIFY(result);
    const QString longCode = words(CodeBoxCapacity + 100);
    result->setCode(longCode);
    const TextInput input = codeBoxInput(driver);
    QCOMPARE(input.text(), longCode);
    input.keys->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(input.keys, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(input.keys, Qt::Key_Backspace);
    const QString shorter = longCode.chopped(1);
    QCOMPARE(input.text(), shorter);
    QTest::keyClick(input.keys, Qt::Key_X);
    QCOMPARE(input.text(), shorter);
    QTRY_VERIFY(toldTheBoxIsFull(CodeBoxCapacity));
    // Typing over a selection of the same size makes it no longer.
    QTest::keyClick(input.keys, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(input.keys, Qt::Key_X);
    QCOMPARE(input.text(), shorter.chopped(1) + u'x');
}

void TestTextInput::pasteReadsTheClipboardOnce_data()
{
    QTest::addColumn<Control>("box");
    QTest::addColumn<Gesture>("gesture");
    for (const Control &box :
         {control::CodeBox, control::PreviewBox, control::OwnTextBox, control::DateBox})
        for (const auto &[gestureName, gesture] : PasteGestures)
            QTest::addRow("%s, %s", box.plainName, gestureName) << box << gesture;
}

void TestTextInput::pasteReadsTheClipboardOnce()
{
    QFETCH(Control, box);
    QFETCH(Gesture, gesture);
    const bool selection = gesture == Gesture::MiddleClick;
    if (selection && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no selection on this platform");
    WindowDriver driver;
    const bool codeBox = box == control::CodeBox;
    if (codeBox) {
        QVERIFY(driver.openResult(workedExampleSteps()));
    } else {
        QVERIFY(driver.pickInView(control::TargetList, 0));
    }
    const TextInput input = codeBox ? codeBoxInput(driver) : mainWindowInput(driver, box);
    QVERIFY(input.keys);
    input.keys->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(input.keys, Qt::Key_End, Qt::ControlModifier);
    const QString before = input.text();

    int requests = 0;
    const QString pasted = QStringLiteral("' один раз");
    QGuiApplication::clipboard()->setMimeData(new AnswersOnce(pasted, &requests),
                                              selection ? QClipboard::Selection
                                                        : QClipboard::Clipboard);
    // A middle click puts the text where the mouse is: at the end of the box's text.
    if (selection)
        QTest::mouseClick(input.mouse, Qt::LeftButton, {},
                          QPoint(input.mouse->width() - 2, input.mouse->height() / 2));
    send(gesture, input);
    QCoreApplication::processEvents();

    QCOMPARE(requests, 1);
    QVERIFY2(input.text().contains(pasted), qPrintable(input.text().right(80)));
    QCOMPARE(input.text().size(), before.size() + pasted.size());
}

QTEST_MAIN(TestTextInput)
#include "tst_textinput.moc"
