// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include "accessibility.h"
#include "appearance.h"
#include "arrowkeys.h"
#include "assembly.h"
#include "boxedge.h"
#include "buildoptions.h"
#include "capacityguard.h"
#include "catalogue.h"
#include "clicks.h"
#include "focusring.h"
#include "helplinks.h"
#include "linkopener.h"
#include "picklist.h"
#include "resultwindow.h"
#include "runtimesettings.h"
#include "today.h"
#include "tooltips.h"
#include "windowmanager.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <iterator>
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
constexpr const char *OwnTextStart =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Поле ввода своего текста");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *OwnTextInsertCaption =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Вставить ");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *OwnTextInsertTip = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Ввести");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *DateArrow = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Такой вид--->");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *DateInsertCaption = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Вставить");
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
constexpr const char *PanelName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Выбор части");
constexpr const char *OwnTextName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Свой текст");
constexpr const char *OwnTextInsertName =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Вставить свой текст");
constexpr const char *WeekdayStylesName =
    QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Вид дня недели");
constexpr const char *DayStylesName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Вид числа");
constexpr const char *MonthStylesName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Вид месяца");
constexpr const char *YearStylesName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Вид года");
constexpr const char *DateName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Дата");
constexpr const char *DateInsertName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Вставить дату");
constexpr const char *HelpName = QT_TRANSLATE_NOOP("chisloplet::MainWindow", "Справка");

constexpr int YearStatementDelayMs = 500;

// Ctrl+Z takes a step back; Ctrl+Shift+Z, as on Linux desktops, and Ctrl+Y, as on Windows,
// take it again.
constexpr QKeyCombination UndoKeys[] = {QKeyCombination(Qt::ControlModifier, Qt::Key_Z)};
constexpr QKeyCombination RedoKeys[] = {
    QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
    QKeyCombination(Qt::ControlModifier, Qt::Key_Y)};

template <std::size_t N> bool isOneOf(const QKeyEvent *event, const QKeyCombination (&keys)[N])
{
    const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    return std::find(std::begin(keys), std::end(keys), pressed) != std::end(keys);
}

template <typename Widget, typename... Args>
Widget *place(QWidget *parent, QStringView name, QRect geometry, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name.toString());
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

MainWindow::MainWindow(QDate today, const QLocale &locale, LinkOpener &links)
    : QWidget(nullptr, mainWindowFlags()), m_links(links), m_today(today),
      m_runTimeSettings(runTimeSettings(today, locale)), m_yearTimer(this)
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
    connectUndo();
    fillFromToday(today, locale);
    setAccessibleNames();
    setToolTips();
    FocusRing::install(this);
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

    createPanel();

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

void MainWindow::createPanel()
{
    using namespace appearance;
    m_panel = place<QWidget>(m_composingControls, u"Frame4", twips(3570, 870, 7365, 1335));
    setBackground(m_panel, systemColour(SystemColour::DarkShadow3D));
    m_panel->hide();

    m_ownText = place<QLineEdit>(m_panel, u"Text4", twips(30, 90, 2445, 315));
    // Given after construction, the text is laid out once, in the box's own font; a line edit
    // built with its text first lays it out in the application's font.
    m_ownText->setText(tr(OwnTextStart));
    setBoxColours(m_ownText);
    m_ownText->setCursorPosition(0);

    m_ownTextInsert = place<QPushButton>(m_panel, u"Command2", twips(2490, 90, 1095, 315),
                                         tr(OwnTextInsertCaption));
    m_ownTextInsert->setFont(arial(8.25));
    m_ownTextInsert->setToolTip(tr(OwnTextInsertTip));
    // Reached by Tab as before, but a click leaves the keyboard in the own-text box: taking it
    // would repaint the box, and lay out its whole text again, before the panel goes.
    m_ownTextInsert->setFocusPolicy(Qt::TabFocus);

    m_weekdayStyles = place<PickList>(m_panel, u"Combo3", twips(3660, 60, 3615, 315));
    m_dayStyles = place<PickList>(m_panel, u"Combo6", twips(30, 480, 3555, 315));
    m_monthStyles = place<PickList>(m_panel, u"Combo4", twips(3660, 480, 3615, 315));
    m_yearStyles = place<PickList>(m_panel, u"Combo5", twips(30, 900, 3555, 315));
    for (PickList *list : {m_weekdayStyles, m_dayStyles, m_monthStyles, m_yearStyles})
        setBoxColours(list);

    m_dateArrow = place<QLabel>(m_panel, u"Label13", twips(3720, 990, 1005, 195), tr(DateArrow));
    setTextColour(m_dateArrow, systemColour(SystemColour::TooltipBackground),
                  systemColour(SystemColour::DarkShadow3D));
    m_dateArrow->resize(m_dateArrow->sizeHint());

    m_date = place<QLineEdit>(m_panel, u"Text5", twips(4770, 900, 1515, 345));
    setBoxColours(m_date);

    m_dateInsert =
        place<QPushButton>(m_panel, u"Command3", twips(6360, 900, 945, 345), tr(DateInsertCaption));
}

void MainWindow::createHelpOverlay()
{
    using namespace appearance;
    m_help = place<QFrame>(this, u"Frame9", twips(-30, 300, 10995, 2595));
    setBackground(m_help, PureBlue);
    Clicks::on(m_help, QAccessible::Pane);
    m_help->hide();

    // Taller than the instruction text alone needs, for the keys below it.
    m_helpText = place<QLabel>(m_help, u"Label17", twips(90, 120, 10875, 1605),
                               tr(HelpText) + u"\r\n" + tr(KeysHelp));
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
        label->resize(label->sizeHint());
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
    connect(m_targets, &PickList::picked, this, [this](int, const QString &text) {
        takeStep([&] { return m_state.chooseTarget(text); });
    });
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
    connect(m_addButton, &QPushButton::clicked, this,
            [this] { takeStep([this] { return m_state.addNext(); }); });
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
    // The entries are date words; the prompts are texts of the window.
    const auto prompt = [](const QString &placeholder) {
        return QCoreApplication::translate("chisloplet::TodayTexts", placeholder.toUtf8());
    };
    m_weekdayStyles->fill(texts.weekdayStyles.entries, prompt(texts.weekdayStyles.placeholder));
    m_monthStyles->fill(texts.monthStyles.entries, prompt(texts.monthStyles.placeholder));
    m_yearStyles->fill(texts.yearStyles.entries, prompt(texts.yearStyles.placeholder));
    m_dayStyles->fill(texts.dayStyles.entries, prompt(texts.dayStyles.placeholder));
    m_date->setText(texts.dateText);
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
    takeStep(operation);
}

template <typename Operation> void MainWindow::takeStep(Operation operation)
{
    const CompositionMoment before = moment();
    carryOut(operation());
    m_history.record(before, moment());
}

std::array<PickList *, 5> MainWindow::lists() const
{
    return {m_targets, m_weekdayStyles, m_monthStyles, m_yearStyles, m_dayStyles};
}

CompositionMoment MainWindow::moment() const
{
    CompositionMoment now{m_state, {}};
    const std::pair<QWidget *, Request> parts[] = {{m_panel, Request::ShowPanel},
                                                   {m_addButton, Request::ShowAddButton},
                                                   {m_generateButton, Request::ShowGenerateButton},
                                                   {m_hint, Request::ShowHint}};
    for (const auto &[part, shown] : parts)
        if (!part->isHidden())
            now.view.shown |= shown;
    for (const PickList *list : lists()) {
        now.view.listEntries.append(list->shownEntry());
        now.view.listTexts.append(list->shownText());
    }
    // In a step, the control that takes it.
    if (const QWidget *focused = focusWidget())
        now.view.focus = focused->objectName();
    return now;
}

void MainWindow::showMoment(const CompositionMoment &moment)
{
    m_state = moment.state;
    carryOut(requestsToShow(moment));
    const std::array<PickList *, 5> all = lists();
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->showAgain(moment.view.listEntries.value(qsizetype(i), -1),
                          moment.view.listTexts.value(qsizetype(i)));
    auto *focus = moment.view.focus.isEmpty() ? nullptr : findChild<QWidget *>(moment.view.focus);
    (focus && !focus->isHidden() ? focus : static_cast<QWidget *>(m_preview))
        ->setFocus(Qt::OtherFocusReason);
}

void MainWindow::undo()
{
    // Not while the help overlay covers the composition, nor once it is generated.
    if (m_help->isVisible() || m_result || !m_history.canUndo())
        return;
    showMoment(m_history.undo(moment()));
}

void MainWindow::redo()
{
    if (m_help->isVisible() || m_result || !m_history.canRedo())
        return;
    showMoment(m_history.redo(moment()));
}

void MainWindow::connectUndo()
{
    for (QKeyCombination keys : UndoKeys)
        new QShortcut(QKeySequence(keys), this, this, &MainWindow::undo);
    for (QKeyCombination keys : RedoKeys)
        new QShortcut(QKeySequence(keys), this, this, &MainWindow::redo);
    // A text box takes the keys for its own typing; where it has nothing of its own to take
    // back, they take back the composition's step.
    for (QLineEdit *box : m_composingControls->findChildren<QLineEdit *>())
        box->installEventFilter(this);
    for (PickList *list : lists())
        list->installEventFilter(this);
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_preview, &QLineEdit::customContextMenuRequested, this, &MainWindow::showPreviewMenu);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    auto *list = qobject_cast<PickList *>(watched);
    const QLineEdit *box = list ? list->lineEdit() : qobject_cast<QLineEdit *>(watched);
    if (!box)
        return false;
    if (isOneOf(key, UndoKeys) && !box->isUndoAvailable()) {
        undo();
        return true;
    }
    if (isOneOf(key, RedoKeys) && !box->isRedoAvailable()) {
        redo();
        return true;
    }
    return false;
}

void MainWindow::showPreviewMenu(QPoint pos)
{
    // Shown and gone as the box's own menu: not modal, deleted once closed.
    QMenu *menu = m_preview->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The box's own undo and redo, the first two items of the menu of an editable box, or,
    // where it has none, the composition's.
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), 2); ++i) {
        QAction *action = items[i];
        const bool undoItem = i == 0;
        if (undoItem ? m_preview->isUndoAvailable() : m_preview->isRedoAvailable())
            continue;
        QObject::disconnect(action, nullptr, m_preview, nullptr);
        if (undoItem) {
            //: The preview's menu item that takes the last step of the composition back.
            action->setText(tr("Отменить") + u'\t' +
                            QKeySequence(UndoKeys[0]).toString(QKeySequence::NativeText));
            action->setEnabled(m_history.canUndo());
            connect(action, &QAction::triggered, this, &MainWindow::undo);
        } else {
            //: The preview's menu item that takes a step taken back again.
            action->setText(tr("Повторить") + u'\t' +
                            QKeySequence(RedoKeys[0]).toString(QKeySequence::NativeText));
            action->setEnabled(m_history.canRedo());
            connect(action, &QAction::triggered, this, &MainWindow::redo);
        }
    }
    menu->popup(m_preview->mapToGlobal(pos));
}

void MainWindow::setAccessibleNames()
{
    m_composingControls->setAccessibleName(tr(ComposingControlsName));
    m_preview->setAccessibleName(tr(PreviewHeading));
    m_panel->setAccessibleName(tr(PanelName));
    const std::pair<PickList *, const char *> lists[] = {
        {m_targets, TargetsName},       {m_weekdayStyles, WeekdayStylesName},
        {m_dayStyles, DayStylesName},   {m_monthStyles, MonthStylesName},
        {m_yearStyles, YearStylesName},
    };
    for (const auto &[list, source] : lists) {
        // Screen readers on some desktops read a list's entry as its name and say its purpose
        // from the description.
        const QString name = tr(source);
        list->setAccessibleName(name);
        list->setAccessibleDescription(name);
        list->lineEdit()->setAccessibleName(name);
    }
    for (QLabel *label : {m_hint, m_dateArrow})
        label->setAccessibleName(withoutArrow(label->text()));
    m_ownText->setAccessibleName(tr(OwnTextName));
    m_ownTextInsert->setAccessibleName(tr(OwnTextInsertName));
    m_date->setAccessibleName(tr(DateName));
    m_dateInsert->setAccessibleName(tr(DateInsertName));
    m_help->setAccessibleName(tr(HelpName));
    m_helpText->setAccessibleName(oneLine(m_helpText->text()));
    for (QLabel *label : {m_credit, m_homepage, m_email})
        label->setAccessibleName(label->text());
}

void MainWindow::setToolTips()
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
    //: Tooltip of the Add button.
    m_addButton->setToolTip(tr("Добавить к фразе ещё одну часть"));
    //: Tooltip of the date insert button.
    m_dateInsert->setToolTip(tr("Вставить дату из поля слева; код выведет дату в момент вызова"));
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
    m_beforeGenerate = moment();
    const GeneratedFunction generated = generateFunction(m_state);
    carryOut(generated.requests);
    m_result = std::make_unique<ResultWindow>();
    connect(m_result.get(), &ResultWindow::closed, this, &MainWindow::endProgram);
    connect(m_result.get(), &ResultWindow::backToComposing, this, &MainWindow::backToComposing);
    m_result->setCode(generated.text);
    m_result->setPiecesLeftOut(m_state.piecesLeftOut());
    m_result->setPrintedPhraseOncePainted(
        [this] { return printedPhrase(m_state, m_today, m_runTimeSettings); });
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
    showMoment(m_beforeGenerate);
    show();
    // Hidden, the window was forgotten by the window manager, its task-bar state with it.
    followMinimised(this);
    activateWindow();
}

void MainWindow::openHomepage()
{
    m_links.open(QUrl(m_homepage->text()));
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
        m_composingControls->hide();
    }
    // Also when the Help button, which stays above the overlay, is pressed again.
    m_helpText->setFocus(Qt::OtherFocusReason);
}

void MainWindow::hideHelp()
{
    if (m_help->isHidden())
        return;
    m_composingControls->show();
    m_help->hide();
    QWidget *back = m_focusBeforeHelp && m_focusBeforeHelp->isVisible()
                        ? m_focusBeforeHelp.data()
                        : static_cast<QWidget *>(m_preview);
    back->setFocus(Qt::OtherFocusReason);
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
