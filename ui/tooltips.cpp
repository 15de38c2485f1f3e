// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "tooltips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

namespace chisloplet {

namespace {

constexpr int ReadableCharacters = 45;

// Breaks one paragraph into lines no wider than width, at the places the text may break.
QStringList brokenLines(const QString &paragraph, const QFont &font, qreal width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

class ReadableToolTips : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const auto *help = static_cast<QHelpEvent *>(event);
        QString text = widget->toolTip();
        // An entry of a list's drop-down: the tooltip of the entry under the mouse.
        auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
        if (view && widget == view->viewport())
            text = view->indexAt(help->pos()).data(Qt::ToolTipRole).toString();
        const QString shown = readableToolTip(text);
        // Short ones, rich text and none at all the toolkit shows as it does.
        if (text.isEmpty() || shown == text || Qt::mightBeRichText(text))
            return false;
        showReadableToolTip(help->globalPos(), text, view ? view : widget,
                            widget->toolTipDuration());
        event->accept();
        return true;
    }
};

} // namespace

QString readableToolTip(const QString &text)
{
    const QFont font = QToolTip::font();
    const qreal width = QFontMetricsF(font).averageCharWidth() * ReadableCharacters;
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n'))
        lines += paragraph.isEmpty() ? QStringList{QString()} : brokenLines(paragraph, font, width);
    return lines.join(u'\n');
}

void showReadableToolTip(const QPoint &globalPos, const QString &text, QWidget *widget,
                         int displayMs)
{
    QToolTip::showText(globalPos, readableToolTip(text), widget, {}, displayMs);
}

void showReadableNoteInside(QWidget *widget, const QString &text, int displayMs)
{
    const QString shown = readableToolTip(text);
    const QPoint bottomLeft = widget->mapToGlobal(QPoint(0, widget->height()));
    QToolTip::showText(bottomLeft, shown, widget, {}, displayMs);
    // The toolkit puts a tooltip below and to the right of the point, by the size of a mouse
    // cursor; its label, once up, is moved up to end at the widget's bottom edge.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible() &&
            QToolTip::text() == shown)
            window->move(bottomLeft.x(), bottomLeft.y() - window->height());
}

void showToolTipsReadably()
{
    static const bool installed = [] {
        qApp->installEventFilter(new ReadableToolTips(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace chisloplet
