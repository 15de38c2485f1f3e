// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The output statement of the function text keeps Visual Basic's line limits whatever the
// pieces, and splits where the rows say; the composition rules' checker reads it back.
#include "assembly.h"
#include "catalogue.h"
#include "compositionrules.h"

#include <QTest>

using namespace chisloplet;
using namespace chisloplet::catalogue;

namespace {

using compositionrules::LanguageContinuationLimit;
using compositionrules::LanguageLineLimit;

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

    // "Form1.Caption =" is 15 characters, an own text's quotes two more, a joiner one.
    const qsizetype ownTextFilling = LanguageLineLimit - 15 - 2;
    const qsizetype weekdayLength = WeekdayExpressions[3].size();
    QTest::newRow("line of 1,023")
        << 0 << Pieces{own(QString(ownTextFilling, u'ж'))} << false << 1 << 0;
    QTest::newRow("line of 1,024")
        << 0 << Pieces{own(QString(ownTextFilling + 1, u'ж'))} << false << 2 << 1;
    QTest::newRow("line of 1,024 with a catalogue piece")
        << 0 << Pieces{own(QString(ownTextFilling - 1 - weekdayLength + 1, u'ж')), weekday} << false
        << 2 << 1;
    QTest::newRow("catalogue pieces only") << 2 << repeated(weekday, 40) << false << 2 << 1;
    QTest::newRow("5,000 characters with quotes")
        << 0 << Pieces{weekday, own(quotedText(5000)), year} << false << 0 << -1;
    // 1,000 characters would fit on the line; doubled, its 10 quotes push it over.
    QTest::newRow("doubling pushes the literal over the line")
        << 3 << Pieces{own(QString(990, u'ж') + QString(10, u'"'))} << false << 2 << 1;
    QTest::newRow("24 continuations")
        << 0 << Pieces{own(QString(LanguageContinuationLimit * FullPiece, u'ж'))} << false
        << LanguageContinuationLimit + 1 << LanguageContinuationLimit;
    QTest::newRow("25 continuations")
        << 0 << Pieces{own(QString((LanguageContinuationLimit + 1) * FullPiece, u'ж'))} << true
        << 28 << -1;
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

// The rules' checker holds the function text to the limits and reads every piece back whole and
// in order; the rows say how the output statement is laid out.
void TestLineLimits::limitsHold()
{
    QFETCH(int, target);
    QFETCH(Pieces, pieces);
    QFETCH(bool, gathered);
    QFETCH(int, outputLines);
    QFETCH(int, continuations);

    const CompositionState state = compose(target, pieces);
    const QString text = assembleFunction(state);
    const QString failure = compositionrules::checkFunctionText(state, text);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // Between the statement and array lines and the comment line: the output statement's lines.
    const QList<QStringView> lines = QStringView(text).split(u"\r\n");
    const qsizetype first = 2 + state.statementLines().size() + state.arrayLines().size();
    const QList<QStringView> output = lines.mid(first, lines.size() - 3 - first);
    if (outputLines > 0)
        QCOMPARE(output.size(), outputLines);
    if (outputLines == 1)
        QCOMPARE(output.first(), QStringView(state.outputStatement()));
    compositionrules::OutputReading reading;
    QCOMPARE(compositionrules::readOutputLines(output, state.outputTarget(), reading), QString());
    QCOMPARE(reading.gathered, gathered);
    if (gathered)
        QVERIFY(reading.statements.size() >= 3);
    else if (continuations >= 0)
        QCOMPARE(reading.continuations, QList<int>{continuations});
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
