// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

namespace chisloplet {

// Draws a one-pixel edge around a text box or list whose own background does not stand out
// from the surface around it (3:1). Dark themes give both nearly the same colour, and the
// styles' frames are drawn from the window colour, so the box would have no visible edge.
class BoxEdge : public QObject
{
public:
    // Owned by the box.
    static void install(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit BoxEdge(QWidget *box);

    QWidget *m_box;
};

// A text box or list: window background and window text, and an edge where that background
// does not stand out from the window.
void setBoxColours(QWidget *box);

} // namespace chisloplet
