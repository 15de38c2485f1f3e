// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "modulefile.h"

#include "catalogue.h"
#include "windows1251.h"

namespace chisloplet {

using namespace catalogue;

namespace {
constexpr QStringView LineEnd = u"\r\n";
}

QString moduleText(QStringView functionText)
{
    QString text = ModuleNameLine + LineEnd;
    if (functionText.startsWith(PrivateKeyword)) {
        text += PublicKeyword;
        functionText = functionText.sliced(PrivateKeyword.size());
    }
    text += functionText;
    if (!text.endsWith(LineEnd))
        text += LineEnd;
    return text;
}

QByteArray moduleFile(QStringView functionText)
{
    return windows1251::toWindows1251(moduleText(functionText));
}

} // namespace chisloplet
