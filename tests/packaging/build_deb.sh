#!/usr/bin/env bash
# Builds the .deb exactly as a release is built, from the "deb" preset, but in
# a build tree of its own so that it never touches build/deb.
#   build_deb.sh SOURCE_DIR WORK_DIR   ->   WORK_DIR/out/huewell_*.deb
set -euo pipefail
source_dir=$1
work=$2

# The build tree is kept between runs so that a second run is incremental; the
# output is not, so that a stale .deb can never be examined.
rm -rf "${work:?}/out"
mkdir -p "$work/out"

cd "$source_dir"
cmake --preset deb -B "$work/build"
cmake --build "$work/build"
cpack -G DEB --config "$work/build/CPackConfig.cmake" -B "$work/out"
ls -l "$work"/out/*.deb
