// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include "accessibility.h"
#include "assembly.h"
#include "boxcapacity.h"
#include "buildoptions.h"
#include "clickable.h"
#include "focusring.h"
#include "helplinks.h"
#include "linkopener.h"
#include "look.h"
#include "picklist.h"
#include "resultwindow.h"
#include "runtimesettings.h"
#include "today.h"
#include "windowmanager.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <iterator>
#include <utility>

namespace chisloplet {

namespace {

constexpr QStringView PreviewHeading = u"Окно визуального просмотра результата";
constexpr QStringView HelpCaption = u"Справка";
constexpr QStringView TargetPrompt = u"Выбор места выполнения кода";
constexpr QStringView AddCaption = u"Добавить";
constexpr QStringView HintText = u"Если результат вас устраивает жмите здесь--->";
constexpr QStringView GenerateCaption = u"Сгенерировать код функции";
constexpr QStringView OwnTextStart = u"Поле ввода своего текста";
constexpr QStringView OwnTextInsertCaption = u"Вставить ";
constexpr QStringView OwnTextInsertTip = u"Ввести";
constexpr QStringView DateArrow = u"Такой вид--->";
constexpr QStringView DateInsertCaption = u"Вставить";
constexpr QStringView HelpText =
    u"Выберите из набора те сочетания, которые вас устраивают,\r\n"
    u"в поле своего текста можете вписать что вам нужно, например \\Сегодня или Ранним утром\\\r\n"
    u" вообщем что хотите и не забывайте это всего лишь,  шуточный генератор .";
constexpr QStringView PreviewFull =
    u"Окно просмотра вмещает не больше %1 знаков: этот фрагмент не добавлен.";

// What screen readers call the controls whose captions do not say it.
constexpr QStringView CoveredName = u"Составление";
constexpr QStringView TargetsName = u"Место выполнения кода";
constexpr QStringView PanelName = u"Выбор части";
constexpr QStringView OwnTextName = u"Свой текст";
constexpr QStringView OwnTextInsertName = u"Вставить свой текст";
constexpr QStringView WeekdayStylesName = u"Вид дня недели";
constexpr QStringView DayStylesName = u"Вид числа";
constexpr QStringView MonthStylesName = u"Вид месяца";
constexpr QStringView YearStylesName = u"Вид года";
constexpr QStringView DateName = u"Дата";
constexpr QStringView DateInsertName = u"Вставить дату";
constexpr QStringView HelpName = u"Справка";

constexpr int YearStatementDelayMs = 500;

template <typename Widget, typename... Args>
Widget *place(QWidget *parent, QStringView name, QRect geometry, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name.toString());
    widget->setGeometry(geometry);
    return widget;
}

// Keeps its top-left corner and takes the size of its text.
void sizeToText(QLabel *label)
{
    label->resize(label->sizeHint());
}

} // namespace

MainWindow::MainWindow(QDate today, const QLocale &locale, LinkOpener &links)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_links(links), m_today(today), m_runTimeSettings(runTimeSettings(today, locale)),
      m_yearTimer(this)
{
    registerAccessibility();
    renewAccessible(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(look::programIcon());
    setFont(look::defaultDialogFont());
    look::setBackground(this, look::systemColour(look::SystemColour::DarkShadow3D));
    setFixedSize(look::twips(0, 0, 10980, 2880).size());

    m_yearTimer.setObjectName(QStringLiteral("Timer1"));
    m_yearTimer.setSingleShot(true);
    m_yearTimer.setInterval(YearStatementDelayMs);

    createWidgets();
    setFocusOrder();
    connectEvents();
    fillFromToday(today, locale);
    setAccessibleNames();
    FocusRing::install(this);
    // A close button only, from the flags above; and no task-bar entry.
    leaveOutOfTaskBars(this);
    m_preview->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::createWidgets()
{
    using namespace look;
    m_previewHeading =
        place<QLabel>(this, u"Label10", twips(270, 30, 6375, 255), PreviewHeading.toString());
    m_previewHeading->setFont(msSansSerif(9.75, true));
    const QColor windowBackground = systemColour(SystemColour::DarkShadow3D);
    setTextColour(m_previewHeading, systemColour(SystemColour::TooltipBackground),
                  windowBackground);

    m_helpButton =
        place<QPushButton>(this, u"Command5", twips(9540, 30, 1305, 315), HelpCaption.toString());
    setButtonFace(m_helpButton, systemColour(SystemColour::ScrollBar));

    // What the help overlay covers, in one transparent layer over the whole client area: hidden
    // with the overlay up, so that neither the keyboard nor a screen reader reaches it, and seen
    // again unchanged when it goes.
    m_covered = place<QWidget>(this, u"Form1Covered", rect());
    m_covered->lower();

    m_preview = place<QLineEdit>(m_covered, u"Text1", twips(90, 360, 10755, 375));
    setBoxColours(m_preview);

    m_targets = place<PickList>(m_covered, u"Combo1", twips(90, 930, 3375, 315));
    setBoxColours(m_targets);
    m_targets->fill(CompositionState::targetChoices(), TargetPrompt.toString());

    m_addButton = place<QPushButton>(m_covered, u"Command1", twips(450, 1320, 2145, 675),
                                     AddCaption.toString());
    m_addButton->setFont(msSansSerif(18, true));
    setButtonFace(m_addButton, systemColour(SystemColour::ActiveBorder));
    m_addButton->hide();

    createPanel();

    m_hint = place<QLabel>(m_covered, u"Label16", twips(60, 2490, 5430, 240), HintText.toString());
    m_hint->setFont(msSansSerif(9.75, true));
    setTextColour(m_hint, systemColour(SystemColour::InactiveBorder), windowBackground);
    sizeToText(m_hint);
    m_hint->hide();

    m_generateButton = place<QPushButton>(m_covered, u"Command4", twips(5760, 2400, 4305, 375),
                                          GenerateCaption.toString());
    m_generateButton->setFont(msSansSerif(9.75, true));
    setButtonFace(m_generateButton, systemColour(SystemColour::InactiveBorder));
    m_generateButton->hide();

    createHelpOverlay();

    // The text boxes and the lists' text fields.
    m_capacity = new CapacityGuard(this);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        m_capacity->watch(box);
}

void MainWindow::createPanel()
{
    using namespace look;
    m_panel = place<QWidget>(m_covered, u"Frame4", twips(3570, 870, 7365, 1335));
    setBackground(m_panel, systemColour(SystemColour::DarkShadow3D));
    m_panel->hide();

    m_ownText = place<QLineEdit>(m_panel, u"Text4", twips(30, 90, 2445, 315));
    // Given after construction, the text is laid out once, in the box's own font; a line edit
    // built with its text first lays it out in the application's font.
    m_ownText->setText(OwnTextStart.toString());
    setBoxColours(m_ownText);
    m_ownText->setCursorPosition(0);

    m_ownTextInsert = place<QPushButton>(m_panel, u"Command2", twips(2490, 90, 1095, 315),
                                         OwnTextInsertCaption.toString());
    m_ownTextInsert->setFont(arial(8.25));
    m_ownTextInsert->setToolTip(OwnTextInsertTip.toString());

    m_weekdayStyles = place<PickList>(m_panel, u"Combo3", twips(3660, 60, 3615, 315));
    m_dayStyles = place<PickList>(m_panel, u"Combo6", twips(30, 480, 3555, 315));
    m_monthStyles = place<PickList>(m_panel, u"Combo4", twips(3660, 480, 3615, 315));
    m_yearStyles = place<PickList>(m_panel, u"Combo5", twips(30, 900, 3555, 315));
    for (PickList *list : {m_weekdayStyles, m_dayStyles, m_monthStyles, m_yearStyles})
        setBoxColours(list);

    m_dateArrow =
        place<QLabel>(m_panel, u"Label13", twips(3720, 990, 1005, 195), DateArrow.toString());
    setTextColour(m_dateArrow, systemColour(SystemColour::TooltipBackground),
                  systemColour(SystemColour::DarkShadow3D));
    sizeToText(m_dateArrow);

    m_date = place<QLineEdit>(m_panel, u"Text5", twips(4770, 900, 1515, 345));
    setBoxColours(m_date);

    m_dateInsert = place<QPushButton>(m_panel, u"Command3", twips(6360, 900, 945, 345),
                                      DateInsertCaption.toString());
}

void MainWindow::createHelpOverlay()
{
    using namespace look;
    m_help = place<QFrame>(this, u"Frame9", twips(-30, 300, 10995, 2595));
    setBackground(m_help, PureBlue);
    Clicks::on(m_help, QAccessible::Pane);
    m_help->hide();

    m_helpText =
        place<QLabel>(m_help, u"Label17", twips(90, 120, 10875, 1035), HelpText.toString());
    m_helpText->setFont(msSansSerif(9.75));
    m_helpText->setWordWrap(true);
    m_helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QColor helpBackground = systemColour(SystemColour::ActiveCaptionText);
    setBackground(m_helpText, helpBackground);
    setTextColour(m_helpText, systemColour(SystemColour::ButtonText), helpBackground);
    Clicks::on(m_helpText, QAccessible::StaticText);

    m_credit = place<QLabel>(m_help, u"Label19", twips(2490, 1950, 2955, 240),
                             buildoptions::Credit.toString());
    m_credit->setFont(msSansSerif(9.75));
    // Takes its clicks, which do nothing, from the overlay below.
    Clicks::on(m_credit, QAccessible::StaticText);

    m_homepage = place<QLabel>(m_help, u"Label20", twips(5850, 1740, 2805, 240),
                               buildoptions::Homepage.toString());
    m_email = place<QLabel>(m_help, u"Label18", twips(5850, 2190, 2535, 240),
                            buildoptions::Email.toString());
    for (QLabel *link : {m_homepage, m_email}) {
        link->setFont(msSansSerif(9.75, true));
        link->setCursor(linkCursor());
        Clicks::on(link, QAccessible::Link);
    }
    // The overlay's own fixed blue carries the fixed white that stands for the highlighted
    // text colour.
    for (QLabel *label : {m_credit, m_homepage, m_email}) {
        label->setTextFormat(Qt::PlainText);
        setTextColour(label, TextOnPureBlue, PureBlue);
        sizeToText(label);
    }
    // While the overlay is up the keyboard stays on it: the help text, then the two links.
    for (QLabel *focusable : {m_helpText, m_homepage, m_email})
        focusable->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(m_helpText, m_homepage);
    QWidget::setTabOrder(m_homepage, m_email);
    new QShortcut(QKeySequence::Cancel, m_help, this, &MainWindow::hideHelp);
    // Above every other widget of the window.
    m_help->raise();
}

void MainWindow::setFocusOrder()
{
    QWidget *const order[] = {m_preview,       m_targets,    m_addButton,  m_weekdayStyles,
                              m_monthStyles,   m_yearStyles, m_dayStyles,  m_ownText,
                              m_ownTextInsert, m_date,       m_dateInsert, m_generateButton,
                              m_helpButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::connectEvents()
{
    connect(m_targets, &PickList::picked, this,
            [this](int, const QString &text) { carryOut(m_state.chooseTarget(text)); });
    connect(m_weekdayStyles, &PickList::picked, this, [this](int index, const QString &text) {
        addPiece(text, [&] { return m_state.pickWeekdayStyle(index, text); });
    });
    connect(m_monthStyles, &PickList::picked, this, [this](int index, const QString &text) {
        addPiece(text, [&] { return m_state.pickMonthStyle(index, text); });
    });
    connect(m_yearStyles, &PickList::picked, this, [this](int index, const QString &text) {
        addPiece(text, [&] { return m_state.pickYearStyle(index, text); });
    });
    connect(m_dayStyles, &PickList::picked, this, [this](int index, const QString &text) {
        addPiece(text, [&] { return m_state.pickDayStyle(index, text); });
    });
    connect(m_ownTextInsert, &QPushButton::clicked, this, [this] {
        const QString text = m_ownText->text();
        addPiece(text, [&] { return m_state.insertOwnText(text); });
    });
    connect(m_dateInsert, &QPushButton::clicked, this, [this] {
        const QString text = m_date->text();
        addPiece(text, [&] { return m_state.insertDate(text); });
    });
    connect(m_addButton, &QPushButton::clicked, this, [this] { carryOut(m_state.addNext()); });
    connect(m_generateButton, &QPushButton::clicked, this, &MainWindow::generate);
    connect(&m_yearTimer, &QTimer::timeout, this,
            [this] { carryOut(m_state.deliverYearStatement()); });
    connect(m_preview, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_state.editPreview(text); });

    connect(m_helpButton, &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(Clicks::of(m_help), &Clicks::clicked, this, &MainWindow::hideHelp);
    connect(Clicks::of(m_helpText), &Clicks::clicked, this, &MainWindow::hideHelp);
    connect(Clicks::of(m_homepage), &Clicks::clicked, this, &MainWindow::openHomepage);
    connect(Clicks::of(m_email), &Clicks::clicked, this, &MainWindow::openEmail);

    for (QPushButton *button :
         {m_helpButton, m_addButton, m_generateButton, m_ownTextInsert, m_dateInsert})
        pressWithReturn(button);
}

void MainWindow::fillFromToday(QDate today, const QLocale &locale)
{
    const TodayTexts texts = prepareToday(today, locale);
    m_weekdayStyles->fill(texts.weekdayStyles.entries, texts.weekdayStyles.placeholder);
    m_monthStyles->fill(texts.monthStyles.entries, texts.monthStyles.placeholder);
    m_yearStyles->fill(texts.yearStyles.entries, texts.yearStyles.placeholder);
    m_dayStyles->fill(texts.dayStyles.entries, texts.dayStyles.placeholder);
    m_date->setText(texts.dateText);
    setWindowTitle(texts.startupCaption);
}

template <typename Operation>
void MainWindow::addPiece(const QString &pieceText, Operation operation)
{
    // A piece the preview box could not hold as well is refused, and the box says why.
    if (m_state.previewLengthWith(pieceText) > BoxCapacity) {
        sayBoxIsFull(m_preview, PreviewFull.toString().arg(BoxCapacity));
        return;
    }
    carryOut(operation());
}

void MainWindow::setAccessibleNames()
{
    m_covered->setAccessibleName(CoveredName.toString());
    m_preview->setAccessibleName(PreviewHeading.toString());
    m_panel->setAccessibleName(PanelName.toString());
    const std::pair<PickList *, QStringView> lists[] = {
        {m_targets, TargetsName},       {m_weekdayStyles, WeekdayStylesName},
        {m_dayStyles, DayStylesName},   {m_monthStyles, MonthStylesName},
        {m_yearStyles, YearStylesName},
    };
    for (const auto &[list, name] : lists) {
        // Screen readers on some desktops read a list's entry as its name and say its purpose
        // from the description.
        list->setAccessibleName(name.toString());
        list->setAccessibleDescription(name.toString());
        list->lineEdit()->setAccessibleName(name.toString());
    }
    m_ownText->setAccessibleName(OwnTextName.toString());
    m_ownTextInsert->setAccessibleName(OwnTextInsertName.toString());
    m_date->setAccessibleName(DateName.toString());
    m_dateInsert->setAccessibleName(DateInsertName.toString());
    m_help->setAccessibleName(HelpName.toString());
    m_helpText->setAccessibleName(oneLine(HelpText.toString()));
    for (QLabel *label : {m_credit, m_homepage, m_email})
        label->setAccessibleName(label->text());
}

bool MainWindow::focusNextPrevChild(bool next)
{
    if (m_help->isHidden())
        return QWidget::focusNextPrevChild(next);
    QWidget *const ring[] = {m_helpText, m_homepage, m_email};
    const auto focused = std::find(std::begin(ring), std::end(ring), focusWidget());
    const int at = focused == std::end(ring) ? 0 : int(focused - std::begin(ring));
    const int count = int(std::size(ring));
    ring[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason
                                                               : Qt::BacktabFocusReason);
    return true;
}

void MainWindow::carryOut(Requests requests)
{
    QWidget *focused = focusWidget();
    const bool focusInPanel = focused && m_panel->isAncestorOf(focused);
    if (requests & Request::HidePanel)
        m_panel->hide();
    if (requests & Request::ShowPanel)
        m_panel->show();
    if (requests & Request::ShowAddButton)
        m_addButton->show();
    if (requests & Request::ShowGenerateButton)
        m_generateButton->show();
    if (requests & Request::ShowHint)
        m_hint->show();
    if (requests & Request::StartYearCount)
        m_yearTimer.start();
    if (requests & Request::StopYearCount)
        m_yearTimer.stop();
    // With the panel gone, the keyboard goes on to the user's next step.
    if (focusInPanel && m_panel->isHidden())
        (m_generateButton->isHidden() ? static_cast<QWidget *>(m_targets) : m_generateButton)
            ->setFocus(Qt::OtherFocusReason);
    if (m_preview->text() != m_state.previewText())
        m_preview->setText(m_state.previewText());
}

void MainWindow::generate()
{
    if (m_result)
        return;
    const GeneratedFunction generated = generateFunction(m_state);
    carryOut(generated.requests);
    m_result = std::make_unique<ResultWindow>();
    connect(m_result.get(), &ResultWindow::closed, this, &MainWindow::endProgram);
    m_result->setCode(generated.text);
    m_result->setPrintedPhrase(printedPhrase(m_state, m_today, m_runTimeSettings));
    m_result->show();
    hide();
}

void MainWindow::openHomepage()
{
    m_links.open(helplinks::homepageTarget(m_homepage->text()));
}

void MainWindow::openEmail()
{
    m_links.open(helplinks::emailTarget(m_email->text()));
}

void MainWindow::showHelp()
{
    if (m_help->isHidden()) {
        m_focusBeforeHelp = focusWidget();
        m_help->show();
        m_covered->hide();
    }
    // Also when the Help button, which stays above the overlay, is pressed again.
    m_helpText->setFocus(Qt::OtherFocusReason);
}

void MainWindow::hideHelp()
{
    if (m_help->isHidden())
        return;
    m_covered->show();
    m_help->hide();
    QWidget *back = m_focusBeforeHelp && m_focusBeforeHelp->isVisible()
                        ? m_focusBeforeHelp.data()
                        : static_cast<QWidget *>(m_preview);
    back->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}

void MainWindow::endProgram()
{
    // A year statement still counting must not tick after the end.
    m_yearTimer.stop();
    Q_EMIT programEnded();
}

} // namespace chisloplet
