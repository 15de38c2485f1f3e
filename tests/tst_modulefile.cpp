// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The module file: what VB6's Add Module and VBA's Import File read, byte for byte.
#include "assembly.h"
#include "catalogue.h"
#include "compositionsteps.h"
#include "modulefile.h"
#include "workedexample.h"

#include <QTest>

#include <variant>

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
    void codePageBytes();
    void unencodableCharacter_data();
    void unencodableCharacter();
};

void TestModuleFile::bytesOfComposedModules_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("worked example")
        << QStringList{u"target 0"_s, u"weekday 3 вторник"_s, u"add"_s, u"day 1 двадцать второе"_s,
                       u"add"_s,      u"month 2 Декабря"_s,   u"add"_s, u"year 3 2026 Года"_s,
                       u"deliver"_s}
        << testData(QStringLiteral("worked-example.bas"));
    QTest::newRow("own text with a quote and a letter beyond the code page")
        << QStringList{u"target 1"_s, u"own «Ёж» ә\""_s}
        << testData(QStringLiteral("own-text.bas"));
}

void TestModuleFile::bytesOfComposedModules()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, bytes);
    CompositionState state;
    for (const QString &step : std::as_const(steps))
        performStep(state, step);
    const auto module = moduleFile(assembleFunction(state));
    QVERIFY(std::holds_alternative<QByteArray>(module));
    QCOMPARE(std::get<QByteArray>(module), bytes);
}

// The code as the code box holds it: the user may have edited it, and the box's line breaks are
// not the function's CR LF.
void TestModuleFile::moduleText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("module");
    const QString name = u"Attribute VB_Name = \"ChislopletModule\"\r\n"_s;
    const QString header = catalogue::FunctionHeaderLine.toString();
    const QString publicHeader = u"Public "_s + header.sliced(8);
    QTest::newRow("the generated header becomes Public")
        << header + u"\r\nEnd Function\r\n"_s << name + publicHeader + u"\r\nEnd Function\r\n"_s;
    QTest::newRow("an edited header stays as it is")
        << u"Private Function  Chisloplet()\r\nPrivate x\r\n"_s
        << name + u"Private Function  Chisloplet()\r\nPrivate x\r\n"_s;
    QTest::newRow("the header below a line of the user's")
        << u"Option Explicit\n"_s + header + u"\nEnd Function\n"_s
        << name + u"Option Explicit\r\n"_s + publicHeader + u"\r\nEnd Function\r\n"_s;
    QTest::newRow("only the first header")
        << header + u"\n"_s + header << name + publicHeader + u"\r\n"_s + header + u"\r\n"_s;
    QTest::newRow("every line break becomes CR LF")
        << u"a\nb\rc\u2028d\u2029e\r\n\r\nf"_s << name + u"a\r\nb\r\nc\r\nd\r\ne\r\n\r\nf\r\n"_s;
    QTest::newRow("the last line gets its CR LF")
        << u"Function f()\r\nEnd Function"_s << name + u"Function f()\r\nEnd Function\r\n"_s;
    QTest::newRow("empty lines at the end stay") << u"x\n\n\n"_s << name + u"x\r\n\r\n\r\n"_s;
    QTest::newRow("empty") << QString() << name;
}

void TestModuleFile::moduleText()
{
    QFETCH(QString, code);
    QFETCH(QString, module);
    QCOMPARE(chisloplet::moduleText(code), module);
}

// Letters and signs the code page holds go in as its bytes, a no-break space too.
void TestModuleFile::codePageBytes()
{
    const auto module = moduleFile(u"x = \"Ёж\u00A0№€\"\n"_s);
    QVERIFY(std::holds_alternative<QByteArray>(module));
    QCOMPARE(
        std::get<QByteArray>(module),
        QByteArray("Attribute VB_Name = \"ChislopletModule\"\r\nx = \"\xA8\xE6\xA0\xB9\x88\"\r\n"));
}

void TestModuleFile::unencodableCharacter_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<uint>("character");
    QTest::addColumn<qsizetype>("line");
    QTest::newRow("a letter of a typed text")
        << u"Function f()\r\nx = \"ә\"\r\nEnd Function\r\n"_s << 0x04D9u << qsizetype(2);
    QTest::newRow("an emoji, two UTF-16 units") << u"a\nb\n' 😀\n"_s << 0x1F600u << qsizetype(3);
    QTest::newRow("the first of two") << u"\u0085 ә"_s << 0x85u << qsizetype(1);
    QTest::newRow("lines counted across the breaks")
        << u"1\r\n2\r3\u20284\u2029ѣ"_s << 0x0463u << qsizetype(5);
    QTest::newRow("an unpaired surrogate") << u"x\n"_s + QChar(0xD800) << 0xD800u << qsizetype(2);
}

// The module is refused whole: no bytes, with "?" in place of the character, come back.
void TestModuleFile::unencodableCharacter()
{
    QFETCH(QString, code);
    QFETCH(uint, character);
    QFETCH(qsizetype, line);
    const auto module = moduleFile(code);
    QVERIFY(std::holds_alternative<UnencodableCharacter>(module));
    QCOMPARE(uint(std::get<UnencodableCharacter>(module).character), character);
    QCOMPARE(std::get<UnencodableCharacter>(module).line, line);
}

QTEST_APPLESS_MAIN(TestModuleFile)
#include "tst_modulefile.moc"
