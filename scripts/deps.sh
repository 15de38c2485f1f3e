#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Installs the Debian packages a task needs, only when some are missing.
# Usage: scripts/deps.sh build|test|bench|screenshots|package|autopkgtest|windows
# "package" also installs debian/control's Build-Depends.
set -euo pipefail

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev qt6-qpa-plugins fonts-dejavu-core)
test_packages=(xvfb xauth x11-utils parcellite xclip dbus at-spi2-core python3-gi gir1.2-atspi-2.0 desktop-file-utils appstream clang libclang-rt-14-dev llvm reuse)
bench_packages=(xvfb xauth pkg-config)
screenshot_packages=(xvfb xauth openbox)
package_packages=(dpkg-dev debhelper lintian)
# The Windows build (scripts/windows.sh): the cross compiler, the tools that fetch and build Qt's
# source, wine to run the tests on a display of its own, and the packers.
windows_packages=(cmake ninja-build qt6-base-dev g++-mingw-w64-x86-64-posix dpkg-dev
    debian-archive-keyring perl python3 locales wine wine64 xvfb xauth fonts-dejavu-core zip nsis)
# What debian/tests/control names for the autopkgtest, besides the package itself.
autopkgtest_packages=(x11-utils xauth xvfb)

set -- "${1:-build}"
case "$1" in
build) wanted=("${build_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
bench) wanted=("${build_packages[@]}" "${bench_packages[@]}") ;;
screenshots) wanted=("${build_packages[@]}" "${screenshot_packages[@]}") ;;
package) wanted=("${build_packages[@]}" "${package_packages[@]}") ;;
autopkgtest) wanted=("${autopkgtest_packages[@]}") ;;
windows) wanted=("${windows_packages[@]}") ;;
*)
    echo "usage: $0 build|test|bench|screenshots|package|autopkgtest|windows" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done

cd "$(dirname "$0")/.."
build_depends_missing=false
if [[ $1 == package ]] && ! { command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps 2>/dev/null; }; then
    build_depends_missing=true
fi
[[ ${#missing[@]} -eq 0 && $build_depends_missing == false ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || {
        echo "Need root or sudo to install: ${missing[*]:-the Build-Depends of debian/control}" >&2
        exit 1
    }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Waits for another apt or dpkg run to finish rather than failing at once.
apt=("${as_root[@]}" apt-get -q -o DPkg::Lock::Timeout=600)
"${apt[@]}" update
if [[ ${#missing[@]} -ne 0 ]]; then
    echo "Installing missing packages: ${missing[*]}"
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi
if [[ $build_depends_missing == true ]]; then
    echo "Installing the Build-Depends of debian/control"
    "${apt[@]}" build-dep -y --no-install-recommends ./
fi
