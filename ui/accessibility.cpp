// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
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

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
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
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    return QString(text).replace(lineBreaks, QStringLiteral(" ")).trimmed();
}

} // namespace chisloplet
