// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QComboBox>

namespace chisloplet {

// A drop-down list with an editable text field in which only a choice in the drop-down or a
// move of the selection with the arrow keys picks an entry. Typing, with Enter or without,
// neither picks nor adds an entry, and nothing is completed inline.
class PickList : public QComboBox, private QAccessible::ActivationObserver
{
    Q_OBJECT
public:
    explicit PickList(QWidget *parent = nullptr);
    ~PickList() override;

    // The entries, none picked, and the text the field shows until the first pick.
    void fill(const QStringList &entries, const QString &prompt);

    // What the list showed before the pick being handled (between picks: what it shows): the
    // entry, -1 for none, and the text of its field.
    int shownEntry() const { return m_shownEntry; }
    const QString &shownText() const { return m_shownText; }
    // Shows that again, without a pick.
    void showAgain(int entry, const QString &text);
    void showPopup() override;

Q_SIGNALS:
    void picked(int index, const QString &entryText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Gives the drop-down its own entries' view, the one screen readers read. Made when first
    // needed, not at start: when the drop-down opens, or once a screen reader is on.
    void readyDropDown();
    void accessibilityActiveChanged(bool active) override;
    void onActivated(int index);
    bool m_dropDownReady = false;

    int m_shownEntry = -1;
    QString m_shownText;
};

} // namespace chisloplet
