// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QObject>

class QAbstractButton;
class QWidget;

namespace chisloplet {

// Turns a plain widget (a label, a panel) into something the user can click: a press and
// release of the left button on it is a click, kept from its parent. A widget that takes the
// keyboard focus is also clicked with Return, Enter or Space, and screen readers see a press
// action on it.
class Clicks : public QObject
{
    Q_OBJECT
public:
    // Created once per widget, which owns it; the role is what screen readers are told it is.
    static Clicks *on(QWidget *widget, QAccessible::Role role);
    // The clicks of a widget, or null when it has none.
    static Clicks *of(const QObject *widget);

    QAccessible::Role role() const { return m_role; }
    // Whether a click does anything: some widgets only keep clicks from what lies below.
    bool acts() const;
    void click();

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Clicks(QWidget *widget, QAccessible::Role role);

    QAccessible::Role m_role;
};

// Return and Enter press a focused push button, as Space does.
void pressWithReturn(QAbstractButton *button);

} // namespace chisloplet
