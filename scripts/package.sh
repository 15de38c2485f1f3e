#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Builds the Debian package from debian/ with dpkg-buildpackage and checks it with lintian;
# the package and the other build results land in build/package/.
# Installs the packaging tools and the Build-Depends first when they are missing.
#   --check  also: build a second time (without the tests, in another folder) and require
#            identical packages; check the installed layout (scripts/check-install.sh) and run
#            the package's autopkgtest against the package unpacked into a temporary folder;
#            ask apt whether the package would install.
# Usage: scripts/package.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case "${1:-}" in
"") ;;
--check) check=true ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac

scripts/deps.sh package
[[ $check == false ]] || scripts/deps.sh autopkgtest

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
out=build/package
jobs=$(nproc)
((jobs <= 8)) || jobs=8

# Copies the tree as git sees it (tracked files and new ones, not what .gitignore leaves out,
# so no build folder) to $1/chisloplet-$version, where dpkg-buildpackage writes next to it.
copy_tree() {
    local source=$1/chisloplet-$version
    rm -rf "$1"
    mkdir -p "$source"
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
            tar --null -T - -cf - | tar -xf - -C "$source"
    else
        tar --exclude=./build -cf - . | tar -xf - -C "$source"
    fi
}

build() { # folder, dpkg-buildpackage options...
    local folder=$1
    shift
    copy_tree "$folder"
    (cd "$folder/chisloplet-$version" && dpkg-buildpackage -us -uc -J"$jobs" "$@")
}

rm -rf "$out"
build "$out/tree" --build=full
mv "$out"/tree/chisloplet_"$version"* "$out"/tree/chisloplet-dbgsym_"$version"* "$out"/
rm -rf "$out/tree"
deb=$out/chisloplet_${version}_${arch}.deb

lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    "$out/chisloplet_${version}_${arch}.changes"
echo "package: $deb passes lintian"

[[ $check == true ]] || exit 0

# The second build differs in its folder and leaves the tests out; the packages must not differ.
DEB_BUILD_OPTIONS=nocheck build "$out/again" --build=binary
for file in "$deb" "$out/chisloplet-dbgsym_${version}_${arch}.deb"; do
    cmp "$file" "$out/again/$(basename "$file")" ||
        { echo "package: two builds of $(basename "$file") differ" >&2; exit 1; }
done
rm -rf "$out/again"
echo "package: two builds gave identical packages"

# The installed layout and the autopkgtest, run directly against the package unpacked into a
# temporary folder: they need
# nothing from the installed system but the package's own dependencies, and the machine's
# package database and /usr stay as they were.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
scripts/check-install.sh --root "$root"
CHISLOPLET_ROOT=$root debian/tests/window-opens
apt-get install --simulate -q "./$deb" >"$root/apt-simulation" ||
    { cat "$root/apt-simulation"; echo "package: apt would not install $deb" >&2; exit 1; }
echo "package: apt would install $deb"
