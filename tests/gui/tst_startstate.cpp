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

class TestStartState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void titleNamesTodayInWords();
    void onlyHeadingHelpPreviewAndTargetListShow();
    void listsHoldTodaysEntriesAndPrompts();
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

void TestStartState::titleNamesTodayInWords()
{
    WindowDriver driver;
    QCOMPARE(driver.window().windowTitle(),
             QStringLiteral("<Числоплёт>     Сегодня  воскресенье  двадцатое  Ноября 2005 года."));
}

void TestStartState::onlyHeadingHelpPreviewAndTargetListShow()
{
    WindowDriver driver;
    for (const char *shown : {"Label10", "Command5", "Text1", "Combo1"})
        QVERIFY2(driver.isShown(shown), shown);
    for (const char *hidden : {"Command1", "Frame4", "Label16", "Command4", "Frame9"})
        QVERIFY2(!driver.isShown(hidden), hidden);
    QCOMPARE(driver.find<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(driver.list("Combo1")->currentText(), QStringLiteral("Выбор места выполнения кода"));
    QCOMPARE(driver.list("Combo1")->currentIndex(), -1);
    QCOMPARE(driver.window().resultWindow(), nullptr);
    const QTimer *timer = driver.yearTimer();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 500);
    QVERIFY(timer->isSingleShot());
}

void TestStartState::listsHoldTodaysEntriesAndPrompts()
{
    WindowDriver driver;
    const struct
    {
        const char *name;
        QStringList entries;
        QString prompt;
    } lists[] = {
        {"Combo1",
         {QStringLiteral("Form1.Caption ="), QStringLiteral("Form1.Print "),
          QStringLiteral("Label1.Caption ="), QStringLiteral("Text1.Text ="),
          QStringLiteral("Сам расположу =")},
         QStringLiteral("Выбор места выполнения кода")},
        {"Combo3",
         {QStringLiteral("7"), QStringLiteral("7 день"), QStringLiteral("день 7"),
          QStringLiteral("воскресенье"), QStringLiteral("вс")},
         QStringLiteral("Выбор внешнего вида  дня недели")},
        {"Combo4",
         {QStringLiteral("11"), QStringLiteral("ноябрь"), QStringLiteral("Ноября")},
         QStringLiteral("Выбор внешнего вида месяца")},
        {"Combo5",
         {QStringLiteral("2005"), QStringLiteral("2005 г."), QStringLiteral("2005 Год"),
          QStringLiteral("2005 Года")},
         QStringLiteral("Выбор внешнего вида года")},
        {"Combo6",
         {QStringLiteral("20"), QStringLiteral("двадцатое")},
         QStringLiteral("Выбор внешнего вида даты дня")},
    };
    for (const auto &expected : lists) {
        PickList *list = driver.list(expected.name);
        QVERIFY2(list, expected.name);
        QCOMPARE(driver.entries(expected.name), expected.entries);
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), expected.prompt);
        QCOMPARE(list->maxCount(), int(expected.entries.size()));
        QVERIFY(list->isEditable());
    }
    QCOMPARE(driver.find<QLineEdit>("Text5")->text(), QStringLiteral("20.11.2005"));
    QCOMPARE(driver.find<QLineEdit>("Text4")->text(), QStringLiteral("Поле ввода своего текста"));
}

void TestStartState::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addRow("preview heading") << "Label10"
                                     << "Окно визуального просмотра результата";
    QTest::addRow("help button") << "Command5"
                                 << "Справка";
    QTest::addRow("add button") << "Command1"
                                << "Добавить";
    QTest::addRow("hint") << "Label16"
                          << "Если результат вас устраивает жмите здесь--->";
    QTest::addRow("generate button") << "Command4"
                                     << "Сгенерировать код функции";
    QTest::addRow("own text insert") << "Command2"
                                     << "Вставить ";
    QTest::addRow("date arrow") << "Label13"
                                << "Такой вид--->";
    QTest::addRow("date insert") << "Command3"
                                 << "Вставить";
    QTest::addRow("instruction")
        << "Label17"
        << "Выберите из набора те сочетания, которые вас устраивают,\r\n"
           "в поле своего текста можете вписать что вам нужно, например \\Сегодня или Ранним "
           "утром\\\r\n"
           " вообщем что хотите и не забывайте это всего лишь,  шуточный генератор .";
}

void TestStartState::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    WindowDriver driver;
    QWidget *widget = driver.find(name.toLatin1().constData());
    QVERIFY(widget);
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
    if (name == QLatin1String("Command2"))
        QCOMPARE(widget->toolTip(), QStringLiteral("Ввести"));
}

void TestStartState::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addRow("preview heading") << "Label10" << QRect(18, 2, 425, 17);
    QTest::addRow("help button") << "Command5" << QRect(636, 2, 87, 21);
    QTest::addRow("preview box") << "Text1" << QRect(6, 24, 717, 25);
    QTest::addRow("target list") << "Combo1" << QRect(6, 62, 225, 21);
    QTest::addRow("add button") << "Command1" << QRect(30, 88, 143, 45);
    QTest::addRow("panel") << "Frame4" << QRect(238, 58, 491, 89);
    QTest::addRow("generate button") << "Command4" << QRect(384, 160, 287, 25);
    QTest::addRow("help overlay") << "Frame9" << QRect(-2, 20, 733, 173);
    QTest::addRow("own text box") << "Text4" << QRect(2, 6, 163, 21);
    QTest::addRow("own text insert") << "Command2" << QRect(166, 6, 73, 21);
    QTest::addRow("weekday list") << "Combo3" << QRect(244, 4, 241, 21);
    QTest::addRow("day list") << "Combo6" << QRect(2, 32, 237, 21);
    QTest::addRow("month list") << "Combo4" << QRect(244, 32, 241, 21);
    QTest::addRow("year list") << "Combo5" << QRect(2, 60, 237, 21);
    QTest::addRow("date box") << "Text5" << QRect(318, 60, 101, 23);
    QTest::addRow("date insert") << "Command3" << QRect(424, 60, 63, 23);
    QTest::addRow("instruction") << "Label17" << QRect(6, 8, 725, 69);
}

void TestStartState::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    WindowDriver driver;
    QWidget *widget = driver.find(name.toLatin1().constData());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

void TestStartState::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addRow("preview heading") << "Label10" << 9.75 << true;
    QTest::addRow("add button") << "Command1" << 18.0 << true;
    QTest::addRow("hint") << "Label16" << 9.75 << true;
    QTest::addRow("generate button") << "Command4" << 9.75 << true;
    QTest::addRow("own text insert") << "Command2" << 8.25 << false;
    QTest::addRow("instruction") << "Label17" << 9.75 << false;
    QTest::addRow("credit") << "Label19" << 9.75 << false;
    QTest::addRow("homepage") << "Label20" << 9.75 << true;
    QTest::addRow("e-mail") << "Label18" << 9.75 << true;
    QTest::addRow("default: preview box") << "Text1" << 8.25 << false;
    QTest::addRow("default: target list") << "Combo1" << 8.25 << false;
}

void TestStartState::fonts()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    WindowDriver driver;
    QWidget *widget = driver.find(name.toLatin1().constData());
    QVERIFY(widget);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);
    // Whatever family stands in, it has to draw the window's Cyrillic texts.
    const QFontInfo used(widget->font());
    QVERIFY2(QFontMetrics(widget->font()).inFont(QChar(u'ё')), qPrintable(used.family()));
}

void TestStartState::windowFrame()
{
    WindowDriver driver;
    MainWindow &window = driver.window();
    QCOMPARE(window.size(), QSize(732, 192));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
#if defined(Q_OS_WIN)
    // Windows leaves a tool window out of Alt+Tab and gives it no minimise button: an
    // ordinary window, whose task-bar button the program takes away.
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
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
    QCOMPARE(QApplication::focusWidget(), driver.find("Text1"));
    // Show the hidden widgets as the composition does, then walk the whole order with Tab.
    QVERIFY(driver.pickInView("Combo1", 0));
    QVERIFY(driver.pickInView("Combo3", 0));
    QVERIFY(driver.click("Command1"));
    driver.find("Text1")->setFocus(Qt::TabFocusReason);
    const char *order[] = {"Text1",    "Combo1",   "Command1", "Combo3",   "Combo4",
                           "Combo5",   "Combo6",   "Text4",    "Command2", "Text5",
                           "Command3", "Command4", "Command5", "Text1"};
    for (const char *name : order) {
        QWidget *expected = driver.find(name);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused == expected || expected->isAncestorOf(focused), name);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (const char *button : {"Command1", "Command2", "Command3", "Command4", "Command5"})
        QVERIFY2(!driver.find<QPushButton>(button)->isDefault(), button);
}

void TestStartState::helpOverlayIsAboveEverything()
{
    WindowDriver driver;
    const QObjectList children = driver.window().children();
    QWidget *topmost = nullptr;
    for (QObject *child : children)
        if (auto *widget = qobject_cast<QWidget *>(child))
            topmost = widget; // children are kept in stacking order, lowest first
    QCOMPARE(topmost, driver.find("Frame9"));
}

QTEST_MAIN(TestStartState)
#include "tst_startstate.moc"
