// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>

class QWidget;

// How the windows look: the system colours they name, their fonts and their units.
namespace chisloplet::look {

// The system colours the windows name, numbered as in the Windows table of system colours.
enum class SystemColour {
    ScrollBar = 0,
    WindowBackground = 5,
    WindowText = 8,
    ActiveCaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    HighlightedText = 14,
    ButtonText = 18,
    DarkShadow3D = 21,
    TooltipBackground = 24,
};

// The palette role that plays each system colour, so the windows follow the desktop's scheme.
// This is the one place where that mapping is made.
QPalette::ColorRole paletteRole(SystemColour colour);
QColor systemColour(SystemColour colour);

inline constexpr QColor PureBlue = QColor(0, 0, 255);
inline constexpr QColor LightGrey = QColor(224, 224, 224);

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
void setTextColour(QWidget *widget, const QColor &colour);
// A push button with a coloured face keeps its caption in the button text colour.
void setButtonFace(QWidget *button, const QColor &face);

} // namespace chisloplet::look
