// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Visual Basic takes at most 1,023 characters on a physical line and 24 line continuations in a
// statement; the output statement of the function text must keep both, whatever the pieces.
#include "assembly.h"
#include "catalogue.h"
#include "compositionrules.h"

#include <QTest>

using namespace chisloplet;
using namespace chisloplet::catalogue;

namespace {

constexpr qsizetype LanguageLineLimit = 1023;
constexpr int LanguageContinuationLimit = 24;
// A literal piece fills a continued line: quote, piece, quote, joiner, " _".
constexpr qsizetype FullPiece = LanguageLineLimit - 5;

struct Piece
{
    enum Kind { OwnText, Weekday, Year };
    Kind kind;
    QString text;
};
using Pieces = QList<Piece>;

Piece own(const QString &text)
{
    return {Piece::OwnText, text};
}

Pieces repeated(Piece piece, int times)
{
    return Pieces(times, piece);
}

// Text of the given length in Cyrillic, with a quoted word now and then.
QString quotedText(qsizetype length)
{
    const QString phrase = QStringLiteral("Он сказал: \"да\". ");
    return phrase.repeated(length / phrase.size() + 1).left(length);
}

CompositionState compose(int target, const Pieces &pieces)
{
    CompositionState state;
    state.chooseTarget(TargetChoices[std::size_t(target)].toString());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            state.addNext();
        switch (pieces[i].kind) {
        case Piece::OwnText:
            state.insertOwnText(pieces[i].text);
            break;
        case Piece::Weekday:
            state.pickWeekdayStyle(3, QStringLiteral("вторник"));
            break;
        case Piece::Year:
            state.pickYearStyle(3, QStringLiteral("2026 Года"));
            break;
        }
    }
    return state;
}

// Code as Visual Basic reads it, enough to see that nothing was lost, doubled or reordered:
// the string literals' text as written (quotes still doubled), the code between them without
// spaces and joiners, and how many literals and joiners there are. A character given by ChrW
// counts as literal text, its joiners as joiners.
struct Reading
{
    QString literals;
    QString code;
    qsizetype literalCount = 0;
    qsizetype joiners = 0;
};

Reading read(QStringView code)
{
    Reading reading;
    bool inLiteral = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // ChrW(n) reads as the character it gives.
        if (!inLiteral && code.sliced(i).startsWith(u"ChrW(")) {
            const qsizetype close = code.indexOf(u')', i);
            reading.literals += QChar(code.sliced(i + 5, close - i - 5).toUShort());
            i = close;
            continue;
        }
        if (inLiteral && c == u'"' && i + 1 < code.size() && code[i + 1] == u'"') {
            reading.literals += QStringLiteral("\"\"");
            ++i;
        } else if (c == u'"') {
            inLiteral = !inLiteral;
            reading.literalCount += inLiteral;
        } else if (inLiteral) {
            reading.literals += c;
        } else if (c == u'+') {
            ++reading.joiners;
        } else if (c != u' ') {
            reading.code += c;
        }
    }
    return reading;
}

} // namespace

Q_DECLARE_METATYPE(Pieces)

class TestLineLimits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void limitsHold_data();
    void limitsHold();
    void pieceEndsBeforeAPair_data();
    void pieceEndsBeforeAPair();
};

void TestLineLimits::limitsHold_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<bool>("gathered");     // beyond one statement, gathered in Generator
    QTest::addColumn<int>("outputLines");   // exact, or 0 where any number will do
    QTest::addColumn<int>("continuations"); // of the one statement, or -1 for any
    const Piece weekday{Piece::Weekday, {}};
    const Piece year{Piece::Year, {}};

    // "Form1.Caption =" is 15 characters, an own text's quotes two more.
    QTest::newRow("line of 1,023") << 0 << Pieces{own(QString(1006, u'ж'))} << false << 1 << 0;
    QTest::newRow("line of 1,024") << 0 << Pieces{own(QString(1007, u'ж'))} << false << 2 << 1;
    QTest::newRow("line of 1,024 with a catalogue piece")
        << 0 << Pieces{own(QString(963, u'ж')), weekday} << false << 2 << 1;
    QTest::newRow("catalogue pieces only") << 2 << repeated(weekday, 40) << false << 2 << 1;
    QTest::newRow("5,000 characters with quotes")
        << 0 << Pieces{weekday, own(quotedText(5000)), year} << false << 0 << -1;
    // 1,000 characters would fit on the line; doubled, its 10 quotes push it over.
    QTest::newRow("doubling pushes the literal over the line")
        << 3 << Pieces{own(QString(990, u'ж') + QString(10, u'"'))} << false << 2 << 1;
    QTest::newRow("24 continuations")
        << 0 << Pieces{own(QString(24 * FullPiece, u'ж'))} << false << 25 << 24;
    QTest::newRow("25 continuations")
        << 0 << Pieces{own(QString(25 * FullPiece, u'ж'))} << true << 28 << -1;
    QTest::newRow("40,000 characters, printed")
        << 1 << Pieces{own(quotedText(40000))} << true << 0 << -1;
    QTest::newRow("40,000 characters among pieces, own target")
        << 4 << Pieces{weekday, own(quotedText(40000)), year, own(QStringLiteral("конец"))} << true
        << 0 << -1;
    // A character beyond the code page goes in as ChrW(n), joined with "+": here ChrW(1241).
    QTest::newRow("line of 1,023 with a ChrW")
        << 0 << Pieces{own(QString(995, u'ж') + u'ә')} << false << 1 << 0;
    QTest::newRow("line of 1,024 with a ChrW")
        << 0 << Pieces{own(QString(996, u'ж') + u'ә')} << false << 2 << 1;
    QTest::newRow("5,000 characters beyond the code page")
        << 3 << Pieces{weekday, own(QStringLiteral("әң\u2028😀\x7f").repeated(1000))} << true << 0
        << -1;
    QTest::newRow("codes and literals by turns beyond one statement")
        << 1 << Pieces{own(QStringLiteral("ж\"ә").repeated(5000))} << true << 0 << -1;
    QTest::newRow("catalogue pieces beyond one statement")
        << 0 << repeated(weekday, 600) << true << 0 << -1;
}

// Every line within the limit, every statement within its continuations, and every piece whole
// and in order: read back, the lines give the same literals and code as the one long statement.
void TestLineLimits::limitsHold()
{
    QFETCH(int, target);
    QFETCH(Pieces, pieces);
    QFETCH(bool, gathered);
    QFETCH(int, outputLines);
    QFETCH(int, continuations);

    const CompositionState state = compose(target, pieces);
    const QString text = assembleFunction(state);
    const QList<QStringView> lines = QStringView(text).split(u"\r\n");
    for (QStringView line : lines)
        QVERIFY2(line.size() <= LanguageLineLimit, qPrintable(QString::number(line.size())));
    QCOMPARE(lines.at(lines.size() - 3), OutputCommentLine);
    QVERIFY(lines.at(1).startsWith(u"Dim Generator"));

    const qsizetype first = 2 + state.statementLines().size() + state.arrayLines().size();
    const QList<QStringView> output = lines.mid(first, lines.size() - 3 - first);
    if (outputLines > 0)
        QCOMPARE(output.size(), outputLines);
    if (outputLines == 1)
        QCOMPARE(output.first(), QStringView(state.outputStatement()));
    for (QStringView line : output)
        QVERIFY2(compositionrules::stringLiteralsClosed(line),
                 qPrintable(line.left(80).toString()));

    const QString &targetText = state.outputTarget();
    compositionrules::OutputReading reading;
    const QString unread = compositionrules::readOutputLines(output, targetText, reading);
    QVERIFY2(unread.isEmpty(), qPrintable(unread));
    QCOMPARE(reading.gathered, gathered);
    if (gathered)
        QVERIFY(reading.statements.size() >= 3);
    for (int lineContinuations : std::as_const(reading.continuations)) {
        QVERIFY(lineContinuations <= LanguageContinuationLimit);
        if (!gathered && continuations >= 0)
            QCOMPARE(lineContinuations, continuations);
    }
    const QString &code = reading.code;

    const Reading expected = read(QStringView(state.outputStatement()).mid(targetText.size()));
    const Reading actual = read(code);
    QCOMPARE(actual.literals, expected.literals);
    QCOMPARE(actual.code, expected.code);
    // Each cut of a literal adds a literal and the joiner before it, nothing else.
    QCOMPARE(actual.joiners - expected.joiners, actual.literalCount - expected.literalCount);

    QString ownTexts;
    for (const Piece &piece : pieces) {
        if (piece.kind != Piece::OwnText)
            return;
        ownTexts += QString(piece.text).replace(u'"', QStringLiteral("\"\""));
    }
    QCOMPARE(actual.literals, ownTexts);
}

void TestLineLimits::pieceEndsBeforeAPair_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("lastLine");
    const QString rest(100, u'ж');
    QTest::newRow("doubled quote") << QStringLiteral("\"") << u"\"\"\"" + rest + u'"';
    // A character beyond the code page goes in as its code units, each a piece of its own.
    QTest::newRow("surrogate pair")
        << QStringLiteral("😀") << u"ChrW(55357)+ChrW(56832)+\"" + rest + u'"';
}

// Where a literal piece would end between the two characters of a pair, it ends before the pair.
void TestLineLimits::pieceEndsBeforeAPair()
{
    QFETCH(QString, pair);
    QFETCH(QString, lastLine);
    const QString text = QString(FullPiece - 1, u'ж') + pair + QString(100, u'ж');
    const CompositionState state = compose(0, {own(text)});
    const QStringList lines = assembleFunction(state).split(QStringLiteral("\r\n"));
    const qsizetype first = 2;
    QCOMPARE(lines.at(first), QStringLiteral("Form1.Caption = _"));
    QCOMPARE(lines.at(first + 1), u'"' + QString(FullPiece - 1, u'ж') + u"\"+ _");
    QCOMPARE(lines.at(first + 2), lastLine);
    QCOMPARE(lines.at(first + 3), OutputCommentLine);
}

QTEST_APPLESS_MAIN(TestLineLimits)
#include "tst_linelimits.moc"
