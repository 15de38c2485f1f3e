#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# The Windows program, built on Debian: installs what it needs, builds (or reuses) the static
# Qt, cross-compiles the program and its tests, runs every test under wine, first on the
# offscreen platform and then on the windows platform with Russian regional settings, and writes
# to build/windows/: chisloplet.exe, chisloplet-VERSION-windows-x64.zip and
# chisloplet-VERSION-setup.exe. The installer is tried under wine too.
# CHISLOPLET_JOBS sets the build's jobs (default: the cores, at most 8).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/deps.sh windows
jobs=${CHISLOPLET_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
export CHISLOPLET_JOBS=$jobs
qt_prefix=$(packaging/windows/build-qt.sh | tail -n 1)

out=$root/build/windows
tree=$out/cmake
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
# Qt's own Russian texts, which the exe embeds, are the host's (qt6-translations-l10n): the static
# Qt has none of its own.
cmake -G Ninja -S . -B "$tree" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCHISLOPLET_QT_TRANSLATIONS_DIR=/usr/share/qt6/translations
cmake --build "$tree" --parallel "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
# The manifest in the exe: per-monitor DPI awareness, and the system's ANSI code page kept.
manifest=$tree/packaging/chisloplet.manifest
if ! grep -q '>PerMonitorV2<' "$manifest" || grep -qi 'activeCodePage' "$manifest" ||
    ! grep -qaF 'PerMonitorV2' "$tree/ui/chisloplet.exe"; then
    echo "chisloplet.exe: its manifest is not the one wanted ($manifest)" >&2
    exit 1
fi

# The tests, under wine in a prefix of its own, made afresh, with Russian regional settings.
# Wine takes them, the ANSI code page (1251) included, from the C library's locale named by
# LANG, which is compiled here into a folder of ours, so that the machine's locales stay as they
# are. A wineserver that stays up keeps wine from holding ctest's output open; a test that stops
# at a message box ends at ctest's timeout.
locales=$out/locale
if [[ ! -d $locales/ru_RU.UTF-8 ]]; then
    mkdir -p "$locales"
    localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8"
fi
export LOCPATH=$locales LANG=ru_RU.UTF-8 LC_ALL=
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
run_tests() {
    set -euo pipefail
    wineserver -p
    trap 'wineserver -k' EXIT
    wineboot --init
    # Xvfb has no window manager, and wine waits two seconds for one at each window it hides
    # unless it places its windows itself.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    # The offscreen platform on Windows reads its fonts from one folder. Each test has a
    # clipboard of its own there, so they run side by side.
    QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu \
        ctest --test-dir "$tree" --output-on-failure --no-tests=error --timeout 300 \
        --parallel "$jobs" -LE windows-desktop </dev/null
    # The windows platform: one desktop and one clipboard for all, so one test at a time.
    QT_QPA_PLATFORM=windows ctest --test-dir "$tree" --output-on-failure --no-tests=error \
        --timeout 300 </dev/null
}
export tree jobs
# xvfb-run goes through sh, which drops exported shell functions; the function goes as text.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f run_tests); run_tests"

# The packages: the exe stripped, its licence, the licences of Qt and the libraries it bundles,
# and a short read-me in Russian, the texts with Windows' line ends.
x86_64-w64-mingw32-strip -o "$out/chisloplet.exe" "$tree/ui/chisloplet.exe"
stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage/licences"
cp "$out/chisloplet.exe" resources/chisloplet.ico "$stage/"
to_crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
to_crlf LICENSE "$stage/LICENSE.txt"
sed "s/@VERSION@/$version/" packaging/windows/README-ru.txt.in >"$stage/README-ru.in"
to_crlf "$stage/README-ru.in" "$stage/README-ru.txt"
rm "$stage/README-ru.in"
qt_source=$qt_prefix/../source
qt_source_version=$(dpkg-parsechangelog -l "$qt_source/debian/changelog" -S Version)
python3 packaging/windows/collect-licences.py "$qt_source" "$qt_source_version" "$stage/notices"
to_crlf "$stage/notices/THIRD-PARTY-NOTICES.txt" "$stage/THIRD-PARTY-NOTICES.txt"
for licence in "$stage/notices/licences/"*; do
    to_crlf "$licence" "$stage/licences/$(basename "$licence")"
done
rm -r "$stage/notices"
# The compiler's run-time libraries linked in, as Debian's packages of them state their licences.
to_crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64-runtime.txt"
to_crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt"

zip_name=chisloplet-$version-windows-x64.zip
rm -f "$out/$zip_name"
# Fixed times and order, so that the same sources give the same archive.
find "$stage" -exec touch -d "@$(git log -1 --format=%ct 2>/dev/null || echo 0)" {} +
(cd "$stage" && find chisloplet.exe LICENSE.txt README-ru.txt THIRD-PARTY-NOTICES.txt licences \
    -type f | LC_ALL=C sort | zip -X -9 -q "$out/$zip_name" -@)

setup_name=chisloplet-$version-setup.exe
size_kb=$(du -sk --exclude=chisloplet.ico "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$out/$setup_name" packaging/windows/installer.nsi

# The installer, silent, for this user: the files, the Start-menu entry and the entry of
# Programs and Features; then the uninstaller takes them away again.
check_installer() {
    set -euo pipefail
    local setup=$1 key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Chisloplet'
    wine "$setup" /S
    local dir
    dir=$(wine reg query "$key" /v InstallLocation | sed -n 's/.*REG_SZ[[:space:]]*//p' | tr -d '\r')
    [[ -n $dir ]] || { echo "installer: no uninstall entry" >&2; return 1; }
    local unix_dir
    unix_dir=$(winepath -u "$dir" | tr -d '\r')
    [[ -f $unix_dir/chisloplet.exe && -f $unix_dir/licences/LGPL-3.0-only.txt ]] ||
        { echo "installer: files missing in $unix_dir" >&2; return 1; }
    local menu
    menu=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
    [[ -f "$menu/Числоплёт.lnk" ]] || { echo "installer: no Start-menu entry in $menu" >&2; return 1; }
    wine "$unix_dir/uninstall.exe" /S _?="$dir"
    if wine reg query "$key" >/dev/null 2>&1 || [[ -e $unix_dir/chisloplet.exe ]]; then
        echo "installer: the uninstaller left the program behind" >&2
        return 1
    fi
    wineserver --wait
    echo "installer: installs, is listed, and uninstalls"
}
xvfb-run -a bash -c "$(declare -f check_installer); check_installer '$out/$setup_name'"

ls -l "$out/chisloplet.exe" "$out/$zip_name" "$out/$setup_name"
