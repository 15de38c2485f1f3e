// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace chisloplet {

// The function text as a standard module that VB6's Add Module and VBA's Import File take: the
// line naming the module first, then the function, Public rather than Private so that the
// user's forms can call it; every line ends with CR LF.
QString moduleText(QStringView functionText);

// The module's bytes in Windows-1251, the code page the editors keep code in. The generated
// function holds no character the code page lacks (they go in as ChrW), so nothing is lost.
QByteArray moduleFile(QStringView functionText);

} // namespace chisloplet
