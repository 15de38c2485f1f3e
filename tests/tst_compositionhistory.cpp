// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionhistory.h"
#include "compositionsteps.h"

#include <QTest>

using namespace chisloplet;
using chisloplet::test::performStep;

namespace {

CompositionMoment at(const QStringList &road, Requests shown = {})
{
    CompositionMoment moment;
    for (const QString &step : road)
        performStep(moment.state, step);
    moment.view.shown = shown;
    return moment;
}

} // namespace

class TestCompositionHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void undoAndRedoInOrder();
    void newStepDropsTheRedo();
    void stepThatChangedNothing();
    void requestsToShow_data();
    void requestsToShow();
};

void TestCompositionHistory::undoAndRedoInOrder()
{
    const CompositionMoment first = at({});
    const CompositionMoment second = at({QStringLiteral("target 0")}, Request::ShowPanel);
    const CompositionMoment third =
        at({QStringLiteral("target 0"), QStringLiteral("weekday 0 x")},
           Request::ShowAddButton | Request::ShowGenerateButton | Request::ShowHint);
    CompositionHistory history;
    QVERIFY(!history.canUndo());
    // Nothing to take back: the moment stays.
    QVERIFY(history.undo(first).state == first.state);
    history.record(first, second);
    history.record(second, third);
    QVERIFY(history.undo(third).state == second.state);
    QVERIFY(history.undo(second).state == first.state);
    QVERIFY(!history.canUndo());
    QVERIFY(history.canRedo());
    QVERIFY(history.redo(first).state == second.state);
    const CompositionMoment again = history.redo(second);
    QVERIFY(again.state == third.state);
    QCOMPARE(again.view, third.view);
    QVERIFY(!history.canRedo());
    QVERIFY(history.undo(third).state == second.state);
}

void TestCompositionHistory::newStepDropsTheRedo()
{
    CompositionHistory history;
    const CompositionMoment start = at({});
    const CompositionMoment targeted = at({QStringLiteral("target 1")}, Request::ShowPanel);
    history.record(start, targeted);
    history.undo(targeted);
    QVERIFY(history.canRedo());
    history.record(start, targeted);
    QVERIFY(!history.canRedo());
    QVERIFY(history.canUndo());
}

void TestCompositionHistory::stepThatChangedNothing()
{
    // Add again with the panel up: the same composition and view, the focus elsewhere.
    CompositionMoment before = at({QStringLiteral("target 0"), QStringLiteral("add")},
                                  Request::ShowPanel | Request::ShowAddButton);
    before.view.focus = QStringLiteral("Combo3");
    CompositionMoment after = before;
    after.view.focus = QStringLiteral("Command1");
    CompositionHistory history;
    history.record(before, after);
    QVERIFY(!history.canUndo());
    // A list showing another text is a change.
    after.view.listTexts = QStringList{QStringLiteral("Form1.Print ")};
    history.record(before, after);
    QVERIFY(history.canUndo());
}

void TestCompositionHistory::requestsToShow_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("requests");
    QTest::newRow("start") << QStringList() << 0
                           << int(Request::HidePanel | Request::HideAddButton |
                                  Request::HideGenerateButton | Request::HideHint |
                                  Request::StopYearCount);
    QTest::newRow("panel up") << QStringList{QStringLiteral("target 0")} << int(Request::ShowPanel)
                              << int(Request::ShowPanel | Request::HideAddButton |
                                     Request::HideGenerateButton | Request::HideHint |
                                     Request::StopYearCount);
    const Requests piece = Request::ShowAddButton | Request::ShowGenerateButton | Request::ShowHint;
    QTest::newRow("year pending") << QStringList{QStringLiteral("target 0"),
                                                 QStringLiteral("year 0 2005")}
                                  << int(piece)
                                  << int(Request::HidePanel | piece | Request::StartYearCount);
    QTest::newRow("year delivered")
        << QStringList{QStringLiteral("target 0"), QStringLiteral("year 0 2005"),
                       QStringLiteral("deliver")}
        << int(piece) << int(Request::HidePanel | piece | Request::StopYearCount);
}

void TestCompositionHistory::requestsToShow()
{
    QFETCH(QStringList, road);
    QFETCH(int, shown);
    QFETCH(int, requests);
    QCOMPARE(int(chisloplet::requestsToShow(at(road, Requests::fromInt(shown)))), requests);
}

QTEST_MAIN(TestCompositionHistory)
#include "tst_compositionhistory.moc"
