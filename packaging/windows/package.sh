#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Packs the Windows program into OUT_DIR: chisloplet.exe stripped, and beside it
# chisloplet-VERSION-windows-x64.zip (the exe, its licence, the notices and licences of Qt and
# the libraries it bundles, a short read-me in Russian, the texts with Windows' line ends),
# chisloplet-VERSION-setup.exe (the same files in an installer) and
# chisloplet-VERSION-source.tar.xz (the program's source: git archive of the commit).
# The same commit, exe and Qt source give the same four files, byte for byte: times come from
# SOURCE_DATE_EPOCH (by default the time of the newest entry of debian/changelog, as in the
# Debian package), names go in a fixed order. Outside a git checkout (in an unpacked source
# archive) there is no source archive to make: that archive is the source.
# Usage: packaging/windows/package.sh LINKED_EXE QT_SOURCE_DIR VERSION OUT_DIR
set -euo pipefail
[[ $# -eq 4 ]] || { echo "usage: $0 LINKED_EXE QT_SOURCE_DIR VERSION OUT_DIR" >&2; exit 2; }
linked_exe=$1 qt_source=$2 version=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)}
# The ZIP keeps local times: the same in every time zone only when written in one.
export TZ=UTC LC_ALL=C

mkdir -p "$out"
# strip writes SOURCE_DATE_EPOCH, not the time of day, into the PE header.
x86_64-w64-mingw32-strip -o "$out/chisloplet.exe" "$linked_exe"

source_name=chisloplet-$version-source.tar.xz
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" -c tar.umask=0022 archive --format=tar --prefix="chisloplet-$version/" HEAD |
        xz -T1 -6 >"$out/$source_name"
else
    echo "Not a git checkout: no $source_name (the source at hand is the source archive)"
fi

stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage/licences"
cp "$out/chisloplet.exe" "$root/resources/chisloplet.ico" "$stage/"
to_crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
to_crlf "$root/LICENSE" "$stage/LICENSE.txt"
qt_source_version=$(dpkg-parsechangelog -l "$qt_source/debian/changelog" -S Version)
sed -e "s/@VERSION@/$version/g" -e "s/@QT_SOURCE_VERSION@/$qt_source_version/g" \
    "$here/README-ru.txt.in" >"$stage/README-ru.in"
to_crlf "$stage/README-ru.in" "$stage/README-ru.txt"
rm "$stage/README-ru.in"
python3 "$here/collect-licences.py" "$qt_source" "$qt_source_version" "$version" "$stage/notices"
to_crlf "$stage/notices/THIRD-PARTY-NOTICES.txt" "$stage/THIRD-PARTY-NOTICES.txt"
for licence in "$stage/notices/licences/"*; do
    to_crlf "$licence" "$stage/licences/$(basename "$licence")"
done
rm -r "$stage/notices"
# The compiler's run-time libraries linked in, as Debian's packages of them state their licences.
to_crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64-runtime.txt"
to_crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt"
find "$stage" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +

zip_name=chisloplet-$version-windows-x64.zip
rm -f "$out/$zip_name"
(cd "$stage" && find chisloplet.exe LICENSE.txt README-ru.txt THIRD-PARTY-NOTICES.txt licences \
    -type f | sort | zip -X -9 -q "$out/$zip_name" -@)

# The size Programs and Features shows: the files' own sizes, whatever the file system.
size_kb=$(find "$stage" -type f ! -name chisloplet.ico -printf '%s\n' |
    awk '{ total += $1 } END { printf "%d", (total + 1023) / 1024 }')
setup_name=chisloplet-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$out/$setup_name" "$here/installer.nsi"
rm -rf "$stage"
