// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "arrowkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace chisloplet {

namespace {

bool isArrowKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

} // namespace

ArrowKeysPassOver::ArrowKeysPassOver(QWidget *window, QWidget *passedOver)
    : QObject(window), m_passedOver(passedOver)
{
}

void ArrowKeysPassOver::install(QWidget *window, QWidget *passedOver)
{
    auto *filter = new ArrowKeysPassOver(window, passedOver);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button != passedOver)
            button->installEventFilter(filter);
}

bool ArrowKeysPassOver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isArrowKey(static_cast<QKeyEvent *>(event)))
        return false;
    // The button moves the focus itself; where it lands on the button passed over, the same
    // key there takes it one step further the same way.
    watched->event(event);
    if (m_passedOver && QApplication::focusWidget() == m_passedOver)
        QCoreApplication::sendEvent(m_passedOver, event);
    return true;
}

} // namespace chisloplet
