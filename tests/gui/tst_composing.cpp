// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Composing through the main window's widgets and generating the function.
#include "guifixture.h"

#include "catalogue.h"
#include "workedexample.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::test;

namespace {

QPlainTextEdit *codeBox(MainWindowFixture &fixture)
{
    ResultWindow *result = fixture.window().resultWindow();
    return result ? result->findChild<QPlainTextEdit *>(QStringLiteral("Text1")) : nullptr;
}

// One user action, written as "pick <list> <position>", "key <list> up|down",
// "click <button>" or "type <box> <text>".
bool perform(MainWindowFixture &fixture, const QString &step)
{
    const QString action = step.section(u' ', 0, 0);
    const QByteArray name = step.section(u' ', 1, 1).toLatin1();
    const QString argument = step.section(u' ', 2);
    if (action == QLatin1String("pick"))
        return fixture.pickInView(name.constData(), argument.toInt());
    if (action == QLatin1String("key"))
        return fixture.pressOnList(name.constData(),
                                   argument == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
    if (action == QLatin1String("click"))
        return fixture.click(name.constData());
    if (action == QLatin1String("type"))
        return fixture.typeInto(name.constData(), argument);
    qWarning("unknown step %s", qPrintable(step));
    return false;
}

QStringList steps(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

bool performAll(MainWindowFixture &fixture, const QStringList &steps)
{
    for (const QString &step : steps)
        if (!perform(fixture, step)) {
            qWarning("step failed: %s", qPrintable(step));
            return false;
        }
    return true;
}

} // namespace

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
};

void TestComposing::roadOfOneComposition()
{
    MainWindowFixture fixture;
    const CompositionState &state = fixture.window().composition();

    QVERIFY(fixture.pickInView("Combo1", 0));
    QCOMPARE(state.outputStatement(), QStringLiteral("Form1.Caption ="));
    QVERIFY(fixture.isShown("Frame4"));
    QCOMPARE(fixture.list("Combo1")->currentText(), QStringLiteral("Form1.Caption ="));
    QCOMPARE(fixture.list("Combo3")->currentText(),
             QStringLiteral("Выбор внешнего вида  дня недели"));
    QCOMPARE(fixture.list("Combo4")->currentText(), QStringLiteral("Выбор внешнего вида месяца"));
    QCOMPARE(fixture.list("Combo5")->currentText(), QStringLiteral("Выбор внешнего вида года"));
    QCOMPARE(fixture.list("Combo6")->currentText(), QStringLiteral("Выбор внешнего вида даты дня"));
    QCOMPARE(fixture.find<QLineEdit>("Text4")->text(), QStringLiteral("Поле ввода своего текста"));
    QCOMPARE(fixture.find<QLineEdit>("Text5")->text(), QStringLiteral("20.11.2005"));

    QVERIFY(fixture.pickInView("Combo3", 3));
    QCOMPARE(fixture.find<QLineEdit>("Text1")->text(), QStringLiteral(" воскресенье"));
    QCOMPARE(state.declarationLine(), QStringLiteral("Dim Generator,CisloDniaNedeli As String"));
    QVERIFY(!fixture.isShown("Frame4"));
    for (const char *shown : {"Command1", "Command4", "Label16"})
        QVERIFY2(fixture.isShown(shown), shown);

    QVERIFY(fixture.click("Command1"));
    QCOMPARE(state.joiner(), QStringLiteral("+"));
    QVERIFY(fixture.isShown("Frame4"));
    QVERIFY(fixture.pickInView("Combo5", 3));
    QCOMPARE(fixture.find<QLineEdit>("Text1")->text(), QStringLiteral(" воскресенье 2005 Года"));
    QVERIFY(state.yearStatementPending());
    QVERIFY(fixture.window().findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    const qsizetype linesBeforeTick = state.statementLines().size();
    QTRY_VERIFY_WITH_TIMEOUT(!state.yearStatementPending(), 2000);
    QCOMPARE(state.statementLines().size(), linesBeforeTick + 1);
    QCOMPARE(state.statementLines().lines().last(),
             catalogue::StatementFragments[catalogue::AssignGod]);

    QVERIFY(fixture.click("Command4"));
    ResultWindow *result = fixture.window().resultWindow();
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QVERIFY(!fixture.window().isVisible());
    QCOMPARE(codeBox(fixture)->toPlainText().split(u'\n').first(),
             catalogue::FunctionHeaderLine.toString());
}

void TestComposing::workedExampleReadBackFromCodeBox()
{
    MainWindowFixture fixture;
    QVERIFY(fixture.composeWorkedExample());
    // Wait out the half second after the year pick.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.window().composition().yearStatementPending(), 2000);
    QVERIFY(fixture.click("Command4"));
    QPlainTextEdit *box = codeBox(fixture);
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
    MainWindowFixture fixture;
    QVERIFY(performAll(fixture, steps));
    QCOMPARE(fixture.isShown("Frame4"), panel);
    for (const char *name : {"Command1", "Command4", "Label16"})
        QVERIFY2(fixture.isShown(name) == pieceAdded, name);
    // Shown in every state before Generate.
    for (const char *name : {"Label10", "Command5", "Text1", "Combo1"})
        QVERIFY2(fixture.isShown(name), name);
    // The panel's widgets go with the panel, never one by one.
    for (const char *name : {"Text4", "Command2", "Combo3", "Combo6", "Combo4", "Combo5", "Label13",
                             "Text5", "Command3"})
        QVERIFY2(!fixture.find(name)->isHidden(), name);
}

void TestComposing::panelShowsLastPicksAgain()
{
    MainWindowFixture fixture;
    QVERIFY(performAll(fixture, steps({"pick Combo1 0", "pick Combo3 3", "click Command1",
                                       "pick Combo4 1", "click Command1"})));
    QCOMPARE(fixture.list("Combo3")->currentText(), QStringLiteral("воскресенье"));
    QCOMPARE(fixture.list("Combo4")->currentText(), QStringLiteral("ноябрь"));
    QCOMPARE(fixture.list("Combo5")->currentText(), QStringLiteral("Выбор внешнего вида года"));
    QCOMPARE(fixture.list("Combo6")->currentText(), QStringLiteral("Выбор внешнего вида даты дня"));

    auto *ownText = fixture.find<QLineEdit>("Text4");
    auto *date = fixture.find<QLineEdit>("Text5");
    ownText->clear();
    date->clear();
    QVERIFY(performAll(fixture, steps({"type Text4 Ранним утром", "type Text5 01.01.2006",
                                       "click Command2", "pick Combo1 1"})));
    QVERIFY(fixture.isShown("Frame4"));
    QCOMPARE(ownText->text(), QStringLiteral("Ранним утром"));
    QCOMPARE(date->text(), QStringLiteral("01.01.2006"));
    QCOMPARE(fixture.list("Combo3")->currentText(), QStringLiteral("воскресенье"));
    QCOMPARE(fixture.list("Combo4")->currentText(), QStringLiteral("ноябрь"));

    // The arrow key moves on from the last pick: the genitive month.
    QVERIFY(performAll(fixture, steps({"key Combo4 down"})));
    QCOMPARE(fixture.list("Combo4")->currentText(), QStringLiteral("Ноября"));
    QCOMPARE(fixture.find<QLineEdit>("Text1")->text(),
             QStringLiteral(" воскресенье ноябрь Ранним утром Ноября"));
    QVERIFY(!fixture.isShown("Frame4"));
}

void TestComposing::previewBoxAndPreviewStayInStep()
{
    MainWindowFixture fixture;
    const CompositionState &state = fixture.window().composition();
    auto *preview = fixture.find<QLineEdit>("Text1");

    QVERIFY(fixture.typeInto("Text1", QStringLiteral("Сегодня")));
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня"));
    QVERIFY(performAll(fixture, steps({"pick Combo1 0", "pick Combo6 1"})));
    QCOMPARE(preview->text(), QStringLiteral("Сегодня двадцатое"));
    QCOMPARE(state.previewText(), preview->text());

    QTest::keyClick(preview, Qt::Key_Backspace);
    QTest::keyClick(preview, Qt::Key_Backspace);
    QCOMPARE(state.previewText(), QStringLiteral("Сегодня двадцат"));
    QVERIFY(performAll(fixture, steps({"click Command1", "click Command3"})));
    QCOMPARE(preview->text(), QStringLiteral("Сегодня двадцат 20.11.2005"));
    QCOMPARE(state.previewText(), preview->text());
}

void TestComposing::generateWithinHalfSecondOfYearPick()
{
    MainWindowFixture fixture;
    QVERIFY(performAll(fixture, steps({"pick Combo1 0", "pick Combo5 3"})));
    auto *timer = fixture.window().findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QVERIFY(fixture.click("Command4"));
    QVERIFY(!timer->isActive());

    const QString god = catalogue::StatementFragments[catalogue::AssignGod].toString();
    const QStringList lines = codeBox(fixture)->toPlainText().split(u'\n');
    QCOMPARE(lines.count(god), 1);
    QVERIFY(lines.indexOf(god) >
            lines.indexOf(QStringLiteral("MyDate = Date 'Date год(вид - 20.11.2005)")));

    // Nothing arrives later: the count was stopped with the delivery.
    const qsizetype statementLines = fixture.window().composition().statementLines().size();
    QTest::qWait(700);
    QCOMPARE(fixture.window().composition().statementLines().size(), statementLines);
    QVERIFY(!fixture.window().isVisible());
}

QTEST_MAIN(TestComposing)
#include "tst_composing.moc"
