// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "boxedge.h"

#include "appearance.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace chisloplet {

namespace {

// The colour that shows around the box: its nearest container that paints a background.
QColor surfaceOf(const QWidget *box)
{
    const QWidget *surface = box->parentWidget();
    while (surface && !surface->isWindow() && !surface->autoFillBackground())
        surface = surface->parentWidget();
    return (surface ? surface : box)->palette().color(QPalette::Window);
}

} // namespace

BoxEdge::BoxEdge(QWidget *box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

void BoxEdge::install(QWidget *box)
{
    new BoxEdge(box);
}

bool BoxEdge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::Paint)
        return false;
    const QColor edge =
        appearance::boxEdgeOn(surfaceOf(m_box), m_box->palette().color(QPalette::Base));
    if (!edge.isValid())
        return false;
    // The box paints itself first, its frame included; the edge goes over the frame's outer
    // pixels.
    watched->event(event);
    QPainter painter(m_box);
    painter.setPen(edge);
    painter.drawRect(m_box->rect().adjusted(0, 0, -1, -1));
    return true;
}

void setBoxColours(QWidget *box)
{
    using namespace appearance;
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, systemColour(SystemColour::WindowBackground));
    palette.setColor(QPalette::Text, systemColour(SystemColour::WindowText));
    box->setPalette(palette);
    BoxEdge::install(box);
}

} // namespace chisloplet
