// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "resultwindow.h"

#include "accessibility.h"
#include "appearance.h"
#include "boxedge.h"
#include "cachedframestyle.h"
#include "codebox.h"
#include "focusring.h"
#include "helpoverlay.h"
#include "modulesaver.h"
#include "tooltips.h"
#include "wayback.h"
#include "windowmanager.h"

#include "assembly.h"
#include "catalogue.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <utility>

namespace chisloplet {

namespace {

//: The window title: exactly as it stands, the typos and the doubled "в" included.
constexpr const char *Title = QT_TRANSLATE_NOOP(
    "chisloplet::ResultWindow", "Скопруйте содержание и вставте в в свободное место вашего кода");
//: Shown exactly as it stands, spaces and spelling included.
constexpr const char *HelpItemCaption = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Справка");
//: Exactly as it stands, typos, spaces and line breaks included; the code lines are Visual Basic
//: and stay as they are.
constexpr const char *HelpText = QT_TRANSLATE_NOOP(
    "chisloplet::ResultWindow", "1.Скопоируйте код функции в свое приложение.\r\n"
                                "2.Для вызова используйте ключевое слово   Chisloplet\r\n"
                                " пример:\r\n"
                                "Private Sub Command1_Click()\r\n"
                                "Chisloplet\r\n"
                                "End Sub\r\n"
                                "или\r\n"
                                "Private Sub Form_Load()\r\n"
                                "Chisloplet\r\n"
                                "End Sub");

//: The line after the instruction text; %1 is the target «Chisloplet =», which makes the
//: function return the phrase.
constexpr const char *ReturnValueHelp = QT_TRANSLATE_NOOP(
    "chisloplet::ResultWindow", "С местом «%1»: MsgBox Chisloplet(), в Excel =Chisloplet()");
//: Follows the instruction text and the line on the place «Chisloplet =», on X11 desktops.
constexpr const char *ClipboardAdvice = QT_TRANSLATE_NOOP(
    "chisloplet::ResultWindow",
    "Без менеджера буфера обмена (X11) код пропадёт из буфера, когда программа закроется: "
    "вставьте его, пока это окно открыто.");
//: Follows the instruction text after an empty line: the keys of this window.
constexpr const char *KeysHelp = QT_TRANSLATE_NOOP(
    "chisloplet::ResultWindow",
    "Клавиши: Ctrl+S — сохранить модуль; Ctrl+Z или пункт «Вернуться к составлению» — назад "
    "к составлению (правки в коде Ctrl+Z сначала отменяет); Alt — меню; Escape — закрыть "
    "справку.");
//: Shown for a while under the code box after a copy, when no clipboard manager runs.
constexpr const char *CopyNote = QT_TRANSLATE_NOOP(
    "chisloplet::ResultWindow",
    "Код скопирован. Менеджера буфера обмена нет: когда программа закроется, код пропадёт из "
    "буфера. Вставьте его, пока это окно открыто.");
constexpr int CopyNoteMs = 10000;

constexpr QSize ClientSize(640, 450);
// The code box leaves room below it for the printed phrase.
constexpr QRect CodeBoxGeometry = appearance::twips(60, 60, 9465, 6165);
constexpr int PhraseTop = 418;
constexpr int PhraseHeight = 28;
constexpr int Gap = 4;
// A one-line box lays out all its text at once: a phrase of 300,000 characters would hold up
// the window a tenth of a second. Its start is what can be read in the box anyway.
constexpr qsizetype PhraseShownLength = 2000;
constexpr QStringView PhraseCut = u"…";
//: Shown, greyed, in the printed phrase's box when the function prints the empty text.
constexpr const char *EmptyPhrase =
    QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "(пустая строка)");
//: A line above the printed phrase, when a target chosen again dropped pieces from the code.
constexpr const char *PiecesLeftOutNote = QT_TRANSLATE_NOOP(
    "chisloplet::ResultWindow",
    "Части, выбранные до последнего выбора места вывода, в код не вошли и не выводятся.");
//: A line above the printed phrase for a function over VB6's procedure limit; %1 is its size.
constexpr const char *ProcedureLimitNote =
    QT_TRANSLATE_NOOP("chisloplet::ResultWindow",
                      "Код функции — %1 КБ, больше 64 КБ: VB6 может отказаться его компилировать.");

// What screen readers call the parts whose captions do not say it.
constexpr const char *ClientName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Результат");
constexpr const char *CodeBoxName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Код функции");
constexpr const char *HelpName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Справка");
constexpr const char *MenuBarName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Меню");
constexpr const char *NotesName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Замечания к коду");

} // namespace

ResultWindow::ResultWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    using namespace appearance;
    registerAccessibility();
    showToolTipsReadably();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr(Title));
    setWindowIcon(programIcon());
    setFont(defaultDialogFont());

    m_helpItem = menuBar()->addAction(tr(HelpItemCaption));
    m_helpItem->setObjectName(QStringLiteral("meny"));
    //: Menu item that saves the generated function as a .bas module file.
    m_saveItem = menuBar()->addAction(tr("Сохранить как модуль…"));
    m_saveItem->setObjectName(QStringLiteral("menySave"));
    m_saveItem->setShortcut(QKeySequence::Save);
    // The menu bar is a Tab stop too, its item lit while it has the keyboard: Return, Enter or
    // Space choose it, as after Alt.
    menuBar()->setFocusPolicy(Qt::TabFocus);
    menuBar()->installEventFilter(this);

    auto *client = new QWidget(this);
    setBackground(client, systemColour(SystemColour::WindowText));
    setCentralWidget(client);

    m_codeBox = new CodeBox(client);
    m_codeBox->setObjectName(QStringLiteral("Text1"));
    m_codeBox->setGeometry(CodeBoxGeometry);
    m_codeBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_codeBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the menu bar; the code has no use for typed tabs.
    m_codeBox->setTabChangesFocus(true);
    setBoxColours(m_codeBox);
    // Its first paint is the window's.
    m_codeBox->viewport()->installEventFilter(this);

    //: Caption before the phrase that the generated function prints.
    m_phraseCaption = new QLabel(tr("При запуске сегодня функция выведет:"), client);
    m_phraseCaption->setObjectName(QStringLiteral("Label2"));
    m_phraseCaption->adjustSize();
    m_phraseCaption->move(CodeBoxGeometry.left(),
                          PhraseTop + (PhraseHeight - m_phraseCaption->height()) / 2);
    setTextColour(m_phraseCaption, systemColour(SystemColour::WindowBackground),
                  systemColour(SystemColour::WindowText));
    m_phrase = new QLineEdit(client);
    m_phrase->setObjectName(QStringLiteral("Text2"));
    m_phrase->setReadOnly(true);
    // Told to screen readers as read-only text, not as an editable box.
    renewAccessible(m_phrase);
    m_phrase->setMaxLength(std::numeric_limits<int>::max());
    const int phraseLeft = m_phraseCaption->geometry().right() + 1 + Gap;
    m_phrase->setGeometry(phraseLeft, PhraseTop, CodeBoxGeometry.right() + 1 - phraseLeft,
                          PhraseHeight);
    setBoxColours(m_phrase);
    m_phraseCaption->setBuddy(m_phrase);
    // The phrase box shows its text exactly as printed; the empty text says what it is.
    m_phrase->setPlaceholderText(tr(EmptyPhrase));

    m_notes = new QLabel(client);
    m_notes->setObjectName(QStringLiteral("Label3"));
    setTextColour(m_notes, systemColour(SystemColour::WindowBackground),
                  systemColour(SystemColour::WindowText));
    m_notes->hide();

    m_saver = new ModuleSaver(this, m_codeBox);
    connect(m_saveItem, &QAction::triggered, m_saver, &ModuleSaver::save);

    // Its surface takes its clicks, which do nothing, from the code box below.
    m_help = new HelpOverlay(client, u"Frame1", twips(120, 150, 6345, 5445),
                             HelpOverlay::Surface::KeepsClicks);
    m_help->setFocusBack(HelpOverlay::FocusBack::ToOwn, m_codeBox);
    QString helpText =
        tr(HelpText) + u"\r\n" +
        tr(ReturnValueHelp).arg(catalogue::TargetChoices[catalogue::ReturnValueTarget]) +
        u"\r\n\r\n" + tr(KeysHelp);
    // On X11 the copied code lasts only as long as the program, unless a clipboard manager runs.
    if (onX11())
        helpText += u"\r\n\r\n" + tr(ClipboardAdvice);
    // Taller than the instruction text alone needs, for the keys below it. The fixed grey
    // carries the fixed black that stands for the button text colour.
    m_help->addInstruction(u"Label1", twips(60, 90, 6195, 5265), helpText, LightGrey,
                           TextOnLightGrey);
    connect(m_helpItem, &QAction::triggered, m_help, &HelpOverlay::showOverlay);

    client->setAccessibleName(tr(ClientName));
    m_codeBox->setAccessibleName(tr(CodeBoxName));
    //: Screen reader name of the box with the phrase that the function prints.
    m_phrase->setAccessibleName(tr("Что функция выведет при запуске сегодня"));
    m_help->setAccessibleName(tr(HelpName));
    menuBar()->setAccessibleName(tr(MenuBarName));
    FocusRing::install(this);
    CachedFrameStyle::install(this);
    // The way back, an item after the others.
    connect(new WayBack(this, m_codeBox), &WayBack::taken, this, &ResultWindow::backToComposing);

    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ResultWindow::noteCopy);

    // The menu bar sits above the client area, which keeps its own size. Under the Windows
    // styles the bar takes a pixel more at the window's width than its size hint says.
    setFixedSize(ClientSize.width(),
                 ClientSize.height() + menuBar()->heightForWidth(ClientSize.width()));
    m_codeBox->setFocus();
}

void ResultWindow::setCode(const QString &functionText)
{
    m_functionText = functionText;
    // The box's document takes the text itself: the box's own setPlainText goes over the whole
    // text once more to give it the cursor's character format, which is the default one here.
    // The rest it does is done here: not modified, no undo step, the cursor at the start.
    m_codeBox->document()->setPlainText(functionText);
    m_codeBox->document()->setModified(false);
    m_codeBox->moveCursor(QTextCursor::Start);
    showNotes();
}

void ResultWindow::setPiecesLeftOut(bool leftOut)
{
    m_piecesLeftOut = leftOut;
    showNotes();
}

void ResultWindow::showNotes()
{
    QStringList notes;
    if (m_piecesLeftOut)
        notes.append(tr(PiecesLeftOutNote));
    if (passesProcedureLimit(m_functionText)) {
        const qsizetype kilobytes = (m_functionText.size() + 1023) / 1024;
        notes.append(tr(ProcedureLimitNote).arg(kilobytes));
    }
    // One line each, above the phrase; the code box gives up their room.
    m_notes->setText(notes.join(u'\n'));
    m_notes->setAccessibleName(notes.isEmpty() ? tr(NotesName) : notes.join(u' '));
    const int height = notes.isEmpty() ? 0 : m_notes->sizeHint().height();
    m_notes->setGeometry(CodeBoxGeometry.left(), PhraseTop - Gap - height, CodeBoxGeometry.width(),
                         height);
    m_notes->setVisible(!notes.isEmpty());
    QRect codeBox = CodeBoxGeometry;
    if (!notes.isEmpty())
        codeBox.setBottom(m_notes->geometry().top() - 1 - Gap);
    m_codeBox->setGeometry(codeBox);
}

void ResultWindow::noteCopy()
{
    // Only a copy from this window, the one the user works in.
    if (!QGuiApplication::clipboard()->ownsClipboard() || !isActiveWindow() ||
        clipboardOutlivesProgram())
        return;
    showReadableNoteInside(m_codeBox, tr(CopyNote), CopyNoteMs);
}

void ResultWindow::setPrintedPhrase(const QString &phrase)
{
    if (phrase.size() <= PhraseShownLength) {
        m_phrase->setText(phrase);
        m_phrase->setToolTip(QString());
    } else {
        qsizetype shown = PhraseShownLength;
        if (phrase.at(shown - 1).isHighSurrogate())
            --shown;
        m_phrase->setText(phrase.first(shown) + PhraseCut);
        //: Tooltip of the printed phrase when only its start is shown; %1 is its length.
        m_phrase->setToolTip(
            tr("Показано начало фразы; всего в ней знаков: %1.").arg(phrase.size()));
    }
    m_phrase->setAccessibleDescription(phrase.isEmpty() ? m_phrase->placeholderText()
                                                        : m_phrase->toolTip());
    m_phrase->setCursorPosition(0);
}

void ResultWindow::setPrintedPhraseOncePainted(std::function<QString()> phrase)
{
    if (m_painted)
        setPrintedPhrase(phrase());
    else
        m_pendingPhrase = std::move(phrase);
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closed();
}

bool ResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_codeBox->viewport() && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // After this paint and its flush.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_pendingPhrase)
                    setPrintedPhrase(std::exchange(m_pendingPhrase, {})());
            },
            Qt::QueuedConnection);
    }
    if (watched != menuBar())
        return QMainWindow::eventFilter(watched, event);
    // Lit while it has the keyboard, after Alt too, where the bar picks its item itself but
    // the styles light it only as the item of an open menu.
    if (event->type() == QEvent::FocusIn)
        menuBar()->setActiveAction(menuBar()->activeAction() ? menuBar()->activeAction()
                                                             : m_helpItem);
    if (event->type() == QEvent::FocusOut)
        menuBar()->setActiveAction(nullptr);
    // The menu bar would move between its items on Tab; Tab leaves it, and the arrow keys go
    // from item to item.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return false;
}

bool ResultWindow::focusNextPrevChild(bool next)
{
    // The help text is all the keyboard reaches while it is up.
    if (!m_help->isHidden())
        return true;
    return QMainWindow::focusNextPrevChild(next);
}

} // namespace chisloplet
