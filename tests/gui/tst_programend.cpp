// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Closing either window ends the program, and nothing runs after it.
#include "guifixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::test;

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
    MainWindowFixture fixture;
    QSignalSpy ended(&fixture.window(), &MainWindow::programEnded);
    QVERIFY(fixture.window().close());
    QCOMPARE(ended.size(), 1);
}

void TestProgramEnd::closingMainWindowWithinHalfSecondOfYearPick()
{
    MainWindowFixture fixture;
    QVERIFY(fixture.pickInView("Combo1", 0));
    QVERIFY(fixture.pickInView("Combo5", 0));
    QVERIFY(fixture.window().composition().yearStatementPending());
    QSignalSpy ended(&fixture.window(), &MainWindow::programEnded);
    const qsizetype lines = fixture.window().composition().statementLines().size();
    QVERIFY(fixture.window().close());
    QCOMPARE(ended.size(), 1);
    // The pending tick never comes.
    QTest::qWait(700);
    QCOMPARE(fixture.window().composition().statementLines().size(), lines);
    QVERIFY(fixture.window().composition().yearStatementPending());
}

void TestProgramEnd::closingResultWindowEnds()
{
    MainWindowFixture fixture;
    QVERIFY(fixture.pickInView("Combo1", 0));
    QVERIFY(fixture.pickInView("Combo5", 0));
    QVERIFY(fixture.click("Command4"));
    ResultWindow *result = fixture.window().resultWindow();
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QSignalSpy ended(&fixture.window(), &MainWindow::programEnded);
    QVERIFY(result->close());
    QCOMPARE(ended.size(), 1);
    QTest::qWait(700);
    QVERIFY(!fixture.window().isVisible()); // never shown again
    QVERIFY(!fixture.window().findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
}

QTEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
