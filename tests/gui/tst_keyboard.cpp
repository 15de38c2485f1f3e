// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Both windows used from the keyboard alone: the help overlays, the buttons, the links, where
// the focus goes, and a whole composition down to the copied code.
#include "windowdriver.h"

#include "assembly.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

// A key as the keyboard delivers it: to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the keyboard focus");
    QTest::keyClick(focused, key, modifiers);
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

// The focused widget, or the control it is part of (a list's text field).
bool hasFocus(const WindowDriver &driver, Control name)
{
    QWidget *widget = driver.find(name);
    return focused() && (focused() == widget || widget->isAncestorOf(focused()));
}

// Tab until the named widget has the focus; false when a round of the whole chain never got
// there.
bool tabTo(const WindowDriver &driver, Control name)
{
    for (int i = 0; i < 20 && !hasFocus(driver, name); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    return hasFocus(driver, name);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void escapeClosesMainHelp();
    void escapeClosesResultHelp();
    void overlayKeepsTheKeys();
    void returnPressesButtons_data();
    void returnPressesButtons();
    void linksWithKeys_data();
    void linksWithKeys();
    void focusAfterPiece_data();
    void focusAfterPiece();
    void composeGenerateAndCopy();
    void tabInTheResultWindow();
    void altDownOpensAList();
    void arrowKeysPassOverGenerate_data();
    void arrowKeysPassOverGenerate();
    void altLightsTheMenu();
};

void TestKeyboard::escapeClosesMainHelp()
{
    WindowDriver driver;
    QVERIFY(tabTo(driver, control::HelpButton));
    press(Qt::Key_Space);
    QVERIFY(driver.isShown(control::HelpOverlay));
    QVERIFY(hasFocus(driver, control::HelpText));
    press(Qt::Key_Escape);
    QVERIFY(!driver.isShown(control::HelpOverlay));
    // Back where the user was, and everything the overlay covered is seen again.
    QVERIFY(hasFocus(driver, control::HelpButton));
    for (const Control &name : {control::PreviewBox, control::TargetList})
        QVERIFY2(driver.isShown(name), name.plainName);
}

void TestKeyboard::escapeClosesResultHelp()
{
    WindowDriver driver;
    ResultWindow *result = driver.openResult(steps({"pick TargetList 0", "click DateButton"}));
    QVERIFY(result);
    // Alt alone takes the keyboard to the menu bar, Return chooses its one item.
    press(Qt::Key_Alt);
    press(Qt::Key_Return);
    QVERIFY(driver.isShown(control::ResultHelpPanel));
    QVERIFY(hasFocus(driver, control::ResultHelpText));
    // Tab stays on the help text; no key reaches the code box under it.
    const QString code = driver.codeBox()->toPlainText();
    press(Qt::Key_Tab);
    QVERIFY(hasFocus(driver, control::ResultHelpText));
    QTest::keyClicks(focused(), QStringLiteral("abc"));
    QCOMPARE(driver.codeBox()->toPlainText(), code);
    press(Qt::Key_Escape);
    QVERIFY(!driver.isShown(control::ResultHelpPanel));
    QCOMPARE(focused(), driver.codeBox());
}

void TestKeyboard::overlayKeepsTheKeys()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    // Panel, Add button and Generate button all shown.
    QVERIFY(driver.performAll(steps({"pick TargetList 0", "click DateButton", "click AddButton"})));
    const QString preview = state.previewText();
    const QString target = driver.list(control::TargetList)->currentText();
    const QString statement = state.outputStatement();
    QVERIFY(driver.click(control::HelpButton));
    QVERIFY(hasFocus(driver, control::HelpText));
    // The Help button stays above the overlay; pressed again, it leaves the keys on the overlay.
    QVERIFY(driver.click(control::HelpButton));
    QVERIFY(hasFocus(driver, control::HelpText));

    // What the user typed into the hidden widgets: Tab, "abc", Tab, Down; and a round of Tab.
    press(Qt::Key_Tab);
    QTest::keyClicks(focused(), QStringLiteral("abc"));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    // Tab goes round the help text and the two links, and Shift+Tab back, never below.
    QSet<QWidget *> reached;
    for (int i = 0; i < 8; ++i) {
        QVERIFY2(driver.find(control::HelpOverlay)->isAncestorOf(focused()),
                 qPrintable(focused()->objectName()));
        reached.insert(focused());
        press(i < 4 ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    QCOMPARE(reached,
             (QSet<QWidget *>{driver.find(control::HelpText), driver.find(control::HomepageLink),
                              driver.find(control::EmailLink)}));
    QVERIFY(driver.isShown(control::HelpOverlay));
    QCOMPARE(state.previewText(), preview);
    QCOMPARE(state.outputStatement(), statement);
    QCOMPARE(driver.list(control::TargetList)->currentText(), target);
    QVERIFY(driver.links().targets.isEmpty());
    press(Qt::Key_Escape);
    QVERIFY(driver.isShown(control::PiecePanel));
    QVERIFY(driver.isShown(control::GenerateButton));
}

void TestKeyboard::returnPressesButtons_data()
{
    QTest::addColumn<Control>("button");
    QTest::addColumn<int>("key");
    for (const Control &button : {control::DateButton, control::OwnTextButton}) {
        QTest::addRow("%s Return", button.plainName) << button << int(Qt::Key_Return);
        QTest::addRow("%s Enter", button.plainName) << button << int(Qt::Key_Enter);
    }
    QTest::newRow("HelpButton Return") << control::HelpButton << int(Qt::Key_Return);
    QTest::newRow("AddButton Enter") << control::AddButton << int(Qt::Key_Enter);
    QTest::newRow("GenerateButton Return") << control::GenerateButton << int(Qt::Key_Return);
}

void TestKeyboard::returnPressesButtons()
{
    QFETCH(Control, button);
    QFETCH(int, key);
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    if (button != control::HelpButton)
        QVERIFY(driver.pickInView(control::TargetList, 0));
    if (button == control::AddButton || button == control::GenerateButton)
        QVERIFY(driver.click(control::DateButton));
    QVERIFY(tabTo(driver, button));
    const QString preview = state.previewText();
    QTest::keyClick(focused(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    if (button == control::HelpButton)
        QVERIFY(driver.isShown(control::HelpOverlay));
    else if (button == control::AddButton)
        QCOMPARE(state.joiner(), QStringLiteral("+"));
    else if (button == control::GenerateButton)
        QVERIFY(driver.window().resultWindow());
    else
        QVERIFY(state.previewText().size() > preview.size());
}

void TestKeyboard::linksWithKeys_data()
{
    QTest::addColumn<Control>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("target");
    const QString mail = QStringLiteral("mailto:%1?Subject=Письмо_из_программы");
    for (const auto &[name, key] :
         {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter},
          std::pair{"Space", Qt::Key_Space}}) {
        QTest::addRow("homepage %s", name) << control::HomepageLink << int(key) << QString();
        QTest::addRow("e-mail %s", name) << control::EmailLink << int(key) << mail;
    }
}

void TestKeyboard::linksWithKeys()
{
    QFETCH(Control, link);
    QFETCH(int, key);
    QFETCH(QString, target);
    WindowDriver driver;
    QVERIFY(tabTo(driver, control::HelpButton));
    press(Qt::Key_Return);
    QVERIFY(driver.isShown(control::HelpOverlay));
    QVERIFY(tabTo(driver, link));
    QTest::keyClick(focused(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(driver.links().targets.size(), 1);
    const QString shown = driver.find<QLabel>(link)->text();
    QCOMPARE(driver.links().targets.first().toString(),
             target.isEmpty() ? shown : target.arg(shown));
    QVERIFY(driver.isShown(control::HelpOverlay));
}

void TestKeyboard::focusAfterPiece_data()
{
    QTest::addColumn<Control>("piece");
    QTest::newRow("arrow key in a style list") << control::WeekdayList;
    QTest::newRow("own-text insert button") << control::OwnTextButton;
    QTest::newRow("date insert button") << control::DateButton;
}

void TestKeyboard::focusAfterPiece()
{
    QFETCH(Control, piece);
    WindowDriver driver;
    QVERIFY(tabTo(driver, control::TargetList));
    press(Qt::Key_Down);
    QVERIFY(driver.isShown(control::PiecePanel));
    QVERIFY(tabTo(driver, piece));
    press(piece == control::WeekdayList ? Qt::Key_Down : Qt::Key_Space);
    QVERIFY(!driver.isShown(control::PiecePanel));
    // The next piece, not the Help button nor Generate, where Enter would end the work.
    QVERIFY2(hasFocus(driver, control::AddButton), qPrintable(focused()->objectName()));
    // Generate is one Tab on, and Shift+Tab comes back.
    press(Qt::Key_Tab);
    QVERIFY2(hasFocus(driver, control::GenerateButton), qPrintable(focused()->objectName()));
    press(Qt::Key_Backtab);
    QVERIFY(hasFocus(driver, control::AddButton));
    // And again after Add: the panel comes back, the next piece leads back to Add.
    press(Qt::Key_Return);
    QVERIFY(driver.isShown(control::PiecePanel));
    QVERIFY(tabTo(driver, control::DayList));
    press(Qt::Key_Down);
    QVERIFY2(hasFocus(driver, control::AddButton), qPrintable(focused()->objectName()));
}

void TestKeyboard::composeGenerateAndCopy()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    // Target, weekday, then after Add the month, then after Add the own text.
    QVERIFY(tabTo(driver, control::TargetList));
    press(Qt::Key_Down);
    QVERIFY(tabTo(driver, control::WeekdayList));
    press(Qt::Key_Down);
    QVERIFY(hasFocus(driver, control::AddButton));
    press(Qt::Key_Return);
    QVERIFY(tabTo(driver, control::MonthList));
    press(Qt::Key_Down);
    QVERIFY(tabTo(driver, control::AddButton));
    press(Qt::Key_Space);
    QVERIFY(tabTo(driver, control::OwnTextBox));
    press(Qt::Key_A, Qt::ControlModifier);
    typeText(focused(), QStringLiteral(" года"));
    press(Qt::Key_Tab);
    QVERIFY(hasFocus(driver, control::OwnTextButton));
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(state.previewText().endsWith(QStringLiteral(" года")));
    const QString expected = assembleFunction(state);
    // The weekday's and the month's code went in too.
    QVERIFY(expected.contains(QStringLiteral("CisloDniaNedeli")));
    QVERIFY(expected.contains(QStringLiteral("Mesyz")));

    QVERIFY(hasFocus(driver, control::AddButton));
    press(Qt::Key_Tab);
    QVERIFY(hasFocus(driver, control::GenerateButton));
    press(Qt::Key_Return);
    ResultWindow *result = driver.window().resultWindow();
    QVERIFY(result);
    QVERIFY(activate(result));
    QCOMPARE(focused(), driver.codeBox());
    QGuiApplication::clipboard()->clear();
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(expected.endsWith(QStringLiteral("End Function\r\n")));
}

void TestKeyboard::tabInTheResultWindow()
{
    WindowDriver driver;
    ResultWindow *result = driver.openResult(steps({"pick TargetList 0", "click DateButton"}));
    QVERIFY(result);
    QPlainTextEdit *code = driver.codeBox();
    const QString text = code->toPlainText();
    QCOMPARE(focused(), code);
    QLineEdit *phrase = driver.find<QLineEdit>(control::PhraseLine);
    QMenuBar *menuBar = result->menuBar();
    // Tab leaves the code as it is and goes to the printed phrase, then to the menu bar, its
    // first item lit; the arrow keys go between the items, Return chooses the lit one.
    press(Qt::Key_Tab);
    QCOMPARE(code->toPlainText(), text);
    QCOMPARE(focused(), phrase);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), menuBar);
    QCOMPARE(menuBar->activeAction(), driver.find<QAction>(control::HelpItem));
    press(Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), driver.find<QAction>(control::SaveItem));
    press(Qt::Key_Left);
    QCOMPARE(menuBar->activeAction(), driver.find<QAction>(control::HelpItem));
    press(Qt::Key_Return);
    QVERIFY(driver.isShown(control::ResultHelpPanel));
    press(Qt::Key_Escape);
    QCOMPARE(focused(), code);
    // Round the three stops both ways.
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), menuBar);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), code);
    QVERIFY(!menuBar->activeAction());
    press(Qt::Key_Backtab);
    press(Qt::Key_Space);
    QVERIFY(driver.isShown(control::ResultHelpPanel));
    QCOMPARE(code->toPlainText(), text);
}

void TestKeyboard::altDownOpensAList()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(tabTo(driver, control::TargetList));
    // Alt+Down opens the drop-down and picks nothing; an arrow moves in it, Return picks.
    press(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *view = driver.list(control::TargetList)->view();
    QTRY_VERIFY(view->isVisible());
    QVERIFY(!driver.isShown(control::PiecePanel));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY(!driver.isShown(control::PiecePanel));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QVERIFY(driver.isShown(control::PiecePanel));
    QCOMPARE(state.outputTarget(), driver.list(control::TargetList)->currentText());
}

void TestKeyboard::arrowKeysPassOverGenerate_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<Control>("button");
    QTest::addColumn<int>("key");
    const QStringList piece = steps({"pick TargetList 0", "click DateButton"});
    const QStringList panelUp = steps({"pick TargetList 0", "click DateButton", "click AddButton"});
    for (const auto &[name, key] :
         {std::pair{"Down", Qt::Key_Down}, std::pair{"Right", Qt::Key_Right}}) {
        QTest::addRow("Add, %s", name) << piece << control::AddButton << int(key);
        QTest::addRow("date insert, %s", name) << panelUp << control::DateButton << int(key);
    }
    for (const auto &[name, key] : {std::pair{"Up", Qt::Key_Up}, std::pair{"Left", Qt::Key_Left}})
        QTest::addRow("Help, %s", name) << piece << control::HelpButton << int(key);
}

void TestKeyboard::arrowKeysPassOverGenerate()
{
    QFETCH(QStringList, before);
    QFETCH(Control, button);
    QFETCH(int, key);
    WindowDriver driver;
    QVERIFY(driver.performAll(before));
    QVERIFY(driver.isShown(control::GenerateButton));
    QVERIFY(tabTo(driver, button));
    QVERIFY(driver.pressKey(Qt::Key(key)));
    // The focus moves on, as with Tab, but not onto Generate, where Return would end the work.
    QVERIFY2(!hasFocus(driver, control::GenerateButton), qPrintable(focused()->objectName()));
    QVERIFY(!hasFocus(driver, button));
    // The road of the report: a second Down after a pick, then Return.
    QVERIFY(tabTo(driver, control::TargetList));
    press(Qt::Key_Down);
    QVERIFY(tabTo(driver, control::WeekdayList));
    press(Qt::Key_Down);
    QVERIFY(hasFocus(driver, control::AddButton));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QVERIFY(!driver.window().resultWindow());
    // Return pressed the Help button, which the arrow key reached; Escape closes the help.
    QVERIFY(driver.isShown(control::HelpOverlay));
    press(Qt::Key_Escape);
    // Generate is still one Tab on from Add, and Return there generates.
    QVERIFY(tabTo(driver, control::AddButton));
    press(Qt::Key_Tab);
    QVERIFY(hasFocus(driver, control::GenerateButton));
    press(Qt::Key_Return);
    QVERIFY(driver.window().resultWindow());
}

QImage itemImage(QMenuBar *menuBar, QAction *item)
{
    return menuBar->grab(menuBar->actionGeometry(item)).toImage();
}

// Pixels where the item is drawn otherwise than unlit. Each style lights it in a colour of its
// own: Fusion in the palette's highlight, windowsvista in its theme's.
int litPixels(QMenuBar *menuBar, QAction *item, const QImage &unlit)
{
    const QImage image = itemImage(menuBar, item);
    if (image.size() != unlit.size())
        return image.width() * image.height();
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += image.pixel(x, y) != unlit.pixel(x, y);
    return lit;
}

void TestKeyboard::altLightsTheMenu()
{
    WindowDriver driver;
    ResultWindow *result = driver.openResult(steps({"pick TargetList 0", "click DateButton"}));
    QVERIFY(result);
    QMenuBar *menuBar = result->menuBar();
    auto *helpItem = driver.find<QAction>(control::HelpItem);
    auto *saveItem = driver.find<QAction>(control::SaveItem);
    QVERIFY(!menuBar->activeAction());
    const QImage unlitHelp = itemImage(menuBar, helpItem);
    const QImage unlitSave = itemImage(menuBar, saveItem);
    // Alt alone: the keyboard goes to the menu bar, and its first item is lit to show it.
    QTest::keyPress(focused(), Qt::Key_Alt);
    QTest::keyRelease(focused(), Qt::Key_Alt);
    QCOMPARE(focused(), menuBar);
    QCOMPARE(menuBar->activeAction(), helpItem);
    QVERIFY(litPixels(menuBar, helpItem, unlitHelp) > 0);
    QCOMPARE(litPixels(menuBar, saveItem, unlitSave), 0);
    // The arrow keys move the light; Escape goes back to the code.
    press(Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), saveItem);
    QVERIFY(litPixels(menuBar, saveItem, unlitSave) > 0);
    QCOMPARE(litPixels(menuBar, helpItem, unlitHelp), 0);
    press(Qt::Key_Escape);
    QCOMPARE(focused(), driver.codeBox());
    QVERIFY(!menuBar->activeAction());
    QCOMPARE(litPixels(menuBar, saveItem, unlitSave), 0);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
