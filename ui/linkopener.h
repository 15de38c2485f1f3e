// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QUrl>

namespace chisloplet {

// Hands a link to whatever opens it: the desktop (DesktopLinkOpener), or a test's recorder.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl &target) = 0;
};

} // namespace chisloplet
