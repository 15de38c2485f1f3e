// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "plainmainwindow.h"

#include "appearance.h"
#include "buildoptions.h"
#include "compositionstate.h"
#include "today.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace chisloplet::bench {

using namespace chisloplet::appearance;

namespace {

template <typename Widget, typename... Args>
Widget *place(QWidget *parent, QRect geometry, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setGeometry(geometry);
    return widget;
}

void boxColours(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, systemColour(SystemColour::WindowBackground));
    palette.setColor(QPalette::Text, systemColour(SystemColour::WindowText));
    box->setPalette(palette);
}

QComboBox *list(QWidget *parent, QRect geometry, const StyleList &entries)
{
    auto *combo = place<QComboBox>(parent, geometry);
    combo->setEditable(true);
    combo->addItems(entries.entries);
    combo->setCurrentIndex(-1);
    combo->setEditText(entries.placeholder);
    boxColours(combo);
    return combo;
}

} // namespace

PlainMainWindow::PlainMainWindow(const TodayTexts &today)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    const QColor shadow = systemColour(SystemColour::DarkShadow3D);
    setWindowIcon(programIcon());
    setFont(defaultDialogFont());
    setBackground(this, shadow);
    setFixedSize(twips(0, 0, 10980, 2880).size());
    setWindowTitle(today.startupCaption);

    auto *heading = place<QLabel>(this, twips(270, 30, 6375, 255),
                                  QStringLiteral("Окно визуального просмотра результата"));
    heading->setFont(msSansSerif(9.75, true));
    setTextColour(heading, systemColour(SystemColour::TooltipBackground), shadow);
    auto *help = place<QPushButton>(this, twips(9540, 30, 1305, 315), QStringLiteral("Справка"));
    setButtonFace(help, systemColour(SystemColour::ScrollBar));
    auto *covered = place<QWidget>(this, rect());

    m_preview = place<QLineEdit>(covered, twips(90, 360, 10755, 375));
    boxColours(m_preview);
    list(covered, twips(90, 930, 3375, 315),
         {CompositionState::targetChoices(), QStringLiteral("Выбор места выполнения кода")});
    m_add = place<QPushButton>(covered, twips(450, 1320, 2145, 675), QStringLiteral("Добавить"));
    m_add->setFont(msSansSerif(18, true));
    setButtonFace(m_add, systemColour(SystemColour::ActiveBorder));
    m_add->hide();

    m_panel = place<QWidget>(covered, twips(3570, 870, 7365, 1335));
    setBackground(m_panel, shadow);
    m_panel->hide();
    m_ownText = place<QLineEdit>(m_panel, twips(30, 90, 2445, 315));
    m_ownText->setText(QStringLiteral("Поле ввода своего текста"));
    boxColours(m_ownText);
    m_ownText->setCursorPosition(0);
    m_ownTextInsert =
        place<QPushButton>(m_panel, twips(2490, 90, 1095, 315), QStringLiteral("Вставить "));
    m_ownTextInsert->setFont(arial(8.25));
    list(m_panel, twips(3660, 60, 3615, 315), today.weekdayStyles);
    list(m_panel, twips(30, 480, 3555, 315), today.dayStyles);
    list(m_panel, twips(3660, 480, 3615, 315), today.monthStyles);
    list(m_panel, twips(30, 900, 3555, 315), today.yearStyles);
    auto *arrow =
        place<QLabel>(m_panel, twips(3720, 990, 1005, 195), QStringLiteral("Такой вид--->"));
    setTextColour(arrow, systemColour(SystemColour::TooltipBackground), shadow);
    arrow->resize(arrow->sizeHint());
    auto *date = place<QLineEdit>(m_panel, twips(4770, 900, 1515, 345));
    boxColours(date);
    date->setText(today.dateText);
    place<QPushButton>(m_panel, twips(6360, 900, 945, 345), QStringLiteral("Вставить"));

    auto *hint = place<QLabel>(covered, twips(60, 2490, 5430, 240),
                               QStringLiteral("Если результат вас устраивает жмите здесь--->"));
    hint->setFont(msSansSerif(9.75, true));
    setTextColour(hint, systemColour(SystemColour::InactiveBorder), shadow);
    hint->resize(hint->sizeHint());
    hint->hide();
    m_hint = hint;
    m_generate = place<QPushButton>(covered, twips(5760, 2400, 4305, 375),
                                    QStringLiteral("Сгенерировать код функции"));
    m_generate->setFont(msSansSerif(9.75, true));
    setButtonFace(m_generate, systemColour(SystemColour::InactiveBorder));
    m_generate->hide();

    auto *overlay = place<QFrame>(this, twips(-30, 300, 10995, 2595));
    setBackground(overlay, PureBlue);
    overlay->hide();
    auto *helpText = place<QLabel>(
        overlay, twips(90, 120, 10875, 1035),
        QStringLiteral("Выберите из набора те сочетания, которые вас устраивают,\r\n"
                       "в поле своего текста можете вписать что вам нужно, например \\Сегодня "
                       "или Ранним утром\\\r\n"
                       " вообщем что хотите и не забывайте это всего лишь,  шуточный генератор ."));
    helpText->setFont(msSansSerif(9.75));
    helpText->setWordWrap(true);
    helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(helpText, systemColour(SystemColour::ActiveCaptionText));
    const QCursor linkHand = linkCursor();
    // The credit line, then the two links.
    const std::pair<QRect, QString> labels[] = {
        {twips(2490, 1950, 2955, 240), buildoptions::Credit.toString()},
        {twips(5850, 1740, 2805, 240), buildoptions::Homepage.toString()},
        {twips(5850, 2190, 2535, 240), buildoptions::Email.toString()}};
    for (const auto &[geometry, text] : labels) {
        auto *label = place<QLabel>(overlay, geometry, text);
        const bool link = geometry != labels[0].first;
        label->setFont(msSansSerif(9.75, link));
        if (link)
            label->setCursor(linkHand);
        label->setTextFormat(Qt::PlainText);
        setTextColour(label, TextOnPureBlue, PureBlue);
        label->resize(label->sizeHint());
    }
}

} // namespace chisloplet::bench
