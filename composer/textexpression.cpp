// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "textexpression.h"

#include "catalogue.h"
#include "windows1251.h"

namespace chisloplet {

using namespace catalogue;

namespace {
constexpr char16_t FirstPrintable = 0x20;
constexpr char16_t Delete = 0x7F;
} // namespace

bool standsInLiteral(QChar c)
{
    return c.unicode() >= FirstPrintable && c.unicode() != Delete &&
           windows1251::byteFor(c).has_value();
}

QString textExpression(QStringView text)
{
    if (text.isEmpty())
        return QuoteMark + QuoteMark;
    QString expression;
    bool inLiteral = false;
    for (QChar c : text) {
        if (standsInLiteral(c)) {
            if (!inLiteral) {
                if (!expression.isEmpty())
                    expression += Joiner;
                expression += QuoteMark;
                inLiteral = true;
            }
            expression += c;
            if (c == QuoteMark[0])
                expression += c;
            continue;
        }
        if (inLiteral)
            expression += QuoteMark;
        inLiteral = false;
        if (!expression.isEmpty())
            expression += Joiner;
        expression += CharacterCodeOpen;
        expression += QString::number(c.unicode());
        expression += CharacterCodeClose;
    }
    if (inLiteral)
        expression += QuoteMark;
    return expression;
}

} // namespace chisloplet
