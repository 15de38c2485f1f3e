// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionhistory.h"
#include "compositionsteps.h"

#include <QTest>

using namespace chisloplet;
using chisloplet::test::performStep;

namespace {

// Builds a moment from scratch by performing the steps of road one after another on a default
// state, then setting only which parts are shown. Focus and list fields keep their defaults. Two
// calls with the same road build their states separately, so the tests below compare states by
// value, not by identity.
CompositionMoment at(const QStringList &road, Requests shown = {})
{
    CompositionMoment moment;
    for (const QString &step : road)
        performStep(moment.state, step);
    moment.view.shown = shown;
    return moment;
}

} // namespace

// Checks the undo history in two ways: short hand-built sequences, and long roads replayed beside
// a plain model that keeps whole moments. In both, the caller holds the current moment, passes it
// to undo() or redo(), and takes the returned moment as the new current one.
class TestCompositionHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void undoAndRedoInOrder();
    void newStepDropsTheRedo();
    void stepThatChangedNothing();
    void walkBackAndForth_data();
    void walkBackAndForth();
    void requestsToShow_data();
    void requestsToShow();
};

// Walks two recorded steps back to the start and forward again. Each call gets the moment that the
// previous call returned, as the window would hold it.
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
    // The records form a chain: the moment after one step is the moment before the next. Undo from
    // the third must therefore land on the second, then on the first.
    history.record(first, second);
    history.record(second, third);
    QVERIFY(history.undo(third).state == second.state);
    QVERIFY(history.undo(second).state == first.state);
    QVERIFY(!history.canUndo());
    QVERIFY(history.canRedo());
    QVERIFY(history.redo(first).state == second.state);
    const CompositionMoment again = history.redo(second);
    QVERIFY(again.state == third.state);
    // The view must come back with the state: third shows buttons and the hint while second shows
    // the panel, so a history restoring only the composition would fail here.
    QCOMPARE(again.view, third.view);
    QVERIFY(!history.canRedo());
    // A redone step can be taken back again, so redo has to return it to the undo side.
    QVERIFY(history.undo(third).state == second.state);
}

void TestCompositionHistory::newStepDropsTheRedo()
{
    CompositionHistory history;
    const CompositionMoment start = at({});
    const CompositionMoment targeted = at({QStringLiteral("target 1")}, Request::ShowPanel);
    history.record(start, targeted);
    // The result is not needed: it is the start moment, which the next record() names as its
    // before.
    history.undo(targeted);
    QVERIFY(history.canRedo());
    // The step recorded is the very one just undone. It still counts as new, so the redo side is
    // emptied even though the result is the same.
    history.record(start, targeted);
    QVERIFY(!history.canRedo());
    QVERIFY(history.canUndo());
}

void TestCompositionHistory::stepThatChangedNothing()
{
    // Add again with the panel up: the same composition and view, the focus elsewhere.
    CompositionMoment before = at({QStringLiteral("target 0"), QStringLiteral("add")},
                                  Request::ShowPanel | Request::ShowAddButton);
    before.view.focus = 3;
    CompositionMoment after = before;
    // The moments now differ in focus alone, 3 against 2, which must not make a step that undo
    // could take back.
    after.view.focus = 2;
    CompositionHistory history;
    history.record(before, after);
    QVERIFY(!history.canUndo());
    // A list showing another text is a change.
    after.view.listTexts = QStringList{QStringLiteral("Form1.Print ")};
    // The state is still equal on both sides; the list text alone makes record() keep this step.
    history.record(before, after);
    QVERIFY(history.canUndo());
}

void TestCompositionHistory::walkBackAndForth_data()
{
    // Steps of the composition, each recorded; "undo" and "redo"; and what changes outside a
    // step: "edit <text>" (the user edits the preview), "deliver" (the year count's tick),
    // "focus <n>" (the focused control's number) and "type <text>" (into a list's field).
    QTest::addColumn<QStringList>("road");
    // Steps are split at the bar, so a step's text may hold spaces, commas and quotes but no bar.
    const auto road = [](const char *steps) { return QString::fromUtf8(steps).split(u'|'); };
    // Twelve steps are followed by more undos and redos than that, so both ends of the history are
    // also reached with nothing left.
    QTest::newRow("every kind of piece, all back, all forward")
        << road("target 0|weekday 3 воскресенье|add|day 1 первое|add|month 2 "
                "декабря|add|year 3 2026 года|add|own Привет, \"мир\"|add|date 25.12.2026|"
                "undo|undo|undo|undo|undo|undo|undo|undo|undo|undo|undo|undo|undo|"
                "redo|redo|redo|redo|redo|redo|redo|redo|redo|redo|redo|redo|redo|redo");
    // Of six steps the fifth is the new target. The position goes 6, 4, 5, 2, 6, so that target is
    // taken back twice and applied again twice.
    QTest::newRow("a new target drops the pieces; undo brings them back")
        << road("target 0|own один|add|own два|target 2|own три|undo|undo|redo|undo|undo|"
                "undo|redo|redo|redo|redo");
    QTest::newRow("the preview edited between two steps")
        << road("target 0|own a|edit начало, правка|add|own b|undo|undo|undo|redo|redo|redo");
    // An edit is not recorded and leaves the redo side alone. After "edit XYZ" the undo must store
    // the edited moment, because the next redo has to bring XYZ back.
    QTest::newRow("the preview edited after an undo")
        << road("target 0|own abc|add|own def|undo|edit XYZ|undo|redo|edit |redo|undo|undo|"
                "redo|redo");
    QTest::newRow("the preview cut short, then steps")
        << road("target 1|own длинный текст|add|own ещё|edit д|add|own x|undo|undo|undo|"
                "undo|redo|redo|redo|redo");
    QTest::newRow("the year statement arrives between steps and after an undo")
        << road("target 0|year 3 2026|deliver|add|day 0 25|undo|undo|undo|deliver|redo|redo|"
                "undo|redo|redo");
    QTest::newRow("a new step after an undo drops what was taken back")
        << road("target 0|own a|add|own b|undo|undo|own c|redo|undo|undo|redo|redo");
    QTest::newRow("the focus and a list's field change between steps")
        << road("target 0|add|focus 7|own a|add|type Среда|own c|add|own b|undo|focus 3|"
                "undo|type Чт|undo|undo|redo|focus 8|redo|redo|redo");
    // "target 1" has index 6 on this road, so it is entered in list 1 and its text also goes into
    // list 0.
    QTest::newRow("all lists cleared between steps, and a target that shows in two lists")
        << road("target 0|own a|add|own b|clear lists|add|target 1|own c|undo|undo|clear lists|"
                "undo|undo|redo|redo|type x|redo|undo|redo|redo|redo");
    QTest::newRow("nothing to take back or to take again")
        << road("undo|redo|target 3|redo|undo|undo|redo|redo");
}

void TestCompositionHistory::walkBackAndForth()
{
    QFETCH(QStringList, road);
    // The plain model of a history: whole moments.
    QList<CompositionMoment> undone;
    QList<CompositionMoment> redone;
    CompositionHistory history;
    CompositionMoment now;
    now.view.listEntries = {-1, -1, -1, -1, -1};
    now.view.listTexts = {{}, {}, {}, {}, {}};
    // The failing checks leave only this lambda, so the loop has to ask for the failure itself
    // after each call.
    const auto check = [&](const CompositionMoment &got, const CompositionMoment &expected,
                           const QString &where) {
        QVERIFY2(got.state == expected.state,
                 qPrintable(where + u": preview \"" + got.state.previewText() + u"\" / \"" +
                            expected.state.previewText() + u"\", output \"" +
                            got.state.outputStatement() + u"\" / \"" +
                            expected.state.outputStatement() + u'"'));
        QCOMPARE(got.view, expected.view);
    };
    for (qsizetype i = 0; i < road.size(); ++i) {
        const QString &step = road[i];
        const QString where = QStringLiteral("step %1 (%2)").arg(i + 1).arg(step);
        if (step == u"undo" || step == u"redo") {
            const bool back = step == u"undo";
            QList<CompositionMoment> &from = back ? undone : redone;
            QList<CompositionMoment> &to = back ? redone : undone;
            QCOMPARE(back ? history.canUndo() : history.canRedo(), !from.isEmpty());
            // With nothing to take, the history must hand back the current moment unchanged.
            CompositionMoment expected = now;
            if (!from.isEmpty()) {
                // The model stores the moment as it is now, with any unrecorded edit, before it
                // moves to the other one.
                to.append(now);
                expected = from.takeLast();
            }
            const CompositionMoment got = back ? history.undo(now) : history.redo(now);
            check(got, expected, where);
            if (QTest::currentTestFailed())
                return;
            now = got;
        } else if (step.startsWith(u"edit ")) {
            now.state.editPreview(step.sliced(5));
        } else if (step == u"deliver") {
            performStep(now.state, step);
        } else if (step.startsWith(u"focus ")) {
            now.view.focus = step.sliced(6).toInt();
        } else if (step.startsWith(u"type ")) {
            now.view.listTexts[0] = step.sliced(5);
        } else if (step == u"clear lists") {
            now.view.listEntries.fill(-1);
            now.view.listTexts.fill(QString());
        } else {
            // The copy must be taken before the step runs, as it is both the history's starting
            // side and the model's undo entry.
            const CompositionMoment before = now;
            performStep(now.state, step);
            // Each piece leaves its own view: the lists show the step. Add changes what is shown.
            now.view.shown = step == u"add" ? Request::ShowPanel : Request::ShowAddButton;
            // A piece shows in one of the five lists; a target in the first as well.
            if (step != u"add") {
                // The road index picks the list: step 7 goes to list 2 with entry 7. The entry
                // differs for each step, so such a step always changes the view.
                now.view.listEntries[i % 5] = int(i);
                now.view.listTexts[i % 5] = step;
                now.view.focus = int(i % 5);
            }
            if (step.startsWith(u"target "))
                now.view.listTexts[0] = step;
            history.record(before, now);
            // The model keeps each step without comparing, while record() skips one that changed
            // nothing. A road with two adds in a row would therefore make the two disagree.
            undone.append(before);
            redone.clear();
        }
    }
}

// Each row gives a road, the parts shown and the full set of requests expected. A part that is not
// shown must be hidden explicitly, and the year count is either started or stopped.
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
    // With the year still awaited the count must start; once "deliver" has run, in the next row,
    // the same view must ask for it to stop.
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
    // The qualified name is needed because this test method has the same name and would hide the
    // function under test.
    QCOMPARE(int(chisloplet::requestsToShow(at(road, Requests::fromInt(shown)))), requests);
}

QTEST_MAIN(TestCompositionHistory)
#include "tst_compositionhistory.moc"
