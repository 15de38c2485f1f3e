// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "catalogue.h"

#include <QTest>

using namespace chisloplet::catalogue;

// Each fixed text against an independent copy and its length in characters, which settles
// leading, trailing and doubled spaces.
class TestCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void texts();
    void arrayBlocksAsLineLists();
};

namespace {
void row(const char *name, QStringView text, QStringView expected, int chars)
{
    QTest::newRow(name) << text.toString() << expected.toString() << chars;
}
} // namespace

void TestCatalogue::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("chars");

    row("declares MyDate", DeclarationFragments[DeclareMyDate], uR"~(,MyDate As String)~", 17);
    row("declares DataDniaPropis", DeclarationFragments[DeclareDataDniaPropis],
        uR"~(, DataDniaPropis(31) As String)~", 30);
    row("declares NomMesyza", DeclarationFragments[DeclareNomMesyza], uR"~(,NomMesyza As String)~",
        20);
    row("declares God", DeclarationFragments[DeclareGod], uR"~(,God As String)~", 14);
    row("declares NovMesyz", DeclarationFragments[DeclareNovMesyz], uR"~(,NovMesyz(12) As String)~",
        23);
    row("declares SisMesyz", DeclarationFragments[DeclareSisMesyz], uR"~(,SisMesyz As String)~",
        19);
    row("declares CisloDniaNedeli", DeclarationFragments[DeclareCisloDniaNedeli],
        uR"~(,CisloDniaNedeli As String)~", 26);
    row("declares DataDnia", DeclarationFragments[DeclareDataDnia], uR"~(, DataDnia As String)~",
        20);
    row("statement assigns DataDnia", StatementFragments[0], uR"~(DataDnia = Day(Date))~", 20);
    row("statement assigns MyDate", StatementFragments[1],
        uR"~(MyDate = Date 'Date год(вид - 20.11.2005))~", 41);
    row("statement assigns God", StatementFragments[2],
        uR"~(God = Year(MyDate) ' год(вид -  2005)Year вывод только года из Date)~", 67);
    row("statement assigns CisloDniaNedeli", StatementFragments[3],
        uR"~(CisloDniaNedeli = Weekday(Date, 0)  'Вывод Weekday (числового дня недели) из системной (Русской)даты указатель ноль(0))~",
        118);
    row("statement assigns NomMesyza", StatementFragments[4], uR"~(NomMesyza = Month(Date))~", 23);
    row("statement assigns SisMesyz", StatementFragments[5],
        uR"~(SisMesyz = MonthName(NomMesyza))~", 31);
    row("statement End Function", StatementFragments[6], uR"~(End Function)~", 12);
    row("expression, weekday number", WeekdayExpressions[0], uR"~("  "+CisloDniaNedeli)~", 20);
    row("expression, weekday number and день", WeekdayExpressions[1],
        uR"~("  "+CisloDniaNedeli + "  " + "день")~", 36);
    row("expression, день and weekday number", WeekdayExpressions[2],
        uR"~("  "+"день" + "  " + CisloDniaNedeli )~", 37);
    row("expression, full weekday name", WeekdayExpressions[3],
        uR"~("  "+WeekdayName(CisloDniaNedeli, False, 0))~", 43);
    row("expression, short weekday name", WeekdayExpressions[4],
        uR"~("  "+WeekdayName(CisloDniaNedeli, True, 0))~", 42);
    row("expression, month number", MonthExpressions[0], uR"~("  "+NomMesyza)~", 14);
    row("expression, system month name", MonthExpressions[1], uR"~("  "+SisMesyz)~", 13);
    row("expression, genitive month name", MonthExpressions[2], uR"~("  "+NovMesyz(NomMesyza))~",
        24);
    row("expression, year", YearExpressions[0], uR"~( " " + God)~", 10);
    row("expression, year and г.", YearExpressions[1], uR"~( " " + God+ " " + "г.")~", 22);
    row("expression, year and Год", YearExpressions[2], uR"~( " " + God+ " " + "год")~", 23);
    row("expression, year and Года", YearExpressions[3], uR"~( " " + God+ " " + "года")~", 24);
    row("expression, day number", DayExpressions[0], uR"~("  "+DataDnia)~", 13);
    row("expression, ordinal day word", DayExpressions[1], uR"~("  "+DataDniaPropis(DataDnia))~",
        29);
    row("DateVariableExpression", DateVariableExpression, uR"~(MyDate)~", 6);
    row("QuoteMark", QuoteMark, uR"~(")~", 1);
    row("InitialDeclarationLine", InitialDeclarationLine, uR"~(Dim Generator)~", 13);
    row("OutputCommentLine", OutputCommentLine,
        uR"~('Предыдущая строчка определяет место вывода функции)~", 51);
    row("FunctionHeaderLine", FunctionHeaderLine,
        uR"~(Private Function  Chisloplet()' Chisloplet  ключевое слово для вызова функции на исполнение)~",
        91);
    row("target, Form1 caption", TargetChoices[0], uR"~(Form1.Caption =)~", 15);
    row("target, Form1 print", TargetChoices[1], uR"~(Form1.Print )~", 12);
    row("target, Label1 caption", TargetChoices[2], uR"~(Label1.Caption =)~", 16);
    row("target, Text1 text", TargetChoices[3], uR"~(Text1.Text =)~", 12);
    row("target, own place", TargetChoices[4], uR"~(Сам расположу =)~", 15);
    row("month array, January", MonthArrayTexts[0],
        uR"~(NovMesyz(1) = "Января" '****************************)~", 52);
    row("month array, February", MonthArrayTexts[1],
        uR"~(NovMesyz(2) = "Февраля" '           Выбор названия в масиве)~", 59);
    row("month array, March", MonthArrayTexts[2],
        uR"~(NovMesyz(3) = "Марта" '           в зависимости от номера.)~", 58);
    row("month array, April", MonthArrayTexts[3],
        uR"~(NovMesyz(4) = "Апреля" '       Сдесь можете вписать как угодно)~", 62);
    row("month array, May", MonthArrayTexts[4],
        uR"~(NovMesyz(5) = "Мая" '     например январик или дубарик вообщем что угодно)~", 73);
    row("month array, June", MonthArrayTexts[5],
        uR"~(NovMesyz(6) = "Июня" '        по украински,белорусски,папуаски и тд.)~", 68);
    row("month array, July", MonthArrayTexts[6],
        uR"~(NovMesyz(7) = "Июля" '             для вывода полученного значения)~", 66);
    row("month array, August", MonthArrayTexts[7],
        uR"~(NovMesyz(8) = "Августа" '    из системной даты вместо номера ставим)~", 67);
    row("month array, September", MonthArrayTexts[8],
        uR"~(NovMesyz(9) = "Сентября" '      (NomMesyza) и получим выражение)~", 63);
    row("month array, October", MonthArrayTexts[9],
        uR"~(NovMesyz(10) = "Октября" '           NovMesyz(NomMesyza))~", 56);
    row("month array, November", MonthArrayTexts[10],
        uR"~(NovMesyz(11) = "Ноября" '  и запишем куда угодно, а получим (Января, Февраля и тп.))~",
        83);
    row("month array, December", MonthArrayTexts[11],
        uR"~(NovMesyz(12) = "Декабря" '***************************)~", 53);
    row("day array, day 1", DayArrayTexts[0], uR"~(DataDniaPropis(1) = "первое")~", 28);
    row("day array, day 2", DayArrayTexts[1], uR"~(DataDniaPropis(2) = "второе")~", 28);
    row("day array, day 3", DayArrayTexts[2], uR"~(DataDniaPropis(3) = "третье")~", 28);
    row("day array, day 4", DayArrayTexts[3], uR"~(DataDniaPropis(4) = "четвертое")~", 31);
    row("day array, day 5", DayArrayTexts[4], uR"~(DataDniaPropis(5) = "пятое")~", 27);
    row("day array, day 6", DayArrayTexts[5], uR"~(DataDniaPropis(6) = "шестое")~", 28);
    row("day array, day 7", DayArrayTexts[6], uR"~(DataDniaPropis(7) = "седьмое")~", 29);
    row("day array, day 8", DayArrayTexts[7], uR"~(DataDniaPropis(8) = "восьмое")~", 29);
    row("day array, day 9", DayArrayTexts[8], uR"~(DataDniaPropis(9) = "девятое")~", 29);
    row("day array, day 10", DayArrayTexts[9], uR"~(DataDniaPropis(10) = "десятое")~", 30);
    row("day array, day 11", DayArrayTexts[10], uR"~(DataDniaPropis(11) = "одиннадцатое")~", 35);
    row("day array, day 12", DayArrayTexts[11], uR"~(DataDniaPropis(12) = "двенадцатое")~", 34);
    row("day array, day 13", DayArrayTexts[12], uR"~(DataDniaPropis(13) = "тринадцатое")~", 34);
    row("day array, day 14", DayArrayTexts[13], uR"~(DataDniaPropis(14) = "четырнадцатое")~", 36);
    row("day array, day 15", DayArrayTexts[14], uR"~(DataDniaPropis(15) = "пятнадцатое")~", 34);
    row("day array, day 16", DayArrayTexts[15], uR"~(DataDniaPropis(16) = "шестнадцатое")~", 35);
    row("day array, day 17", DayArrayTexts[16], uR"~(DataDniaPropis(17) = "семнадцатое")~", 34);
    row("day array, day 18", DayArrayTexts[17], uR"~(DataDniaPropis(18) = "восемнадцатое")~", 36);
    row("day array, day 19", DayArrayTexts[18], uR"~(DataDniaPropis(19) = "девятнадцатое")~", 36);
    row("day array, day 20", DayArrayTexts[19], uR"~(DataDniaPropis(20) = "двадцатое")~", 32);
    row("day array, day 21", DayArrayTexts[20], uR"~(DataDniaPropis(21) = "двадцать первое")~", 38);
    row("day array, day 22", DayArrayTexts[21], uR"~(DataDniaPropis(22) = "двадцать второе")~", 38);
    row("day array, day 23", DayArrayTexts[22], uR"~(DataDniaPropis(23) = "двадцать третье")~", 38);
    row("day array, day 24", DayArrayTexts[23], uR"~(DataDniaPropis(24) = "двадцать четвертое")~",
        41);
    row("day array, day 25", DayArrayTexts[24], uR"~(DataDniaPropis(25) = "двадцать пятое")~", 37);
    row("day array, day 26", DayArrayTexts[25], uR"~(DataDniaPropis(26) = "двадцать шестое")~", 38);
    row("day array, day 27", DayArrayTexts[26], uR"~(DataDniaPropis(27) = "двадцать седьмое")~",
        39);
    row("day array, day 28", DayArrayTexts[27], uR"~(DataDniaPropis(28) = "двадцать восьмое")~",
        39);
    row("day array, day 29", DayArrayTexts[28], uR"~(DataDniaPropis(29) = "двадцать девятое")~",
        39);
    row("day array, day 30", DayArrayTexts[29], uR"~(DataDniaPropis(30) = "тридцатое")~", 32);
    row("day array, day 31", DayArrayTexts[30], uR"~(DataDniaPropis(31) = "тридцать первое")~", 38);
}

void TestCatalogue::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, chars);
    QCOMPARE(text, expected);
    QCOMPARE(text.size(), chars);
}

void TestCatalogue::arrayBlocksAsLineLists()
{
    const chisloplet::LineList &months = monthArrayLines();
    QCOMPARE(months.size(), qsizetype(MonthArrayTexts.size()));
    for (qsizetype i = 0; i < months.size(); ++i)
        QCOMPARE(months.at(i), MonthArrayTexts[std::size_t(i)]);

    const chisloplet::LineList &days = dayArrayLines();
    QCOMPARE(days.size(), qsizetype(DayArrayTexts.size()));
    for (qsizetype i = 0; i < days.size(); ++i)
        QCOMPARE(days.at(i), DayArrayTexts[std::size_t(i)]);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
