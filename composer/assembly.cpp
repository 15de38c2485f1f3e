// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "assembly.h"

#include "catalogue.h"
#include "linelist.h"

#include <algorithm>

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
    // Written in place: a long composition's text is tens of thousands of lines.
    QString text(length, Qt::Uninitialized);
    QChar *out = text.data();
    const auto write = [&out](QStringView part) {
        std::copy(part.begin(), part.end(), out);
        out += part.size();
    };
    for (const QString &line : std::as_const(functionLines)) {
        write(line);
        write(LineEnd);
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
