#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Builds the static Qt for 64-bit Windows that chisloplet.exe links, from Debian's own qt6-base
# source (its patches, security fixes included, applied by dpkg-source), once per machine: the
# result is kept in a cache folder named after the source version and a hash of the configure
# options and the toolchain, and reused while both stay the same.
# Usage: packaging/windows/build-qt.sh   (prints the Qt prefix on its last line; its source is
# PREFIX/../source)
# CHISLOPLET_CACHE (default ~/.cache/chisloplet) is the cache; CHISLOPLET_JOBS the build's jobs.
set -euo pipefail
# The build's messages go to the error output, so that the caller reads only the prefix.
exec 3>&1 1>&2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

qt_source_version=6.4.2+dfsg-10
cache=${CHISLOPLET_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/chisloplet}
jobs=${CHISLOPLET_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}

# Only what the program and its tests use; the image, font and text libraries are Qt's bundled
# copies, so that the exe needs no DLL beside Windows' own.
qt_options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_harfbuzz=ON
    -DFEATURE_testlib=ON
    -DFEATURE_widgets=ON
    -DFEATURE_style_windowsvista=ON
    -DFEATURE_style_fusion=ON
    -DFEATURE_direct2d=ON
    -DFEATURE_accessibility=ON
    # Debian's source leaves out the Wintab headers (their licence forbids changes).
    -DFEATURE_tabletevent=OFF
    -DQT_QPA_DEFAULT_PLATFORM=windows
)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo missing)
key=$(printf '%s\n' "$qt_source_version" "$compiler_version" "${qt_options[@]}" | cat - "$toolchain" |
    sha256sum | cut -c1-12)
dir=$cache/qt-$qt_source_version-mingw64-static-$key
prefix=$dir/prefix
if [[ -f $dir/done ]]; then
    echo "Static Qt for Windows: reusing $prefix"
    echo "$prefix" >&3
    exit 0
fi

# The source: fetched once through a deb-src list and apt lists of our own, so that the
# machine's apt setup is left as it is.
apt_dir=$cache/apt
source_dir=$cache/src/qt6-base-$qt_source_version
if [[ ! -d $source_dir ]]; then
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$cache/src"
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    cat >"$apt_dir/sources.list" <<SOURCES
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
SOURCES
    apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o Debug::NoLocking=1
        -o APT::Sandbox::User="$(id -un)")
    apt-get -q "${apt_options[@]}" update
    fetch=$(mktemp -d "$cache/src/fetch.XXXXXX")
    (cd "$fetch" && apt-get -q "${apt_options[@]}" source --download-only "qt6-base=$qt_source_version")
    dpkg-source -x "$fetch/qt6-base_$qt_source_version.dsc" "$fetch/tree"
    mv "$fetch/tree" "$source_dir"
    rm -rf "$fetch"
fi

build=$dir/build
rm -rf "$build" "$prefix"
mkdir -p "$dir"
# The toolchain file is kept beside the Qt, since Qt's own toolchain file refers to it.
cp "$toolchain" "$dir/mingw-w64-x86_64.cmake"
cmake -G Ninja -S "$source_dir" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$dir/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}"
cmake --build "$build" --parallel "$jobs"
cmake --install "$build"
# The source stays at hand for the notices of the packages (collect-licences.py).
ln -sfn "$source_dir" "$dir/source"
rm -rf "$build"
touch "$dir/done"
echo "Static Qt for Windows: built in $((SECONDS / 60)) min $((SECONDS % 60)) s"
echo "$prefix" >&3
