#!/usr/bin/env bash
# Renders the program's icon to the PNG sizes that desktops look for.
# A developer tool: run it after editing resources/chisloplet.svg and commit the PNGs.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."

command -v rsvg-convert >/dev/null || {
    echo "rsvg-convert not found: apt-get install librsvg2-bin" >&2
    exit 1
}

mkdir -p resources/icons
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "resources/icons/chisloplet-$size.png" resources/chisloplet.svg
done
