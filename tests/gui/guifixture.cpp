// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "guifixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace chisloplet::test {

QDate pinnedDate()
{
    return QDate(2005, 11, 20);
}

QLocale pinnedLocale()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

MainWindowFixture::MainWindowFixture()
    : m_window(std::make_unique<MainWindow>(pinnedDate(), pinnedLocale(), m_links))
{
    m_window->show();
    // Without a window manager (Xvfb) nothing else activates a new window.
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the main window did not become active");
}

MainWindowFixture::~MainWindowFixture() = default;

bool MainWindowFixture::isShown(const char *name) const
{
    const QWidget *widget = find(name);
    return widget && widget->isVisible();
}

bool MainWindowFixture::pickInView(const char *listName, int index)
{
    PickList *combo = list(listName);
    if (!combo || !combo->isVisible()) {
        qWarning("%s is not there to pick from", listName);
        return false;
    }
    // Open the drop-down with a click on the list's arrow, as a user does.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = true;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
        qWarning("the drop-down of %s did not open", listName);
        return false;
    }
    const QRect item = view->visualRect(view->model()->index(index, 0));
    // The mouse travels from the arrow to the entry; the drop-down takes a click without that
    // move for the end of the click that opened it.
    QWidget *viewport = view->viewport();
    QMouseEvent move(QEvent::MouseMove, item.center(), viewport->mapToGlobal(item.center()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    if (!QTest::qWaitFor([view] { return !view->isVisible(); })) {
        qWarning("the drop-down of %s did not close on the click", listName);
        return false;
    }
    return true;
}

bool MainWindowFixture::pressOnList(const char *listName, Qt::Key key)
{
    PickList *combo = list(listName);
    if (!combo || !combo->isVisible()) {
        qWarning("%s is not there to pick from", listName);
        return false;
    }
    combo->setFocus(Qt::TabFocusReason);
    QWidget *focused = QApplication::focusWidget();
    if (!focused || (focused != combo && !combo->isAncestorOf(focused))) {
        qWarning("%s does not take the keyboard focus", listName);
        return false;
    }
    QTest::keyClick(focused, key);
    return true;
}

bool MainWindowFixture::click(const char *widgetName)
{
    QWidget *widget = find(widgetName);
    if (!widget || !widget->isVisible()) {
        qWarning("%s is not there to click", widgetName);
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    return true;
}

bool MainWindowFixture::typeInto(const char *widgetName, const QString &text)
{
    QWidget *widget = find(widgetName);
    if (!widget || !widget->isVisible()) {
        qWarning("%s is not there to type into", widgetName);
        return false;
    }
    widget->setFocus(Qt::TabFocusReason);
    QWidget *focused = QApplication::focusWidget();
    if (!focused || (focused != widget && !widget->isAncestorOf(focused)))
        return false;
    typeText(focused, text);
    return true;
}

void typeText(QWidget *widget, const QString &text)
{
    // keyClicks takes Latin-1 only; the window's texts are Russian.
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

bool MainWindowFixture::composeWorkedExample()
{
    return pickInView("Combo1", 0) && pickInView("Combo3", 3) && click("Command1") &&
           pickInView("Combo6", 1) && click("Command1") && pickInView("Combo4", 2) &&
           click("Command1") && pickInView("Combo5", 3);
}

} // namespace chisloplet::test
