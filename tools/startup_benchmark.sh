#!/usr/bin/env bash
# Start-up benchmark: Huewell beside a bare Qt Widgets program, both built in
# build/bench, started in turn on one private Xvfb. Each run is timed from
# exec to the mapping of the program's first window (the X server's MapNotify,
# seen by bench/mapwatch) and its peak resident memory read just before it is
# ended. Prints medians, minima, maxima and the ratios huewell / bare Qt, and
# plots every run into docs/startup.png.
# Usage: tools/startup_benchmark.sh [runs]   (default 30 of each)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-30}
build=$root/build/bench
plot=$root/docs/startup.png

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target huewell bareqt mapwatch startupreport

. "$root/tests/support/session.sh"
start_private_xvfb 1024x768x24 # the same private, quiet environment for both programs

results=$build/startup.tsv
: >"$results"
measure() { # program-name run-number executable
    local line
    line=$("$build/bench/mapwatch" --settle 300 "$3")
    [[ $line =~ map_ms=([0-9.]+)\ hwm_kb=([0-9]+) ]] || { echo "mapwatch: $line" >&2; exit 1; }
    printf '%s\t%s\t%s\t%s\n' "$1" "$2" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >>"$results"
}

# One untimed start of each fills the page and font caches.
"$build/bench/mapwatch" --settle 0 "$build/bench/bareqt" >/dev/null
"$build/bench/mapwatch" --settle 0 "$build/app/huewell" >/dev/null

echo "Running each program $runs times on display $DISPLAY ..."
for run in $(seq "$runs"); do
    # Take turns at going first, so neither always follows the other.
    if [ $((run % 2)) -eq 1 ]; then
        measure bareqt "$run" "$build/bench/bareqt"
        measure huewell "$run" "$build/app/huewell"
    else
        measure huewell "$run" "$build/app/huewell"
        measure bareqt "$run" "$build/bench/bareqt"
    fi
done

mkdir -p "$(dirname "$plot")"
"$build/bench/startupreport" "$results" "$plot"
