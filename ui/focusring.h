// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace chisloplet {

// Draws a ring two pixels wide around the focused control of a window, on the surface that
// holds it, in a colour that stands out from that surface in any theme; the styles' own marks
// are thin and faint on the windows' colours.
class FocusRing : public QObject
{
    Q_OBJECT
public:
    // Owned by the window.
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusRing(QWidget *window);
    void follow(QWidget *focused);
    void repaintAround();

    QWidget *m_window;
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_surface;
};

} // namespace chisloplet
