// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QMainWindow;

namespace chisloplet {

class CodeBox;

// The way back from the result window to composing: a menu item, and Ctrl+Z where the code box
// has no typing of its own to take back. The code is made again on the next Generate, so where
// it was edited the user is asked first.
class WayBack : public QObject
{
    Q_OBJECT
public:
    // Owned by the window; the item goes at the end of its menu bar.
    WayBack(QMainWindow *window, CodeBox *codeBox);

Q_SIGNALS:
    // The user goes back.
    void taken();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goBack();

    QMainWindow *m_window;
    CodeBox *m_codeBox;
};

} // namespace chisloplet
