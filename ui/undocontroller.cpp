// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "undocontroller.h"

#include "picklist.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

#include <algorithm>
#include <iterator>
#include <utility>

namespace chisloplet {

namespace {

// Ctrl+Z takes a step back; Ctrl+Shift+Z, as on Linux desktops, and Ctrl+Y, as on Windows,
// take it again.
constexpr QKeyCombination UndoKeys[] = {QKeyCombination(Qt::ControlModifier, Qt::Key_Z)};
constexpr QKeyCombination RedoKeys[] = {
    QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
    QKeyCombination(Qt::ControlModifier, Qt::Key_Y)};

template <std::size_t N> bool isOneOf(const QKeyEvent *event, const QKeyCombination (&keys)[N])
{
    const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    return std::find(std::begin(keys), std::end(keys), pressed) != std::end(keys);
}

} // namespace

UndoController::UndoController(CompositionState &state, const Parts &parts,
                               std::function<void(Requests)> carryOut,
                               std::function<bool()> blocked)
    : QObject(parts.window), m_state(state), m_parts(parts), m_carryOut(std::move(carryOut)),
      m_blocked(std::move(blocked))
{
    for (QKeyCombination keys : UndoKeys)
        new QShortcut(QKeySequence(keys), m_parts.window, this, &UndoController::undo);
    for (QKeyCombination keys : RedoKeys)
        new QShortcut(QKeySequence(keys), m_parts.window, this, &UndoController::redo);
    // A text box takes the keys for its own typing; where it has nothing of its own to take
    // back, they take back the composition's step.
    for (QLineEdit *box : m_parts.composingControls->findChildren<QLineEdit *>())
        box->installEventFilter(this);
    for (PickList *list : m_parts.lists)
        list->installEventFilter(this);
    m_parts.preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_parts.preview, &QLineEdit::customContextMenuRequested, this,
            &UndoController::showPreviewMenu);
}

CompositionMoment UndoController::moment() const
{
    CompositionMoment now{m_state, {}};
    const std::pair<QWidget *, Request> parts[] = {
        {m_parts.panel, Request::ShowPanel},
        {m_parts.addButton, Request::ShowAddButton},
        {m_parts.generateButton, Request::ShowGenerateButton},
        {m_parts.hint, Request::ShowHint}};
    for (const auto &[part, shown] : parts)
        if (!part->isHidden())
            now.view.shown |= shown;
    // A step seldom changes the lists: the moments share one copy of what they show.
    const auto &lists = m_parts.lists;
    bool listsAsBefore = m_listEntries.size() == qsizetype(lists.size());
    for (std::size_t i = 0; listsAsBefore && i < lists.size(); ++i)
        listsAsBefore = lists[i]->shownEntry() == m_listEntries[qsizetype(i)] &&
                        lists[i]->shownText() == m_listTexts[qsizetype(i)];
    if (!listsAsBefore) {
        QList<int> entries;
        QStringList texts;
        for (const PickList *list : lists) {
            entries.append(list->shownEntry());
            texts.append(list->shownText());
        }
        m_listEntries = std::move(entries);
        m_listTexts = std::move(texts);
    }
    now.view.listEntries = m_listEntries;
    now.view.listTexts = m_listTexts;
    // In a step, the control that takes it.
    const auto &order = m_parts.focusOrder;
    if (const auto focused = std::find(order.begin(), order.end(), m_parts.window->focusWidget());
        focused != order.end())
        now.view.focus = int(focused - order.begin());
    return now;
}

void UndoController::showMoment(const CompositionMoment &moment)
{
    m_state = moment.state;
    m_carryOut(requestsToShow(moment));
    // Each list shown again only where it shows something else: a list's field lays its text
    // out and paints it again even when it is the same.
    for (std::size_t i = 0; i < m_parts.lists.size(); ++i) {
        PickList *list = m_parts.lists[i];
        const int entry = moment.view.listEntries.value(qsizetype(i), -1);
        const QString text = moment.view.listTexts.value(qsizetype(i));
        if (list->shownEntry() != entry || list->shownText() != text)
            list->showAgain(entry, text);
    }
    // The keyboard stays where it is when that is where it was.
    const auto &order = m_parts.focusOrder;
    QWidget *focus = moment.view.focus >= 0 && moment.view.focus < int(order.size())
                         ? order[std::size_t(moment.view.focus)]
                         : nullptr;
    if (focus && !focus->isHidden() && focus == m_parts.window->focusWidget())
        return;
    (focus && !focus->isHidden() ? focus : static_cast<QWidget *>(m_parts.preview))
        ->setFocus(Qt::OtherFocusReason);
}

void UndoController::undo()
{
    if (m_blocked() || !m_history.canUndo())
        return;
    showMoment(m_history.undo(moment()));
}

void UndoController::redo()
{
    if (m_blocked() || !m_history.canRedo())
        return;
    showMoment(m_history.redo(moment()));
}

bool UndoController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    auto *list = qobject_cast<PickList *>(watched);
    const QLineEdit *box = list ? list->lineEdit() : qobject_cast<QLineEdit *>(watched);
    if (!box)
        return false;
    if (isOneOf(key, UndoKeys) && !box->isUndoAvailable()) {
        undo();
        return true;
    }
    if (isOneOf(key, RedoKeys) && !box->isRedoAvailable()) {
        redo();
        return true;
    }
    return false;
}

void UndoController::showPreviewMenu(QPoint pos)
{
    QLineEdit *preview = m_parts.preview;
    // Shown and gone as the box's own menu: not modal, deleted once closed.
    QMenu *menu = preview->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The box's own undo and redo, the first two items of the menu of an editable box, or,
    // where it has none, the composition's.
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), 2); ++i) {
        QAction *action = items[i];
        const bool undoItem = i == 0;
        if (undoItem ? preview->isUndoAvailable() : preview->isRedoAvailable())
            continue;
        QObject::disconnect(action, nullptr, preview, nullptr);
        if (undoItem) {
            //: The preview's menu item that takes the last step of the composition back.
            action->setText(tr("Отменить") + u'\t' +
                            QKeySequence(UndoKeys[0]).toString(QKeySequence::NativeText));
            action->setEnabled(m_history.canUndo());
            connect(action, &QAction::triggered, this, &UndoController::undo);
        } else {
            //: The preview's menu item that takes a step taken back again.
            action->setText(tr("Повторить") + u'\t' +
                            QKeySequence(RedoKeys[0]).toString(QKeySequence::NativeText));
            action->setEnabled(m_history.canRedo());
            connect(action, &QAction::triggered, this, &UndoController::redo);
        }
    }
    menu->popup(preview->mapToGlobal(pos));
}

} // namespace chisloplet
