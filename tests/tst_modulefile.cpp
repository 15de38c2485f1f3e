// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The module file: what VB6's Add Module and VBA's Import File read, byte for byte.
#include "assembly.h"
#include "compositionsteps.h"
#include "modulefile.h"
#include "workedexample.h"

#include <QTest>

using namespace chisloplet;
using namespace Qt::StringLiterals;
using chisloplet::test::performStep;
using chisloplet::test::testData;

class TestModuleFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bytesOfComposedModules_data();
    void bytesOfComposedModules();
    void moduleText_data();
    void moduleText();
};

void TestModuleFile::bytesOfComposedModules_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("worked example")
        << QStringList{u"target 0"_s, u"weekday 3 вторник"_s, u"add"_s, u"day 1 двадцать второе"_s,
                       u"add"_s,      u"month 2 Декабря"_s,   u"add"_s, u"year 3 2026 Года"_s,
                       u"deliver"_s}
        << testData("worked-example.bas");
    QTest::newRow("own text with a quote and a letter beyond the code page")
        << QStringList{u"target 1"_s, u"own «Ёж» ә\""_s} << testData("own-text.bas");
}

void TestModuleFile::bytesOfComposedModules()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, bytes);
    CompositionState state;
    for (const QString &step : std::as_const(steps))
        performStep(state, step);
    QCOMPARE(moduleFile(assembleFunction(state)), bytes);
}

void TestModuleFile::moduleText_data()
{
    QTest::addColumn<QString>("functionText");
    QTest::addColumn<QString>("module");
    const QString name = u"Attribute VB_Name = \"ChislopletModule\"\r\n"_s;
    QTest::newRow("Private becomes Public")
        << u"Private Function  Chisloplet()\r\nEnd Function\r\n"_s
        << name + u"Public Function  Chisloplet()\r\nEnd Function\r\n"_s;
    QTest::newRow("only the header's Private")
        << u"Private Function  Chisloplet()\r\nPrivate x\r\n"_s
        << name + u"Public Function  Chisloplet()\r\nPrivate x\r\n"_s;
    QTest::newRow("the last line gets its CR LF")
        << u"Function f()\r\nEnd Function"_s << name + u"Function f()\r\nEnd Function\r\n"_s;
    QTest::newRow("empty") << QString() << name;
}

void TestModuleFile::moduleText()
{
    QFETCH(QString, functionText);
    QFETCH(QString, module);
    QCOMPARE(chisloplet::moduleText(functionText), module);
}

QTEST_APPLESS_MAIN(TestModuleFile)
#include "tst_modulefile.moc"
