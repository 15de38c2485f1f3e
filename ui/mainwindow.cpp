// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include "accessibility.h"
#include "appearance.h"
#include "arrowkeys.h"
#include "assembly.h"
#include "boxedge.h"
#include "buildoptions.h"
#include "cachedframestyle.h"
#include "capacityguard.h"
#include "catalogue.h"
#include "clicks.h"
#include "focusring.h"
#include "helpoverlay.h"
#include "linkopener.h"
#include "picklist.h"
#include "piecepanel.h"
#include "resultwindow.h"
#include "runningsystemsettings.h"
#include "today.h"
#include "tooltips.h"
#include "undocontroller.h"
#include "windowmanager.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>

#include <future>
#include <utility>

namespace chisloplet {

namespace {

//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *PreviewHeading =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Окно визуального просмотра результата");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *HelpCaption = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Справка");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *TargetPrompt =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Выбор места выполнения кода");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *AddCaption = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Добавить");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *HintText =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Если результат вас устраивает жмите здесь--->");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *GenerateCaption =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Сгенерировать код функции");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *HelpText = QT_TRANSLATE_NOOP(
    "chisloplet::MainWindow",
    "Выберите из набора те сочетания, которые вас устраивают,\r\n"
    "в поле своего текста можете вписать что вам нужно, например \\Сегодня или Ранним утром\\\r\n"
    " вообщем что хотите и не забывайте это всего лишь,  шуточный генератор .");
//: Follows the instruction text on a line of its own: the keys of the program.
constexpr const char *KeysHelp = QT_TRANSLATE_NOOP(
    "chisloplet::MainWindow",
    "Клавиши: Ctrl+Z — отменить шаг, Ctrl+Y — повторить; Alt+Down — открыть список; Escape — "
    "закрыть справку. В окне кода Ctrl+S сохраняет модуль, а Ctrl+Z или пункт «Вернуться к "
    "составлению» возвращает сюда.");
constexpr const char *PreviewFull =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow",
                      "Окно просмотра вмещает не больше %1 знаков: этот фрагмент не добавлен.");

// What screen readers call the controls whose captions do not say it.
constexpr const char *ComposingControlsName =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Составление");
constexpr const char *TargetsName =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Место выполнения кода");
constexpr const char *HelpName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Справка");

constexpr int YearStatementDelayMs = 500;

constexpr QStringView EmailSubject = u"Письмо_из_программы";

// A new message to the shown address, with the program's subject line.
QUrl emailTarget(const QString &shownAddress)
{
    QUrl target;
    target.setScheme(QStringLiteral("mailto"));
    target.setPath(shownAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Subject"), EmailSubject.toString());
    target.setQuery(query);
    return target;
}

} // namespace

MainWindow::MainWindow(QDate today, const QLocale &locale, LinkOpener &links)
    : QWidget(nullptr, mainWindowFlags()), m_links(links), m_today(today),
      m_runningSystemSettings(runningSystemSettings(today, locale)), m_yearTimer(this)
{
    registerAccessibility();
    showToolTipsReadably();
    renewAccessible(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(appearance::programIcon());
    setFont(appearance::defaultDialogFont());
    appearance::setBackground(this,
                              appearance::systemColour(appearance::SystemColour::DarkShadow3D));
    setFixedSize(appearance::twips(0, 0, 10980, 2880).size());

    m_yearTimer.setObjectName(QStringLiteral("Timer1"));
    m_yearTimer.setSingleShot(true);
    m_yearTimer.setInterval(YearStatementDelayMs);

    createWidgets();
    setFocusOrder();
    connectEvents();
    m_undo = new UndoController(
        m_state,
        {this,
         m_preview,
         m_composingControls,
         m_panel,
         m_addButton,
         m_generateButton,
         m_hint,
         {m_targets, m_panel->weekdayStyles(), m_panel->monthStyles(), m_panel->yearStyles(),
          m_panel->dayStyles()},
         focusOrder()},
        [this](Requests requests) { carryOut(requests); },
        // Not while the help overlay covers the composition, nor once it is generated.
        [this] { return m_help->isVisible() || m_result; });
    fillFromToday(today, locale);
    setAccessibleNames();
    setToolTips();
    FocusRing::install(this);
    CachedFrameStyle::install(this);
    ArrowKeysPassOver::install(this, m_generateButton);
    // No task-bar entry while the window is shown.
    leaveOutOfTaskBars(this);
    m_preview->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::createWidgets()
{
    using namespace appearance;
    m_previewHeading =
        place<QLabel>(this, u"Label10", twips(270, 30, 6375, 255), tr(PreviewHeading));
    m_previewHeading->setFont(msSansSerif(9.75, true));
    const QColor windowBackground = systemColour(SystemColour::DarkShadow3D);
    setTextColour(m_previewHeading, systemColour(SystemColour::TooltipBackground),
                  windowBackground);

    m_helpButton =
        place<QPushButton>(this, u"Command5", twips(9540, 30, 1305, 315), tr(HelpCaption));
    setButtonFace(m_helpButton, systemColour(SystemColour::ScrollBar));

    // What the help overlay covers, in one transparent layer over the whole client area: hidden
    // with the overlay up, so that neither the keyboard nor a screen reader reaches it, and seen
    // again unchanged when it goes.
    m_composingControls = place<QWidget>(this, u"Form1Covered", rect());
    m_composingControls->lower();

    m_preview = place<QLineEdit>(m_composingControls, u"Text1", twips(90, 360, 10755, 375));
    setBoxColours(m_preview);

    m_targets = place<PickList>(m_composingControls, u"Combo1", twips(90, 930, 3375, 315));
    setBoxColours(m_targets);
    m_targets->fill(CompositionState::targetChoices(), tr(TargetPrompt));

    m_addButton = place<QPushButton>(m_composingControls, u"Command1", twips(450, 1320, 2145, 675),
                                     tr(AddCaption));
    m_addButton->setFont(msSansSerif(18, true));
    setButtonFace(m_addButton, systemColour(SystemColour::ActiveBorder));
    m_addButton->hide();

    m_panel = new PiecePanel(m_composingControls);

    m_hint =
        place<QLabel>(m_composingControls, u"Label16", twips(60, 2490, 5430, 240), tr(HintText));
    m_hint->setFont(msSansSerif(9.75, true));
    setTextColour(m_hint, systemColour(SystemColour::InactiveBorder), windowBackground);
    m_hint->resize(m_hint->sizeHint());
    m_hint->hide();

    m_generateButton = place<QPushButton>(m_composingControls, u"Command4",
                                          twips(5760, 2400, 4305, 375), tr(GenerateCaption));
    m_generateButton->setFont(msSansSerif(9.75, true));
    setButtonFace(m_generateButton, systemColour(SystemColour::InactiveBorder));
    m_generateButton->hide();

    createHelpOverlay();

    // The text boxes and the lists' text fields.
    m_capacity = new CapacityGuard(this);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        m_capacity->watch(box);
}

void MainWindow::createHelpOverlay()
{
    using namespace appearance;
    m_help =
        new HelpOverlay(this, u"Frame9", twips(-30, 300, 10995, 2595), HelpOverlay::Surface::Hides);
    m_help->setCovered(m_composingControls);
    m_help->setFocusBack(HelpOverlay::FocusBack::ToBefore, m_preview);
    // Taller than the instruction text alone needs, for the keys below it.
    m_help->addInstruction(
        u"Label17", twips(90, 120, 10875, 1605), tr(HelpText) + u"\r\n" + tr(KeysHelp),
        systemColour(SystemColour::ActiveCaptionText), systemColour(SystemColour::ButtonText));
    using Line = HelpOverlay::Line;
    m_help->addLine(u"Label19", twips(2490, 1950, 2955, 240), buildoptions::Credit.toString(),
                    Line::Plain);
    m_homepage = m_help->addLine(u"Label20", twips(5850, 1740, 2805, 240),
                                 buildoptions::Homepage.toString(), Line::Link);
    m_email = m_help->addLine(u"Label18", twips(5850, 2190, 2535, 240),
                              buildoptions::Email.toString(), Line::Link);
}

std::array<QWidget *, 13> MainWindow::focusOrder() const
{
    return {m_preview,
            m_targets,
            m_addButton,
            m_panel->weekdayStyles(),
            m_panel->monthStyles(),
            m_panel->yearStyles(),
            m_panel->dayStyles(),
            m_panel->ownText(),
            m_panel->ownTextInsert(),
            m_panel->date(),
            m_panel->dateInsert(),
            m_generateButton,
            m_helpButton};
}

void MainWindow::setFocusOrder()
{
    const auto order = focusOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::connectEvents()
{
    connect(m_targets, &PickList::picked, this, [this](int, const QString &text) {
        m_undo->takeStep([&] { return m_state.chooseTarget(text); });
    });
    connect(m_panel->weekdayStyles(), &PickList::picked, this,
            [this](int index, const QString &text) {
                addPiece(text, [&] { return m_state.pickWeekdayStyle(index, text); });
            });
    connect(m_panel->monthStyles(), &PickList::picked, this,
            [this](int index, const QString &text) {
                addPiece(text, [&] { return m_state.pickMonthStyle(index, text); });
            });
    connect(m_panel->yearStyles(), &PickList::picked, this, [this](int index, const QString &text) {
        addPiece(text, [&] { return m_state.pickYearStyle(index, text); });
    });
    connect(m_panel->dayStyles(), &PickList::picked, this, [this](int index, const QString &text) {
        addPiece(text, [&] { return m_state.pickDayStyle(index, text); });
    });
    connect(m_panel->ownTextInsert(), &QPushButton::clicked, this, [this] {
        const QString text = m_panel->ownText()->text();
        addPiece(text, [&] { return m_state.insertOwnText(text); });
    });
    connect(m_panel->dateInsert(), &QPushButton::clicked, this, [this] {
        const QString text = m_panel->date()->text();
        addPiece(text, [&] { return m_state.insertDate(text); });
    });
    connect(m_addButton, &QPushButton::clicked, this,
            [this] { m_undo->takeStep([this] { return m_state.addNext(); }); });
    connect(m_generateButton, &QPushButton::clicked, this, &MainWindow::generate);
    connect(&m_yearTimer, &QTimer::timeout, this,
            [this] { carryOut(m_state.deliverYearStatement()); });
    connect(m_preview, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_state.editPreview(text); });

    connect(m_helpButton, &QPushButton::clicked, m_help, &HelpOverlay::showOverlay);
    connect(m_help, &HelpOverlay::linkClicked, this, &MainWindow::openLink);

    for (QPushButton *button : {m_helpButton, m_addButton, m_generateButton,
                                m_panel->ownTextInsert(), m_panel->dateInsert()})
        pressWithReturn(button);
}

void MainWindow::fillFromToday(QDate today, const QLocale &locale)
{
    const TodayTexts texts = prepareToday(today, locale);
    m_panel->fill(texts);
    setWindowTitle(texts.startupCaption);
}

template <typename Operation>
void MainWindow::addPiece(const QString &pieceText, Operation operation)
{
    // A piece the preview box could not hold as well is refused, and the box says why.
    if (m_state.previewLengthWith(pieceText) > BoxCapacity) {
        sayBoxIsFull(m_preview, tr(PreviewFull).arg(BoxCapacity));
        return;
    }
    m_undo->takeStep(operation);
}

void MainWindow::setAccessibleNames()
{
    m_composingControls->setAccessibleName(tr(ComposingControlsName));
    m_preview->setAccessibleName(tr(PreviewHeading));
    PiecePanel::nameList(m_targets, tr(TargetsName));
    m_hint->setAccessibleName(withoutArrow(m_hint->text()));
    m_help->setAccessibleName(tr(HelpName));
}

void MainWindow::setToolTips()
{
    //: Tooltip of the Add button.
    m_addButton->setToolTip(tr("Добавить к фразе ещё одну часть"));
    //: Tooltip of the Generate button.
    m_generateButton->setToolTip(tr("Показать код функции Chisloplet в отдельном окне"));
    //: Tooltip of the target list, the first control to use.
    m_targets->setToolTip(tr("Сначала выберите, куда функция выведет фразу; затем выбирайте "
                             "её части"));
    //: Tooltip of the Help button.
    m_helpButton->setToolTip(tr("Показать справку и ссылки"));
    // «Сам расположу =» leaves the place to the user.
    const int ownPlace = int(catalogue::OwnPlaceTarget);
    //: Tooltip of the target «Сам расположу =».
    m_targets->setItemData(ownPlace,
                           tr("Место вывода впишите в код сами: замените «Сам расположу» "
                              "перед «=» в строке вывода"),
                           Qt::ToolTipRole);
    //: Tooltip of the target «Chisloplet =».
    m_targets->setItemData(int(catalogue::ReturnValueTarget),
                           tr("Функция вернёт фразу: MsgBox Chisloplet(), в Excel "
                              "=Chisloplet(); для VBA, где нет Form1"),
                           Qt::ToolTipRole);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    if (m_help->isHidden())
        return QWidget::focusNextPrevChild(next);
    m_help->focusNextInside(next);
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
    if (requests & Request::HideAddButton)
        m_addButton->hide();
    if (requests & Request::HideGenerateButton)
        m_generateButton->hide();
    if (requests & Request::HideHint)
        m_hint->hide();
    // A count already running goes on: a step taken back does not start it anew.
    if ((requests & Request::StartYearCount) && !m_yearTimer.isActive())
        m_yearTimer.start();
    if (requests & Request::StopYearCount)
        m_yearTimer.stop();
    // With the panel gone, the keyboard goes on to the next piece; Generate is one Tab on.
    if (focusInPanel && m_panel->isHidden())
        (m_addButton->isHidden() ? static_cast<QWidget *>(m_targets) : m_addButton)
            ->setFocus(Qt::OtherFocusReason);
    if (m_preview->text() != m_state.previewText())
        m_preview->setText(m_state.previewText());
}

void MainWindow::generate()
{
    if (m_result)
        return;
    m_beforeGenerate = m_undo->moment();
    const GeneratedFunction generated = generateFunction(m_state);
    carryOut(generated.requests);
    m_result = std::make_unique<ResultWindow>();
    connect(m_result.get(), &ResultWindow::closed, this, &MainWindow::endProgram);
    connect(m_result.get(), &ResultWindow::backToComposing, this, &MainWindow::backToComposing);
    m_result->setCode(generated.text);
    m_result->setPiecesLeftOut(m_state.piecesLeftOut());
    // Worked out on a copy beside the window's making, which takes far longer: the phrase of
    // a long composition is ready when the window has painted. Where no thread can be had, it
    // is worked out when the window asks for it.
    const std::shared_future<QString> phrase =
        std::async(std::launch::async | std::launch::deferred, printedPhrase, m_state, m_today,
                   m_runningSystemSettings);
    m_result->setPrintedPhraseOncePainted([phrase] { return phrase.get(); });
    m_result->show();
    hide();
}

void MainWindow::backToComposing()
{
    if (!m_result)
        return;
    // The result window asked for it from one of its own events: it goes once that is done.
    m_result->disconnect(this);
    m_result->hide();
    m_result.release()->deleteLater();
    // As before Generate: a year statement that was still counting counts its whole time again.
    m_undo->showMoment(m_beforeGenerate);
    show();
    // Hidden, the window was forgotten by the window manager, its task-bar state with it.
    followMinimised(this);
    activateWindow();
}

void MainWindow::openLink(const QLabel *link)
{
    // Each link opens what it shows.
    m_links.open(link == m_email ? emailTarget(link->text()) : QUrl(link->text()));
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        followMinimised(this);
    QWidget::changeEvent(event);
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
