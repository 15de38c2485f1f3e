// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdlib>

namespace chisloplet::bench {

// The driver has warned already; a benchmark of a composition that did not happen is void.
inline void require(bool done)
{
    if (!done)
        std::exit(1);
}

} // namespace chisloplet::bench
