// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "wayback.h"

#include "codebox.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace chisloplet {

namespace {

// As in the main window, where it takes the last step back.
constexpr QKeyCombination UndoKey(Qt::ControlModifier, Qt::Key_Z);

} // namespace

WayBack::WayBack(QMainWindow *window, CodeBox *codeBox)
    : QObject(window), m_window(window), m_codeBox(codeBox)
{
    //: Menu item that hides this window and shows the main window as it was before Generate.
    QAction *item = window->menuBar()->addAction(tr("Вернуться к составлению"));
    item->setObjectName(QStringLiteral("menyBack"));
    connect(item, &QAction::triggered, this, &WayBack::goBack);
    // The code box takes the key for its own typing first; elsewhere in the window it goes back.
    new QShortcut(UndoKey, window, this, &WayBack::goBack);
    codeBox->installEventFilter(this);
}

bool WayBack::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_codeBox || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())) != UndoKey ||
        m_codeBox->document()->isUndoAvailable())
        return false;
    goBack();
    return true;
}

void WayBack::goBack()
{
    // The code is made again from the composition on the next Generate: edits made here would
    // be lost, so the user is asked first.
    if (m_codeBox->document()->isModified()) {
        //: Title of the question before going back loses the edits made in the code box.
        QMessageBox question(QMessageBox::Question, tr("Вернуться к составлению"),
                             //: The question before going back loses the edits in the code box.
                             tr("Правки, сделанные в коде, пропадут: код будет составлен заново. "
                                "Вернуться к составлению?"),
                             QMessageBox::NoButton, m_window);
        //: Button of the question: go back, losing the edits.
        QPushButton *back = question.addButton(tr("Вернуться"), QMessageBox::AcceptRole);
        //: Button of the question: stay in this window with the edits.
        question.setDefaultButton(question.addButton(tr("Остаться"), QMessageBox::RejectRole));
        question.setTextFormat(Qt::PlainText);
        question.exec();
        if (question.clickedButton() != back)
            return;
    }
    Q_EMIT taken();
}

} // namespace chisloplet
