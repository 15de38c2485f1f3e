// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The main window as it first shows: title, texts, layout, looks, focus.
#include "windowdriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::driver;

// Pins down the main window before the user touches it, and after the few picks that bring its
// hidden widgets out. Each test builds its own WindowDriver, so no test depends on what another
// left behind, and a table-driven test gets a new window for each row. Expected values are
// literals for Sunday, 20 November 2005, so the checks hold only while the window the driver
// builds takes that day as today. Widgets are looked up by Control, whose plainName labels many of
// the failures.
class TestStartState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void titleNamesTodayInWords();
    void onlyHeadingHelpPreviewAndTargetListShow();
    void listsHoldTodaysEntriesAndPrompts();
    // Qt Test runs a slot ending in _data first, then calls the slot of the same name once for
    // each row it added. The names given to QFETCH must match the column names.
    void texts_data();
    void texts();
    void geometry_data();
    void geometry();
    void fonts_data();
    void fonts();
    void windowFrame();
    void previewHasFocusAndTabOrderIsTabled();
    void helpOverlayIsAboveEverything();
};

// The title is compared to the space: five spaces follow the bracketed name and two stand between
// most of the later words, so tidying the spacing breaks the test.
void TestStartState::titleNamesTodayInWords()
{
    WindowDriver driver;
    QCOMPARE(driver.window().windowTitle(),
             QStringLiteral("<Числоплёт>     Сегодня  воскресенье  двадцатое  Ноября 2005 года."));
}

// The widgets inside the piece panel are not listed one by one, because a hidden parent hides its
// children too.
void TestStartState::onlyHeadingHelpPreviewAndTargetListShow()
{
    WindowDriver driver;
    for (const Control &shown :
         {control::PreviewHeading, control::HelpButton, control::PreviewBox, control::TargetList})
        QVERIFY2(driver.isShown(shown), shown.plainName);
    for (const Control &hidden : {control::AddButton, control::PiecePanel, control::Hint,
                                  control::GenerateButton, control::HelpOverlay})
        QVERIFY2(!driver.isShown(hidden), hidden.plainName);
    QCOMPARE(driver.find<QLineEdit>(control::PreviewBox)->text(), QString());
    QCOMPARE(driver.list(control::TargetList)->currentText(),
             QStringLiteral("Выбор места выполнения кода"));
    // No entry is picked, yet the text is not empty: an editable combo box reports what its field
    // shows, here the prompt. Code that needs the pick has to ask for the index, not the text.
    QCOMPARE(driver.list(control::TargetList)->currentIndex(), -1);
    // The driver's window has no result window until Generate has been clicked.
    QCOMPARE(driver.window().resultWindow(), nullptr);
    // The timer exists from the start but stands still, as no year statement is waiting yet. Being
    // single-shot, it gives one timeout 500 ms after each start and then stops by itself.
    const QTimer *timer = driver.yearTimer();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 500);
    QVERIFY(timer->isSingleShot());
}

// The entries are all forms of one date. Sunday counts as day 7, so the weeks here begin on
// Monday; the month gives 11 and its names, the day 20 and its word.
void TestStartState::listsHoldTodaysEntriesAndPrompts()
{
    WindowDriver driver;
    const struct
    {
        Control name;
        QStringList entries;
        QString prompt;
    } lists[] = {
        {control::TargetList,
         {QStringLiteral("Form1.Caption ="), QStringLiteral("Form1.Print "),
          QStringLiteral("Label1.Caption ="), QStringLiteral("Text1.Text ="),
          QStringLiteral("Сам расположу ="), QStringLiteral("Chisloplet =")},
         QStringLiteral("Выбор места выполнения кода")},
        {control::WeekdayList,
         {QStringLiteral("7"), QStringLiteral("7 день"), QStringLiteral("день 7"),
          QStringLiteral("воскресенье"), QStringLiteral("вс")},
         QStringLiteral("Выбор внешнего вида  дня недели")},
        {control::MonthList,
         {QStringLiteral("11"), QStringLiteral("ноябрь"), QStringLiteral("Ноября")},
         QStringLiteral("Выбор внешнего вида месяца")},
        {control::YearList,
         {QStringLiteral("2005"), QStringLiteral("2005 г."), QStringLiteral("2005 Год"),
          QStringLiteral("2005 Года")},
         QStringLiteral("Выбор внешнего вида года")},
        {control::DayList,
         {QStringLiteral("20"), QStringLiteral("двадцатое")},
         QStringLiteral("Выбор внешнего вида даты дня")},
    };
    for (const auto &expected : lists) {
        PickList *list = driver.list(expected.name);
        QVERIFY2(list, expected.name.plainName);
        QCOMPARE(driver.entries(expected.name), expected.entries);
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), expected.prompt);
        // The limit equals the number of entries, for example 5 for the weekdays and 2 for the
        // day. A combo box accepts no item past its limit, so text typed into the field and
        // confirmed with Enter cannot become a new entry.
        QCOMPARE(list->maxCount(), int(expected.entries.size()));
        QVERIFY(list->isEditable());
    }
    QCOMPARE(driver.find<QLineEdit>(control::DateBox)->text(), QStringLiteral("20.11.2005"));
    QCOMPARE(driver.find<QLineEdit>(control::OwnTextBox)->text(),
             QStringLiteral("Поле ввода своего текста"));
}

// Texts must match exactly, trailing spaces included: the own text button carries one after its
// word, the date button with the same word does not.
void TestStartState::texts_data()
{
    QTest::addColumn<Control>("name");
    QTest::addColumn<QString>("text");
    QTest::addRow("preview heading")
        << control::PreviewHeading << "Окно визуального просмотра результата";
    QTest::addRow("help button") << control::HelpButton << "Справка";
    QTest::addRow("add button") << control::AddButton << "Добавить";
    QTest::addRow("hint") << control::Hint << "Если результат вас устраивает жмите здесь--->";
    QTest::addRow("generate button") << control::GenerateButton << "Сгенерировать код функции";
    QTest::addRow("own text insert") << control::OwnTextButton << "Вставить ";
    QTest::addRow("date arrow") << control::DateArrow << "Такой вид--->";
    QTest::addRow("date insert") << control::DateButton << "Вставить";
    // Adjacent literals join with nothing between them, so the label breaks only at the three
    // written \r\n and has four lines. The doubled backslashes stand for single ones.
    QTest::addRow("instruction")
        << control::HelpText
        << "Выберите из набора те сочетания, которые вас устраивают,\r\n"
           "в поле своего текста можете вписать что вам нужно, например \\Сегодня или Ранним "
           "утром\\\r\n"
           " вообщем что хотите и не забывайте это всего лишь,  шуточный генератор .\r\n"
           // The keys, on a line of their own below the instruction.
           "Клавиши: Ctrl+Z — отменить шаг, Ctrl+Y — повторить; Alt+Down — открыть список; Escape "
           "— "
           "закрыть справку. В окне кода Ctrl+S сохраняет модуль, а Ctrl+Z или пункт «Вернуться к "
           "составлению» возвращает сюда.";
}

void TestStartState::texts()
{
    QFETCH(Control, name);
    QFETCH(QString, text);
    WindowDriver driver;
    QWidget *widget = driver.find(name);
    QVERIFY(widget);
    // A row may name a label or a push button and nothing else, since whatever is not a label is
    // read as a button.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
    if (name == control::OwnTextButton)
        QCOMPARE(widget->toolTip(), QStringLiteral("Ввести"));
}

// Positions count from the parent widget, not from the window. The own text box at 2,6 lies in the
// panel at 238,58, which puts it at 240,64 in the window.
void TestStartState::geometry_data()
{
    QTest::addColumn<Control>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addRow("preview heading") << control::PreviewHeading << QRect(18, 2, 425, 17);
    QTest::addRow("help button") << control::HelpButton << QRect(636, 2, 87, 21);
    QTest::addRow("preview box") << control::PreviewBox << QRect(6, 24, 717, 25);
    QTest::addRow("target list") << control::TargetList << QRect(6, 62, 225, 21);
    QTest::addRow("add button") << control::AddButton << QRect(30, 88, 143, 45);
    QTest::addRow("panel") << control::PiecePanel << QRect(238, 58, 491, 89);
    QTest::addRow("generate button") << control::GenerateButton << QRect(384, 160, 287, 25);
    // The overlay begins left of the window's edge and at row 20, so it leaves the heading, which
    // ends at row 18, uncovered.
    QTest::addRow("help overlay") << control::HelpOverlay << QRect(-2, 20, 733, 173);
    QTest::addRow("own text box") << control::OwnTextBox << QRect(2, 6, 163, 21);
    QTest::addRow("own text insert") << control::OwnTextButton << QRect(166, 6, 73, 21);
    QTest::addRow("weekday list") << control::WeekdayList << QRect(244, 4, 241, 21);
    QTest::addRow("day list") << control::DayList << QRect(2, 32, 237, 21);
    QTest::addRow("month list") << control::MonthList << QRect(244, 32, 241, 21);
    QTest::addRow("year list") << control::YearList << QRect(2, 60, 237, 21);
    QTest::addRow("date box") << control::DateBox << QRect(318, 60, 101, 23);
    QTest::addRow("date insert") << control::DateButton << QRect(424, 60, 63, 23);
    // Taller than the instruction alone, for the keys; the links stay below it.
    QTest::addRow("instruction") << control::HelpText << QRect(6, 8, 725, 107);
}

// Most of these widgets are still hidden when they are measured, so their places must be set when
// the window is built and not when they are first shown.
void TestStartState::geometry()
{
    QFETCH(Control, name);
    QFETCH(QRect, pixels);
    WindowDriver driver;
    QWidget *widget = driver.find(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

// The sizes are whole pixels at 96 dots per inch: 8.25 points make 11 pixels, 9.75 make 13 and 18
// make 24.
void TestStartState::fonts_data()
{
    QTest::addColumn<Control>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addRow("preview heading") << control::PreviewHeading << 9.75 << true;
    QTest::addRow("add button") << control::AddButton << 18.0 << true;
    QTest::addRow("hint") << control::Hint << 9.75 << true;
    QTest::addRow("generate button") << control::GenerateButton << 9.75 << true;
    QTest::addRow("own text insert") << control::OwnTextButton << 8.25 << false;
    QTest::addRow("instruction") << control::HelpText << 9.75 << false;
    QTest::addRow("credit") << control::CreditLine << 9.75 << false;
    QTest::addRow("homepage") << control::HomepageLink << 9.75 << true;
    QTest::addRow("e-mail") << control::EmailLink << 9.75 << true;
    QTest::addRow("default: preview box") << control::PreviewBox << 8.25 << false;
    QTest::addRow("default: target list") << control::TargetList << 8.25 << false;
}

void TestStartState::fonts()
{
    QFETCH(Control, name);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    WindowDriver driver;
    QWidget *widget = driver.find(name);
    QVERIFY(widget);
    // A font set in pixels reports -1 here, so the window has to set its sizes in points.
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);
    // Whatever family stands in, it has to draw the window's Cyrillic texts.
    const QFontInfo used(widget->font());
    // The letter ё lies outside the unbroken run of Russian letters in Unicode, so a font may have
    // the others and lack this one. On failure the message names the family really used, which can
    // differ from the one asked for.
    QVERIFY2(QFontMetrics(widget->font()).inFont(QChar(u'ё')), qPrintable(used.family()));
}

void TestStartState::windowFrame()
{
    WindowDriver driver;
    MainWindow &window = driver.window();
    QCOMPARE(window.size(), QSize(732, 192));
    // Equal smallest and largest sizes keep the user from resizing the window, which the fixed
    // positions of its widgets rely on.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
#if defined(Q_OS_WIN)
    // Windows leaves a tool window out of Alt+Tab and gives it no minimise button: an
    // ordinary window, whose task-bar button the program takes away.
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    // The whole type is compared because Qt::Tool contains the bit of Qt::Window, so testing for
    // that flag alone would also pass for a tool window.
    QCOMPARE(window.windowType(), Qt::Window);
#else
    // A tool window is what keeps it out of the task bar.
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(window.windowType(), Qt::Tool);
#endif
    QVERIFY(!window.windowIcon().isNull());
}

void TestStartState::previewHasFocusAndTabOrderIsTabled()
{
    WindowDriver driver;
    QCOMPARE(QApplication::focusWidget(), driver.find(control::PreviewBox));
    // Show the hidden widgets as the composition does, then walk the whole order with Tab.
    QVERIFY(driver.pickInView(control::TargetList, 0));
    // Tab skips hidden widgets, so the add button, the panel's fields and the generate button must
    // all be on screen at once before the walk. The picks and the click on the add button lead
    // there, and their order matters.
    QVERIFY(driver.pickInView(control::WeekdayList, 0));
    QVERIFY(driver.click(control::AddButton));
    // The click may have moved the focus, so the walk is put back at its first stop.
    driver.find(control::PreviewBox)->setFocus(Qt::TabFocusReason);
    // The preview box stands at both ends to prove that the order closes into a ring after
    // thirteen stops.
    const Control order[] = {control::PreviewBox,  control::TargetList, control::AddButton,
                             control::WeekdayList, control::MonthList,  control::YearList,
                             control::DayList,     control::OwnTextBox, control::OwnTextButton,
                             control::DateBox,     control::DateButton, control::GenerateButton,
                             control::HelpButton,  control::PreviewBox};
    for (const Control &name : order) {
        QWidget *expected = driver.find(name);
        QWidget *focused = QApplication::focusWidget();
        // In an editable list the focus may be reported on the list or on the line edit inside it,
        // and both count. A failed check leaves the test, so Tab is sent only from the expected
        // stop.
        QVERIFY2(focused == expected || expected->isAncestorOf(focused), name.plainName);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // In a dialog, Enter pressed in a field triggers the default button. None of these may be one,
    // as Enter in the fields must neither add a piece nor generate.
    for (const Control &button : {control::AddButton, control::OwnTextButton, control::DateButton,
                                  control::GenerateButton, control::HelpButton})
        QVERIFY2(!driver.find<QPushButton>(button)->isDefault(), button.plainName);
}

void TestStartState::helpOverlayIsAboveEverything()
{
    WindowDriver driver;
    // These are direct children only, so the panel counts as one widget. Objects such as timers
    // can be among them and are passed over by the cast.
    const QObjectList children = driver.window().children();
    QWidget *topmost = nullptr;
    for (QObject *child : children)
        if (auto *widget = qobject_cast<QWidget *>(child))
            topmost = widget; // children are kept in stacking order, lowest first
    // The order holds for hidden widgets too, so the overlay need not be opened. A widget added to
    // the window after it would end up on top and fail here, unless the overlay is raised again.
    QCOMPARE(topmost, driver.find(control::HelpOverlay));
}

// Creates the application object the widgets need and runs the slots. The include below it is
// required because a class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestStartState)
#include "tst_startstate.moc"
