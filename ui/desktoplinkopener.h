// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "linkopener.h"

namespace chisloplet {

// The program's opener: the desktop's default web browser and mail program.
class DesktopLinkOpener final : public LinkOpener
{
public:
    // Returns at once; when nothing can open the target, nothing is shown.
    void open(const QUrl &target) override;
};

} // namespace chisloplet
