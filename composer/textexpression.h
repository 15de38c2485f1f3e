// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace chisloplet {

// Whether the character can stand as itself in a string literal of the code: Visual Basic's
// editor keeps the source in Windows-1251, turns what the code page lacks into "?", and control
// characters would go in raw or break the line.
bool standsInLiteral(QChar c);

// A Visual Basic expression whose value is exactly the text: the runs that stand in a literal
// between quotes (a quote doubled), every other UTF-16 unit as ChrW(n), joined with "+". The
// empty text is "".
QString textExpression(QStringView text);

} // namespace chisloplet
