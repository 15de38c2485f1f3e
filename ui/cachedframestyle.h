// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

class QLineEdit;

namespace chisloplet {

// The application's style, with a text box's frame painted once for each look and then copied
// from the pixmap cache. Fusion strokes the frame's rounded outline with antialiasing on every
// paint, which costs more than the rest of a short box; the boxes of the piece panel all paint
// again whenever it shows. Only for styles that draw the frame alike each time for the same
// state: where a style fades the frame on hover or focus, the boxes keep that style itself.
class CachedFrameStyle : public QProxyStyle
{
public:
    // Gives the window's framed text boxes this style, and keeps them to the application's
    // style as that changes; owned by the window.
    static void install(QWidget *window);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CachedFrameStyle(QWidget *window);
    void followApplicationStyle();

    QWidget *m_window;
    QList<QLineEdit *> m_boxes;
};

} // namespace chisloplet
