// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

namespace chisloplet {

// Writes the file whole or not at all: into a temporary file beside it, renamed over it at the
// end, so a failure leaves what was there before. Returns why it failed, or the empty text.
QString saveWholeFile(const QString &path, const QByteArray &bytes);

} // namespace chisloplet
