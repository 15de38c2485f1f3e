// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QUrl>

namespace chisloplet {

// Hands a link to whatever opens it; the program uses the desktop's default programs.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl &target) = 0;
};

class DesktopLinkOpener final : public LinkOpener
{
public:
    // Returns at once; when nothing can open the target, nothing is shown.
    void open(const QUrl &target) override;
};

} // namespace chisloplet
