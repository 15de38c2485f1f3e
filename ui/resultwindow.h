// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;

namespace chisloplet {

class CodeBox;
class HelpOverlay;
class ModuleSaver;

// The result window: the generated function in a code box, ready to be copied.
class ResultWindow : public QMainWindow // Form2
{
    Q_OBJECT
public:
    ResultWindow();

    // The text becomes the whole content of the code box.
    void setCode(const QString &functionText);
    // What the function prints when run today, shown below the code.
    void setPrintedPhrase(const QString &phrase);
    // Whether pieces picked before the last target are missing from the code; a line above
    // the phrase says so.
    void setPiecesLeftOut(bool leftOut);
    // The same, worked out and shown once the window has first been painted (at once if it
    // has): for a long composition it takes a while, and the code comes first.
    void setPrintedPhraseOncePainted(std::function<QString()> phrase);

Q_SIGNALS:
    // The user closed the window; the program ends.
    void closed();
    // The user takes Generate back, to go on composing in the main window.
    void backToComposing();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // After a copy: where the clipboard dies with the program, says so.
    void noteCopy();
    // The lines between the code and the phrase: what the code lacks or may not compile in.
    void showNotes();

    QString m_functionText;
    std::function<QString()> m_pendingPhrase;
    bool m_painted = false;
    CodeBox *m_codeBox = nullptr;      // Text1
    QLabel *m_phraseCaption = nullptr; // Label2
    QLineEdit *m_phrase = nullptr;     // Text2
    QLabel *m_notes = nullptr;         // Label3
    bool m_piecesLeftOut = false;
    QAction *m_saveItem = nullptr; // menySave
    HelpOverlay *m_help = nullptr; // Frame1
    QAction *m_helpItem = nullptr; // meny
    ModuleSaver *m_saver = nullptr;
};

} // namespace chisloplet
