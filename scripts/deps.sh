#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Installs the Debian packages a task needs, only when some are missing.
# Usage: scripts/deps.sh build|test|bench|screenshots|package|autopkgtest|windows
# "package" also installs debian/control's Build-Depends.
#
# Each package is named in one place. What the program's build and its tests need is
# debian/control's Build-Depends (marked <!nocheck> when only the tests need it), read from
# there; the autopkgtest's packages are read from debian/tests/control. The lists below hold
# only what the Debian package build does not need, one package a line: adding a package
# is adding its line to the one list, or to Build-Depends, that needs it.
set -euo pipefail
cd "$(dirname "$0")/.."

# The packages of one field of a control file, one a line, without versions and build
# profiles. Of alternatives, the first.
control_packages() {
    local file=$1 field=$2
    sed -n "/^$field:/,/^[^ ]/{/^$field:/{s/^$field://;p;d};/^ /p}" "$file" |
        tr ',' '\n' | sed 's/|.*//; s/([^)]*)//g; s/^ *//; s/ *$//' |
        while read -r package _; do
            [[ -z $package || $package == @ || $package == debhelper-compat ]] && continue
            echo "$package"
        done
}

# The package build gets the compiler from build-essential; the platform plugins are for
# running the program by hand.
build_extra_packages=(
    g++
    qt6-qpa-plugins
)
# A window manager and the X property tools: the screenshots' frames, and the window tests'
# checks of what a window manager makes of the windows.
window_manager_packages=(
    openbox
    x11-utils
)
# For scripts/test.sh beyond the package build's own tests (and the window manager above): the
# X11, clipboard and accessibility checks, the metadata checks, the sanitizer and fuzz build, licence and style
# (formatting of the C++ files, shellcheck on the scripts), and LibreOffice Basic under faketime,
# which runs the generated code.
test_packages=(
    parcellite
    xclip
    dbus
    at-spi2-core
    python3-gi
    gir1.2-atspi-2.0
    desktop-file-utils
    appstream
    clang
    libclang-rt-14-dev
    llvm
    reuse
    clang-format
    shellcheck
    libreoffice-core-nogui
    libreoffice-writer-nogui
    python3-uno
    faketime
)
# The Debian tools (dpkg-architecture, dpkg-parsechangelog, dpkg-source) that the package
# build and the Windows build both call.
dpkg_tool_packages=(
    dpkg-dev
)
package_packages=(
    debhelper
    lintian
)
# The Windows build (scripts/windows.sh), beyond the program's own build and its tests (the
# host's CMake, Qt tools, Qt's Russian texts, which the exe embeds, Xvfb and the fonts): the
# cross compiler, the keyring that checks Qt's source and the tools that build it, wine to run
# the tests, git for the source archive and the clone that checks reproducibility, the packers.
windows_packages=(
    g++-mingw-w64-x86-64-posix
    debian-archive-keyring
    perl
    python3
    locales
    wine
    wine64
    git
    xz-utils
    zip
    nsis
)

mapfile -t build_packages < <(control_packages debian/control Build-Depends)
build_packages+=("${build_extra_packages[@]}")

set -- "${1:-build}"
case "$1" in
build) wanted=("${build_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${window_manager_packages[@]}" "${test_packages[@]}") ;;
bench) wanted=("${build_packages[@]}") ;;
screenshots) wanted=("${build_packages[@]}" "${window_manager_packages[@]}") ;;
package) wanted=("${build_packages[@]}" "${dpkg_tool_packages[@]}" "${package_packages[@]}") ;;
autopkgtest) mapfile -t wanted < <(control_packages debian/tests/control Depends) ;;
windows) wanted=("${build_packages[@]}" "${dpkg_tool_packages[@]}" "${windows_packages[@]}") ;;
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
