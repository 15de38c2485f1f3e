// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The code page of Russian Windows, in which the module file is written.
#include "windows1251.h"

#include <QTest>

using namespace chisloplet;

class TestWindows1251 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void knownBytes_data();
    void knownBytes();
    void wholeTableRoundTrip();
    void unmappedByteAndMissingCharacters();
};

void TestWindows1251::knownBytes_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("byte");
    QTest::newRow("A") << QStringLiteral("A") << 0x41;
    QTest::newRow("DEL is ASCII") << QStringLiteral("\x7f") << 0x7F;
    QTest::newRow("Ђ") << QStringLiteral("Ђ") << 0x80;
    QTest::newRow("€") << QStringLiteral("€") << 0x88;
    QTest::newRow("™") << QStringLiteral("™") << 0x99;
    QTest::newRow("no-break space") << QStringLiteral("\u00a0") << 0xA0;
    QTest::newRow("Ё") << QStringLiteral("Ё") << 0xA8;
    QTest::newRow("«") << QStringLiteral("«") << 0xAB;
    QTest::newRow("ё") << QStringLiteral("ё") << 0xB8;
    QTest::newRow("№") << QStringLiteral("№") << 0xB9;
    QTest::newRow("А") << QStringLiteral("А") << 0xC0;
    QTest::newRow("Я") << QStringLiteral("Я") << 0xDF;
    QTest::newRow("а") << QStringLiteral("а") << 0xE0;
    QTest::newRow("я") << QStringLiteral("я") << 0xFF;
}

void TestWindows1251::knownBytes()
{
    QFETCH(QString, character);
    QFETCH(int, byte);
    const QByteArray bytes(1, char(byte));
    QCOMPARE(windows1251::toWindows1251(character), bytes);
    QCOMPARE(windows1251::fromWindows1251(bytes), character);
}

// Every byte but 0x98 stands for one character and comes back from it, and no other character
// of the first plane has a byte: 128 ASCII characters and 127 of the upper half.
void TestWindows1251::wholeTableRoundTrip()
{
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == 0x98)
            continue;
        const QByteArray bytes(1, char(byte));
        const QString text = windows1251::fromWindows1251(bytes);
        QCOMPARE(text.size(), 1);
        QVERIFY2(text != QChar(QChar::ReplacementCharacter), qPrintable(QString::number(byte)));
        QCOMPARE(windows1251::toWindows1251(text), bytes);
    }
    int encodable = 0;
    for (int unit = 0; unit < 0x10000; ++unit)
        encodable += windows1251::byteFor(QChar(char16_t(unit))).has_value();
    QCOMPARE(encodable, 255);

    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    all.remove(0x98, 1);
    QCOMPARE(windows1251::toWindows1251(windows1251::fromWindows1251(all)), all);
}

void TestWindows1251::unmappedByteAndMissingCharacters()
{
    QCOMPARE(windows1251::fromWindows1251(QByteArray(1, char(0x98))),
             QString(QChar(QChar::ReplacementCharacter)));
    QVERIFY(!windows1251::byteFor(QChar(0x0098)).has_value());
    QVERIFY(!windows1251::byteFor(QChar(QChar::ReplacementCharacter)).has_value());
    QCOMPARE(windows1251::toWindows1251(u"әЖ😀"), QByteArray("?\xc6??"));
}

QTEST_APPLESS_MAIN(TestWindows1251)
#include "tst_windows1251.moc"
