// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "linelist.h"

#include <QTest>

using chisloplet::appendLine;
using chisloplet::copyLines;
using chisloplet::LineList;

class TestLineList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void appendKeepsOrderAndEmptyLines();
    void copyFromEmptySourceAddsNothing();
    void copyAppendsInOrderAndLeavesSource();
    void copyTwiceRepeatsTheBlock();
    void linesKeepTheirExactText();
};

void TestLineList::appendKeepsOrderAndEmptyLines()
{
    LineList list;
    appendLine(list, QStringLiteral("first"));
    appendLine(list, QString());
    appendLine(list, QStringLiteral("third"));
    QCOMPARE(list.lines(),
             QStringList({QStringLiteral("first"), QString(), QStringLiteral("third")}));
}

void TestLineList::copyFromEmptySourceAddsNothing()
{
    LineList destination(QStringList{QStringLiteral("kept")});
    QCOMPARE(copyLines(LineList(), destination), qsizetype(1));
    QCOMPARE(destination.lines(), QStringList{QStringLiteral("kept")});
}

void TestLineList::copyAppendsInOrderAndLeavesSource()
{
    const QStringList sourceLines{QStringLiteral("a"), QString(), QStringLiteral("c")};
    const LineList source(sourceLines);
    LineList destination(QStringList{QStringLiteral("start")});
    QCOMPARE(copyLines(source, destination), qsizetype(4));
    QCOMPARE(destination.lines(), QStringList({QStringLiteral("start"), QStringLiteral("a"),
                                               QString(), QStringLiteral("c")}));
    QCOMPARE(source.lines(), sourceLines);
}

void TestLineList::copyTwiceRepeatsTheBlock()
{
    const LineList source(QStringList{QStringLiteral("x"), QStringLiteral("y")});
    LineList destination;
    copyLines(source, destination);
    QCOMPARE(copyLines(source, destination), qsizetype(4));
    QCOMPARE(destination.lines(), QStringList({QStringLiteral("x"), QStringLiteral("y"),
                                               QStringLiteral("x"), QStringLiteral("y")}));
}

void TestLineList::linesKeepTheirExactText()
{
    // Longer than any fixed buffer, with edge spaces and quotes: copied as it stands.
    const QString longLine = QStringLiteral("  \"") + QString(300, u'я') + QStringLiteral("\"  ");
    LineList source;
    appendLine(source, longLine);
    appendLine(source, QStringLiteral("short"));
    LineList destination;
    copyLines(source, destination);
    QCOMPARE(destination.at(0), longLine);
    QCOMPARE(destination.at(1), QStringLiteral("short"));
}

QTEST_APPLESS_MAIN(TestLineList)
#include "tst_linelist.moc"
