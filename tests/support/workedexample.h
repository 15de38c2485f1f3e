// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace chisloplet::test {

// The function text of the worked example, byte for byte, CR LF line ends included.
inline QString workedExampleText()
{
    QFile file(QStringLiteral(CHISLOPLET_TEST_DATA_DIR "/worked-example.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// A file of tests/data, byte for byte.
inline QByteArray testData(const char *name)
{
    QFile file(QStringLiteral(CHISLOPLET_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

} // namespace chisloplet::test
