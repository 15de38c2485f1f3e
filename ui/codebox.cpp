// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "codebox.h"

#include "capacityguard.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

namespace chisloplet {

QMimeData *CodeBox::createMimeDataFromSelection() const
{
    QString text = textCursor().selection().toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

void CodeBox::insertFromMimeData(const QMimeData *source)
{
    // Qt 6.4 reads the first format of the data unchecked, and an empty clipboard on X11 (or
    // one whose owner offers nothing) hands out data without any format.
    if (source->formats().isEmpty())
        return;
    // Read once, as the box itself would read it: a clipboard owner may answer only once, or
    // only slowly.
    const QString text = source->text();
    // The box holds a CR LF as one line break.
    if (text.isNull() || !takes(text.size() - text.count(QStringLiteral("\r\n"))))
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CodeBox::keyPressEvent(QKeyEvent *event)
{
    // What a key types: a printable text, a tab, or a line break for Return and Enter.
    const QString typed = event->text();
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool types =
        lineBreak || (!typed.isEmpty() && (typed.front().isPrint() || typed.front() == u'\t'));
    if (!isReadOnly() && types && !takes(lineBreak ? 1 : typed.size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CodeBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!isReadOnly() && !event->commitString().isEmpty() &&
        !takes(event->commitString().size() - event->replacementLength())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void CodeBox::dropEvent(QDropEvent *event)
{
    m_movingOwnText = (event->source() == this || event->source() == viewport()) &&
                      event->dropAction() == Qt::MoveAction;
    QPlainTextEdit::dropEvent(event);
    m_movingOwnText = false;
}

bool CodeBox::takes(qsizetype incoming)
{
    if (m_movingOwnText)
        return true;
    const QTextCursor cursor = textCursor();
    // A document counts one character more than it holds: the end of its last block.
    const qsizetype holds = document()->characterCount() - 1;
    const qsizetype after = holds - (cursor.selectionEnd() - cursor.selectionStart()) + incoming;
    // A generated text longer than the capacity stays editable as long as it grows no longer.
    if (after <= CodeBoxCapacity || after <= holds)
        return true;
    sayBoxIsFull(this, boxFullMessage(CodeBoxCapacity));
    return false;
}

} // namespace chisloplet
