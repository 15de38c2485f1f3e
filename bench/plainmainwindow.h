// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace chisloplet {
struct TodayTexts;
}

namespace chisloplet::bench {

// The floor for the program's own window: the widgets of the main window as it first shows,
// hidden ones included, with the same texts, list entries, fonts, colours, sizes and icon, made
// by plain toolkit calls in one constructor. Left out is what the program adds to them:
// translators, accessibility, the focus ring, box edges, the capacity guard, the undo history
// and the composition, event filters, shortcuts and tooltips.
class PlainMainWindow : public QWidget
{
public:
    explicit PlainMainWindow(const TodayTexts &today);

    // The widgets that a step of the composition changes.
    QLineEdit *preview() const { return m_preview; }
    QPushButton *addButton() const { return m_add; }
    QWidget *panel() const { return m_panel; }
    QLineEdit *ownText() const { return m_ownText; }
    QPushButton *ownTextInsert() const { return m_ownTextInsert; }
    QWidget *hint() const { return m_hint; }
    QPushButton *generateButton() const { return m_generate; }

private:
    QLineEdit *m_preview = nullptr;
    QPushButton *m_add = nullptr;
    QWidget *m_panel = nullptr;
    QLineEdit *m_ownText = nullptr;
    QPushButton *m_ownTextInsert = nullptr;
    QWidget *m_hint = nullptr;
    QPushButton *m_generate = nullptr;
};

} // namespace chisloplet::bench
