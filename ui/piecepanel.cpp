// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "piecepanel.h"

#include "accessibility.h"
#include "appearance.h"
#include "boxedge.h"
#include "picklist.h"
#include "today.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace chisloplet {

namespace {

//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *OwnTextStart =
    QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Поле ввода своего текста");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *OwnTextInsertCaption =
    QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Вставить ");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *OwnTextInsertTip = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Ввести");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *DateArrow = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Такой вид--->");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *DateInsertCaption = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Вставить");

// What screen readers call the controls whose captions do not say it.
constexpr const char *PanelName = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Выбор части");
constexpr const char *OwnTextName = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Свой текст");
constexpr const char *OwnTextInsertName =
    QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Вставить свой текст");
constexpr const char *WeekdayStylesName =
    QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Вид дня недели");
constexpr const char *DayStylesName = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Вид числа");
constexpr const char *MonthStylesName = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Вид месяца");
constexpr const char *YearStylesName = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Вид года");
constexpr const char *DateName = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Дата");
constexpr const char *DateInsertName = QT_TRANSLATE_NOOP("chisloplet::PiecePanel", "Вставить дату");

} // namespace

PiecePanel::PiecePanel(QWidget *parent) : QWidget(parent)
{
    using namespace appearance;
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(twips(3570, 870, 7365, 1335));
    setBackground(this, systemColour(SystemColour::DarkShadow3D));
    hide();

    m_ownText = place<QLineEdit>(this, u"Text4", twips(30, 90, 2445, 315));
    // Given after construction, the text is laid out once, in the box's own font; a line edit
    // built with its text first lays it out in the application's font.
    m_ownText->setText(tr(OwnTextStart));
    setBoxColours(m_ownText);
    m_ownText->setCursorPosition(0);

    m_ownTextInsert =
        place<QPushButton>(this, u"Command2", twips(2490, 90, 1095, 315), tr(OwnTextInsertCaption));
    m_ownTextInsert->setFont(arial(8.25));
    m_ownTextInsert->setToolTip(tr(OwnTextInsertTip));
    // Reached by Tab as before, but a click leaves the keyboard in the own-text box: taking it
    // would repaint the box, and lay out its whole text again, before the panel goes.
    m_ownTextInsert->setFocusPolicy(Qt::TabFocus);

    m_weekdayStyles = place<PickList>(this, u"Combo3", twips(3660, 60, 3615, 315));
    m_dayStyles = place<PickList>(this, u"Combo6", twips(30, 480, 3555, 315));
    m_monthStyles = place<PickList>(this, u"Combo4", twips(3660, 480, 3615, 315));
    m_yearStyles = place<PickList>(this, u"Combo5", twips(30, 900, 3555, 315));
    for (PickList *list : {m_weekdayStyles, m_dayStyles, m_monthStyles, m_yearStyles})
        setBoxColours(list);

    m_dateArrow = place<QLabel>(this, u"Label13", twips(3720, 990, 1005, 195), tr(DateArrow));
    setTextColour(m_dateArrow, systemColour(SystemColour::TooltipBackground),
                  systemColour(SystemColour::DarkShadow3D));
    m_dateArrow->resize(m_dateArrow->sizeHint());

    m_date = place<QLineEdit>(this, u"Text5", twips(4770, 900, 1515, 345));
    setBoxColours(m_date);

    m_dateInsert =
        place<QPushButton>(this, u"Command3", twips(6360, 900, 945, 345), tr(DateInsertCaption));

    setAccessibleNames();
    setToolTips();
}

void PiecePanel::fill(const TodayTexts &texts)
{
    // The entries are date words; the prompts are texts of the window.
    const auto prompt = [](const QString &placeholder) {
        return QCoreApplication::translate("chisloplet::TodayTexts", placeholder.toUtf8());
    };
    m_weekdayStyles->fill(texts.weekdayStyles.entries, prompt(texts.weekdayStyles.placeholder));
    m_monthStyles->fill(texts.monthStyles.entries, prompt(texts.monthStyles.placeholder));
    m_yearStyles->fill(texts.yearStyles.entries, prompt(texts.yearStyles.placeholder));
    m_dayStyles->fill(texts.dayStyles.entries, prompt(texts.dayStyles.placeholder));
    m_date->setText(texts.dateText);
}

void PiecePanel::nameList(PickList *list, const QString &name)
{
    // Screen readers on some desktops read a list's entry as its name and say its purpose
    // from the description.
    list->setAccessibleName(name);
    list->setAccessibleDescription(name);
    list->lineEdit()->setAccessibleName(name);
}

void PiecePanel::setAccessibleNames()
{
    setAccessibleName(tr(PanelName));
    const std::pair<PickList *, const char *> lists[] = {
        {m_weekdayStyles, WeekdayStylesName},
        {m_dayStyles, DayStylesName},
        {m_monthStyles, MonthStylesName},
        {m_yearStyles, YearStylesName},
    };
    for (const auto &[list, source] : lists)
        nameList(list, tr(source));
    m_dateArrow->setAccessibleName(withoutArrow(m_dateArrow->text()));
    m_ownText->setAccessibleName(tr(OwnTextName));
    m_ownTextInsert->setAccessibleName(tr(OwnTextInsertName));
    m_date->setAccessibleName(tr(DateName));
    m_dateInsert->setAccessibleName(tr(DateInsertName));
}

void PiecePanel::setToolTips()
{
    // What each list's piece adds to the phrase and to the code; the own-text insert button
    // keeps its tooltip «Ввести».
    //: Tooltip of the weekday style list.
    m_weekdayStyles->setToolTip(tr("Добавляет день недели в выбранном виде: цифрой, словом "
                                   "или сокращением; код берёт его из даты в момент вызова"));
    //: Tooltip of the day style list.
    m_dayStyles->setToolTip(tr("Добавляет число месяца: цифрами или словами («двадцатое»); "
                               "для слов код получает таблицу из 31 строки"));
    //: Tooltip of the month style list.
    m_monthStyles->setToolTip(tr("Добавляет месяц: номером, названием или словом в родительном "
                                 "падеже («ноября»); для него код получает таблицу месяцев"));
    //: Tooltip of the year style list.
    m_yearStyles->setToolTip(
        tr("Добавляет год: числом или со словом «г.», «год», «года»; код берёт его из даты"));
    //: Tooltip of the date insert button.
    m_dateInsert->setToolTip(tr("Вставить дату из поля слева; код выведет дату в момент вызова"));
}

} // namespace chisloplet
