// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QStringView>

#include <utility>

class QWidget;

// How the windows look: the system colours they name, their fonts and their units.
namespace chisloplet::appearance {

// The system colours the windows name, numbered as in the Windows table of system colours.
enum class SystemColour {
    ScrollBar = 0,
    WindowBackground = 5,
    WindowText = 8,
    ActiveCaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    ButtonText = 18,
    DarkShadow3D = 21,
    TooltipBackground = 24,
};

// The colour of the desktop's palette that plays a system colour, so the windows follow the
// desktop's scheme.
QColor systemColour(SystemColour colour);

// The fixed colours, each with the fixed text colour that is read on it.
inline constexpr QColor PureBlue = QColor(0, 0, 255);
inline constexpr QColor TextOnPureBlue = QColor(255, 255, 255);
inline constexpr QColor LightGrey = QColor(224, 224, 224);
inline constexpr QColor TextOnLightGrey = QColor(0, 0, 0);

// Text of the colour wanted where it reads on the background (4.5:1, the WCAG 2 contrast for
// text); else the desktop palette's window text or window colour, whichever reads better. A
// theme does not promise that two roles it does not pair read on each other.
QColor readableOn(const QColor &background, const QColor &text);
// What marks the focused control on a surface: 3:1 against it, as for any part of a control.
QColor focusMarkOn(const QColor &surface);
// The edge a box with this background needs on a surface: none (an invalid colour) where the
// background itself stands out at 3:1; else the palette's contrast colour to the surface,
// toned down towards the surface as far as 3:1 allows, so that it does not read as a focus mark.
QColor boxEdgeOn(const QColor &surface, const QColor &boxBackground);

// Window layouts are laid out in twips, 15 to a logical pixel.
constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// "MS Sans Serif" and "Arial" where the system has them, else a sans with Cyrillic letters.
QFont msSansSerif(qreal points, bool bold = false);
QFont arial(qreal points);
// What a widget uses when it names no font.
QFont defaultDialogFont();

// From the program's resources.
QIcon programIcon();
// A hand with the index finger up; its hot spot is the fingertip.
QCursor linkCursor();

void setBackground(QWidget *widget, const QColor &colour);
// The text colour, made readable on what lies behind the widget's text.
void setTextColour(QWidget *widget, const QColor &colour, const QColor &background);
// A widget of a window, named by its control name, at its place in its container.
template <typename Widget, typename... Args>
Widget *place(QWidget *parent, QStringView name, QRect geometry, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name.toString());
    widget->setGeometry(geometry);
    return widget;
}

// A push button with a coloured face keeps its caption in the button text colour.
void setButtonFace(QWidget *button, const QColor &face);

} // namespace chisloplet::appearance
