// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "modulesaver.h"

#include "appearance.h"
#include "atomicsave.h"
#include "codebox.h"
#include "modulefile.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

namespace chisloplet {

namespace {

// Between the note's text and its edges.
constexpr int NoteMargin = 4;
constexpr QStringView ModuleSuffix = u"bas";
constexpr QStringView SuggestedModuleName = u"Chisloplet.bas";
constexpr int SaveNoteMs = 10000;

// The folder of the last save in this run, where the save dialog opens next; empty before one.
QString &lastSaveFolder()
{
    static QString folder;
    return folder;
}

} // namespace

ModuleSaver::ModuleSaver(QWidget *window, CodeBox *codeBox)
    : QObject(window), m_window(window), m_codeBox(codeBox)
{
    using namespace appearance;
    // Where the last save went: over the foot of the code box for a while, until the code changes.
    m_note = new QLabel(codeBox->parentWidget());
    m_note->setObjectName(QStringLiteral("LabelSaved"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setContentsMargins(NoteMargin, 0, NoteMargin, 0);
    m_note->setAutoFillBackground(true);
    setBackground(m_note, systemColour(SystemColour::TooltipBackground));
    setTextColour(m_note, QPalette().color(QPalette::ToolTipText),
                  systemColour(SystemColour::TooltipBackground));
    //: Screen reader name of the note that says where the module was saved.
    m_note->setAccessibleName(tr("Куда сохранён модуль"));
    m_note->hide();
    connect(codeBox, &QPlainTextEdit::textChanged, m_note, &QWidget::hide);
    m_noteTimer = new QTimer(m_note);
    m_noteTimer->setSingleShot(true);
    m_noteTimer->setInterval(SaveNoteMs);
    connect(m_noteTimer, &QTimer::timeout, m_note, &QWidget::hide);
}

void ModuleSaver::save()
{
    m_note->hide();
    // The raw text keeps the no-break spaces that the plain text turns into spaces.
    const auto module = moduleFile(m_codeBox->document()->toRawText());
    if (const auto *unencodable = std::get_if<UnencodableCharacter>(&module)) {
        const QString character = QString::fromUcs4(&unencodable->character, 1);
        //: %1 is the line, %2 the character, %3 its number in Unicode (hexadecimal).
        showFailure(tr("В строке %1 стоит знак «%2» (U+%3), которого нет в кодировке "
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
    QFileDialog dialog(m_window, tr("Сохранить как модуль"), folder.path(),
                       //: File type filter of the save dialog.
                       tr("Модуль Visual Basic (*.bas)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ModuleSuffix.toString());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString failure = saveAtomically(path, std::get<QByteArray>(module));
    if (!failure.isEmpty()) {
        //: Shown when the module could not be written; %1 is the file, %2 the reason.
        showFailure(tr("Не удалось сохранить модуль в файл «%1»: %2.")
                        .arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    lastSaveFolder() = QFileInfo(path).absolutePath();
    showNote(path);
}

void ModuleSaver::showFailure(const QString &message)
{
    // Plain text: a file name may hold what would read as markup.
    //: Title of the message shown when the module was not saved.
    QMessageBox box(QMessageBox::Warning, tr("Модуль не сохранён"), message, QMessageBox::Ok,
                    m_window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ModuleSaver::showNote(const QString &path)
{
    //: Shown under the code for a while after a save; %1 is the file.
    const QString note = tr("Модуль сохранён в файл «%1».").arg(QDir::toNativeSeparators(path));
    const QRect viewport(m_codeBox->mapTo(m_note->parentWidget(), m_codeBox->viewport()->pos()),
                         m_codeBox->viewport()->size());
    const int height = m_note->fontMetrics().height() + 2 * NoteMargin;
    m_note->setGeometry(viewport.left(), viewport.bottom() + 1 - height, viewport.width(), height);
    // A long path keeps its start and its end; the whole of it is in the tooltip.
    const int room = viewport.width() - 2 * NoteMargin;
    m_note->setText(m_note->fontMetrics().elidedText(note, Qt::ElideMiddle, room));
    m_note->setToolTip(note);
    m_note->setAccessibleDescription(note);
    m_note->show();
    m_note->raise();
    m_noteTimer->start();
}

} // namespace chisloplet
