// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The five lists: what picks an entry, and that typing in their text fields never does.
#include "guifixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

using namespace chisloplet;
using namespace chisloplet::test;

namespace {

// What a pick would change.
struct Snapshot
{
    QString preview;
    QString outputStatement;
    QString declarationLine;
    qsizetype statementLines;
    bool panelShown;
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

Snapshot snapshot(MainWindowFixture &fixture)
{
    const CompositionState &state = fixture.window().composition();
    return {state.previewText(), state.outputStatement(), state.declarationLine(),
            state.statementLines().size(), fixture.isShown("Frame4")};
}

// The style lists are on the panel, which a target pick opens.
bool reach(MainWindowFixture &fixture, const QString &listName)
{
    return listName == QLatin1String("Combo1") || fixture.pickInView("Combo1", 0);
}

QStringList entries(const PickList *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

} // namespace

class TestPickLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pickInDropDown_data();
    void pickInDropDown();
    void downArrowPicksFirstEntry_data();
    void downArrowPicksFirstEntry();
    void arrowsStopAtTheEnds();
    void typingAndEnterChangeNothing_data();
    void typingAndEnterChangeNothing();
    void nothingIsCompletedInline();
    void wheelOverClosedListPicksNothing();
    void pickOfCurrentEntryShowsItAgain();
};

void TestPickLists::pickInDropDown_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addRow("target, first") << "Combo1" << 0 << "Form1.Caption =";
    QTest::addRow("target, last") << "Combo1" << 4 << "Сам расположу =";
    QTest::addRow("weekday, first") << "Combo3" << 0 << "7";
    QTest::addRow("weekday, last") << "Combo3" << 4 << "вс";
    QTest::addRow("month, first") << "Combo4" << 0 << "11";
    QTest::addRow("month, last") << "Combo4" << 2 << "Ноября";
    QTest::addRow("year, first") << "Combo5" << 0 << "2005";
    QTest::addRow("year, last") << "Combo5" << 3 << "2005 Года";
    QTest::addRow("day, first") << "Combo6" << 0 << "20";
    QTest::addRow("day, last") << "Combo6" << 1 << "двадцатое";
}

void TestPickLists::pickInDropDown()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, entry);
    MainWindowFixture fixture;
    QVERIFY(reach(fixture, list));
    QVERIFY(fixture.pickInView(list.toLatin1().constData(), index));
    PickList *combo = fixture.list(list.toLatin1().constData());
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(combo->currentText(), entry);
    const CompositionState &state = fixture.window().composition();
    if (list == QLatin1String("Combo1"))
        QCOMPARE(state.outputStatement(), entry);
    else
        QCOMPARE(state.previewText(), u' ' + entry);
}

void TestPickLists::downArrowPicksFirstEntry_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addRow("target") << "Combo1"
                            << "Form1.Caption =";
    QTest::addRow("weekday") << "Combo3"
                             << "7";
    QTest::addRow("month") << "Combo4"
                           << "11";
    QTest::addRow("year") << "Combo5"
                          << "2005";
    QTest::addRow("day") << "Combo6"
                         << "20";
}

void TestPickLists::downArrowPicksFirstEntry()
{
    QFETCH(QString, list);
    QFETCH(QString, entry);
    MainWindowFixture fixture;
    QVERIFY(reach(fixture, list));
    QVERIFY(fixture.pressOnList(list.toLatin1().constData(), Qt::Key_Down));
    PickList *combo = fixture.list(list.toLatin1().constData());
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), entry);
    const CompositionState &state = fixture.window().composition();
    if (list == QLatin1String("Combo1")) {
        QCOMPARE(state.outputStatement(), entry);
        QVERIFY(fixture.isShown("Frame4"));
    } else {
        QCOMPARE(state.previewText(), u' ' + entry);
        QVERIFY(!fixture.isShown("Frame4"));
    }
}

void TestPickLists::arrowsStopAtTheEnds()
{
    MainWindowFixture fixture;
    QVERIFY(fixture.pressOnList("Combo1", Qt::Key_Up)); // nothing picked yet: nowhere to go
    QCOMPARE(fixture.list("Combo1")->currentIndex(), -1);
    QVERIFY(!fixture.isShown("Frame4"));

    QVERIFY(fixture.pressOnList("Combo1", Qt::Key_Down));
    QVERIFY(fixture.pressOnList("Combo1", Qt::Key_Down));
    QCOMPARE(fixture.window().composition().outputStatement(), QStringLiteral("Form1.Print "));
    for (int i = 0; i < 3; ++i)
        QVERIFY(fixture.pressOnList("Combo1", Qt::Key_Down));
    QCOMPARE(fixture.window().composition().outputStatement(), QStringLiteral("Сам расположу ="));
    const Snapshot atEnd = snapshot(fixture);
    QVERIFY(fixture.pressOnList("Combo1", Qt::Key_Down));
    QCOMPARE(fixture.list("Combo1")->currentIndex(), 4);
    QVERIFY(snapshot(fixture) == atEnd);
}

void TestPickLists::typingAndEnterChangeNothing_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed"); // an entry's exact text, which Qt's list would pick
    QTest::addRow("target") << "Combo1"
                            << "Text1.Text =";
    QTest::addRow("weekday") << "Combo3"
                             << "воскресенье";
    QTest::addRow("month") << "Combo4"
                           << "Ноября";
    QTest::addRow("year") << "Combo5"
                          << "2005 Года";
    QTest::addRow("day") << "Combo6"
                         << "20";
}

void TestPickLists::typingAndEnterChangeNothing()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    MainWindowFixture fixture;
    QVERIFY(reach(fixture, list));
    const QByteArray name = list.toLatin1();
    PickList *combo = fixture.list(name.constData());
    const QStringList before = entries(combo);
    const Snapshot state = snapshot(fixture);

    QVERIFY(fixture.typeInto(name.constData(), QString()));
    QWidget *field = QApplication::focusWidget();
    combo->lineEdit()->selectAll();
    typeText(field, typed);
    QCOMPARE(combo->currentText(), typed);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(field, key);
        QCOMPARE(entries(combo), before);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), typed);
        QVERIFY(snapshot(fixture) == state);
    }
    // Text that is no entry, then leaving the field: still nothing added.
    typeText(field, QStringLiteral(" и ещё"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(entries(combo), before);
    QCOMPARE(combo->currentText(), typed + QStringLiteral(" и ещё"));
    QVERIFY(snapshot(fixture) == state);
    QCOMPARE(combo->count(), combo->maxCount());
}

void TestPickLists::nothingIsCompletedInline()
{
    MainWindowFixture fixture;
    PickList *targets = fixture.list("Combo1");
    QVERIFY(fixture.typeInto("Combo1", QString()));
    targets->lineEdit()->selectAll();
    typeText(QApplication::focusWidget(), QStringLiteral("Lab"));
    QCOMPARE(targets->currentText(), QStringLiteral("Lab"));
    QCOMPARE(targets->lineEdit()->selectedText(), QString());
    QCOMPARE(targets->completer(), nullptr);
}

void TestPickLists::wheelOverClosedListPicksNothing()
{
    MainWindowFixture fixture;
    PickList *targets = fixture.list("Combo1");
    const QPoint centre = targets->rect().center();
    QWheelEvent wheel(centre, targets->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(targets, &wheel);
    QCOMPARE(targets->currentIndex(), -1);
    QVERIFY(!fixture.isShown("Frame4"));
}

void TestPickLists::pickOfCurrentEntryShowsItAgain()
{
    MainWindowFixture fixture;
    QVERIFY(fixture.pickInView("Combo1", 2));
    PickList *targets = fixture.list("Combo1");
    targets->lineEdit()->selectAll();
    QVERIFY(fixture.typeInto("Combo1", QStringLiteral("что-то")));
    QVERIFY(fixture.pickInView("Combo1", 2));
    QCOMPARE(targets->currentText(), QStringLiteral("Label1.Caption ="));
    QCOMPARE(fixture.window().composition().outputStatement(), QStringLiteral("Label1.Caption ="));
}

QTEST_MAIN(TestPickLists)
#include "tst_picklists.moc"
