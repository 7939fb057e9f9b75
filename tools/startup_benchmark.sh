#!/usr/bin/env bash
# Start-up benchmark: Huewell beside a bare Qt Widgets program, both built in
# build/bench, started in turn on one private Xvfb. Each run is timed from
# exec to the mapping of the program's first window (the X server's MapNotify,
# seen by bench/mapwatch) and its peak resident memory read just before it is
# ended. Prints medians, minima, maxima and the ratios huewell / bare Qt, and
# plots every run into docs/startup.png. Given an earlier build's huewell
# (from a checkout of the commit before a change, say), it takes its turn
# too, so a change is measured against what came before in the same run.
# Usage: tools/startup_benchmark.sh [runs [earlier-huewell]]   (default 30 of each)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-30}
earlier=${2:-}
[ -z "$earlier" ] || [ -x "$earlier" ] || { echo "no program at $earlier" >&2; exit 2; }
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

names=(bareqt huewell)
programs=("$build/bench/bareqt" "$build/app/huewell")
if [ -n "$earlier" ]; then
    names+=(earlier)
    programs+=("$earlier")
fi
count=${#names[@]}

# One untimed start of each fills the page and font caches.
for program in "${programs[@]}"; do
    "$build/bench/mapwatch" --settle 0 "$program" >/dev/null
done

echo "Running each program $runs times on display $DISPLAY ..."
for run in $(seq "$runs"); do
    # Take turns at going first, so none always follows another.
    for i in $(seq 0 $((count - 1))); do
        k=$(((i + run) % count))
        measure "${names[$k]}" "$run" "${programs[$k]}"
    done
done

mkdir -p "$(dirname "$plot")"
"$build/bench/startupreport" "$results" "$plot"
