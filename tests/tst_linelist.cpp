// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "linelist.h"

#include <QTest>

using chisloplet::appendLine;
using chisloplet::copyLines;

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
    QStringList list;
    appendLine(list, QStringLiteral("first"));
    appendLine(list, QString());
    appendLine(list, QStringLiteral("third"));
    QCOMPARE(list, QStringList({QStringLiteral("first"), QString(), QStringLiteral("third")}));
}

void TestLineList::copyFromEmptySourceAddsNothing()
{
    QStringList destination{QStringLiteral("kept")};
    QCOMPARE(copyLines(QStringList(), destination), qsizetype(1));
    QCOMPARE(destination, QStringList{QStringLiteral("kept")});
}

void TestLineList::copyAppendsInOrderAndLeavesSource()
{
    const QStringList sourceLines{QStringLiteral("a"), QString(), QStringLiteral("c")};
    const QStringList source = sourceLines;
    QStringList destination{QStringLiteral("start")};
    QCOMPARE(copyLines(source, destination), qsizetype(4));
    QCOMPARE(destination, QStringList({QStringLiteral("start"), QStringLiteral("a"), QString(),
                                       QStringLiteral("c")}));
    QCOMPARE(source, sourceLines);
}

void TestLineList::copyTwiceRepeatsTheBlock()
{
    const QStringList source{QStringLiteral("x"), QStringLiteral("y")};
    QStringList destination;
    copyLines(source, destination);
    QCOMPARE(copyLines(source, destination), qsizetype(4));
    QCOMPARE(destination, QStringList({QStringLiteral("x"), QStringLiteral("y"),
                                       QStringLiteral("x"), QStringLiteral("y")}));
}

void TestLineList::linesKeepTheirExactText()
{
    // Longer than any fixed buffer, with edge spaces and quotes: copied as it stands.
    const QString longLine = QStringLiteral("  \"") + QString(300, u'я') + QStringLiteral("\"  ");
    QStringList source;
    appendLine(source, longLine);
    appendLine(source, QStringLiteral("short"));
    QStringList destination;
    copyLines(source, destination);
    QCOMPARE(destination.at(0), longLine);
    QCOMPARE(destination.at(1), QStringLiteral("short"));
}

QTEST_APPLESS_MAIN(TestLineList)
#include "tst_linelist.moc"
