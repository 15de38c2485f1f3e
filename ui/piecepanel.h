// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace chisloplet {

class PickList;
struct TodayTexts;

// The piece-chooser panel (Frame4): the own-text box and its insert button, the four style
// lists, and the date box and its insert button, with their names for screen readers and
// their tooltips. Hidden at start; the main window wires its controls to the composition.
class PiecePanel : public QWidget
{
    Q_OBJECT
public:
    explicit PiecePanel(QWidget *parent);

    // Today's entries and prompts in the style lists, today's date in the date box.
    void fill(const TodayTexts &texts);
    // A list's name as screen readers on every desktop find it.
    static void nameList(PickList *list, const QString &name);

    QLineEdit *ownText() const { return m_ownText; }
    QPushButton *ownTextInsert() const { return m_ownTextInsert; }
    PickList *weekdayStyles() const { return m_weekdayStyles; }
    PickList *dayStyles() const { return m_dayStyles; }
    PickList *monthStyles() const { return m_monthStyles; }
    PickList *yearStyles() const { return m_yearStyles; }
    QLineEdit *date() const { return m_date; }
    QPushButton *dateInsert() const { return m_dateInsert; }

private:
    void setAccessibleNames();
    void setToolTips();

    QLineEdit *m_ownText = nullptr;         // Text4
    QPushButton *m_ownTextInsert = nullptr; // Command2
    PickList *m_weekdayStyles = nullptr;    // Combo3
    PickList *m_dayStyles = nullptr;        // Combo6
    PickList *m_monthStyles = nullptr;      // Combo4
    PickList *m_yearStyles = nullptr;       // Combo5
    QLabel *m_dateArrow = nullptr;          // Label13
    QLineEdit *m_date = nullptr;            // Text5
    QPushButton *m_dateInsert = nullptr;    // Command3
};

} // namespace chisloplet
