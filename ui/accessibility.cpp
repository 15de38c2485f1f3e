// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "clicks.h"

#include <QAccessibleWidget>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace chisloplet {

namespace {

class ClickableInterface : public QAccessibleWidget
{
public:
    ClickableInterface(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override
    {
        const Clicks *clicks = Clicks::of(widget());
        QStringList names = QAccessibleWidget::actionNames();
        if (clicks && clicks->acts())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (Clicks *clicks = Clicks::of(widget()))
            clicks->click();
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A top-level QWidget is otherwise reported as a filler.
    if (className == QLatin1String("chisloplet::MainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (const Clicks *clicks = Clicks::of(widget))
        return new ClickableInterface(widget, clicks->role());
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

QString oneLine(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    return QString(text).replace(lineBreaks, QStringLiteral(" ")).trimmed();
}

} // namespace chisloplet
