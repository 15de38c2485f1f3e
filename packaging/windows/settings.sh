# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
# Sourced by the Windows build's scripts: the settings they share.
# shellcheck disable=SC2034 # the variables are the sourcing scripts'
# CHISLOPLET_CACHE (default ~/.cache/chisloplet) holds the static Qt, which several users or
# clones may share; CHISLOPLET_JOBS sets the build's jobs (default: the cores, at most 8).
cache=${CHISLOPLET_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/chisloplet}
jobs=${CHISLOPLET_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
# Debian's Qt host tools (moc, rcc, lrelease), whose CMake files are under the multiarch folder.
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
# Seconds since the stage began, for the closing line of each stage.
stage_start() { stage_began=$SECONDS; }
stage_done() {
    local took=$((SECONDS - stage_began))
    echo "$1: $((took / 60)) min $((took % 60)) s"
}
