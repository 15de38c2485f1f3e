// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "modulefile.h"

#include "catalogue.h"
#include "windows1251.h"

#include <QList>

namespace chisloplet {

using namespace catalogue;

namespace {

constexpr QStringView LineEnd = u"\r\n";

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The lines of the code without their breaks; a break at the very end starts no line.
QList<QStringView> linesOf(QStringView code)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (!isLineBreak(code[i]))
            continue;
        lines.append(code.sliced(start, i - start));
        if (code[i] == u'\r' && i + 1 < code.size() && code[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < code.size())
        lines.append(code.sliced(start));
    return lines;
}

} // namespace

QString moduleText(QStringView code)
{
    QString text = ModuleNameLine + LineEnd;
    bool headerSeen = false;
    for (QStringView line : linesOf(code)) {
        if (!headerSeen && line == FunctionHeaderLine) {
            headerSeen = true;
            text += PublicKeyword + line.sliced(PrivateKeyword.size());
        } else {
            text += line;
        }
        text += LineEnd;
    }
    return text;
}

std::variant<QByteArray, UnencodableCharacter> moduleFile(QStringView code)
{
    const QList<QStringView> lines = linesOf(code);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringView line = lines[n];
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (windows1251::byteFor(line[i]))
                continue;
            char32_t character = line[i].unicode();
            if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                character = QChar::surrogateToUcs4(line[i], line[i + 1]);
            return UnencodableCharacter{character, n + 1};
        }
    }
    return windows1251::toWindows1251(moduleText(code));
}

} // namespace chisloplet
