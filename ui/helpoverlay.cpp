// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "helpoverlay.h"

#include "accessibility.h"
#include "appearance.h"
#include "clicks.h"

#include <QLabel>
#include <QShortcut>

#include <algorithm>

namespace chisloplet {

using namespace appearance;

HelpOverlay::HelpOverlay(QWidget *parent, QStringView name, QRect geometry, Surface surface)
    : QFrame(parent)
{
    setObjectName(name.toString());
    setGeometry(geometry);
    setBackground(this, PureBlue);
    Clicks *clicks = Clicks::on(this, QAccessible::Pane);
    if (surface == Surface::Hides)
        connect(clicks, &Clicks::clicked, this, &HelpOverlay::hideOverlay);
    hide();
    new QShortcut(QKeySequence::Cancel, this, this, &HelpOverlay::hideOverlay);
}

QLabel *HelpOverlay::addInstruction(QStringView name, QRect geometry, const QString &text,
                                    const QColor &background, const QColor &textColour)
{
    m_instruction = new QLabel(text, this);
    m_instruction->setObjectName(name.toString());
    m_instruction->setGeometry(geometry);
    m_instruction->setFont(msSansSerif(9.75));
    m_instruction->setWordWrap(true);
    m_instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(m_instruction, background);
    setTextColour(m_instruction, textColour, background);
    // The keyboard goes to the instruction text while the overlay is up; Return, Enter or
    // Space hide it, as a click does.
    m_instruction->setFocusPolicy(Qt::TabFocus);
    connect(Clicks::on(m_instruction, QAccessible::StaticText), &Clicks::clicked, this,
            &HelpOverlay::hideOverlay);
    m_instruction->setAccessibleName(oneLine(text));
    m_focusRing = {m_instruction};
    return m_instruction;
}

QLabel *HelpOverlay::addLine(QStringView name, QRect geometry, const QString &text, Line kind)
{
    auto *line = new QLabel(text, this);
    line->setObjectName(name.toString());
    line->setGeometry(geometry);
    line->setFont(msSansSerif(9.75, kind == Line::Link));
    // Plain text: a line given at build time may hold what would read as markup.
    line->setTextFormat(Qt::PlainText);
    // The overlay's own fixed blue carries the fixed white that stands for the highlighted
    // text colour.
    setTextColour(line, TextOnPureBlue, PureBlue);
    line->resize(line->sizeHint());
    line->setAccessibleName(text);
    if (kind == Line::Plain) {
        // Takes its clicks, which do nothing, from the overlay below.
        Clicks::on(line, QAccessible::StaticText);
        return line;
    }
    if (!m_linkCursor)
        m_linkCursor = linkCursor();
    line->setCursor(*m_linkCursor);
    connect(Clicks::on(line, QAccessible::Link), &Clicks::clicked, this,
            [this, line] { Q_EMIT linkClicked(line); });
    line->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(m_focusRing.last(), line);
    m_focusRing.append(line);
    return line;
}

void HelpOverlay::setCovered(QWidget *covered)
{
    m_covered = covered;
}

void HelpOverlay::setFocusBack(FocusBack how, QWidget *own)
{
    m_focusBack = how;
    m_ownFocus = own;
}

void HelpOverlay::showOverlay()
{
    if (isHidden()) {
        m_focusBefore = window()->focusWidget();
        show();
        if (m_covered)
            m_covered->hide();
    }
    // Above every other widget of the window, and the keyboard on the text, also when the
    // overlay was up already.
    raise();
    m_instruction->setFocus(Qt::OtherFocusReason);
}

void HelpOverlay::hideOverlay()
{
    if (isHidden())
        return;
    if (m_covered)
        m_covered->show();
    hide();
    const bool before =
        m_focusBack == FocusBack::ToBefore && m_focusBefore && m_focusBefore->isVisible();
    (before ? m_focusBefore.data() : m_ownFocus)->setFocus(Qt::OtherFocusReason);
}

void HelpOverlay::focusNextInside(bool next)
{
    const auto focused =
        std::find(m_focusRing.cbegin(), m_focusRing.cend(), window()->focusWidget());
    const qsizetype at = focused == m_focusRing.cend() ? 0 : focused - m_focusRing.cbegin();
    const qsizetype count = m_focusRing.size();
    m_focusRing[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason
                                                                      : Qt::BacktabFocusReason);
}

} // namespace chisloplet
