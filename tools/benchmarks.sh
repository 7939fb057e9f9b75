#!/usr/bin/env bash
# Every benchmark in one run, and the README's Performance tables printed
# from that run, in Markdown, so the figures there are never older than the
# code: start-up beside the bare Qt program (tools/startup_benchmark.sh), the
# instructions each executes up to its event loop (callgrind, steady however
# loaded the machine is), the handlers (events_benchmark), large pastes
# (paste_benchmark), a full several-line box (textbox_benchmark, on a
# private Xvfb through Qt's X11 platform), a click right after a paste from
# a selection owner that never answers (silentpaste_benchmark, on the same
# Xvfb), and the browser edition in
# headless Chromium (tools/web_benchmark.sh, with the desktop start's median
# from the start-up runs above as its anchor), Lighthouse's mobile preset
# (tools/lighthouse_benchmark.sh), the start's blocking time on a processor
# really slowed as Lighthouse's is simulated (bench/web_blocking.mjs), and a
# megabyte put into a box by each route a browser offers
# (bench/web_insertion.mjs). Builds build/bench and the
# site when needed.
# Takes some five minutes; the raw results stay in build/bench/results.
# Usage: tools/benchmarks.sh [start-up runs]   (default 30 of each)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-30}
build=$root/build/bench
results=$build/results

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target huewell bareqt mapwatch startupreport events_benchmark paste_benchmark \
    textbox_benchmark silentpaste_benchmark >/dev/null
rm -rf "$results"
mkdir -p "$results"

echo "Start-up, $runs runs of each ..." >&2
"$root/tools/startup_benchmark.sh" "$runs" >"$results/startup.txt"
cp "$build/startup.tsv" "$results/startup.tsv"

. "$root/tests/support/session.sh"
start_private_xvfb 1024x768x24

# Instructions from exec to the event loop: callgrind writes a profile as the
# program enters QCoreApplication::exec, and the program is then ended.
if command -v valgrind >/dev/null; then
    echo "Start-up under callgrind ..." >&2
    for program in bench/bareqt app/huewell; do
        name=$(basename "$program")
        valgrind --tool=callgrind --dump-before='QCoreApplication::exec*' \
            --callgrind-out-file="$results/callgrind.$name" "$build/$program" >/dev/null 2>&1 &
        pid=$!
        wait_until test -s "$results/callgrind.$name.1" || true
        sleep 0.5 # the profile is written in full
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
fi

echo "Event handlers ..." >&2
QT_QPA_PLATFORM=offscreen "$build/bench/events_benchmark" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_out="$results/events.json" \
    --benchmark_out_format=json >/dev/null 2>&1
echo "Large pastes ..." >&2
QT_QPA_PLATFORM=offscreen "$build/bench/paste_benchmark" 2>/dev/null >"$results/paste.tsv"
echo "A full several-line box, on Xvfb ..." >&2
QT_QPA_PLATFORM=xcb "$build/bench/textbox_benchmark" 2>/dev/null >"$results/textbox.tsv"
echo "A click after a paste from a silent owner, on Xvfb ..." >&2
QT_QPA_PLATFORM=xcb "$build/bench/silentpaste_benchmark" 2>/dev/null >"$results/silentpaste.tsv"
stop_private_xvfb
echo "The browser edition, $runs first visits of each ..." >&2
# The desktop start is timed once, by the start-up runs: their median, as
# the start-up report prints it, is the browser's anchor.
desktop_ms=$(awk '$1 == "huewell" && $3 == "ms" { print $2; exit }' "$results/startup.txt")
HUEWELL_DESKTOP_MS=$desktop_ms "$root/tools/web_benchmark.sh" "$runs" >"$results/web.md"
echo "The browser edition on a slow phone: Lighthouse, and 1 MiB by each insertion route ..." >&2
"$root/tools/lighthouse_benchmark.sh" >"$results/lighthouse.md"
node "$root/bench/web_blocking.mjs" >"$results/blocking.md"
node "$root/bench/web_insertion.mjs" >"$results/insertion.md"

python3 - "$results" "$runs" "$root" <<'PY'
import json, os, re, statistics, subprocess, sys

results, runs, root = sys.argv[1], int(sys.argv[2]), sys.argv[3]

def table(header, rows):
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for row in rows:
        print("| " + " | ".join(str(cell) for cell in row) + " |")
    print()

def thousands(value):
    return f"{int(value):,}"

# Start-up: exec to window mapped, and peak resident memory.
runs_of = {"bareqt": ([], []), "huewell": ([], [])}
for line in open(os.path.join(results, "startup.tsv")):
    program, _, ms, kb = line.split("\t")
    if program not in runs_of:
        continue
    runs_of[program][0].append(float(ms))
    runs_of[program][1].append(int(kb) / 1024)
(bare_ms, bare_mib), (hue_ms, hue_mib) = runs_of["bareqt"], runs_of["huewell"]
def spread(values):
    return f"{statistics.median(values):.1f} ms ({min(values):.1f} to {max(values):.1f})"
# The ratio with its 90 % interval, worked out as the browser's are.
def ratio_with_interval(values, anchor):
    return subprocess.run(["node", os.path.join(root, "bench", "ratio.mjs")], input=json.dumps([values, anchor]),
                          capture_output=True, text=True, check=True).stdout.strip()
rows = [["exec to window mapped, median (min to max)", spread(bare_ms), spread(hue_ms),
         ratio_with_interval(hue_ms, bare_ms)],
        ["peak resident memory, median", f"{statistics.median(bare_mib):.1f} MiB",
         f"{statistics.median(hue_mib):.1f} MiB",
         f"{statistics.median(hue_mib) / statistics.median(bare_mib):.2f}"]]
instructions = {}
for name in ("bareqt", "huewell"):
    path = os.path.join(results, f"callgrind.{name}.1")
    if os.path.exists(path):
        match = re.search(r"^(?:summary|totals): (\d+)", open(path).read(), re.M)
        if match:
            instructions[name] = int(match.group(1))
if len(instructions) == 2:
    rows.append(["instructions up to the event loop (callgrind)",
                 f"{instructions['bareqt'] / 1e6:.1f} million", f"{instructions['huewell'] / 1e6:.1f} million",
                 f"{instructions['huewell'] / instructions['bareqt']:.2f}"])
table([f"{runs} runs each (`tools/benchmarks.sh {runs}`)", "bare Qt", "Huewell", "Huewell / bare Qt"], rows)

# Event handlers: medians of five repetitions, in microseconds.
medians = {}
for run in json.load(open(os.path.join(results, "events.json")))["benchmarks"]:
    if run.get("aggregate_name") == "median":
        medians[re.sub(r"/iterations:\d+$", "", run["run_name"])] = run["real_time"]
def us(name):
    value = medians.get(name)
    return "-" if value is None else (f"{value:.2f}" if value < 10 else f"{value:.0f}" if value >= 100 else f"{value:.1f}")
handlers = [("BoxClick", "box click, three-slider cascade"), ("SliderStep", "slider step"), ("White", "White"),
            ("Reset", "Reset"), ("Random", "Random")]
table(["µs per event (median of 5 runs)", "fake", "window", "+ repaint", "+ whole-window render"],
      [[label, us(f"Fake/{key}"), us(f"Window/{key}"), us(f"Window/{key}+repaint"),
        us(f"Window/{key}+render")] for key, label in handlers])

# Large pastes.
rows = []
for line in open(os.path.join(results, "paste.tsv")).read().splitlines()[1:]:
    cells = line.split("\t")
    if len(cells) == 8:
        box, text, mib, kept, paste, click, resident, peak = cells
        rows.append([box, text, mib, thousands(kept), paste, click, resident, peak])
table(["box", "text", "MiB pasted", "characters kept", "paste, ms", "click on the full box, ms",
       "resident, MiB", "peak, MiB"], rows)

# A full several-line box.
rows = []
for line in open(os.path.join(results, "textbox.tsv")).read().splitlines()[1:]:
    text, script, pasted, kept, key, click = line.split("\t")
    rows.append([text, script, thousands(pasted), thousands(kept), key, click])
table(["box 1 is pasted", "script", "characters pasted", "characters kept", "key typed, ms",
       "click, ms"], rows)

# A click right after a paste from an owner that never answers.
rows, counts = [], set()
for line in open(os.path.join(results, "silentpaste.tsv")).read().splitlines()[1:]:
    route, count, median, low, high = line.split("\t")
    counts.add(count)
    rows.append([route, f"{median} ({low} to {high})"])
table(["paste, then a click on White", f"paste to the click painted, ms, median of {'/'.join(sorted(counts))} (min to max)"],
      rows)
PY
echo "In the browser:"
echo
cat "$results/web.md"
echo
cat "$results/lighthouse.md"
echo
cat "$results/blocking.md"
echo
cat "$results/insertion.md"
