// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

namespace chisloplet {

namespace {

// The text area of a multi-line box: part of the box, which has the focus and the name. Left
// alone it is a second, unnamed object that reports the box's focus as its own.
class TextAreaInterface : public QAccessibleWidget
{
public:
    explicit TextAreaInterface(QWidget *viewport) : QAccessibleWidget(viewport) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget()->parentWidget()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
};

// A read-only one-line box: text that can be read, selected and copied, and not edited. The
// toolkit's own interface of a line edit reports every box as editable, read-only or not.
class ReadOnlyLineInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadOnlyLineInterface(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + box()->selectedText().size();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // From the cursor's place, the one the box tells, by the advance of the text between.
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(box()->font());
        const QString text = box()->text();
        const int at = box()->cursorPosition();
        const int x = offset >= at
                          ? cursor.x() + metrics.horizontalAdvance(text.mid(at, offset - at))
                          : cursor.x() - metrics.horizontalAdvance(text.mid(offset, at - offset));
        const int width = metrics.horizontalAdvance(text.mid(offset, 1));
        return QRect(box()->mapToGlobal(QPoint(x, cursor.y())), QSize(width, cursor.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *box = qobject_cast<QLineEdit *>(widget); box && box->isReadOnly())
        return new ReadOnlyLineInterface(box);
    if (qobject_cast<QPlainTextEdit *>(widget->parentWidget()) &&
        widget == static_cast<QPlainTextEdit *>(widget->parentWidget())->viewport())
        return new TextAreaInterface(widget);
    // A top-level QWidget is otherwise reported as a filler.
    if (className == QLatin1String("chisloplet::MainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void registerAccessibility()
{
    static const bool registered = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(registered);
}

void renewAccessible(QObject *object)
{
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)));
}

QString withoutArrow(const QString &text)
{
    QString caption = text.trimmed();
    if (caption.endsWith(QLatin1String("--->")))
        caption.chop(4);
    return caption.trimmed();
}

QString oneLine(const QString &text)
{
    // Each run of white space that holds a line break becomes one space; a plain scan, as a
    // pattern would be compiled at start for the one text it is used on.
    const auto isSpace = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!isSpace(text[i])) {
            line.append(text[i++]);
            continue;
        }
        const qsizetype start = i;
        bool breaks = false;
        for (; i < text.size() && isSpace(text[i]); ++i)
            breaks = breaks || text[i] == u'\r' || text[i] == u'\n';
        if (breaks)
            line.append(u' ');
        else
            line.append(QStringView(text).sliced(start, i - start));
    }
    return line.trimmed();
}

} // namespace chisloplet
