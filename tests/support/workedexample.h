// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFile>
#include <QString>

namespace chisloplet::test {

// An expected function text from tests/data/, byte for byte, CR LF line ends included.
inline QString expectedFunctionText(const QString &fileName)
{
    QFile file(QStringLiteral(CHISLOPLET_TEST_DATA_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// The function text of the worked example.
inline QString workedExampleText()
{
    return expectedFunctionText(QStringLiteral("worked-example.txt"));
}

} // namespace chisloplet::test
