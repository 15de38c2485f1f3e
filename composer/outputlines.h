// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace chisloplet {

// Visual Basic refuses a physical line of code longer than this (CR LF not counted). The code
// goes into an ANSI editor, where each letter of the code page, Cyrillic included, is one
// character, so lengths are counted in UTF-16 code units: a character outside the BMP counts
// two, never fewer than the code page turns it into.
inline constexpr qsizetype MaxLineLength = 1023;

// Visual Basic refuses a statement with more line continuations than this.
inline constexpr int MaxContinuations = 24;

// The output statement as lines of the function text, each within the limits above. A statement
// that fits on one line is that line, unchanged. A longer one breaks after a joiner, and a string
// literal too long for a line becomes pieces joined with "+" (never cut inside a doubled quote
// or a surrogate pair). Where even the continuations of one statement do not hold it, the pieces
// are gathered in Generator over as many statements as it takes, and the target gets Generator.
// targetLength is how much of the statement's start is the target.
QStringList outputStatementLines(const QString &statement, qsizetype targetLength);

} // namespace chisloplet
