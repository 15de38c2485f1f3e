// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace chisloplet {

// Writes the file whole or not at all: into a temporary file of a short name beside it, which is
// written out to the disk and then renamed over it, so a failure at any step leaves what was
// there before, byte for byte, and no temporary file. Saving over a symbolic link writes the file
// it points to. Returns why it failed, in Russian and without the path, or the empty text.
QString saveAtomically(const QString &path, QByteArrayView bytes);

// The system's write(2): the number of bytes written, or -1 with errno set.
using WriteCall = std::function<qint64(int descriptor, const char *data, qint64 size)>;

// While it lives, saveAtomically writes through its call in place of the system's: a test makes
// the disk fail where no disk can be filled.
class WriteCallOverride
{
public:
    explicit WriteCallOverride(WriteCall call);
    ~WriteCallOverride();
    WriteCallOverride(const WriteCallOverride &) = delete;
    WriteCallOverride &operator=(const WriteCallOverride &) = delete;

private:
    WriteCall m_previous;
};

} // namespace chisloplet
