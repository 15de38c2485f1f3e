// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"

#include <QString>
#include <QStringList>

#include <array>

namespace chisloplet {

// The parts of the function text, in the order in which the text holds them. Whatever reads
// the function goes by this list.
enum class FunctionPart { Header, Declarations, Statements, Arrays, Output, Comment, End };
inline constexpr std::array FunctionParts = {
    FunctionPart::Header, FunctionPart::Declarations, FunctionPart::Statements,
    FunctionPart::Arrays, FunctionPart::Output,       FunctionPart::Comment,
    FunctionPart::End,
};

// The lines of one part of the function made from state: the header line, the declaration
// line, the statement lines, the array lines, the output statement (over several lines where
// it is too long for one), the comment line, "End Function".
QStringList partLines(const CompositionState &state, FunctionPart part);

// The function text: the lines of every part in order, each followed by CR LF. Reads the
// state, changes nothing.
QString assembleFunction(const CompositionState &state);

// VB6 refuses a procedure whose compiled form passes 64 KB ("Procedure too large"). What it
// compiles cannot be seen from here; the function's source, one byte a character in
// Windows-1251 (what the code page lacks goes in as ChrW), is the measure warned by.
inline constexpr qsizetype ProcedureLimitBytes = 64 * 1024;
bool passesProcedureLimit(QStringView functionText);

struct GeneratedFunction
{
    QString text;
    Requests requests;
};

// What the Generate button does: a year statement still waiting for its count is delivered
// first (and its count stopped), so the text never uses a variable it does not assign.
GeneratedFunction generateFunction(CompositionState &state);

} // namespace chisloplet
