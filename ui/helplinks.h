// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QUrl>

// Where the two links of the main window's help overlay lead; each opens what its label shows.
namespace chisloplet::helplinks {

// A new message to the address, with the program's subject line.
QUrl emailTarget(const QString &shownAddress);

} // namespace chisloplet::helplinks
