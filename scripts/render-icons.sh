#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Renders the program's icon to the PNG sizes that desktops look for, and packs the Windows
# (.ico) and macOS (.icns) icons from them.
# A developer tool: run it after editing resources/chisloplet.svg and commit what it writes.
# Needs rsvg-convert, convert and png2icns (Debian packages librsvg2-bin, imagemagick, icnsutils).
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in rsvg-convert convert png2icns; do
    command -v "$tool" >/dev/null || {
        echo "$tool not found: apt-get install librsvg2-bin imagemagick icnsutils" >&2
        exit 1
    }
done

mkdir -p resources/icons
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "resources/icons/chisloplet-$size.png" resources/chisloplet.svg
done

png() { printf 'resources/icons/chisloplet-%s.png ' "$@"; }
# shellcheck disable=SC2046 # one file name per size
convert $(png 16 24 32 48 64 256) resources/chisloplet.ico
# shellcheck disable=SC2046
png2icns resources/chisloplet.icns $(png 16 32 48 128 256) >/dev/null
