// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "clickable.h"

#include <QMouseEvent>

namespace chisloplet {

namespace {

bool releasedInside(const QWidget *widget, const QMouseEvent *event)
{
    return event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}

} // namespace

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (releasedInside(this, event))
        Q_EMIT clicked();
}

void ClickPanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ClickPanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (releasedInside(this, event))
        Q_EMIT clicked();
}

} // namespace chisloplet
