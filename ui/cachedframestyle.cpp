// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "cachedframestyle.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace chisloplet {

namespace {

// The styles whose box frame is the same picture for the same state, size and palette: neither
// fades it in on hover or focus.
constexpr QStringView SteadyFrameStyles[] = {u"fusion", u"windows"};

// A new copy of the application's style, where that style is one of those.
QStyle *steadyCopyOfApplicationStyle()
{
    const QString name = QApplication::style()->name();
    if (std::find(std::begin(SteadyFrameStyles), std::end(SteadyFrameStyles), name) ==
        std::end(SteadyFrameStyles))
        return nullptr;
    return QStyleFactory::create(name);
}

// Whether a picture put down at whole pixels gives what the style would draw here.
bool paintsAtWholePixels(const QPainter *painter)
{
    const QTransform &transform = painter->transform();
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy()) &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

CachedFrameStyle::CachedFrameStyle(QWidget *window) : m_window(window)
{
    setParent(window);
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->hasFrame())
            m_boxes.append(box);
    window->installEventFilter(this);
    followApplicationStyle();
}

void CachedFrameStyle::install(QWidget *window)
{
    new CachedFrameStyle(window);
}

void CachedFrameStyle::followApplicationStyle()
{
    for (QLineEdit *box : std::as_const(m_boxes))
        if (box->style() == this)
            box->setStyle(nullptr);
    QStyle *base = steadyCopyOfApplicationStyle();
    if (!base)
        return;
    setBaseStyle(base);
    for (QLineEdit *box : std::as_const(m_boxes))
        box->setStyle(this);
}

bool CachedFrameStyle::eventFilter(QObject *watched, QEvent *event)
{
    // The window, on the application's style, hears of a new one; the boxes, on their own style,
    // do not.
    if (watched == m_window && event->type() == QEvent::StyleChange)
        followApplicationStyle();
    return QProxyStyle::eventFilter(watched, event);
}

void CachedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_FrameLineEdit || !frame || option->rect.isEmpty() ||
        !paintsAtWholePixels(painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    QString key = u"chisloplet-frame-" + baseStyle()->name();
    for (const qint64 part :
         {qint64(option->state), qint64(option->direction), option->palette.cacheKey(),
          qint64(option->palette.currentColorGroup()), qint64(option->rect.width()),
          qint64(option->rect.height()), qint64(frame->lineWidth), qint64(frame->midLineWidth),
          qint64(frame->features), qint64(frame->frameShape), qRound64(ratio * 1000)}) {
        key += u'-';
        key += QString::number(part);
    }
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(
            QSize(qCeil(option->rect.width() * ratio), qCeil(option->rect.height() * ratio)));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTo(0, 0);
        QPainter pixmapPainter(&pixmap);
        QProxyStyle::drawPrimitive(element, &atOrigin, &pixmapPainter, widget);
        pixmapPainter.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(option->rect.topLeft(), pixmap);
}

} // namespace chisloplet
