// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace chisloplet::test {

// A file of tests/data, byte for byte.
inline QByteArray testData(const QString &fileName)
{
    QFile file(QStringLiteral(CHISLOPLET_TEST_DATA_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

// An expected function text from tests/data/, CR LF line ends included.
inline QString expectedFunctionText(const QString &fileName)
{
    return QString::fromUtf8(testData(fileName));
}

// The function text of the worked example.
inline QString workedExampleText()
{
    return expectedFunctionText(QStringLiteral("worked-example.txt"));
}

} // namespace chisloplet::test
