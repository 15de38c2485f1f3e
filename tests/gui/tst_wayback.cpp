// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Generate taken back from the result window: the main window comes back as it was, with its
// undo history and a year statement that was still counting, and Generate works again.
#include "windowdriver.h"

#include "assembly.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

// What the main window shows and holds.
QStringList seen(const WindowDriver &driver)
{
    const MainWindow &window = driver.window();
    QStringList now{driver.find<QLineEdit>(control::PreviewBox)->text(),
                    assembleFunction(window.composition()),
                    window.focusWidget() ? window.focusWidget()->objectName() : QString()};
    for (const Control &part : control::StepParts)
        now << QStringLiteral("%1 %2").arg(QLatin1String(part.plainName)).arg(driver.isShown(part));
    for (const Control &list : control::Lists)
        now << QStringLiteral("%1 %2 %3")
                   .arg(QLatin1String(list.plainName))
                   .arg(driver.list(list)->currentIndex())
                   .arg(driver.list(list)->currentText());
    return now;
}

} // namespace

class TestWayBack : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void backAsItWas_data();
    void backAsItWas();
    void codeBoxTypingFirst();
    void editedCodeAsksFirst();
    void closingStillEnds();
};

void TestWayBack::backAsItWas_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+Z in the code box") << "code box";
    QTest::newRow("Ctrl+Z on the phrase line") << "phrase line";
    QTest::newRow("menu item") << "menu";
}

void TestWayBack::backAsItWas()
{
    QFETCH(QString, way);
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    // The year pick last, its statement still counting when Generate is pressed.
    QVERIFY(driver.composeWorkedExample());
    QVERIFY(state.yearStatementPending());
    const CompositionState composed = state;
    QStringList before = seen(driver);
    before[2] = QString::fromLatin1(
        control::GenerateButton.name); // the click on Generate takes the keyboard there
    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    const QString firstCode = driver.codeBox()->toPlainText();
    QVERIFY(!state.yearStatementPending());

    if (way == QLatin1String("menu")) {
        QVERIFY(driver.chooseMenuItem(control::BackItem));
    } else {
        if (way == QLatin1String("phrase line"))
            driver.find(control::PhraseLine)->setFocus(Qt::TabFocusReason);
        QVERIFY(driver.pressKey(Qt::Key_Z, Qt::ControlModifier));
    }
    QVERIFY(!driver.window().resultWindow());
    QTRY_VERIFY(driver.window().isVisible());
    QVERIFY(activate(&driver.window()));
    QVERIFY(state == composed);
    QCOMPARE(seen(driver), before);
    // The year statement counts again, its whole time, and arrives.
    QVERIFY(state.yearStatementPending());
    QVERIFY(driver.yearTimer()->isActive());
    QVERIFY(driver.yearTimer()->remainingTime() > 250);
    QVERIFY(driver.waitOutYearCount());
    QVERIFY(!state.yearStatementPending());

    // The history is there: Ctrl+Z takes back the year pick, Ctrl+Y takes it again.
    QVERIFY(driver.pressKey(Qt::Key_Z, Qt::ControlModifier));
    QVERIFY(!state.outputStatement().contains(QStringLiteral("God")));
    QVERIFY(driver.pressKey(Qt::Key_Y, Qt::ControlModifier));
    QVERIFY(driver.waitOutYearCount());

    // Generate again, as the first time.
    result = driver.openResult();
    QVERIFY(result);
    QCOMPARE(driver.codeBox()->toPlainText(), firstCode);
    QVERIFY(!driver.window().isVisible());
}

void TestWayBack::codeBoxTypingFirst()
{
    WindowDriver driver;
    QVERIFY(driver.openResult(steps({"pick TargetList 0", "click DateButton"})));
    QPlainTextEdit *code = driver.codeBox();
    const QString generated = code->toPlainText();
    QVERIFY(driver.typeInto(control::CodeBox, QStringLiteral("x")));
    QVERIFY(code->toPlainText() != generated);
    // The first Ctrl+Z takes back the typing, the window stays; the next goes back.
    QVERIFY(driver.pressKey(Qt::Key_Z, Qt::ControlModifier));
    QCOMPARE(code->toPlainText(), generated);
    QVERIFY(driver.window().resultWindow());
    QVERIFY(driver.pressKey(Qt::Key_Z, Qt::ControlModifier));
    QVERIFY(!driver.window().resultWindow());
    QTRY_VERIFY(driver.window().isVisible());
}

void TestWayBack::editedCodeAsksFirst()
{
    WindowDriver driver;
    QVERIFY(driver.openResult(steps({"pick TargetList 0", "click DateButton"})));
    QVERIFY(driver.typeInto(control::CodeBox, QStringLiteral("' mine")));
    const QString edited = driver.codeBox()->toPlainText();
    // Return keeps the default answer: stay, with the edits.
    QString question;
    {
        const DialogWatch watch = answerNextMessageBox(question);
        QVERIFY(driver.chooseMenuItem(control::BackItem));
    }
    QVERIFY2(question.contains(QStringLiteral("пропадут")), qPrintable(question));
    QVERIFY(driver.window().resultWindow());
    QCOMPARE(driver.codeBox()->toPlainText(), edited);
    QVERIFY(!driver.window().isVisible());
}

void TestWayBack::closingStillEnds()
{
    WindowDriver driver;
    QVERIFY(driver.openResult(steps({"pick TargetList 0", "pick YearList 0"})));
    QVERIFY(driver.chooseMenuItem(control::BackItem));
    QTRY_VERIFY(driver.window().isVisible());
    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    QSignalSpy ended(&driver.window(), &MainWindow::programEnded);
    QVERIFY(result->close());
    QCOMPARE(ended.size(), 1);
    QVERIFY(!driver.window().isVisible());
    QVERIFY(!driver.yearTimer()->isActive());
}

QTEST_MAIN(TestWayBack)
#include "tst_wayback.moc"
