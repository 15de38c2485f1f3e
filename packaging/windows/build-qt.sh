#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Builds the static Qt for 64-bit Windows that chisloplet.exe links, from Debian's own qt6-base
# source (its patches, security fixes included, applied by dpkg-source), once per cache: the
# result is kept in a folder named after the source version and a hash of the configure
# options and the toolchain, and reused while both stay the same.
# Usage: packaging/windows/build-qt.sh   (prints the Qt prefix on its last line; its source is
# PREFIX/../source)
set -euo pipefail
# The build's messages go to the error output, so that the caller reads only the prefix.
exec 3>&1 1>&2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=packaging/windows/settings.sh
source "$here/settings.sh"

qt_source_version=6.4.2+dfsg-10
source_dir=$cache/src/qt6-base-$qt_source_version

# Only what the program and its tests use, optimised for size; the image, font and text
# libraries are Qt's bundled copies, so that the exe needs no DLL beside Windows' own. A static
# Qt compiles each function into a section of its own and has the program's link drop those it
# does not call (Qt's gc_binaries).
qt_options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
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
    -DINPUT_opengl=no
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
    -DFEATURE_accessibility=ON
    # Without it the windows platform links against a DirectWrite font database it does not
    # build (Qt 6.4).
    -DFEATURE_direct2d=ON
    # What neither the program nor its tests call: other calendars, documents in other formats,
    # inter-process locks, and the widgets and dialogs that no window or dialog of theirs holds
    # (the file dialog keeps its list and tree views, its splitter and its completer; the
    # windowsvista style needs the spin box, the tab widget and the input dialog).
    -DFEATURE_hijricalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_gestures=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_splashscreen=OFF
    # Debian's source leaves out the Wintab headers (their licence forbids changes).
    -DFEATURE_tabletevent=OFF
    # No installation path in the library: the same Qt wherever its cache is.
    -DFEATURE_relocatable=ON
    -DQT_QPA_DEFAULT_PLATFORM=windows
)
# The time that rcc writes for Qt's own embedded files (its icons, for one), whatever time the
# unpacking gave the files: the time of the source's newest changelog entry (28 May 2023).
export SOURCE_DATE_EPOCH=1685263284
toolchain=$root/cmake/mingw-w64-x86_64.cmake
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo missing)
key=$(printf '%s\n' "$qt_source_version" "$compiler_version" "$SOURCE_DATE_EPOCH" "${qt_options[@]}" |
    cat - "$toolchain" | sha256sum | cut -c1-12)
dir=$cache/qt-$qt_source_version-mingw64-static-$key
prefix=$dir/prefix
if [[ -f $dir/done ]]; then
    echo "Static Qt for Windows: reusing $prefix"
    echo "$prefix" >&3
    exit 0
fi

# The source: fetched once through a deb-src list and apt lists of our own, so that the
# machine's apt setup is left as it is. apt checks the lists against Debian's archive key
# (signed-by) and each file of the source against the lists' SHA-256 sums; the uploader's
# signature in the .dsc, which dpkg-source would check with keys Debian's archive keyring does
# not hold, adds nothing to that, so dpkg-source is told not to look for it.
stage_start
apt_dir=$cache/apt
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
    # What apt and dpkg-source say goes to a log, shown if they fail: dpkg-source warns of
    # Debian's own cve-2023-24607.patch, which changes one file twice and applies cleanly.
    fetch_log=$cache/src/qt6-base-$qt_source_version-fetch.log
    fetch=$(mktemp -d "$cache/src/fetch.XXXXXX")
    if ! (
        export LC_ALL=C
        apt-get -q "${apt_options[@]}" update
        cd "$fetch"
        apt-get -q "${apt_options[@]}" source --download-only "qt6-base=$qt_source_version"
        dpkg-source --no-check -x "$fetch/qt6-base_$qt_source_version.dsc" "$fetch/tree"
    ) >"$fetch_log" 2>&1; then
        cat "$fetch_log"
        exit 1
    fi
    mv "$fetch/tree" "$source_dir"
    rm -rf "$fetch"
    stage_done "Qt's source fetched, checked and unpacked (the messages: $fetch_log)"
else
    echo "Qt's source: at hand in $source_dir"
fi

stage_start
build=$dir/build
rm -rf "$build" "$prefix"
mkdir -p "$dir"
# The toolchain file is kept beside the Qt, since Qt's own toolchain file refers to it.
cp "$toolchain" "$dir/mingw-w64-x86_64.cmake"
# The cache's folders do not go into the library (file names in Qt's messages, assertions and
# moc's output): the same Qt, byte for byte, from any cache folder of any user.
prefix_map="-ffile-prefix-map=$source_dir=/qt6-base -ffile-prefix-map=$build=/qt6-base-build"
cmake -G Ninja -S "$source_dir" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$dir/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_C_FLAGS="$prefix_map" -DCMAKE_CXX_FLAGS="$prefix_map" \
    "${qt_options[@]}"
stage_done "Static Qt configured"
stage_start
# The processor time too, from which the time on fewer cores can be told.
TIMEFORMAT="Static Qt build: %0U s user and %0S s system processor time in %0R s"
time cmake --build "$build" --parallel "$jobs"
cmake --install "$build" >/dev/null
# The source stays at hand for the notices of the packages (collect-licences.py).
ln -sfn "$source_dir" "$dir/source"
rm -rf "$build"
touch "$dir/done"
stage_done "Static Qt built and installed with $jobs jobs"
echo "$prefix" >&3
