// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT-0

#pragma once

#include <QStringList>
#include <QStringView>

#include <array>

// Every fixed text of the generated Visual Basic function. The texts never change at run time:
// they are constexpr, so the compiler guarantees it and no rule check needs to watch them. The
// consumable ones are copied into the composition's slots, which are what gets emptied.
namespace chisloplet::catalogue {

// Declaration fragments are numbered 0 to 9 with no entry 5 or 8; those two stay empty.
enum Declaration : int {
    DeclareMyDate = 0,
    DeclareDataDniaPropis = 1,
    DeclareNomMesyza = 2,
    DeclareGod = 3,
    DeclareNovMesyz = 4,
    DeclareSisMesyz = 6,
    DeclareCisloDniaNedeli = 7,
    DeclareDataDnia = 9,
};
inline constexpr std::array<Declaration, 8> Declarations = {
    DeclareMyDate,   DeclareDataDniaPropis, DeclareNomMesyza,       DeclareGod,
    DeclareNovMesyz, DeclareSisMesyz,       DeclareCisloDniaNedeli, DeclareDataDnia,
};
inline constexpr std::array<QStringView, 10> DeclarationFragments = {
    u",MyDate As String",    u", DataDniaPropis(31) As String", u",NomMesyza As String",
    u",God As String",       u",NovMesyz(12) As String",        QStringView(),
    u",SisMesyz As String",  u",CisloDniaNedeli As String",     QStringView(),
    u", DataDnia As String",
};

// Entries 0 to 5 are consumable assignment lines; entry 6 closes the function.
enum Statement : int {
    AssignDataDnia = 0,
    AssignMyDate = 1,
    AssignGod = 2,
    AssignCisloDniaNedeli = 3,
    AssignNomMesyza = 4,
    AssignSisMesyz = 5,
    EndFunction = 6,
};
inline constexpr int ConsumableStatementCount = 6;
inline constexpr std::array<QStringView, 7> StatementFragments = {
    u"DataDnia = Day(Date)",
    u"MyDate = Date 'Date год(вид - 20.11.2005)",
    u"God = Year(MyDate) ' год(вид -  2005)Year вывод только года из Date",
    u"CisloDniaNedeli = Weekday(Date, 0)  'Вывод Weekday (числового дня недели) из системной "
    u"(Русской)даты указатель ноль(0)",
    u"NomMesyza = Month(Date)",
    u"SisMesyz = MonthName(NomMesyza)",
    u"End Function",
};

// Entry k of an expression table belongs to entry k of its style list. The month and day
// styles differ in more than their expressions, so their entries have names. The weekday names
// read CisloDniaNedeli with the first day that Weekday(Date, 0) counted it from.
enum class MonthStyle : int { Number = 0, Name = 1, Genitive = 2 };
enum class DayStyle : int { Number = 0, Ordinal = 1 };

inline constexpr std::array<QStringView, 5> WeekdayExpressions = {
    uR"~("  "+CisloDniaNedeli)~",
    uR"~("  "+CisloDniaNedeli + "  " + "день")~",
    uR"~("  "+"день" + "  " + CisloDniaNedeli )~",
    uR"~("  "+WeekdayName(CisloDniaNedeli, False, 0))~",
    uR"~("  "+WeekdayName(CisloDniaNedeli, True, 0))~",
};
inline constexpr std::array<QStringView, 3> MonthExpressions = {
    uR"~("  "+NomMesyza)~",
    uR"~("  "+SisMesyz)~",
    uR"~("  "+NovMesyz(NomMesyza))~",
};
inline constexpr std::array<QStringView, 4> YearExpressions = {
    uR"~( " " + God)~",
    uR"~( " " + God+ " " + "г.")~",
    uR"~( " " + God+ " " + "год")~",
    uR"~( " " + God+ " " + "года")~",
};
inline constexpr std::array<QStringView, 2> DayExpressions = {
    uR"~("  "+DataDnia)~",
    uR"~("  "+DataDniaPropis(DataDnia))~",
};

inline constexpr QStringView DateVariableExpression = u"MyDate";
inline constexpr QStringView QuoteMark = u"\"";
inline constexpr QStringView Joiner = u"+";
// A character that cannot stand in a string literal of the code goes in by its UTF-16 unit.
inline constexpr QStringView CharacterCodeOpen = u"ChrW(";
inline constexpr QStringView CharacterCodeClose = u")";
// What an output statement with no piece after its target assigns, so that it still compiles.
inline constexpr QStringView EmptyTextExpression = u"\"\"";
inline constexpr QStringView InitialDeclarationLine = u"Dim Generator";
inline constexpr QStringView OutputCommentLine =
    u"'Предыдущая строчка определяет место вывода функции";
inline constexpr QStringView FunctionHeaderLine =
    u"Private Function  Chisloplet()' Chisloplet  ключевое слово для вызова функции на исполнение";

// A module file of the function starts by naming the module; the function in it is Public, so
// that the user's forms can call it.
inline constexpr QStringView ModuleNameLine = u"Attribute VB_Name = \"ChislopletModule\"";
inline constexpr QStringView PrivateKeyword = u"Private ";
inline constexpr QStringView PublicKeyword = u"Public ";

// An output statement too long for the language's line limits is split: its lines end in the
// continuation, and beyond the continuations one statement may hold, the pieces are gathered in
// the otherwise unused variable of the declaration line, which then goes to the target.
inline constexpr QStringView LineContinuation = u" _";
inline constexpr QStringView GatherFirst = u"Generator =";
inline constexpr QStringView GatherMore = u"Generator = Generator +";
inline constexpr QStringView GatheredText = u"Generator";

// Offered in this order by the target list. The first four are a VB6 form's controls; the
// user writes the own place in; the function's own name makes it return the phrase, which is
// what VBA hosts (Excel, Word, Access), having no Form1, call it for.
inline constexpr std::array<QStringView, 6> TargetChoices = {
    u"Form1.Caption =", u"Form1.Print ",    u"Label1.Caption =",
    u"Text1.Text =",    u"Сам расположу =", u"Chisloplet =",
};
inline constexpr std::size_t OwnPlaceTarget = 4;
inline constexpr std::size_t ReturnValueTarget = 5;

inline constexpr std::array<QStringView, 12> MonthArrayTexts = {
    uR"~(NovMesyz(1) = "Января" '****************************)~",
    uR"~(NovMesyz(2) = "Февраля" '           Выбор названия в масиве)~",
    uR"~(NovMesyz(3) = "Марта" '           в зависимости от номера.)~",
    uR"~(NovMesyz(4) = "Апреля" '       Сдесь можете вписать как угодно)~",
    uR"~(NovMesyz(5) = "Мая" '     например январик или дубарик вообщем что угодно)~",
    uR"~(NovMesyz(6) = "Июня" '        по украински,белорусски,папуаски и тд.)~",
    uR"~(NovMesyz(7) = "Июля" '             для вывода полученного значения)~",
    uR"~(NovMesyz(8) = "Августа" '    из системной даты вместо номера ставим)~",
    uR"~(NovMesyz(9) = "Сентября" '      (NomMesyza) и получим выражение)~",
    uR"~(NovMesyz(10) = "Октября" '           NovMesyz(NomMesyza))~",
    uR"~(NovMesyz(11) = "Ноября" '  и запишем куда угодно, а получим (Января, Февраля и тп.))~",
    uR"~(NovMesyz(12) = "Декабря" '***************************)~",
};

inline constexpr std::array<QStringView, 31> DayArrayTexts = {
    uR"~(DataDniaPropis(1) = "первое")~",
    uR"~(DataDniaPropis(2) = "второе")~",
    uR"~(DataDniaPropis(3) = "третье")~",
    uR"~(DataDniaPropis(4) = "четвертое")~",
    uR"~(DataDniaPropis(5) = "пятое")~",
    uR"~(DataDniaPropis(6) = "шестое")~",
    uR"~(DataDniaPropis(7) = "седьмое")~",
    uR"~(DataDniaPropis(8) = "восьмое")~",
    uR"~(DataDniaPropis(9) = "девятое")~",
    uR"~(DataDniaPropis(10) = "десятое")~",
    uR"~(DataDniaPropis(11) = "одиннадцатое")~",
    uR"~(DataDniaPropis(12) = "двенадцатое")~",
    uR"~(DataDniaPropis(13) = "тринадцатое")~",
    uR"~(DataDniaPropis(14) = "четырнадцатое")~",
    uR"~(DataDniaPropis(15) = "пятнадцатое")~",
    uR"~(DataDniaPropis(16) = "шестнадцатое")~",
    uR"~(DataDniaPropis(17) = "семнадцатое")~",
    uR"~(DataDniaPropis(18) = "восемнадцатое")~",
    uR"~(DataDniaPropis(19) = "девятнадцатое")~",
    uR"~(DataDniaPropis(20) = "двадцатое")~",
    uR"~(DataDniaPropis(21) = "двадцать первое")~",
    uR"~(DataDniaPropis(22) = "двадцать второе")~",
    uR"~(DataDniaPropis(23) = "двадцать третье")~",
    uR"~(DataDniaPropis(24) = "двадцать четвертое")~",
    uR"~(DataDniaPropis(25) = "двадцать пятое")~",
    uR"~(DataDniaPropis(26) = "двадцать шестое")~",
    uR"~(DataDniaPropis(27) = "двадцать седьмое")~",
    uR"~(DataDniaPropis(28) = "двадцать восьмое")~",
    uR"~(DataDniaPropis(29) = "двадцать девятое")~",
    uR"~(DataDniaPropis(30) = "тридцатое")~",
    uR"~(DataDniaPropis(31) = "тридцать первое")~",
};

// The two array blocks as lists of lines, built once from the texts above.
const QStringList &monthArrayLines();
const QStringList &dayArrayLines();

} // namespace chisloplet::catalogue
