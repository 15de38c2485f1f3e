// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"
#include "momentchange.h"
#include "printedphrase.h"

#include <QDate>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace chisloplet {

class CapacityGuard;
class HelpOverlay;
class ResultWindow;
class LinkOpener;
class PickList;
class PiecePanel;
class UndoController;

// The main window: the preview, the target list, the piece-chooser panel, the Add and Generate
// buttons and the help overlay. Each event calls one operation of the composition; the window
// carries out what the operation asks it to show or hide.
class MainWindow : public QWidget // Form1
{
    Q_OBJECT
public:
    // The program passes the clock's date and the system locale; tests pin both.
    MainWindow(QDate today, const QLocale &locale, LinkOpener &links);
    ~MainWindow() override;

    const CompositionState &composition() const { return m_state; }
    // Exists once Generate has run.
    ResultWindow *resultWindow() const { return m_result.get(); }

Q_SIGNALS:
    // Either window was closed: the program ends now.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createWidgets();
    void createHelpOverlay();
    // The controls in tab order; a moment names its focused control by its place here.
    std::array<QWidget *, 13> focusOrder() const;
    void setFocusOrder();
    void connectEvents();
    void fillFromToday(QDate today, const QLocale &locale);
    void setAccessibleNames();
    void setToolTips();

    template <typename Operation> void addPiece(const QString &pieceText, Operation operation);
    void carryOut(Requests requests);
    void generate();
    // Generate taken back: the main window as it was just before, the result window gone.
    void backToComposing();
    void openLink(const QLabel *link);
    void endProgram();

    CompositionState m_state;
    UndoController *m_undo = nullptr;
    LinkOpener &m_links;
    QDate m_today;
    RunningSystemSettings m_runningSystemSettings; // for what the function will print today
    QTimer m_yearTimer;                            // Timer1
    CapacityGuard *m_capacity = nullptr;
    std::unique_ptr<ResultWindow> m_result;
    CompositionMoment m_beforeGenerate;

    QLabel *m_previewHeading = nullptr;  // Label10
    QPushButton *m_helpButton = nullptr; // Command5
    // Every control of the composition, under one parent that the help overlay covers.
    QWidget *m_composingControls = nullptr;
    QLineEdit *m_preview = nullptr;          // Text1
    PickList *m_targets = nullptr;           // Combo1
    QPushButton *m_addButton = nullptr;      // Command1
    PiecePanel *m_panel = nullptr;           // Frame4
    QLabel *m_hint = nullptr;                // Label16
    QPushButton *m_generateButton = nullptr; // Command4

    HelpOverlay *m_help = nullptr; // Frame9
    QLabel *m_homepage = nullptr;  // Label20
    QLabel *m_email = nullptr;     // Label18
};

} // namespace chisloplet
