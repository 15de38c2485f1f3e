// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// What a screen reader learns about both windows: names, roles, states and actions.
#include "capacityguard.h"
#include "windowdriver.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <optional>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString nameOf(QWidget *widget)
{
    QAccessibleInterface *interface = accessible(widget);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// Every widget that has a control name, in both windows.
QList<QWidget *> namedWidgets(const WindowDriver &driver)
{
    QList<QWidget *> widgets;
    QList<QWidget *> windows{const_cast<MainWindow *>(&driver.window())};
    if (ResultWindow *result = driver.window().resultWindow())
        windows.append(result);
    for (QWidget *window : windows) {
        widgets.append(window);
        for (QWidget *widget : window->findChildren<QWidget *>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
                widgets.append(widget);
    }
    return widgets;
}

// Both windows, with every widget created: the main window's road up to Generate.
struct BothWindows
{
    BothWindows()
    {
        if (!driver.performAll(steps({"pick Combo1 0", "click Command3", "click Command1"})))
            return;
        result = driver.generateAndShow();
        if (!result)
            return;
        activate(result);
    }
    WindowDriver driver;
    ResultWindow *result = nullptr;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyControlHasAName();
    void names_data();
    void names();
    void windowsAreWindows();
    void links_data();
    void links();
    void helpTextsHideTheirOverlays_data();
    void helpTextsHideTheirOverlays();
    void creditLineHasNoAction();
    void coveredIsNotShowing();
    void hiddenListsEntriesAreNotShowing();
    void codeBoxIsTheOneFocusedObject();
    void arrowsAreNotReadOut_data();
    void arrowsAreNotReadOut();
    void toolTips();
    void toolTipsAreReadable();
    void phraseLineIsReadOnly();
};

void TestAccessibility::everyControlHasAName()
{
    BothWindows both;
    QVERIFY(both.result);
    QSet<QString> buttonNames;
    for (QWidget *widget : namedWidgets(both.driver)) {
        const QString name = nameOf(widget);
        const QByteArray control = widget->objectName().toLatin1();
        QVERIFY2(!name.trimmed().isEmpty(), control.constData());
        QVERIFY2(!name.contains(u'\r') && !name.contains(u'\n'), control.constData());
        // The two insert buttons say which box they take the text from.
        if (accessible(widget)->role() == QAccessible::Button) {
            QVERIFY2(!buttonNames.contains(name), qPrintable(name));
            buttonNames.insert(name);
        }
    }
}

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("preview box") << "Text1"
                                 << "Окно визуального просмотра результата";
    QTest::newRow("target list") << "Combo1"
                                 << "Место выполнения кода";
    QTest::newRow("weekday list") << "Combo3"
                                  << "Вид дня недели";
    QTest::newRow("day list") << "Combo6"
                              << "Вид числа";
    QTest::newRow("month list") << "Combo4"
                                << "Вид месяца";
    QTest::newRow("year list") << "Combo5"
                               << "Вид года";
    QTest::newRow("own-text box") << "Text4"
                                  << "Свой текст";
    QTest::newRow("own-text insert") << "Command2"
                                     << "Вставить свой текст";
    QTest::newRow("date box") << "Text5"
                              << "Дата";
    QTest::newRow("date insert") << "Command3"
                                 << "Вставить дату";
    QTest::newRow("help button") << "Command5"
                                 << "Справка";
    QTest::newRow("help text")
        << "Label17"
        << "Выберите из набора те сочетания, которые вас устраивают, в поле своего текста можете "
           "вписать что вам нужно, например \\Сегодня или Ранним утром\\ вообщем что хотите и не "
           "забывайте это всего лишь,  шуточный генератор . Клавиши: Ctrl+Z — отменить шаг, "
           "Ctrl+Y — повторить; Alt+Down — открыть список; Escape — закрыть справку. В окне кода "
           "Ctrl+S сохраняет модуль, а Ctrl+Z или пункт «Вернуться к составлению» возвращает "
           "сюда.";
}

void TestAccessibility::names()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    WindowDriver driver;
    QWidget *widget = driver.find(control.toLatin1().constData());
    auto *list = qobject_cast<PickList *>(widget);
    if (!list) {
        QCOMPARE(nameOf(widget), name);
        return;
    }
    // Qt on Linux gives a list the entry it shows as its name; its purpose is then the
    // description. Its text field, where the focus is, says the purpose as its name.
    const QString said = nameOf(list) == list->currentText()
                             ? accessible(list)->text(QAccessible::Description)
                             : nameOf(list);
    QCOMPARE(said, name);
    QCOMPARE(nameOf(list->lineEdit()), name);
}

void TestAccessibility::windowsAreWindows()
{
    BothWindows both;
    QVERIFY(both.result);
    QCOMPARE(accessible(&both.driver.window())->role(), QAccessible::Window);
    QCOMPARE(accessible(both.result)->role(), QAccessible::Window);
    QCOMPARE(nameOf(both.result), both.result->windowTitle());
    QCOMPARE(nameOf(both.driver.codeBox()), QStringLiteral("Код функции"));
    const QString instruction =
        QStringLiteral("1.Скопоируйте код функции в свое приложение. 2.Для вызова используйте "
                       "ключевое слово   Chisloplet пример: Private Sub Command1_Click() "
                       "Chisloplet End Sub или Private Sub Form_Load() Chisloplet End Sub "
                       "С местом «Chisloplet =»: MsgBox Chisloplet(), в Excel =Chisloplet() "
                       "Клавиши: Ctrl+S — сохранить модуль; Ctrl+Z или пункт «Вернуться к "
                       "составлению» — назад к составлению (правки в коде Ctrl+Z сначала "
                       "отменяет); Alt — меню; Escape — закрыть справку.");
    // On X11 the help goes on to say what becomes of the copied code.
    const QString help = nameOf(both.driver.find("Label1"));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QVERIFY2(help.startsWith(instruction + QStringLiteral(" Без менеджера")), qPrintable(help));
    else
        QCOMPARE(help, instruction);
}

void TestAccessibility::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("homepage") << "Label20";
    QTest::newRow("e-mail") << "Label18";
}

void TestAccessibility::links()
{
    QFETCH(QString, link);
    WindowDriver driver;
    QVERIFY(driver.click("Command5"));
    QWidget *label = driver.find(link.toLatin1().constData());
    QAccessibleInterface *interface = accessible(label);
    QCOMPARE(interface->role(), QAccessible::Link);
    QCOMPARE(interface->text(QAccessible::Name),
             driver.find<QLabel>(link.toLatin1().constData())->text());
    QVERIFY(interface->state().focusable);
    QAccessibleActionInterface *actions = interface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(driver.links().targets.size(), 1);
    QVERIFY(driver.links().targets.first().toString().contains(
        driver.find<QLabel>(link.toLatin1().constData())->text()));
    QVERIFY(driver.isShown("Frame9"));
}

void TestAccessibility::helpTextsHideTheirOverlays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("overlay");
    QTest::newRow("main window") << "Label17"
                                 << "Frame9";
    QTest::newRow("result window") << "Label1"
                                   << "Frame1";
}

void TestAccessibility::helpTextsHideTheirOverlays()
{
    QFETCH(QString, text);
    QFETCH(QString, overlay);
    // The main window on its own, or both windows with the result window active.
    std::optional<WindowDriver> mainOnly;
    std::optional<BothWindows> both;
    WindowDriver *driverOf = nullptr;
    if (overlay == QLatin1String("Frame9")) {
        driverOf = &mainOnly.emplace();
        QVERIFY(driverOf->click("Command5"));
    } else {
        both.emplace();
        QVERIFY(both->result);
        driverOf = &both->driver;
        both->result->findChild<QAction *>(QStringLiteral("meny"))->trigger();
    }
    WindowDriver &driver = *driverOf;
    const QByteArray overlayName = overlay.toLatin1();
    QVERIFY(driver.isShown(overlayName.constData()));
    QAccessibleInterface *interface = accessible(driver.find(text.toLatin1().constData()));
    QVERIFY(interface->state().focused);
    QAccessibleActionInterface *actions = interface->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!driver.isShown(overlayName.constData()));
}

void TestAccessibility::creditLineHasNoAction()
{
    WindowDriver driver;
    QVERIFY(driver.click("Command5"));
    QAccessibleInterface *interface = accessible(driver.find("Label19"));
    QVERIFY(!interface->text(QAccessible::Name).isEmpty());
    QAccessibleActionInterface *actions = interface->actionInterface();
    QVERIFY(!actions ||
            !actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::coveredIsNotShowing()
{
    WindowDriver driver;
    QVERIFY(driver.performAll(steps({"pick Combo1 0", "click Command3", "click Command1"})));
    const char *covered[] = {"Text1",  "Combo1", "Command1", "Frame4",
                             "Combo3", "Text5",  "Label16",  "Command4"};
    for (const char *name : covered)
        QVERIFY2(!accessible(driver.find(name))->state().invisible, name);
    QVERIFY(driver.click("Command5"));
    for (const char *name : covered)
        QVERIFY2(accessible(driver.find(name))->state().invisible, name);
    for (const char *name : {"Label10", "Command5", "Frame9", "Label17", "Label20", "Label18"})
        QVERIFY2(!accessible(driver.find(name))->state().invisible, name);
    QVERIFY(driver.click("Label17"));
    for (const char *name : covered)
        QVERIFY2(!accessible(driver.find(name))->state().invisible, name);
}

// The entries of a list as a screen reader finds them: the list items below its interface.
QList<QAccessibleInterface *> entriesOf(QWidget *list)
{
    QList<QAccessibleInterface *> entries;
    QList<QAccessibleInterface *> open{accessible(list)};
    while (!open.isEmpty()) {
        QAccessibleInterface *node = open.takeFirst();
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i)) {
                if (child->role() == QAccessible::ListItem)
                    entries.append(child);
                else
                    open.append(child);
            }
    }
    return entries;
}

void TestAccessibility::hiddenListsEntriesAreNotShowing()
{
    WindowDriver driver;
    const char *styleLists[] = {"Combo3", "Combo4", "Combo5", "Combo6"};
    const auto showing = [&](const char *name) {
        const QList<QAccessibleInterface *> entries = entriesOf(driver.find(name));
        return std::count_if(entries.cbegin(), entries.cend(),
                             [](QAccessibleInterface *entry) { return !entry->state().invisible; });
    };
    for (const char *name : styleLists) {
        QVERIFY2(!entriesOf(driver.find(name)).isEmpty(), name);
        QVERIFY2(showing(name) == 0, name);
    }
    // With the panel up they are there to be read; gone again with it, also after a drop-down
    // has been open.
    QVERIFY(driver.pickInView("Combo1", 0));
    for (const char *name : styleLists)
        QVERIFY2(showing(name) > 0, name);
    QVERIFY(driver.pickInView("Combo4", 1));
    QVERIFY(!driver.isShown("Frame4"));
    for (const char *name : styleLists)
        QVERIFY2(showing(name) == 0, name);
    QVERIFY(showing("Combo1") > 0);
}

void TestAccessibility::codeBoxIsTheOneFocusedObject()
{
    BothWindows both;
    QVERIFY(both.result);
    QList<QAccessibleInterface *> focused;
    QList<QAccessibleInterface *> open{accessible(both.result)};
    while (!open.isEmpty()) {
        QAccessibleInterface *node = open.takeFirst();
        if (node->state().focused)
            focused.append(node);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                open.append(child);
    }
    QCOMPARE(focused.size(), 1);
    QCOMPARE(focused.first()->object(), both.driver.codeBox());
    // Its text area is part of it, by its name.
    QPlainTextEdit *box = both.driver.codeBox();
    QCOMPARE(nameOf(box->viewport()), nameOf(box));
}

void TestAccessibility::arrowsAreNotReadOut_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("hint") << "Label16"
                          << "Если результат вас устраивает жмите здесь";
    QTest::newRow("date arrow") << "Label13"
                                << "Такой вид";
}

void TestAccessibility::arrowsAreNotReadOut()
{
    QFETCH(QString, label);
    QFETCH(QString, name);
    WindowDriver driver;
    QLabel *widget = driver.find<QLabel>(label.toLatin1().constData());
    QVERIFY(widget->text().endsWith(QLatin1String("--->")));
    QCOMPARE(nameOf(widget), name);
}

// The tooltip that the mouse resting at a point of the widget brings up, or empty.
QString toolTipAt(QWidget *widget, QPoint at)
{
    QToolTip::hideText();
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rest);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1000))
        return {};
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

bool isRussian(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

void TestAccessibility::toolTips()
{
    WindowDriver driver;
    QVERIFY(driver.performAll(steps({"pick Combo1 0", "pick Combo3 3", "click Command1"})));
    QSet<QString> seen;
    for (const char *name : {"Combo1", "Combo3", "Combo4", "Combo5", "Combo6", "Command1",
                             "Command2", "Command3", "Command4", "Command5"}) {
        QWidget *widget = driver.find(name);
        const QString tip = toolTipAt(widget, widget->rect().center());
        QVERIFY2(isRussian(tip), name);
        // Each says what its own control does.
        QVERIFY2(!seen.contains(tip), name);
        seen.insert(tip);
    }
    QCOMPARE(toolTipAt(driver.find("Command2"), driver.find("Command2")->rect().center()),
             QStringLiteral("Ввести"));

    // The entry «Сам расположу =» of the target list, in its open drop-down.
    PickList *targets = driver.list("Combo1");
    const int ownPlace = targets->findText(QStringLiteral("Сам расположу ="));
    QVERIFY(ownPlace >= 0);
    targets->showPopup();
    QAbstractItemView *view = targets->view();
    QTRY_VERIFY(view->isVisible());
    const QString tip =
        toolTipAt(view->viewport(), view->visualRect(view->model()->index(ownPlace, 0)).center());
    targets->hidePopup();
    QVERIFY(isRussian(tip));
    QVERIFY(tip.contains(QStringLiteral("в код")));
}

// The tooltip on screen: its label.
QWidget *shownToolTip()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
            return window;
    return nullptr;
}

void TestAccessibility::toolTipsAreReadable()
{
    WindowDriver driver;
    QVERIFY(driver.performAll(steps({"pick Combo1 0", "click Command3", "click Command1"})));
    // At most about 60 characters of the tooltip font a line, and narrower than the windows.
    const QFontMetrics metrics(QToolTip::font());
    const int readable = std::min(metrics.averageCharWidth() * 60, 480);
    const auto check = [&](QWidget *widget, QPoint at, const QString &expected) {
        const QString tip = toolTipAt(widget, at).simplified();
        QVERIFY2(tip == expected.simplified(), qPrintable(tip));
        QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &rest);
        QTRY_VERIFY(shownToolTip());
        const int width = shownToolTip()->width();
        QToolTip::hideText();
        QVERIFY2(width <= readable, qPrintable(QStringLiteral("%1: %2 px, more than %3")
                                                   .arg(widget->objectName())
                                                   .arg(width)
                                                   .arg(readable)));
    };
    int checked = 0;
    for (QWidget *widget : namedWidgets(driver))
        if (!widget->toolTip().isEmpty() && widget->isVisible()) {
            check(widget, widget->rect().center(), widget->toolTip());
            ++checked;
        }
    QVERIFY(checked >= 9);

    // The entry «Сам расположу =» in the target list's open drop-down.
    PickList *targets = driver.list("Combo1");
    const int ownPlace = targets->findText(QStringLiteral("Сам расположу ="));
    targets->showPopup();
    QAbstractItemView *view = targets->view();
    QTRY_VERIFY(view->isVisible());
    check(view->viewport(), view->visualRect(view->model()->index(ownPlace, 0)).center(),
          targets->itemData(ownPlace, Qt::ToolTipRole).toString());
    targets->hidePopup();
    QTRY_VERIFY(!view->isVisible());

    // A message of a box that refuses a text, shown as a tooltip too.
    QVERIFY(driver.paste("Text4", QString(BoxCapacity + 1, u'ж')));
    QTRY_VERIFY(shownToolTip());
    QVERIFY2(shownToolTip()->width() <= readable, qPrintable(QToolTip::text()));
    QToolTip::hideText();
}

void TestAccessibility::phraseLineIsReadOnly()
{
    BothWindows both;
    QVERIFY(both.result);
    auto *phrase = both.driver.find<QLineEdit>(control::PhraseLine);
    QAccessibleInterface *interface = accessible(phrase);
    QVERIFY(interface);
    QVERIFY(interface->state().readOnly);
    QVERIFY(!interface->state().editable);
    QVERIFY(interface->state().focusable);
    QVERIFY(!interface->editableTextInterface());
    // Its text is there to be read, and selected.
    QAccessibleTextInterface *text = interface->textInterface();
    QVERIFY(text);
    QVERIFY(!phrase->text().isEmpty());
    QCOMPARE(text->text(0, text->characterCount()), phrase->text());
    QCOMPARE(interface->text(QAccessible::Value), phrase->text());
    text->setSelection(0, 0, 3);
    QCOMPARE(phrase->selectedText(), phrase->text().left(3));
    QCOMPARE(text->selectionCount(), 1);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
