// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QLabel;
class QTimer;
class QWidget;

namespace chisloplet {

class CodeBox;

// Saves what the code box holds, as edited, as a Visual Basic module: it asks where in the
// platform's save dialog, says why a save failed in a message, and where the module went in
// a note over the foot of the code box for a while, until the code changes.
class ModuleSaver : public QObject
{
    Q_OBJECT
public:
    // Owned by the window; the note goes beside the code box.
    ModuleSaver(QWidget *window, CodeBox *codeBox);

    void save();

private:
    void showFailure(const QString &message);
    void showNote(const QString &path);

    QWidget *m_window;
    CodeBox *m_codeBox;
    QLabel *m_note = nullptr; // LabelSaved
    QTimer *m_noteTimer = nullptr;
};

} // namespace chisloplet
