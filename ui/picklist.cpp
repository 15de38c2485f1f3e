// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "picklist.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

namespace chisloplet {

namespace {

// The drop-down's entries. A hidden list's entries have no place on the screen, so screen
// readers, which judge an entry by where it lies, do not take them for showing.
class DropDownView : public QListView
{
public:
    explicit DropDownView(const QComboBox *list) : m_list(list) {}

    QRect visualRect(const QModelIndex &index) const override
    {
        return m_list->isVisible() ? QListView::visualRect(index) : QRect();
    }

protected:
    // As the toolkit's own drop-down: the list's font, the whole row marked when picked.
    void initViewItemOption(QStyleOptionViewItem *option) const override
    {
        QListView::initViewItemOption(option);
        option->showDecorationSelected = true;
        option->font = m_list->font();
    }

private:
    const QComboBox *m_list;
};

} // namespace

PickList::PickList(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Enter in the text field would otherwise pick an entry whose text matches the field.
    QObject::disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(this, &QComboBox::activated, this, &PickList::onActivated);
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { m_shownText = text; });
    // With a screen reader on, now or later, the drop-down is readied at once.
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        readyDropDown();
}

PickList::~PickList()
{
    QAccessible::removeActivationObserver(this);
}

void PickList::readyDropDown()
{
    if (m_dropDownReady)
        return;
    m_dropDownReady = true;
    setView(new DropDownView(this));
}

void PickList::showPopup()
{
    readyDropDown();
    QComboBox::showPopup();
}

void PickList::accessibilityActiveChanged(bool active)
{
    if (active)
        readyDropDown();
}

void PickList::fill(const QStringList &entries, const QString &prompt)
{
    clear();
    setMaxCount(int(entries.size()));
    addItems(entries);
    showAgain(-1, prompt);
}

void PickList::showAgain(int entry, const QString &text)
{
    setCurrentIndex(entry);
    setEditText(text);
    m_shownEntry = entry;
    m_shownText = text;
}

void PickList::keyPressEvent(QKeyEvent *event)
{
    // Enter and Return belong to the text field, and there they do nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible()) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void PickList::wheelEvent(QWheelEvent *event)
{
    // Scrolling over a closed list is no pick.
    event->ignore();
}

void PickList::onActivated(int index)
{
    // Picking the entry already current leaves typed text in the field; show the entry.
    setEditText(itemText(index));
    Q_EMIT picked(index, itemText(index));
    m_shownEntry = index;
    m_shownText = itemText(index);
}

} // namespace chisloplet
