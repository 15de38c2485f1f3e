// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>

namespace chisloplet {

// The code box: what is copied from it keeps the function text's CR LF line ends, and a paste
// of an empty clipboard or selection inserts nothing. A paste, a drop, typing or an input
// method's text that would take it past CodeBoxCapacity is refused whole, and the box says why;
// a paste or a drop reads its data once.
class CodeBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Whether the box may take this many characters in place of its selection; if not, it
    // says why.
    bool takes(qsizetype incoming);

    // A drag of the box's own text to another place in it, which makes it no longer.
    bool m_movingOwnText = false;
};

} // namespace chisloplet
