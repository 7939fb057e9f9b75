#!/usr/bin/env bash
# Lighthouse's mobile preset (a mid-range phone on a slow 4G network,
# simulated) on the site as ./dev.sh web serves it (tools/serve_site.py),
# in Debian's Chromium: a few runs, and the median of each score and
# timing. A benchmark, not a test: it reports, it never fails on a figure.
# Prints a Markdown table; fails on no figure.
# Usage: tools/lighthouse_benchmark.sh [runs] [site]   (default 3 runs, the web preset's site)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
site=${2:-}
. "$root/tests/support/session.sh"

if [ -z "$site" ]; then
    cmake --workflow --preset web >/dev/null
    site=$root/build/web/site
fi
"$root/tests/web/install.sh" >/dev/null

scratch_dir reports
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$root/tools/serve_site.py" "$port" "$site" >/dev/null 2>&1 &
server=$!
on_exit "kill $server 2>/dev/null"
for _ in $(seq 50); do
    python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null && break
    sleep 0.1
done

export CHROME_PATH=/usr/bin/chromium
for run in $(seq "$runs"); do
    "$root/tests/web/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/" --quiet \
        --output=json --output-path="$reports/run$run.json" \
        --only-categories=performance,accessibility,best-practices,seo \
        --chrome-flags="--headless=new --no-sandbox --disable-gpu --disable-background-networking --disable-component-update --disable-sync"
done

node --input-type=module - "$runs" "$reports"/run*.json <<'EOF'
import { readFileSync } from 'node:fs';
const [runs, ...files] = process.argv.slice(2);
const reports = files.map((file) => JSON.parse(readFileSync(file, 'utf8')));
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const rows = [
    ...['performance', 'accessibility', 'best-practices', 'seo'].map((id) => [
        reports[0].categories[id].title, (r) => r.categories[id].score * 100, (v) => v.toFixed(0)]),
    ...['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time'].map((id) => [
        reports[0].audits[id].title, (r) => r.audits[id].numericValue, (v) => `${v.toFixed(0)} ms`]),
];
console.log(`Lighthouse ${reports[0].lighthouseVersion}, mobile preset, ${reports[0].environment.hostUserAgent.match(/Chrome\/[\d.]+/)[0]}, ${runs} runs: median (min to max)\n`);
console.log('| | median (min to max) |');
console.log('|---|---|');
for (const [title, pick, show] of rows) {
    const values = reports.map(pick);
    if (values.some((v) => !Number.isFinite(v)))
        throw new Error(`Lighthouse gave no figure for ${title}`);
    console.log(`| ${title} | ${show(median(values))} (${show(Math.min(...values))} to ${show(Math.max(...values))}) |`);
}
EOF
