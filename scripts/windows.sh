#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# The Windows program, built on Debian: installs what it needs, builds (or reuses) the static
# Qt, cross-compiles the program and its tests (the windows preset), runs every test under
# wine, first on the offscreen platform and then on the windows platform with Russian regional
# settings, packs (packaging/windows/package.sh), tries the installer under wine, and checks
# that a second packing, and a second build from a fresh clone, give the same files. Writes to
# build/windows/: chisloplet.exe, chisloplet-VERSION-windows-x64.zip,
# chisloplet-VERSION-setup.exe and chisloplet-VERSION-source.tar.xz.
# CHISLOPLET_JOBS sets the build's jobs (default: the cores, at most 8); CHISLOPLET_CACHE the
# folder of the static Qt (default ~/.cache/chisloplet); CHISLOPLET_QT_PREFIX a Qt of one's
# own instead (its source in PREFIX/../source). CHISLOPLET_REPRODUCE_QT=1 has the fresh clone
# build its own Qt too, in a cache folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# shellcheck source=packaging/windows/settings.sh
source packaging/windows/settings.sh
export CHISLOPLET_JOBS=$jobs CHISLOPLET_CACHE=$cache CHISLOPLET_HOST_CMAKE_DIR=$host_cmake_dir
# The time written into the exe's header and the packages: the newest changelog entry's.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l debian/changelog -S Timestamp)}
out=$root/build/windows
tree=$out/cmake

stage_start
scripts/deps.sh windows
stage_done "Packages for the Windows build"

stage_start
if [[ -z ${CHISLOPLET_QT_PREFIX:-} ]]; then
    CHISLOPLET_QT_PREFIX=$(packaging/windows/build-qt.sh | tail -n 1)
fi
export CHISLOPLET_QT_PREFIX
stage_done "Static Qt"

stage_start
# A build tree made with another Qt starts afresh.
fresh=()
if [[ -f $tree/CMakeCache.txt ]] &&
    ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$CHISLOPLET_QT_PREFIX" "$tree/CMakeCache.txt"; then
    fresh=(--fresh)
fi
mkdir -p "$out"
# Its output in a file, shown when it fails or warns.
if ! cmake --preset windows "${fresh[@]}" >"$out/configure.log" 2>&1 ||
    grep -q 'CMake \(Warning\|Error\)' "$out/configure.log"; then
    cat "$out/configure.log"
    if grep -q 'CMake Error' "$out/configure.log"; then exit 1; fi
fi
cmake --build --preset windows --parallel "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
# The manifest in the exe: per-monitor DPI awareness, and the system's ANSI code page kept.
manifest=$tree/packaging/chisloplet.manifest
if ! grep -q '>PerMonitorV2<' "$manifest" || grep -qi 'activeCodePage' "$manifest" ||
    ! grep -qaF 'PerMonitorV2' "$tree/ui/chisloplet.exe"; then
    echo "chisloplet.exe: its manifest is not the one wanted ($manifest)" >&2
    exit 1
fi
stage_done "Program and tests cross-built with $jobs jobs"

# The tests, under wine in a prefix of its own, made afresh, with Russian regional settings.
# Wine takes them, the ANSI code page (1251) included, from the C library's locale named by
# LANG, which is compiled here into a folder of ours, so that the machine's locales stay as they
# are. A wineserver that stays up keeps wine from holding ctest's output open; a test that stops
# at a message box ends at ctest's timeout.
stage_start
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
    # Making the prefix, wine says much that is no fault (missing 32-bit parts, first-run
    # notes): kept in a file of its own.
    wineboot --init >"$out/wineboot.log" 2>&1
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
export tree jobs out
# xvfb-run goes through sh, which drops exported shell functions; the function goes as text.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f run_tests); run_tests"
stage_done "Tests under wine"

stage_start
packaging/windows/package.sh "$tree/ui/chisloplet.exe" "$CHISLOPLET_QT_PREFIX/../source" \
    "$version" "$out"
zip_name=chisloplet-$version-windows-x64.zip
setup_name=chisloplet-$version-setup.exe
source_name=chisloplet-$version-source.tar.xz
stage_done "Packed"

# The installer, silent, for this user: the files, the Start-menu entry and the entry of
# Programs and Features. Installing again while the installed program runs is refused with its
# reason (exit code 2), and so is uninstalling; once the program has ended both go through,
# and the uninstaller takes everything away.
stage_start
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

    local log
    log=$(winepath -u "$(wine cmd /c echo %TEMP% | tr -d '\r')")/chisloplet-setup.log
    wine "$unix_dir/chisloplet.exe" &
    local program=$! tries=0
    # Running, its exe cannot be opened for writing: cmd says so (and says nothing else here).
    until [[ -n $(wine cmd /c "type nul >> \"$dir\\chisloplet.exe\"" 2>&1 | tr -d '\r\n') ]]; do
        ((++tries < 60)) || { echo "installer: the installed program did not start" >&2; return 1; }
        sleep 0.5
    done
    refused() {
        local what=$1 status=0
        shift
        rm -f "$log"
        wine "$@" || status=$?
        if [[ $status -ne 2 ]]; then
            echo "installer: $what while the program runs ended with status $status, not 2" >&2
            return 1
        fi
        if [[ ! -f $log ]] || ! iconv -f UTF-16 -t UTF-8 "$log" | grep -q 'запущен'; then
            echo "installer: $what while the program runs left no reason in $log" >&2
            return 1
        fi
        echo "installer: $what while the program runs: refused ($(iconv -f UTF-16 -t UTF-8 "$log" | tr -d '\r'))"
    }
    refused "installing again" "$setup" /S
    refused "uninstalling" "$unix_dir/uninstall.exe" /S _?="$dir"
    [[ -f $unix_dir/chisloplet.exe && -f $unix_dir/uninstall.exe ]] ||
        { echo "installer: a refused run removed files" >&2; return 1; }
    wine taskkill /F /IM chisloplet.exe >/dev/null
    wait "$program" || true
    wine "$setup" /S
    echo "installer: installing again once the program has ended: done"

    wine "$unix_dir/uninstall.exe" /S _?="$dir"
    if wine reg query "$key" >/dev/null 2>&1 || [[ -e $unix_dir/chisloplet.exe ]]; then
        echo "installer: the uninstaller left the program behind" >&2
        return 1
    fi
    wineserver --wait
    echo "installer: installs, is listed, and uninstalls"
}
xvfb-run -a bash -c "$(declare -f check_installer); check_installer '$out/$setup_name'"
# The prefix is made afresh at each run: it goes (about 700 MB).
rm -rf "$WINEPREFIX"
stage_done "Installer under wine"

# The same files again. Packed a second time into another folder; and built from a fresh clone
# in another folder (the program alone, with the same Qt, or with CHISLOPLET_REPRODUCE_QT=1 with
# a Qt of its own from a cache of its own), unless the work tree has changes of its own, which a
# clone would not have.
stage_start
again=$out/again
rm -rf "$again"
packaging/windows/package.sh "$tree/ui/chisloplet.exe" "$CHISLOPLET_QT_PREFIX/../source" \
    "$version" "$again/packed"
files=(chisloplet.exe "$zip_name" "$setup_name" "$source_name")
same() {
    local folder=$1 file
    for file in "${files[@]}"; do
        cmp "$out/$file" "$folder/$file" ||
            { echo "Not reproducible: $file differs from $folder/$file" >&2; return 1; }
    done
}
same "$again/packed"
echo "Reproducible: a second packing gives the same ${#files[@]} files"
if ! git diff --quiet HEAD; then
    echo "The work tree has uncommitted changes: no build from a fresh clone to compare"
else
    git clone -q --no-hardlinks "$root" "$again/clone"
    clone_qt="the same Qt"
    [[ ${CHISLOPLET_REPRODUCE_QT:-} == 1 ]] && clone_qt="a Qt built again in $again/cache"
    (
        cd "$again/clone"
        # The build's messages as at its start, not in the tests' Russian.
        export LC_ALL=C
        if [[ ${CHISLOPLET_REPRODUCE_QT:-} == 1 ]]; then
            export CHISLOPLET_CACHE=$again/cache
            CHISLOPLET_QT_PREFIX=$(packaging/windows/build-qt.sh | tail -n 1)
        fi
        export CHISLOPLET_QT_PREFIX
        cmake --preset windows -DBUILD_TESTING=OFF >/dev/null
        cmake --build --preset windows --parallel "$jobs" --target chisloplet >/dev/null
        packaging/windows/package.sh build/windows/cmake/ui/chisloplet.exe \
            "$CHISLOPLET_QT_PREFIX/../source" "$version" "$again/clone-packed"
    )
    same "$again/clone-packed"
    echo "Reproducible: a fresh clone in another folder, built with $clone_qt and packed," \
        "gives the same files"
fi
rm -rf "$again"
stage_done "Reproducibility"

LC_ALL=C
for file in "${files[@]}"; do
    size=$(stat -c %s "$out/$file")
    awk -v name="build/windows/$file" -v size="$size" \
        'BEGIN { printf "%-46s %9d bytes = %6.2f MiB = %6.2f MB\n", name, size, size / 1048576, size / 1e6 }'
done
echo "Kept for the next run: the cross-built program and tests in build/windows/cmake" \
    "($(du -sh "$tree" | cut -f1)), the static Qt in $cache ($(du -sh "$cache" | cut -f1))"
