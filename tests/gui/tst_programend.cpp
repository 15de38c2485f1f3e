// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Closing either window ends the program, and nothing runs after it.
#include "windowdriver.h"

#include <QSignalSpy>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::driver;

class TestProgramEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void closingMainWindowEnds();
    void closingMainWindowWithinHalfSecondOfYearPick();
    void closingResultWindowEnds();
};

void TestProgramEnd::closingMainWindowEnds()
{
    WindowDriver driver;
    // The spy has to be connected before the close. The count is read straight after it, with no
    // waiting, so the signal must come during close() and exactly once.
    QSignalSpy ended(&driver.window(), &MainWindow::programEnded);
    QVERIFY(driver.window().close());
    QCOMPARE(ended.size(), 1);
}

void TestProgramEnd::closingMainWindowWithinHalfSecondOfYearPick()
{
    WindowDriver driver;
    QVERIFY(driver.pickInView(control::TargetList, 0));
    QVERIFY(driver.pickInView(control::YearList, 0));
    // The year's statement is still waiting for the timer here; without this check the test could
    // pass with nothing left to stop.
    QVERIFY(driver.window().composition().yearStatementPending());
    QVERIFY(driver.yearTimer()->isActive());
    QSignalSpy ended(&driver.window(), &MainWindow::programEnded);
    const qsizetype lines = driver.window().composition().statementLines().size();
    QVERIFY(driver.window().close());
    QCOMPARE(ended.size(), 1);
    // The pending tick never comes: the count stopped with the end.
    QVERIFY(!driver.yearTimer()->isActive());
    // The same count and the flag still set show that closing did not write the waiting statement
    // early either.
    QCOMPARE(driver.window().composition().statementLines().size(), lines);
    QVERIFY(driver.window().composition().yearStatementPending());
}

// The result window is the one closed, but the signal is the main window's, so the end must be
// passed on from one to the other.
void TestProgramEnd::closingResultWindowEnds()
{
    WindowDriver driver;
    QVERIFY(driver.pickInView(control::TargetList, 0));
    QVERIFY(driver.pickInView(control::YearList, 0));
    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    // Connected only after the result window is open, so the one signal counted belongs to the
    // close.
    QSignalSpy ended(&driver.window(), &MainWindow::programEnded);
    QVERIFY(result->close());
    QCOMPARE(ended.size(), 1);
    QVERIFY(!driver.window().isVisible()); // never shown again
    QVERIFY(!driver.yearTimer()->isActive());
}

QTEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
