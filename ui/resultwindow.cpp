// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "resultwindow.h"

#include "accessibility.h"
#include "appearance.h"
#include "boxedge.h"
#include "capacityguard.h"
#include "clicks.h"
#include "focusring.h"
#include "tooltips.h"
#include "windowmanager.h"

#include "assembly.h"
#include "catalogue.h"
#include "modulefile.h"
#include "wholefile.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QTimer>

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

// As in the main window, where it takes the last step back.
constexpr QKeyCombination UndoKey(Qt::ControlModifier, Qt::Key_Z);

constexpr QStringView ModuleSuffix = u"bas";
constexpr QStringView SuggestedModuleName = u"Chisloplet.bas";
constexpr int SaveNoteMs = 10000;

// The folder of the last save in this run, where the save dialog opens next; empty before one.
QString &lastSaveFolder()
{
    static QString folder;
    return folder;
}

// What screen readers call the parts whose captions do not say it.
constexpr const char *ClientName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Результат");
constexpr const char *CodeBoxName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Код функции");
constexpr const char *HelpName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Справка");
constexpr const char *MenuBarName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Меню");
constexpr const char *NotesName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Замечания к коду");

} // namespace

QMimeData *CodeBox::createMimeDataFromSelection() const
{
    QString text = textCursor().selection().toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

void CodeBox::insertFromMimeData(const QMimeData *source)
{
    // Qt 6.4 reads the first format of the data unchecked, and an empty clipboard on X11 (or
    // one whose owner offers nothing) hands out data without any format.
    if (source->formats().isEmpty())
        return;
    // Read once, as the box itself would read it: a clipboard owner may answer only once, or
    // only slowly.
    const QString text = source->text();
    // The box holds a CR LF as one line break.
    if (text.isNull() || !takes(text.size() - text.count(QStringLiteral("\r\n"))))
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CodeBox::keyPressEvent(QKeyEvent *event)
{
    // What a key types: a printable text, a tab, or a line break for Return and Enter.
    const QString typed = event->text();
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool types =
        lineBreak || (!typed.isEmpty() && (typed.front().isPrint() || typed.front() == u'\t'));
    if (!isReadOnly() && types && !takes(lineBreak ? 1 : typed.size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CodeBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!isReadOnly() && !event->commitString().isEmpty() &&
        !takes(event->commitString().size() - event->replacementLength())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void CodeBox::dropEvent(QDropEvent *event)
{
    m_movingOwnText = (event->source() == this || event->source() == viewport()) &&
                      event->dropAction() == Qt::MoveAction;
    QPlainTextEdit::dropEvent(event);
    m_movingOwnText = false;
}

bool CodeBox::takes(qsizetype incoming)
{
    if (m_movingOwnText)
        return true;
    const QTextCursor cursor = textCursor();
    // A document counts one character more than it holds: the end of its last block.
    const qsizetype holds = document()->characterCount() - 1;
    const qsizetype after = holds - (cursor.selectionEnd() - cursor.selectionStart()) + incoming;
    // A generated text longer than the capacity stays editable as long as it grows no longer.
    if (after <= CodeBoxCapacity || after <= holds)
        return true;
    sayBoxIsFull(this, boxFullMessage(CodeBoxCapacity));
    return false;
}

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
    connect(m_helpItem, &QAction::triggered, this, &ResultWindow::showHelp);
    //: Menu item that saves the generated function as a .bas module file.
    m_saveItem = menuBar()->addAction(tr("Сохранить как модуль…"));
    m_saveItem->setObjectName(QStringLiteral("menySave"));
    m_saveItem->setShortcut(QKeySequence::Save);
    connect(m_saveItem, &QAction::triggered, this, &ResultWindow::saveAsModule);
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

    // Where the last save went: over the foot of the code box for a while, until the code changes.
    m_saveNote = new QLabel(client);
    m_saveNote->setObjectName(QStringLiteral("LabelSaved"));
    m_saveNote->setTextFormat(Qt::PlainText);
    m_saveNote->setContentsMargins(Gap, 0, Gap, 0);
    m_saveNote->setAutoFillBackground(true);
    setBackground(m_saveNote, systemColour(SystemColour::TooltipBackground));
    setTextColour(m_saveNote, QPalette().color(QPalette::ToolTipText),
                  systemColour(SystemColour::TooltipBackground));
    //: Screen reader name of the note that says where the module was saved.
    m_saveNote->setAccessibleName(tr("Куда сохранён модуль"));
    m_saveNote->hide();
    connect(m_codeBox, &QPlainTextEdit::textChanged, m_saveNote, &QWidget::hide);
    m_saveNoteTimer = new QTimer(m_saveNote);
    m_saveNoteTimer->setSingleShot(true);
    m_saveNoteTimer->setInterval(SaveNoteMs);
    connect(m_saveNoteTimer, &QTimer::timeout, m_saveNote, &QWidget::hide);

    m_helpPanel = new QFrame(client);
    m_helpPanel->setObjectName(QStringLiteral("Frame1"));
    // Taller than the instruction text alone needs, for the keys below it.
    m_helpPanel->setGeometry(twips(120, 150, 6345, 5445));
    setBackground(m_helpPanel, PureBlue);
    // Takes its clicks, which do nothing, from the code box below.
    Clicks::on(m_helpPanel, QAccessible::Pane);
    m_helpPanel->hide();

    QString helpText =
        tr(HelpText) + u"\r\n" +
        tr(ReturnValueHelp).arg(catalogue::TargetChoices[catalogue::ReturnValueTarget]) +
        u"\r\n\r\n" + tr(KeysHelp);
    // On X11 the copied code lasts only as long as the program, unless a clipboard manager runs.
    if (onX11())
        helpText += u"\r\n\r\n" + tr(ClipboardAdvice);
    m_helpText = new QLabel(helpText, m_helpPanel);
    m_helpText->setObjectName(QStringLiteral("Label1"));
    m_helpText->setGeometry(twips(60, 90, 6195, 5265));
    m_helpText->setFont(msSansSerif(9.75));
    m_helpText->setWordWrap(true);
    m_helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(m_helpText, LightGrey);
    // The fixed grey carries the fixed black that stands for the button text colour.
    setTextColour(m_helpText, TextOnLightGrey, LightGrey);
    // The keyboard goes to the help text while it is up; Escape, Return, Enter or Space hide it.
    m_helpText->setFocusPolicy(Qt::TabFocus);
    connect(Clicks::on(m_helpText, QAccessible::StaticText), &Clicks::clicked, this,
            &ResultWindow::hideHelp);
    new QShortcut(QKeySequence::Cancel, m_helpPanel, this, &ResultWindow::hideHelp);

    client->setAccessibleName(tr(ClientName));
    m_codeBox->setAccessibleName(tr(CodeBoxName));
    //: Screen reader name of the box with the phrase that the function prints.
    m_phrase->setAccessibleName(tr("Что функция выведет при запуске сегодня"));
    m_helpPanel->setAccessibleName(tr(HelpName));
    m_helpText->setAccessibleName(oneLine(helpText));
    menuBar()->setAccessibleName(tr(MenuBarName));
    FocusRing::install(this);
    addWayBack();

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
    m_codeBox->setPlainText(functionText);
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

void ResultWindow::saveAsModule()
{
    m_saveNote->hide();
    // The raw text keeps the no-break spaces that the plain text turns into spaces.
    const auto module = moduleFile(m_codeBox->document()->toRawText());
    if (const auto *unencodable = std::get_if<UnencodableCharacter>(&module)) {
        const QString character = QString::fromUcs4(&unencodable->character, 1);
        //: %1 is the line, %2 the character, %3 its number in Unicode (hexadecimal).
        showSaveFailure(tr("В строке %1 стоит знак «%2» (U+%3), которого нет в кодировке "
                           "Windows-1251: в ней Visual Basic хранит код. Замените или удалите "
                           "его; модуль не сохранён.")
                            .arg(unencodable->line)
                            .arg(character, QString::number(uint(unencodable->character), 16)
                                                .toUpper()
                                                .rightJustified(4, u'0')));
        return;
    }
    // The folder of the last save, else the documents folder where there is one, else home.
    QDir folder(lastSaveFolder());
    if (lastSaveFolder().isEmpty() || !folder.exists())
        folder.setPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!folder.exists())
        folder = QDir::home();
    const QString suggested = folder.filePath(SuggestedModuleName.toString());
    // The platform's dialog where there is one; it adds the suffix to a bare name and asks
    // before a file of that name is replaced.
    //: Title of the file dialog that saves the module.
    QFileDialog dialog(this, tr("Сохранить как модуль"), folder.path(),
                       //: File type filter of the save dialog.
                       tr("Модуль Visual Basic (*.bas)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ModuleSuffix.toString());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString failure = saveWholeFile(path, std::get<QByteArray>(module));
    if (!failure.isEmpty()) {
        //: Shown when the module could not be written; %1 is the file, %2 the reason.
        showSaveFailure(tr("Не удалось сохранить модуль в файл «%1»: %2.")
                            .arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    lastSaveFolder() = QFileInfo(path).absolutePath();
    showSaveNote(path);
}

void ResultWindow::showSaveFailure(const QString &message)
{
    // Plain text: a file name may hold what would read as markup.
    //: Title of the message shown when the module was not saved.
    QMessageBox box(QMessageBox::Warning, tr("Модуль не сохранён"), message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ResultWindow::showSaveNote(const QString &path)
{
    //: Shown under the code for a while after a save; %1 is the file.
    const QString note = tr("Модуль сохранён в файл «%1».").arg(QDir::toNativeSeparators(path));
    const QRect viewport(m_codeBox->mapTo(centralWidget(), m_codeBox->viewport()->pos()),
                         m_codeBox->viewport()->size());
    const int height = m_saveNote->fontMetrics().height() + 2 * Gap;
    m_saveNote->setGeometry(viewport.left(), viewport.bottom() + 1 - height, viewport.width(),
                            height);
    // A long path keeps its start and its end; the whole of it is in the tooltip.
    const int room = viewport.width() - 2 * Gap;
    m_saveNote->setText(m_saveNote->fontMetrics().elidedText(note, Qt::ElideMiddle, room));
    m_saveNote->setToolTip(note);
    m_saveNote->setAccessibleDescription(note);
    m_saveNote->show();
    m_saveNote->raise();
    m_saveNoteTimer->start();
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closed();
}

void ResultWindow::addWayBack()
{
    //: Menu item that hides this window and shows the main window as it was before Generate.
    m_backItem = menuBar()->addAction(tr("Вернуться к составлению"));
    m_backItem->setObjectName(QStringLiteral("menyBack"));
    connect(m_backItem, &QAction::triggered, this, &ResultWindow::goBack);
    // The code box takes the key for its own typing first; elsewhere in the window it goes back.
    new QShortcut(UndoKey, this, this, &ResultWindow::goBack);
    m_codeBox->installEventFilter(this);
}

bool ResultWindow::isWayBackKey(QObject *watched, QEvent *event) const
{
    if (watched != m_codeBox || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    return QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())) ==
               UndoKey &&
           !m_codeBox->document()->isUndoAvailable();
}

void ResultWindow::goBack()
{
    // The code is made again from the composition on the next Generate: edits made here would
    // be lost, so the user is asked first.
    if (m_codeBox->document()->isModified()) {
        //: Title of the question before going back loses the edits made in the code box.
        QMessageBox question(QMessageBox::Question, tr("Вернуться к составлению"),
                             //: The question before going back loses the edits in the code box.
                             tr("Правки, сделанные в коде, пропадут: код будет составлен заново. "
                                "Вернуться к составлению?"),
                             QMessageBox::NoButton, this);
        //: Button of the question: go back, losing the edits.
        QPushButton *back = question.addButton(tr("Вернуться"), QMessageBox::AcceptRole);
        //: Button of the question: stay in this window with the edits.
        question.setDefaultButton(question.addButton(tr("Остаться"), QMessageBox::RejectRole));
        question.setTextFormat(Qt::PlainText);
        question.exec();
        if (question.clickedButton() != back)
            return;
    }
    Q_EMIT backToComposing();
}

bool ResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (isWayBackKey(watched, event)) {
        goBack();
        return true;
    }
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
    if (!m_helpPanel->isHidden())
        return true;
    return QMainWindow::focusNextPrevChild(next);
}

void ResultWindow::showHelp()
{
    m_helpPanel->show();
    m_helpPanel->raise();
    m_helpText->setFocus(Qt::OtherFocusReason);
}

void ResultWindow::hideHelp()
{
    if (m_helpPanel->isHidden())
        return;
    m_helpPanel->hide();
    m_codeBox->setFocus(Qt::OtherFocusReason);
}

} // namespace chisloplet
