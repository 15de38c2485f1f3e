// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "clicks.h"

#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QWidget>

namespace chisloplet {

namespace {

bool releasedInside(const QWidget *widget, const QMouseEvent *event)
{
    return event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}

bool isReturn(const QKeyEvent *event)
{
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    return plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

// Presses its button on Return and Enter.
class ReturnPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !isReturn(static_cast<QKeyEvent *>(event)))
            return false;
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            static_cast<QAbstractButton *>(watched)->click();
        return true;
    }
};

// What a screen reader is told about a widget with clicks: its role, and a press action where
// a click does something.
class ClickableInterface : public QAccessibleWidget
{
public:
    ClickableInterface(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override
    {
        const Clicks *clicks = Clicks::of(widget());
        QStringList names = QAccessibleWidget::actionNames();
        if (clicks && clicks->acts())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (Clicks *clicks = Clicks::of(widget()))
            clicks->click();
    }
};

QAccessibleInterface *clickableInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (const Clicks *clicks = Clicks::of(widget))
        return new ClickableInterface(widget, clicks->role());
    return nullptr;
}

} // namespace

Clicks::Clicks(QWidget *widget, QAccessible::Role role) : QObject(widget), m_role(role)
{
    widget->installEventFilter(this);
}

Clicks *Clicks::on(QWidget *widget, QAccessible::Role role)
{
    if (Clicks *existing = of(widget))
        return existing;
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(clickableInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto *clicks = new Clicks(widget, role);
    renewAccessible(widget);
    return clicks;
}

Clicks *Clicks::of(const QObject *widget)
{
    return widget ? widget->findChild<Clicks *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool Clicks::acts() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Clicks::clicked));
}

void Clicks::click()
{
    Q_EMIT clicked();
}

bool Clicks::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
        event->accept();
        if (releasedInside(widget, static_cast<QMouseEvent *>(event)))
            click();
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool activates =
            isReturn(key) || (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier);
        if (!activates || widget->focusPolicy() == Qt::NoFocus || !acts())
            return false;
        if (!key->isAutoRepeat())
            click();
        return true;
    }
    default:
        return false;
    }
}

void pressWithReturn(QAbstractButton *button)
{
    button->installEventFilter(new ReturnPresses(button));
}

} // namespace chisloplet
