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

QString assembleFunction(const CompositionState &state)
{
    QStringList functionLines{FunctionHeaderLine.toString()};
    appendLine(functionLines, state.declarationLine());
    copyLines(state.statementLines(), functionLines);
    copyLines(state.arrayLines(), functionLines);
    for (const QString &line : state.outputLines())
        appendLine(functionLines, line);
    appendLine(functionLines, OutputCommentLine.toString());
    appendLine(functionLines, StatementFragments[EndFunction].toString());

    qsizetype length = 0;
    for (const QString &line : functionLines)
        length += line.size() + LineEnd.size();
    QString text;
    text.reserve(length);
    for (const QString &line : functionLines) {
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
