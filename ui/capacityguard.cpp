// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "capacityguard.h"

#include "tooltips.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

#include <limits>
#include <optional>

namespace chisloplet {

namespace {

constexpr const char *BoxFull = QT_TRANSLATE_NOOP(
    "chisloplet::CapacityGuard", "Поле вмещает не больше %1 знаков: этот текст не вставлен.");
constexpr int MessageMs = 10000;

class CapacityValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return input.size() > BoxCapacity ? Invalid : Acceptable;
    }
};

// The text that the event brings into the box from the clipboard, the selection or a drop.
std::optional<QString> incomingText(const QLineEdit *box, QEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->matches(QKeySequence::Paste))
            return std::nullopt;
        // Ctrl+Shift+Insert pastes the selection where there is one (X11).
        const bool selection = clipboard->supportsSelection() && key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        return clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton ||
            !clipboard->supportsSelection())
            return std::nullopt;
        return clipboard->text(QClipboard::Selection);
    case QEvent::Drop: {
        const auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData()->hasText() || drop->source() == box)
            return std::nullopt;
        return drop->mimeData()->text();
    }
    default:
        return std::nullopt;
    }
}

} // namespace

void CapacityGuard::watch(QLineEdit *box)
{
    // The line edit's own maximum would cut a longer text without a word.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new CapacityValidator(box));
    connect(box, &QLineEdit::inputRejected, box,
            [box] { sayBoxIsFull(box, boxFullMessage(BoxCapacity)); });
    box->installEventFilter(this);
}

bool CapacityGuard::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || box->isReadOnly())
        return false;
    const std::optional<QString> incoming = incomingText(box, event);
    if (!incoming)
        return false;
    // A paste replaces the selection; a drop goes in beside it.
    const bool drop = event->type() == QEvent::Drop;
    const qsizetype selected = drop ? 0 : box->selectedText().size();
    const qsizetype kept = box->text().size() - selected;
    if (kept + incoming->size() <= BoxCapacity) {
        if (drop)
            return false; // the drop's data is the program's own copy, read again at no cost
        // The clipboard is read once: its owner may answer only once, or slowly. The text read
        // goes in as the box's own paste would put it.
        if (event->type() == QEvent::MouseButtonRelease)
            box->deselect();
        if (!incoming->isEmpty() || box->hasSelectedText())
            box->insert(*incoming);
        event->accept();
        return true;
    }
    if (drop)
        static_cast<QDropEvent *>(event)->setDropAction(Qt::IgnoreAction);
    event->accept();
    sayBoxIsFull(box, boxFullMessage(BoxCapacity));
    return true;
}

QString boxFullMessage(int capacity)
{
    return QCoreApplication::translate("chisloplet::CapacityGuard", BoxFull).arg(capacity);
}

void sayBoxIsFull(QWidget *widget, const QString &message)
{
    showReadableToolTip(widget->mapToGlobal(QPoint(0, widget->height())), message, widget,
                        MessageMs);
}

} // namespace chisloplet
