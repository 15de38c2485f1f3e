// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Composing through the main window's widgets and generating the function.
#include "windowdriver.h"

#include "catalogue.h"
#include "modulefile.h"
#include "workedexample.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::driver;
using chisloplet::test::workedExampleText;

class TestComposing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roadOfOneComposition();
    void workedExampleReadBackFromCodeBox();
    void visibility_data();
    void visibility();
    void panelShowsLastPicksAgain();
    void previewBoxAndPreviewStayInStep();
    void generateWithinHalfSecondOfYearPick();
    void functionThatReturnsThePhrase();
};

void TestComposing::roadOfOneComposition()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();

    QVERIFY(driver.pickInView("Combo1", 0));
    QCOMPARE(state.outputStatement(), QStringLiteral("Form1.Caption ="));
    QVERIFY(driver.isShown("Frame4"));
    QCOMPARE(driver.list("Combo1")->currentText(), QStringLiteral("Form1.Caption ="));
    QCOMPARE(driver.list("Combo3")->currentText(),
             QStringLiteral("Выбор внешнего вида  дня недели"));
    QCOMPARE(driver.list("Combo4")->currentText(), QStringLiteral("Выбор внешнего вида месяца"));
    QCOMPARE(driver.list("Combo5")->currentText(), QStringLiteral("Выбор внешнего вида года"));
    QCOMPARE(driver.list("Combo6")->currentText(), QStringLiteral("Выбор внешнего вида даты дня"));
    QCOMPARE(driver.find<QLineEdit>("Text4")->text(), QStringLiteral("Поле ввода своего текста"));
    QCOMPARE(driver.find<QLineEdit>("Text5")->text(), QStringLiteral("20.11.2005"));

    QVERIFY(driver.pickInView("Combo3", 3));
    QCOMPARE(driver.find<QLineEdit>("Text1")->text(), QStringLiteral(" воскресенье"));
    QCOMPARE(state.declarationLine(), QStringLiteral("Dim Generator,CisloDniaNedeli As String"));
    QVERIFY(!driver.isShown("Frame4"));
    for (const char *shown : {"Command1", "Command4", "Label16"})
        QVERIFY2(driver.isShown(shown), shown);

    QVERIFY(driver.click("Command1"));
    QCOMPARE(state.joiner(), QStringLiteral("+"));
    QVERIFY(driver.isShown("Frame4"));
    QVERIFY(driver.pickInView("Combo5", 3));
    QCOMPARE(driver.find<QLineEdit>("Text1")->text(), QStringLiteral(" воскресенье 2005 Года"));
    QVERIFY(state.yearStatementPending());
    QVERIFY(driver.yearTimer()->isActive());
    const qsizetype linesBeforeTick = state.statementLines().size();
    QTRY_VERIFY_WITH_TIMEOUT(!state.yearStatementPending(), 2000);
    QCOMPARE(state.statementLines().size(), linesBeforeTick + 1);
    QCOMPARE(state.statementLines().last(), catalogue::StatementFragments[catalogue::AssignGod]);

    ResultWindow *result = driver.generate();
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QVERIFY(!driver.window().isVisible());
    QCOMPARE(driver.codeBox()->toPlainText().split(u'\n').first(),
             catalogue::FunctionHeaderLine.toString());
}

void TestComposing::workedExampleReadBackFromCodeBox()
{
    WindowDriver driver;
    QVERIFY(driver.composeWorkedExample());
    // Wait out the half second after the year pick.
    QVERIFY(driver.waitOutYearCount());
    QVERIFY(!driver.window().composition().yearStatementPending());
    QVERIFY(driver.generate());
    QPlainTextEdit *box = driver.codeBox();
    QVERIFY(box);

    const QStringList expected = workedExampleText().split(QStringLiteral("\r\n"));
    QCOMPARE(expected.size(), 54);
    const QStringList shown = box->toPlainText().split(u'\n');
    for (qsizetype line = 0; line < std::min(shown.size(), expected.size()); ++line)
        QCOMPARE(shown.at(line), expected.at(line));
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.last(), QString()); // the empty line after "End Function"
    QCOMPARE(box->document()->blockCount(), 54);

    // Long lines stay whole; the horizontal scroll bar reaches their ends.
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(box->horizontalScrollBar()->maximum() > 0);
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
}

void TestComposing::visibility_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("pieceAdded"); // Add button, Generate button and hint alike

    const char *target = "pick Combo1 0";
    QTest::addRow("target picked") << steps({target}) << true << false;
    QTest::addRow("weekday picked") << steps({target, "pick Combo3 1"}) << false << true;
    QTest::addRow("month picked") << steps({target, "pick Combo4 1"}) << false << true;
    QTest::addRow("year picked") << steps({target, "pick Combo5 0"}) << false << true;
    QTest::addRow("day picked") << steps({target, "pick Combo6 0"}) << false << true;
    QTest::addRow("own text inserted") << steps({target, "click Command2"}) << false << true;
    QTest::addRow("date inserted") << steps({target, "click Command3"}) << false << true;
    QTest::addRow("add after a piece")
        << steps({target, "click Command3", "click Command1"}) << true << true;
    QTest::addRow("add twice") << steps({target, "click Command3", "click Command1",
                                         "click Command1"})
                               << true << true;
    QTest::addRow("new target after a piece")
        << steps({target, "click Command3", "pick Combo1 3"}) << true << true;
    QTest::addRow("second piece") << steps({target, "click Command3", "click Command1",
                                            "key Combo6 down"})
                                  << false << true;
}

void TestComposing::visibility()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, panel);
    QFETCH(bool, pieceAdded);
    WindowDriver driver;
    QVERIFY(driver.performAll(steps));
    QCOMPARE(driver.isShown("Frame4"), panel);
    for (const char *name : {"Command1", "Command4", "Label16"})
        QVERIFY2(driver.isShown(name) == pieceAdded, name);
    // Shown in every state before Generate.
    for (const char *name : {"Label10", "Command5", "Text1", "Combo1"})
        QVERIFY2(driver.isShown(name), name);
    // The panel's widgets go with the panel, never one by one.
    for (const char *name : {"Text4", "Command2", "Combo3", "Combo6", "Combo4", "Combo5", "Label13",
                             "Text5", "Command3"})
        QVERIFY2(!driver.find(name)->isHidden(), name);
}

void TestComposing::panelShowsLastPicksAgain()
{
    WindowDriver driver;
    QVERIFY(driver.performAll(steps(
        {"pick Combo1 0", "pick Combo3 3", "click Command1", "pick Combo4 1", "click Command1"})));
    QCOMPARE(driver.list("Combo3")->currentText(), QStringLiteral("воскресенье"));
    QCOMPARE(driver.list("Combo4")->currentText(), QStringLiteral("ноябрь"));
    QCOMPARE(driver.list("Combo5")->currentText(), QStringLiteral("Выбор внешнего вида года"));
    QCOMPARE(driver.list("Combo6")->currentText(), QStringLiteral("Выбор внешнего вида даты дня"));

    auto *ownText = driver.find<QLineEdit>("Text4");
    auto *date = driver.find<QLineEdit>("Text5");
    ownText->clear();
    date->clear();
    QVERIFY(driver.performAll(steps(
        {"type Text4 Ранним утром", "type Text5 01.01.2006", "click Command2", "pick Combo1 1"})));
    QVERIFY(driver.isShown("Frame4"));
    QCOMPARE(ownText->text(), QStringLiteral("Ранним утром"));
    QCOMPARE(date->text(), QStringLiteral("01.01.2006"));
    QCOMPARE(driver.list("Combo3")->currentText(), QStringLiteral("воскресенье"));
    QCOMPARE(driver.list("Combo4")->currentText(), QStringLiteral("ноябрь"));

    // The arrow key moves on from the last pick: the genitive month.
    QVERIFY(driver.performAll(steps({"key Combo4 down"})));
    QCOMPARE(driver.list("Combo4")->currentText(), QStringLiteral("Ноября"));
    QCOMPARE(driver.find<QLineEdit>("Text1")->text(),
             QStringLiteral(" воскресенье ноябрь Ранним утром Ноября"));
    QVERIFY(!driver.isShown("Frame4"));
}

void TestComposing::previewBoxAndPreviewStayInStep()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    auto *preview = driver.find<QLineEdit>("Text1");

    QVERIFY(driver.typeInto("Text1", QStringLiteral("Сегодня")));
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня"));
    QVERIFY(driver.performAll(steps({"pick Combo1 0", "pick Combo6 1"})));
    QCOMPARE(preview->text(), QStringLiteral("Сегодня двадцатое"));
    QCOMPARE(state.previewText(), preview->text());

    QTest::keyClick(preview, Qt::Key_Backspace);
    QTest::keyClick(preview, Qt::Key_Backspace);
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня двадцат"));
    QVERIFY(driver.performAll(steps({"click Command1", "click Command3"})));
    QCOMPARE(preview->text(), QStringLiteral("Сегодня двадцат 20.11.2005"));
    QCOMPARE(state.previewText(), preview->text());
}

void TestComposing::generateWithinHalfSecondOfYearPick()
{
    WindowDriver driver;
    QVERIFY(driver.performAll(steps({"pick Combo1 0", "pick Combo5 3"})));
    auto *timer = driver.yearTimer();
    QVERIFY(timer->isActive());
    QVERIFY(driver.generate());
    QVERIFY(!timer->isActive());

    const QString god = catalogue::StatementFragments[catalogue::AssignGod].toString();
    const QStringList lines = driver.codeBox()->toPlainText().split(u'\n');
    QCOMPARE(lines.count(god), 1);
    QVERIFY(lines.indexOf(god) >
            lines.indexOf(QStringLiteral("MyDate = Date 'Date год(вид - 20.11.2005)")));

    // Nothing arrives later: the count was stopped with the delivery, and nothing is left
    // for it to deliver.
    QVERIFY(!timer->isActive());
    QVERIFY(!driver.window().composition().yearStatementPending());
    QVERIFY(!driver.window().isVisible());
}

// The last target makes the function return the phrase, for the VBA hosts that have no Form1:
// picked, taken back and taken again like any other, down to the module and the phrase line.
void TestComposing::functionThatReturnsThePhrase()
{
    WindowDriver driver;
    const CompositionState &state = driver.window().composition();
    QVERIFY(driver.pickInView("Combo1", 5));
    QCOMPARE(driver.list("Combo1")->currentText(), QStringLiteral("Chisloplet ="));
    QVERIFY(driver.isShown("Frame4"));
    QVERIFY(driver.pickInView("Combo3", 4));
    QCOMPARE(driver.find<QLineEdit>("Text1")->text(), QStringLiteral(" вс"));
    const QString statement =
        QStringLiteral("Chisloplet =\"  \"+WeekdayName(CisloDniaNedeli, True, 0)");
    QCOMPARE(state.outputStatement(), statement);

    QVERIFY(activate(&driver.window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(state.outputStatement(), QStringLiteral("Chisloplet ="));
    QCOMPARE(driver.find<QLineEdit>("Text1")->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(state.outputStatement(), statement);

    QVERIFY(driver.click("Command1"));
    QVERIFY(driver.click("Command3"));
    ResultWindow *result = driver.generate();
    QVERIFY(result);
    const QStringList lines = driver.codeBox()->toPlainText().split(u'\n');
    QVERIFY(lines.contains(statement + QStringLiteral("+MyDate")));
    QVERIFY(moduleText(driver.codeBox()->toPlainText())
                .contains(QStringLiteral("\r\nPublic Function  Chisloplet()")));
    // Sunday 20 November 2005 on a Russian system: Windows' short name and short date.
    QCOMPARE(driver.find<QLineEdit>("Text2")->text(), QStringLiteral("  Вс20.11.2005"));
}

QTEST_MAIN(TestComposing)
#include "tst_composing.moc"
