// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "resultwindow.h"

#include "accessibility.h"
#include "appearance.h"
#include "capacityguard.h"
#include "clicks.h"
#include "focusring.h"
#include "windowmanager.h"

#include "modulefile.h"
#include "wholefile.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFocusEvent>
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
#include <QShortcut>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QToolTip>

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

//: Follows the instruction text on X11 desktops, after an empty line.
constexpr const char *ClipboardAdvice = QT_TRANSLATE_NOOP(
    "chisloplet::ResultWindow",
    "Без менеджера буфера обмена (X11) код пропадёт из буфера, когда программа закроется: "
    "вставьте его, пока это окно открыто.");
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

constexpr QStringView ModuleSuffix = u"bas";
constexpr QStringView SuggestedModuleName = u"Chisloplet.bas";

// What screen readers call the parts whose captions do not say it.
constexpr const char *ClientName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Результат");
constexpr const char *CodeBoxName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Код функции");
constexpr const char *HelpName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Справка");
constexpr const char *MenuBarName = QT_TRANSLATE_NOOP("chisloplet::ResultWindow", "Меню");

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
    m_phrase->setMaxLength(std::numeric_limits<int>::max());
    const int phraseLeft = m_phraseCaption->geometry().right() + 1 + Gap;
    m_phrase->setGeometry(phraseLeft, PhraseTop, CodeBoxGeometry.right() + 1 - phraseLeft,
                          PhraseHeight);
    setBoxColours(m_phrase);
    m_phraseCaption->setBuddy(m_phrase);

    m_helpPanel = new QFrame(client);
    m_helpPanel->setObjectName(QStringLiteral("Frame1"));
    m_helpPanel->setGeometry(twips(120, 150, 6345, 3945));
    setBackground(m_helpPanel, PureBlue);
    // Takes its clicks, which do nothing, from the code box below.
    Clicks::on(m_helpPanel, QAccessible::Pane);
    m_helpPanel->hide();

    QString helpText = tr(HelpText);
    // On X11 the copied code lasts only as long as the program, unless a clipboard manager runs.
    if (onX11())
        helpText += u"\r\n\r\n" + tr(ClipboardAdvice);
    m_helpText = new QLabel(helpText, m_helpPanel);
    m_helpText->setObjectName(QStringLiteral("Label1"));
    m_helpText->setGeometry(twips(60, 90, 6195, 3765));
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
}

void ResultWindow::noteCopy()
{
    // Only a copy from this window, the one the user works in.
    if (!QGuiApplication::clipboard()->ownsClipboard() || !isActiveWindow() ||
        clipboardOutlivesProgram())
        return;
    QToolTip::showText(m_codeBox->mapToGlobal(QPoint(0, m_codeBox->height())), tr(CopyNote),
                       m_codeBox, {}, CopyNoteMs);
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
    m_phrase->setAccessibleDescription(m_phrase->toolTip());
    m_phrase->setCursorPosition(0);
}

void ResultWindow::setPrintedPhraseOncePainted(std::function<QString()> phrase)
{
    if (m_painted)
        setPrintedPhrase(phrase());
    else
        m_pendingPhrase = std::move(phrase);
}

// The module keeps the generated function, whatever was edited in the code box since.
void ResultWindow::saveAsModule()
{
    // The documents folder where there is one, else the home folder.
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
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
    const QString failure = saveWholeFile(path, moduleFile(m_functionText));
    if (failure.isEmpty())
        return;
    //: Message box shown when the module could not be written; %1 is the file, %2 the reason.
    QMessageBox::warning(this, tr("Модуль не сохранён"),
                         tr("Не удалось сохранить модуль в файл «%1»: %2")
                             .arg(QDir::toNativeSeparators(path), failure));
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
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MenuBarFocusReason)
        menuBar()->setActiveAction(m_helpItem);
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
