// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "focusring.h"

#include "appearance.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace chisloplet {

namespace {

constexpr int RingWidth = 2;

// The widget whose own background shows around the control.
bool isSurface(const QWidget *widget)
{
    return widget->isWindow() || widget->autoFillBackground();
}

QRect ringRect(const QWidget *control, const QWidget *surface)
{
    // A control with a background of its own keeps the surface's colour between it and the
    // ring, so that the ring does not read as a wider background.
    const int outside = RingWidth + (control->autoFillBackground() ? RingWidth : 0);
    const QRect area(control->mapTo(surface, QPoint(0, 0)), control->size());
    return area.adjusted(-outside, -outside, outside, outside);
}

} // namespace

FocusRing::FocusRing(QWidget *window) : QObject(window), m_window(window)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::install(QWidget *window)
{
    new FocusRing(window);
}

void FocusRing::follow(QWidget *focused)
{
    repaintAround();
    if (m_surface)
        m_surface->removeEventFilter(this);
    m_control = nullptr;
    m_surface = nullptr;
    if (!focused || focused->window() != m_window || focused == m_window)
        return;
    // A control made of parts (a list's text field) is ringed as a whole, on the nearest
    // widget below it that paints a background.
    QWidget *control = focused;
    while (control->parentWidget()->focusPolicy() != Qt::NoFocus &&
           !control->parentWidget()->isWindow())
        control = control->parentWidget();
    QWidget *surface = control->parentWidget();
    while (!isSurface(surface))
        surface = surface->parentWidget();
    m_control = control;
    m_surface = surface;
    m_surface->installEventFilter(this);
    repaintAround();
}

void FocusRing::repaintAround()
{
    if (m_control && m_surface)
        m_surface->update(ringRect(m_control, m_surface));
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || watched != m_surface || !m_control ||
        !m_control->isVisible())
        return false;
    // The surface paints itself first; the ring goes on top, where its children leave it seen.
    watched->event(event);
    QPainter painter(m_surface);
    painter.setClipRegion(static_cast<QPaintEvent *>(event)->region());
    const QRect outer = ringRect(m_control, m_surface);
    const QColor colour = appearance::focusMarkOn(m_surface->palette().color(QPalette::Window));
    const QRect inner = outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), RingWidth)), colour);
    painter.fillRect(
        QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(outer.width(), RingWidth)), colour);
    painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QSize(RingWidth, inner.height())),
                     colour);
    painter.fillRect(
        QRect(QPoint(inner.right() + 1, inner.top()), QSize(RingWidth, inner.height())), colour);
    return true;
}

} // namespace chisloplet
