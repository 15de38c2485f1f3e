// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace chisloplet {

// The toolkit's arrow keys on a push button move the focus on as Tab and Shift+Tab do. Past
// one button they must not stop on: a stray arrow key followed by Return there would throw
// the work away (the Generate button).
class ArrowKeysPassOver : public QObject
{
    Q_OBJECT
public:
    // Watches every push button below window but the one passed over; owned by the window.
    static void install(QWidget *window, QWidget *passedOver);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ArrowKeysPassOver(QWidget *window, QWidget *passedOver);

    QPointer<QWidget> m_passedOver;
};

} // namespace chisloplet
