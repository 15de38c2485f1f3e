#include "look.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

// Q_INIT_RESOURCE must be used outside any namespace.
static void loadResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace chisloplet::look {

namespace {
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr QPoint LinkCursorHotSpot(11, 1); // the fingertip, as scripts/make-link-cursor.sh draws it
} // namespace

QIcon programIcon()
{
    loadResources();
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(QStringLiteral(":/icons/chisloplet-%1.png").arg(size), QSize(size, size));
    return icon;
}

QCursor linkCursor()
{
    loadResources();
    return QCursor(QPixmap(QStringLiteral(":/link-cursor.png")), LinkCursorHotSpot.x(),
                   LinkCursorHotSpot.y());
}

QPalette::ColorRole paletteRole(SystemColour colour)
{
    switch (colour) {
    case SystemColour::ScrollBar:
        return QPalette::Mid;
    case SystemColour::WindowBackground:
        return QPalette::Base;
    case SystemColour::WindowText:
        return QPalette::Text;
    case SystemColour::ActiveCaptionText:
        // Qt has no title bar roles; Light is the bright surface paired with ButtonText.
        return QPalette::Light;
    case SystemColour::ActiveBorder:
        return QPalette::Button;
    case SystemColour::InactiveBorder:
        return QPalette::Midlight;
    case SystemColour::HighlightedText:
        return QPalette::HighlightedText;
    case SystemColour::ButtonText:
        return QPalette::ButtonText;
    case SystemColour::DarkShadow3D:
        return QPalette::Shadow;
    case SystemColour::TooltipBackground:
        return QPalette::ToolTipBase;
    }
    return QPalette::Window;
}

QColor systemColour(SystemColour colour)
{
    return QGuiApplication::palette().color(QPalette::Active, paletteRole(colour));
}

namespace {

QFont fontFrom(const QStringList &families, qreal points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Metric-compatible or close stand-ins first; DejaVu Sans is on every Debian desktop.
QStringList withStandIns(const QString &family)
{
    return {family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
}

} // namespace

QFont msSansSerif(qreal points, bool bold)
{
    return fontFrom(withStandIns(QStringLiteral("MS Sans Serif")), points, bold);
}

QFont arial(qreal points)
{
    return fontFrom(withStandIns(QStringLiteral("Arial")), points, false);
}

QFont defaultDialogFont()
{
    return msSansSerif(8.25);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setButtonFace(QWidget *button, const QColor &face)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, systemColour(SystemColour::ButtonText));
    button->setPalette(palette);
}

} // namespace chisloplet::look
