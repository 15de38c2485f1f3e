#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Installs the Debian packages a task needs, only when some are missing.
# Usage: scripts/deps.sh build|test|screenshots|package
set -euo pipefail

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-dejavu-core)
test_packages=(xvfb xauth x11-utils desktop-file-utils appstream clang libclang-rt-14-dev llvm)
screenshot_packages=(xvfb xauth openbox)
package_packages=(dpkg-dev file)

case "${1:-build}" in
build) wanted=("${build_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
screenshots) wanted=("${build_packages[@]}" "${screenshot_packages[@]}") ;;
package) wanted=("${build_packages[@]}" "${package_packages[@]}") ;;
*)
    echo "usage: $0 build|test|screenshots|package" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || {
        echo "Need root or sudo to install: ${missing[*]}" >&2
        exit 1
    }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
