// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "resultwindow.h"

#include "accessibility.h"
#include "clickable.h"
#include "focusring.h"
#include "look.h"

#include "modulefile.h"
#include "wholefile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextDocumentFragment>

#include <limits>

namespace chisloplet {

namespace {

constexpr QStringView Title = u"Скопруйте содержание и вставте в в свободное место вашего кода";
constexpr QStringView HelpItemCaption = u"Справка";
constexpr QStringView HelpText = u"1.Скопоируйте код функции в свое приложение.\r\n"
                                 u"2.Для вызова используйте ключевое слово   Chisloplet\r\n"
                                 u" пример:\r\n"
                                 u"Private Sub Command1_Click()\r\n"
                                 u"Chisloplet\r\n"
                                 u"End Sub\r\n"
                                 u"или\r\n"
                                 u"Private Sub Form_Load()\r\n"
                                 u"Chisloplet\r\n"
                                 u"End Sub";

constexpr QSize ClientSize(640, 450);
// The code box leaves room below it for the printed phrase.
constexpr QRect CodeBoxGeometry = look::twips(60, 60, 9465, 6165);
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
constexpr QStringView ClientName = u"Результат";
constexpr QStringView CodeBoxName = u"Код функции";
constexpr QStringView HelpName = u"Справка";
constexpr QStringView MenuBarName = u"Меню";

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
    QPlainTextEdit::insertFromMimeData(source);
}

ResultWindow::ResultWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    using namespace look;
    registerAccessibility();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Title.toString());
    setWindowIcon(programIcon());
    setFont(defaultDialogFont());

    m_helpItem = menuBar()->addAction(HelpItemCaption.toString());
    m_helpItem->setObjectName(QStringLiteral("meny"));
    connect(m_helpItem, &QAction::triggered, this, &ResultWindow::showHelp);
    //: Menu item that saves the generated function as a .bas module file.
    m_saveItem = menuBar()->addAction(tr("Сохранить как модуль…"));
    m_saveItem->setObjectName(QStringLiteral("menySave"));
    m_saveItem->setShortcut(QKeySequence::Save);
    connect(m_saveItem, &QAction::triggered, this, &ResultWindow::saveAsModule);

    auto *client = new QWidget(this);
    setBackground(client, systemColour(SystemColour::WindowText));
    setCentralWidget(client);

    m_codeBox = new CodeBox(client);
    m_codeBox->setObjectName(QStringLiteral("Text1"));
    m_codeBox->setGeometry(CodeBoxGeometry);
    m_codeBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_codeBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBoxColours(m_codeBox);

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

    m_helpText = new QLabel(HelpText.toString(), m_helpPanel);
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

    client->setAccessibleName(ClientName.toString());
    m_codeBox->setAccessibleName(CodeBoxName.toString());
    //: Screen reader name of the box with the phrase that the function prints.
    m_phrase->setAccessibleName(tr("Что функция выведет при запуске сегодня"));
    m_helpPanel->setAccessibleName(HelpName.toString());
    m_helpText->setAccessibleName(oneLine(HelpText.toString()));
    menuBar()->setAccessibleName(MenuBarName.toString());
    FocusRing::install(this);

    // The menu bar sits above the client area, which keeps its own size.
    setFixedSize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    m_codeBox->setFocus();
}

void ResultWindow::setCode(const QString &functionText)
{
    m_functionText = functionText;
    m_codeBox->setPlainText(functionText);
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
