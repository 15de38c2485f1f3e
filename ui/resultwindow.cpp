// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "resultwindow.h"

#include "accessibility.h"
#include "clickable.h"
#include "focusring.h"
#include "look.h"

#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTextDocumentFragment>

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

    auto *client = new QWidget(this);
    setBackground(client, systemColour(SystemColour::WindowText));
    setCentralWidget(client);

    m_codeBox = new CodeBox(client);
    m_codeBox->setObjectName(QStringLiteral("Text1"));
    m_codeBox->setGeometry(twips(60, 60, 9465, 6585));
    m_codeBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_codeBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBoxColours(m_codeBox);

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
    m_helpPanel->setAccessibleName(HelpName.toString());
    m_helpText->setAccessibleName(oneLine(HelpText.toString()));
    menuBar()->setAccessibleName(MenuBarName.toString());
    FocusRing::install(this);

    // The menu bar sits above the client area, which keeps its own size. Under the Windows
    // styles the bar takes a pixel more at the window's width than its size hint says.
    setFixedSize(ClientSize.width(),
                 ClientSize.height() + menuBar()->heightForWidth(ClientSize.width()));
    m_codeBox->setFocus();
}

void ResultWindow::setCode(const QString &functionText)
{
    m_codeBox->setPlainText(functionText);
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
