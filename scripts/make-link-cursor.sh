#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Draws the link cursor, a 32 x 32 hand with the index finger up, into resources/.
# The hot spot is the fingertip at (11, 1); ui/look.cpp uses the same point.
# Needs ImageMagick's convert; the PNG is committed, so building does not.
set -euo pipefail
cd "$(dirname "$0")/.."

outline="10,1 13,1 14,2 14,11 15,10 18,10 19,11 19,12 20,11 23,11 24,12 24,13 25,12 27,12 28,13
28,22 26,27 25,30 12,30 11,27 5,21 4,19 5,17 7,17 9,19 9,2"
convert -size 32x32 xc:none +antialias \
    -fill white -stroke black -strokewidth 1 -draw "polygon $outline" \
    -fill none -draw "line 14,12 14,17" -draw "line 19,12 19,17" -draw "line 24,13 24,17" \
    -define png:color-type=6 resources/link-cursor.png
