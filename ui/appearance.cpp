// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "appearance.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace.
static void loadResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace chisloplet::appearance {

namespace {
// Window icons are drawn at most 64 pixels large (title bars, window switchers). Every size
// given here is decoded at start-up, so the larger renders stay with the desktop icon theme.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64};
constexpr QPoint LinkCursorHotSpot(11, 1); // the fingertip, as scripts/make-link-cursor.sh draws it
} // namespace

QIcon programIcon()
{
    // Made once and shared: every new icon decodes its files again, the result window's at
    // Generate too.
    static const QIcon icon = [] {
        loadResources();
        QIcon made;
        for (int size : IconSizes)
            made.addFile(QStringLiteral(":/icons/chisloplet-%1.png").arg(size), QSize(size, size));
        return made;
    }();
    return icon;
}

QCursor linkCursor()
{
    loadResources();
    return QCursor(QPixmap(QStringLiteral(":/link-cursor.png")), LinkCursorHotSpot.x(),
                   LinkCursorHotSpot.y());
}

namespace {

QColor paletteColour(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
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
    case SystemColour::ButtonText:
        return QPalette::ButtonText;
    case SystemColour::DarkShadow3D:
        return QPalette::Shadow;
    case SystemColour::TooltipBackground:
        return QPalette::ToolTipBase;
    }
    return QPalette::Window;
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrast(const QColor &first, const QColor &second)
{
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    return (lighter + 0.05) / (darker + 0.05);
}

constexpr double TextContrast = 4.5;
constexpr double ControlContrast = 3.0;

// Of the desktop palette's own pair of window colours, the one that stands out more.
QColor paletteContrastTo(const QColor &background)
{
    const QColor text = paletteColour(QPalette::WindowText);
    const QColor window = paletteColour(QPalette::Window);
    return contrast(text, background) >= contrast(window, background) ? text : window;
}

} // namespace

QColor systemColour(SystemColour colour)
{
    const QColor played = paletteColour(paletteRole(colour));
    if (colour == SystemColour::DarkShadow3D) {
        // Light palettes keep Shadow mid-grey for the toolkit's bevels, where the desktop's
        // 3-D dark shadow is near black and carries light texts; the window text stands in.
        const QColor text = paletteColour(QPalette::WindowText);
        return luminance(text) < luminance(played) ? text : played;
    }
    return played;
}

QColor readableOn(const QColor &background, const QColor &text)
{
    return contrast(text, background) >= TextContrast ? text : paletteContrastTo(background);
}

QColor focusMarkOn(const QColor &surface)
{
    if (surface == PureBlue)
        return TextOnPureBlue;
    const QColor highlight = paletteColour(QPalette::Highlight);
    return contrast(highlight, surface) >= ControlContrast ? highlight : paletteContrastTo(surface);
}

QColor boxEdgeOn(const QColor &surface, const QColor &boxBackground)
{
    if (contrast(boxBackground, surface) >= ControlContrast)
        return {};
    const QColor far = paletteContrastTo(surface);
    const QColor near = surface.toRgb();
    // From the far colour towards the surface in small steps, while 3:1 holds.
    QColor edge = far;
    for (int step = 1; step < 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed =
            QColor::fromRgbF(float(far.redF() + (near.redF() - far.redF()) * t),
                             float(far.greenF() + (near.greenF() - far.greenF()) * t),
                             float(far.blueF() + (near.blueF() - far.blueF()) * t));
        if (contrast(mixed, surface) < ControlContrast + 0.2)
            break;
        edge = mixed;
    }
    return edge;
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

// The stand-in list as each font gets it, shortened to save start-up time. When the first
// family the system has also writes Cyrillic, the toolkit would draw every text of the windows in
// it; naming only that family spares each font a match through the missing families and an early
// search of the system's fallback fonts (still made for a character the family lacks). The
// figures are in bench/README.md, "What was changed for speed".
QStringList standInsFound(const QString &family)
{
    const QStringList all = withStandIns(family);
    const auto installed = std::find_if(all.cbegin(), all.cend(), [](const QString &name) {
        return !QFontDatabase::styles(name).isEmpty();
    });
    if (installed != all.cend() &&
        QFontDatabase::writingSystems(*installed).contains(QFontDatabase::Cyrillic))
        return {*installed};
    return all;
}

} // namespace

QFont msSansSerif(qreal points, bool bold)
{
    static const QStringList families = standInsFound(QStringLiteral("MS Sans Serif"));
    return fontFrom(families, points, bold);
}

QFont arial(qreal points)
{
    static const QStringList families = standInsFound(QStringLiteral("Arial"));
    return fontFrom(families, points, false);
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

void setTextColour(QWidget *widget, const QColor &colour, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, readableOn(background, colour));
    widget->setPalette(palette);
}

void setButtonFace(QWidget *button, const QColor &face)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText,
                     readableOn(face, systemColour(SystemColour::ButtonText)));
    button->setPalette(palette);
}

} // namespace chisloplet::appearance
