// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "wholefile.h"

#include <QSaveFile>

namespace chisloplet {

QString saveWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write counts as a failure too. The error text is copied out before the cancelling.
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // Only here do the new bytes take the old file's place.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace chisloplet
