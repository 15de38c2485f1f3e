// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "desktoplinkopener.h"

#include <QDesktopServices>

namespace chisloplet {

void DesktopLinkOpener::open(const QUrl &target)
{
    QDesktopServices::openUrl(target);
}

} // namespace chisloplet
