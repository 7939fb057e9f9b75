#!/usr/bin/env bash
# The browser edition's benchmark: the site built by the web preset, opened
# again and again in Debian's headless Chromium beside an empty page, and,
# when the native build is there (HUEWELL_NATIVE_BUILD, by default
# build/default), the desktop program's start on a private Xvfb as a third
# anchor; a median already measured (HUEWELL_DESKTOP_MS, as
# tools/benchmarks.sh hands over its start-up runs') is taken as it is.
# With a revision, that revision's site is built too (from a copy of its
# files in a temporary folder) and measured in the same run, turn about, so
# that a change is held against what it changes. Prints Markdown tables;
# fails on no figure.
# Usage: tools/web_benchmark.sh [runs] [revision]   (default 15 of each, no revision)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
revision=${2:-}
. "$root/tests/support/session.sh"

cmake --workflow --preset web >/dev/null
"$root/tests/web/install.sh" >/dev/null

desktop=()
native=${HUEWELL_NATIVE_BUILD:-$root/build/default}
mapwatch=$native/bench/mapwatch
program=$native/app/huewell
if [ -n "${HUEWELL_DESKTOP_MS:-}" ]; then
    desktop=(--desktop-ms="$HUEWELL_DESKTOP_MS")
elif [ -x "$mapwatch" ] && [ -x "$program" ]; then
    start_private_xvfb 1024x768x24
    "$mapwatch" --settle 0 "$program" >/dev/null # fills the page and font caches
    times=()
    for _ in $(seq "$runs"); do
        line=$("$mapwatch" --settle 0 "$program")
        [[ $line =~ map_ms=([0-9.]+) ]] && times+=("${BASH_REMATCH[1]}")
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
    desktop=(--desktop-ms="$median")
fi

before=()
if [ -n "$revision" ]; then
    scratch_dir other
    git -C "$root" archive "$revision" | tar -x -C "$other"
    (cd "$other" && cmake --workflow --preset web >/dev/null)
    before=(--before="$other/build/web/site")
fi

node "$root/bench/web_benchmark.mjs" --runs="$runs" "${desktop[@]}" "${before[@]}"
