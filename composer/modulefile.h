// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <variant>

namespace chisloplet {

// The code, as the code box holds it, as a standard module that VB6's Add Module and VBA's
// Import File take: the line naming the module first, then the code's lines, each ending with
// CR LF whichever line break it had (CR LF, LF, CR, U+2028 or U+2029). The generated header
// line, where it stands unchanged, says Public rather than Private, so that the user's forms can
// call the function; a header the user has edited stays as it is.
QString moduleText(QStringView code);

// A character that Windows-1251 lacks, and the line of the code it is on, counted from 1.
struct UnencodableCharacter
{
    char32_t character;
    qsizetype line;
};

// The module's bytes in Windows-1251, the code page the editors keep code in; or, where the
// code holds a character that the code page lacks, the first such character and no bytes. The
// generated function holds no such character (they go in as ChrW), but what the user typed may.
std::variant<QByteArray, UnencodableCharacter> moduleFile(QStringView code);

} // namespace chisloplet
