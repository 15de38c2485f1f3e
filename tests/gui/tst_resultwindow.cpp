// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The result window on its own: layout, code box, help overlay, closing.
#include "appearance.h"
#include "resultwindow.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace chisloplet;
using chisloplet::driver::activate;

namespace {

// Line breaks go in as CR LF. codeBoxHoldsTheWholeText expects the box to hold them as a bare LF,
// and copyKeepsCrLf expects CR LF again on the clipboard.
const QString SampleText = QStringLiteral("Private Function  Chisloplet()\r\nDim Generator\r\n"
                                          "End Function\r\n");

// A result window without a main window behind it, for tests that need only the window itself. No
// phrase or notes are set, so tests about those either call setPrintedPhrase themselves or go
// through driver::WindowDriver.
struct ShownResult
{
    ShownResult()
    {
        window.setCode(SampleText);
        window.show();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check in onlyTheCodeBoxTakesFocus depends on this step, and it has to follow
        // show().
        activate(&window);
    }
    // Looks a child up by object name at any depth and gives null if the name or the type does not
    // match. Menu items are actions, not widgets, so they need the type spelt out, as in
    // find<QAction>.
    template <typename Widget = QWidget> Widget *find(driver::Control control)
    {
        return window.findChild<Widget *>(QString::fromLatin1(control.name));
    }
    void chooseHelp()
    {
        // Clicks the middle of the item as the bar has laid it out, so the window must already be
        // shown. The item has no submenu, so one click is enough to trigger it.
        QMenuBar *bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(find<QAction>(driver::control::HelpItem)).center());
    }
    ResultWindow window;
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test of
// its own: it fills the table, and the slot of the same name runs once for each row.
class TestResultWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void titleFrameAndLayout();
    void codeBoxHoldsTheWholeText();
    void onlyTheCodeBoxTakesFocus();
    void printedPhrase_data();
    void printedPhrase();
    void longPrintedPhrase_data();
    void longPrintedPhrase();
    void notesAboveThePhrase_data();
    void notesAboveThePhrase();
    void copyKeepsCrLf();
    void helpOverlay();
    void closingReportsTheEnd();
};

void TestResultWindow::titleFrameAndLayout()
{
    ShownResult result;
    ResultWindow &window = result.window;
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Скопруйте содержание и вставте в в свободное место вашего кода"));
    QCOMPARE(window.windowTitle().size(), 62);
    QCOMPARE(window.centralWidget()->size(), QSize(640, 450));
    // Equal limits mean the window cannot be resized, which is why the checks below can use fixed
    // coordinates.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.windowType(), Qt::Window); // listed in the task bar
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    // The code box leaves room below it for the printed phrase, all within the client area.
    QCOMPARE(result.find(driver::control::CodeBox)->geometry(), QRect(4, 4, 631, 411));
    // QRect::right() and bottom() are the last pixel inside. The code box therefore ends at 4 +
    // 631 - 1 = 634 across and 4 + 411 - 1 = 414 down. The phrase line must end at the same 634,
    // start below row 415 and stay above 450, the client height.
    const QRect caption = result.find(driver::control::PhraseCaption)->geometry();
    const QRect phrase = result.find(driver::control::PhraseLine)->geometry();
    QCOMPARE(caption.left(), 4);
    QVERIFY(caption.right() < phrase.left());
    QCOMPARE(phrase.right(), 634);
    QVERIFY(phrase.top() > 415);
    QVERIFY(phrase.bottom() < 450);
    QVERIFY(caption.top() >= phrase.top() && caption.bottom() <= phrase.bottom());
    // Taller than the instruction alone, for the keys below it.
    QCOMPARE(result.find(driver::control::ResultHelpPanel)->geometry(), QRect(8, 10, 423, 363));
    // Relative to the panel, not the window. In a panel of 423 by 363 this leaves a blue margin of
    // 4 pixels on the left and 6 on the other sides; helpOverlay clicks in that margin.
    QCOMPARE(result.find(driver::control::ResultHelpText)->geometry(), QRect(4, 6, 413, 351));
    QCOMPARE(window.centralWidget()->palette().color(QPalette::Window),
             appearance::systemColour(appearance::SystemColour::WindowText));
    QCOMPARE(result.find(driver::control::ResultHelpPanel)->palette().color(QPalette::Window),
             QColor(0, 0, 255));
    QCOMPARE(result.find(driver::control::ResultHelpText)->palette().color(QPalette::Window),
             QColor(224, 224, 224));
    QCOMPARE(result.find(driver::control::ResultHelpText)->font().pointSizeF(), 9.75);
    QAction *item = result.find<QAction>(driver::control::HelpItem);
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Справка"));
    QCOMPARE(item->menu(), nullptr);
    // Compares the whole list in order, so an item added to the menu bar or moved within it has to
    // be changed here too.
    QCOMPARE(window.menuBar()->actions(),
             (QList<QAction *>{item, result.find<QAction>(driver::control::SaveItem),
                               result.find<QAction>(driver::control::BackItem)}));
    const QString instruction =
        QStringLiteral("1.Скопоируйте код функции в свое приложение.\r\n"
                       "2.Для вызова используйте ключевое слово   Chisloplet\r\n"
                       " пример:\r\nPrivate Sub Command1_Click()\r\nChisloplet\r\nEnd Sub\r\n"
                       "или\r\nPrivate Sub Form_Load()\r\nChisloplet\r\nEnd Sub\r\n"
                       "С местом «Chisloplet =»: MsgBox Chisloplet(), в Excel =Chisloplet()\r\n\r\n"
                       "Клавиши: Ctrl+S — сохранить модуль; Ctrl+Z или пункт «Вернуться к "
                       "составлению» — назад к составлению (правки в коде Ctrl+Z сначала "
                       "отменяет); Alt — меню; Escape — закрыть справку.");
    // On X11, after an empty line, what becomes of the copied code (tst_clipboardmanager).
    const QString helpText = result.find<QLabel>(driver::control::ResultHelpText)->text();
    // On X11 only the start of the extra paragraph is compared, so its later wording may change
    // without failing this test. On other platforms the text must end with the instruction.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QVERIFY2(helpText.startsWith(instruction + QStringLiteral("\r\n\r\nБез менеджера")),
                 qPrintable(helpText));
    else
        QCOMPARE(helpText, instruction);
}

void TestResultWindow::codeBoxHoldsTheWholeText()
{
    ShownResult result;
    auto *box = result.find<QPlainTextEdit>(driver::control::CodeBox);
    QCOMPARE(box->toPlainText(),
             QStringLiteral("Private Function  Chisloplet()\nDim Generator\nEnd Function\n"));
    // With wrapping off, 500 letters are wider than the box, which gives the horizontal scroll bar
    // the range checked below. The single line break makes two blocks, the second one empty.
    const QString longLine = QString(500, u'x');
    result.window.setCode(longLine + QStringLiteral("\r\n"));
    QCOMPARE(box->toPlainText(), longLine + u'\n'); // replaced, not appended
    QCOMPARE(box->document()->blockCount(), 2);
    // As a box that was given its text: nothing to undo, not modified, the start in view.
    QCOMPARE(box->textCursor().position(), 0);
    QVERIFY(!box->textCursor().hasSelection());
    // The help text promises that Ctrl+Z undoes edits first and otherwise leads back to composing.
    // An undo step left over from setCode would stand in the way of that.
    QVERIFY(!box->document()->isUndoAvailable());
    QVERIFY(!box->document()->isModified());
    QCOMPARE(box->horizontalScrollBar()->value(), 0);
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(box->horizontalScrollBar()->maximum() > 0);
    QVERIFY(!box->isReadOnly());
}

void TestResultWindow::onlyTheCodeBoxTakesFocus()
{
    ShownResult result;
    QCOMPARE(QApplication::focusWidget(), result.find(driver::control::CodeBox));
    // The help text takes the keyboard too, but only while the overlay shows it; the printed
    // phrase takes it to be selected and read, and the menu bar is the one other Tab stop.
    for (QWidget *widget : result.window.findChildren<QWidget *>()) {
        // The children of the code box, such as its viewport and scroll bars, are passed over with
        // it. Any other new widget that takes Tab has to be listed here or given another focus
        // policy.
        if (widget == result.find(driver::control::CodeBox) ||
            result.find(driver::control::CodeBox)->isAncestorOf(widget) ||
            widget == result.find(driver::control::ResultHelpText) ||
            widget == result.find(driver::control::PhraseLine) || widget == result.window.menuBar())
            continue;
        // Tests the Tab bit alone, which strong and wheel focus also contain; a widget that takes
        // focus by click only passes.
        QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus), qPrintable(widget->objectName()));
    }
}

// The phrase as the generated function prints it, read only, selectable and copied exactly.
void TestResultWindow::printedPhrase_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("phrase");
    // Sunday 20 November 2005 on a Russian system (the driver's pinned date and locale).
    QTest::newRow("worked example") << driver::workedExampleSteps()
                                    << QStringLiteral("  воскресенье  двадцатое  Ноября 2005 года");
    // The word typed into DateBox does not come out: the phrase has the pinned date instead,
    // directly after the own text with no space between.
    QTest::newRow("own text and the date as the system writes it")
        << driver::steps({"pick TargetList 3", "type OwnTextBox «Сегодня»", "click OwnTextButton",
                          "click AddButton", "type DateBox завтра", "click DateButton"})
        << QStringLiteral("«Сегодня»20.11.2005");
    // The names as Windows' regional settings give them to Visual Basic, not the toolkit's.
    QTest::newRow("pieces before a new target dropped")
        << driver::steps({"pick TargetList 0", "pick DayList 0", "click AddButton",
                          "pick TargetList 2", "pick WeekdayList 4", "click AddButton",
                          "pick MonthList 1"})
        << QStringLiteral("  Вс  Ноябрь");
    // The same two pieces as in the row above, picked the other way round, so the order of picking
    // decides the order printed. The last pick counts without a click on AddButton, and each piece
    // brings its own two leading spaces.
    QTest::newRow("returned by the function")
        << driver::steps(
               {"pick TargetList 5", "pick MonthList 1", "click AddButton", "pick WeekdayList 4"})
        << QStringLiteral("  Ноябрь  Вс");
    QTest::newRow("a new target with nothing after it")
        << driver::steps({"pick TargetList 0", "pick WeekdayList 0", "pick TargetList 1"})
        << QString();
    QTest::newRow("the function's return value, nothing after it")
        << driver::steps({"pick TargetList 0", "pick WeekdayList 0", "pick TargetList 5"})
        << QString();
}

void TestResultWindow::printedPhrase()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, phrase);
    driver::WindowDriver driver;
    QVERIFY(driver.performAll(steps));
    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    auto *box = driver.find<QLineEdit>(driver::control::PhraseLine);
    QVERIFY(box);
    QCOMPARE(box->text(), phrase);
    // The empty text shows what it is, greyed, and is still copied as nothing.
    QCOMPARE(box->placeholderText(), QStringLiteral("(пустая строка)"));
    // A placeholder is not part of the box's text, so assistive tools get it as the description,
    // and only when the phrase is empty.
    QCOMPARE(box->accessibleDescription(),
             phrase.isEmpty() ? QStringLiteral("(пустая строка)") : QString());
    QVERIFY(box->isReadOnly());
    QVERIFY(box->isVisible());
    QCOMPARE(box->accessibleName(), QStringLiteral("Что функция выведет при запуске сегодня"));
    QCOMPARE(driver.find<QLabel>(driver::control::PhraseCaption)->text(),
             QStringLiteral("При запуске сегодня функция выведет:"));
    QVERIFY(activate(result));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // With an empty phrase there is nothing to select, and the clipboard may still hold the text
    // of an earlier row, so it is not compared.
    if (!phrase.isEmpty())
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), phrase);
}

// A phrase too long to read in the box shows its start, and says so.
void TestResultWindow::longPrintedPhrase_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("toolTip");
    // One letter short of the 2,000 shown whole, so each row decides what falls on the limit. With
    // "яю" the cut comes after "я". The emoji takes two UTF-16 units, the 2,000th and 2,001st, so
    // the cut moves back before it; the tool tip counts units, 1999 + 2 + 1 = 2002.
    const QString start = QString(1999, u'ж');
    QTest::newRow("2,000 characters, whole") << start + u'я' << start + u'я' << QString();
    QTest::newRow("2,001 characters, cut")
        << start + QStringLiteral("яю") << start + QStringLiteral("я…")
        << QStringLiteral("Показано начало фразы; всего в ней знаков: 2001.");
    QTest::newRow("not between the halves of a pair")
        << start + QStringLiteral("😀ю") << start + QStringLiteral("…")
        << QStringLiteral("Показано начало фразы; всего в ней знаков: 2002.");
}

void TestResultWindow::longPrintedPhrase()
{
    QFETCH(QString, phrase);
    QFETCH(QString, shown);
    QFETCH(QString, toolTip);
    ShownResult result;
    result.window.setPrintedPhrase(phrase);
    auto *box = result.find<QLineEdit>(driver::control::PhraseLine);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->toolTip(), toolTip);
    QCOMPARE(box->accessibleDescription(), toolTip);
}

// One line above the phrase for each thing the code does not do as the main window showed it,
// or may not do at all; the code box gives up their room and the rest of the layout stays.
void TestResultWindow::notesAboveThePhrase_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("ownText"); // pasted and inserted after the steps, if any
    QTest::addColumn<QStringList>("notes");
    const QString leftOut = QStringLiteral(
        "Части, выбранные до последнего выбора места вывода, в код не вошли и не выводятся.");
    // The figure is in whole kilobytes and is not cut down: 66,513 bytes are about 64.95 KB and
    // are given as 65, since "64, more than 64" would contradict itself.
    const auto tooLarge = [](int kilobytes) {
        return QStringLiteral("Код функции — %1 КБ, больше 64 КБ: VB6 может отказаться его "
                              "компилировать.")
            .arg(kilobytes);
    };
    QTest::newRow("none") << driver::workedExampleSteps() << QString() << QStringList();
    QTest::newRow("a new target with nothing after it")
        << driver::steps({"pick TargetList 0", "pick WeekdayList 0", "pick TargetList 1"})
        << QString() << QStringList{leftOut};
    QTest::newRow("a new target before more pieces")
        << driver::steps({"pick TargetList 0", "pick DayList 0", "click AddButton",
                          "pick TargetList 5", "pick WeekdayList 4"})
        << QString() << QStringList{leftOut};
    // Picking the target already chosen starts afresh like any other pick, so the date inserted
    // before it is left out and the note appears.
    QTest::newRow("the same target again")
        << driver::steps({"pick TargetList 2", "click DateButton", "pick TargetList 2"})
        << QString() << QStringList{leftOut};
    QTest::newRow("a target again before any piece")
        << driver::steps({"pick TargetList 0", "pick TargetList 3", "pick DayList 1"}) << QString()
        << QStringList();
    // Letters outside Windows-1251, each a ChrW(1241) of its own: 11 bytes a letter. 6,000 make
    // 66,513 bytes of code, 5,900 make 65,409.
    QTest::newRow("past 64 KB") << driver::steps({"pick TargetList 0"}) << QString(6000, u'ә')
                                << QStringList{tooLarge(65)};
    // 64 KB are 65,536 bytes, so this row stays 127 bytes under the limit and the one before is
    // 977 over.
    QTest::newRow("under 64 KB") << driver::steps({"pick TargetList 0"}) << QString(5900, u'ә')
                                 << QStringList();
    // The notes come in a fixed order, left-out pieces first. The size also shows that letters
    // within Windows-1251 are not written as ChrW: at 11 bytes each, the 61,000 letters would come
    // to about 655 KB, not 71.
    QTest::newRow("both") << driver::steps({"pick TargetList 0", "pick DayList 0",
                                            "pick TargetList 3", "click AddButton"})
                          << QString(60000, u'ж') + QString(1000, u'ә')
                          << QStringList{leftOut, tooLarge(71)};
}

void TestResultWindow::notesAboveThePhrase()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, ownText);
    QFETCH(QStringList, notes);
    driver::WindowDriver driver;
    QVERIFY(driver.performAll(steps));
    if (!ownText.isEmpty()) {
        QVERIFY(driver.paste(driver::control::OwnTextBox, ownText));
        QVERIFY(driver.click(driver::control::OwnTextButton));
    }
    QVERIFY(driver.openResult());
    auto *line = driver.find<QLabel>(driver::control::Notes);
    QVERIFY(line);
    const QRect code = driver.find(driver::control::CodeBox)->geometry();
    const QRect phrase = driver.find(driver::control::PhraseLine)->geometry();
    // isVisible() is true only inside a shown window, so this has to come after openResult().
    QCOMPARE(line->isVisible(), !notes.isEmpty());
    if (notes.isEmpty()) {
        QCOMPARE(code, QRect(4, 4, 631, 411));
        return;
    }
    // One label holds all the notes, with a line break between them on screen and a space in the
    // name given to assistive tools.
    QCOMPARE(line->text(), notes.join(u'\n'));
    QCOMPARE(line->accessibleName(), notes.join(u' '));
    // Each note on a line of its own, whole, between the code and the phrase.
    QVERIFY(!line->wordWrap());
    // Without word wrap a note that is too wide would be cut off at the edge, so each is measured
    // in the label's own font. The height check after the loop does the same for the number of
    // lines.
    for (const QString &note : notes)
        QVERIFY2(line->fontMetrics().horizontalAdvance(note) <= line->contentsRect().width(),
                 qPrintable(note));
    QVERIFY(line->geometry().height() >= line->sizeHint().height());
    QCOMPARE(code.top(), 4);
    QVERIFY(code.bottom() < line->geometry().top());
    QVERIFY(line->geometry().bottom() < phrase.top());
    // A lower bound, not an exact height, because the room the notes take depends on the font.
    QVERIFY(code.height() > 300);
}

void TestResultWindow::copyKeepsCrLf()
{
    ShownResult result;
    auto *box = result.find<QPlainTextEdit>(driver::control::CodeBox);
    box->selectAll();
    // The box holds bare LF, so CR LF has to be put back during the copy. The key press tests the
    // way a user copies, and the clipboard is polled because it may be filled a little later.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("Private Function  Chisloplet()\r\nDim Generator\r\nEnd Function\r\n"));
}

void TestResultWindow::helpOverlay()
{
    ShownResult result;
    QWidget *overlay = result.find(driver::control::ResultHelpPanel);
    QVERIFY(!overlay->isVisible());
    result.chooseHelp();
    QVERIFY(overlay->isVisible());
    result.chooseHelp();
    QVERIFY(overlay->isVisible()); // no toggle
    // The blue margin does nothing; the code box outside the overlay stays usable.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(overlay->isVisible());
    QWidget *client = result.window.centralWidget();
    // The overlay covers 8 to 430 across and 10 to 372 down, so this point lies outside it but
    // still over the code box. The point (100, 100) falls on the help text inside the panel.
    QVERIFY(client->childAt(QPoint(500, 400)) != overlay);
    QCOMPARE(client->childAt(QPoint(100, 100)), result.find(driver::control::ResultHelpText));
    QTest::mouseClick(result.find(driver::control::ResultHelpText), Qt::LeftButton);
    QVERIFY(!overlay->isVisible());
}

void TestResultWindow::closingReportsTheEnd()
{
    ShownResult result;
    // The spy records only what is emitted after it is connected, so it has to exist before
    // close(). The count then catches a signal sent twice as well as one not sent.
    QSignalSpy closed(&result.window, &ResultWindow::closed);
    QVERIFY(result.window.close());
    QCOMPARE(closed.size(), 1);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(TestResultWindow)
#include "tst_resultwindow.moc"
