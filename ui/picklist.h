// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>

namespace chisloplet {

// A drop-down list with an editable text field in which only a choice in the drop-down or a
// move of the selection with the arrow keys picks an entry. Typing, with Enter or without,
// neither picks nor adds an entry, and nothing is completed inline.
class PickList : public QComboBox
{
    Q_OBJECT
public:
    explicit PickList(QWidget *parent = nullptr);

    // The entries, none picked, and the text the field shows until the first pick.
    void fill(const QStringList &entries, const QString &prompt);

Q_SIGNALS:
    void picked(int index, const QString &entryText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void onActivated(int index);
};

} // namespace chisloplet
