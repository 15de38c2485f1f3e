#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Installs the program into a temporary tree laid out as the Debian package is (prefix /usr) and
# checks what landed there: the program, the desktop entry, the icons and the AppStream metadata,
# each validated and each pointing at the others.
# Usage: scripts/check-install.sh              builds and installs in its own folder,
#                                              build/check-install, and checks that
#        scripts/check-install.sh --root DIR   checks a tree installed already (an unpacked package)
# Another build folder is never installed from, so its install_manifest.txt stays as it was.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
--root)
    root=$(realpath "$2")
    ;;
"")
    build=build/check-install
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
    cmake --build "$build" --target chisloplet
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    DESTDIR=$root cmake --install "$build" >/dev/null
    ;;
*)
    echo "usage: $0 [--root DIR]" >&2
    exit 2
    ;;
esac

app_id=org.chisloplet.Chisloplet
share=$root/usr/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
failures=0
fail() {
    echo "check-install: $*" >&2
    failures=$((failures + 1))
}

for file in "$desktop" "$metainfo" "$share/man/man1/chisloplet.1.gz"; do
    [[ -f $file ]] || fail "not installed: ${file#"$root"}"
done
[[ $failures -eq 0 ]] || exit 1

# desktop-file-validate reports warnings but exits 0 on them: treat them as failures too.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
if [[ -n $report ]]; then
    echo "$report"
    grep -qE '(error|warning):' <<<"$report" && fail "desktop-file-validate complained"
fi

appstreamcli validate --no-net --strict --explain "$metainfo" || fail "appstreamcli validate failed"
appstreamcli validate-tree --no-net --strict --explain "$root" || fail "appstreamcli validate-tree failed"

entry() { sed -n "s/^$1=//p" "$desktop"; }

exec_name=$(entry Exec)
exec_name=${exec_name%% *}
if [[ -x $root/usr/bin/$exec_name ]]; then
    # The installed program must start on its own, away from the build tree, and keep running
    # until it is stopped (timeout's status 124).
    status=0
    QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/$exec_name" || status=$?
    [[ $status -eq 124 ]] || fail "the installed $exec_name did not stay up (exit status $status)"
else
    fail "Exec=$exec_name is not an installed program in /usr/bin"
fi

# The icon the entry names must exist in every size, and each PNG must be the size its folder says.
icon=$(entry Icon)
icons=$share/icons/hicolor
[[ -f $icons/scalable/apps/$icon.svg ]] || fail "no scalable icon $icon.svg"
for size in 16 22 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$icon.png
    if [[ ! -f $png ]]; then
        fail "no ${size}x${size} icon $icon.png"
        continue
    fi
    # PNG header: width and height are big-endian 32-bit numbers at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [[ $width == "$size" && $height == "$size" ]] ||
        fail "${size}x${size}/apps/$icon.png is ${width}x${height}"
done

grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $app_id.desktop"
grep -q "<binary>$exec_name</binary>" "$metainfo" || fail "the metadata does not provide $exec_name"

# Software centres show the screenshots the metadata lists: each must be one of docs/screenshots/.
shots=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
[[ -n $shots ]] || fail "the metadata names no screenshot"
for shot in $shots; do
    [[ -f docs/screenshots/$shot ]] || fail "screenshot $shot is not in docs/screenshots/"
done

if [[ $failures -ne 0 ]]; then
    echo "check-install: $failures problem(s) in the installed files" >&2
    exit 1
fi
echo "check-install: installed layout, desktop entry and metadata are valid"
