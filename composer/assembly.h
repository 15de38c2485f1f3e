// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"

#include <QString>

namespace chisloplet {

// The function text: header, declaration line, statement lines, array lines, output statement
// (over several lines where it is too long for one), comment line and "End Function", each
// followed by CR LF. Reads the state, changes nothing.
QString assembleFunction(const CompositionState &state);

struct GeneratedFunction
{
    QString text;
    Requests requests;
};

// What the Generate button does: a year statement still waiting for its count is delivered
// first (and its count stopped), so the text never uses a variable it does not assign.
GeneratedFunction generateFunction(CompositionState &state);

} // namespace chisloplet
