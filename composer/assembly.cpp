// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "assembly.h"

#include "catalogue.h"
#include "linelist.h"

namespace chisloplet {

using namespace catalogue;

namespace {
constexpr QStringView LineEnd = u"\r\n";
}

QStringList partLines(const CompositionState &state, FunctionPart part)
{
    switch (part) {
    case FunctionPart::Header:
        return {FunctionHeaderLine.toString()};
    case FunctionPart::Declarations:
        return {state.declarationLine()};
    case FunctionPart::Statements:
        return state.statementLines();
    case FunctionPart::Arrays:
        return state.arrayLines();
    case FunctionPart::Output:
        return state.outputLines();
    case FunctionPart::Comment:
        return {OutputCommentLine.toString()};
    case FunctionPart::End:
        return {StatementFragments[EndFunction].toString()};
    }
    return {};
}

QString assembleFunction(const CompositionState &state)
{
    QStringList functionLines;
    for (FunctionPart part : FunctionParts)
        copyLines(partLines(state, part), functionLines);

    qsizetype length = 0;
    for (const QString &line : std::as_const(functionLines))
        length += line.size() + LineEnd.size();
    QString text;
    text.reserve(length);
    for (const QString &line : std::as_const(functionLines)) {
        text += line;
        text += LineEnd;
    }
    return text;
}

bool passesProcedureLimit(QStringView functionText)
{
    return functionText.size() > ProcedureLimitBytes;
}

GeneratedFunction generateFunction(CompositionState &state)
{
    Requests requests;
    if (state.yearStatementPending())
        requests = state.deliverYearStatement();
    return {assembleFunction(state), requests};
}

} // namespace chisloplet
