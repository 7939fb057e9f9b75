// A ratio of medians with its 90 % interval, by resampling the runs of each
// side (a seeded generator, so that the same figures give the same
// interval): first visits and starts swing by milliseconds from run to run,
// and a ratio near a target means something only beside its interval. The
// browser benchmark imports it; run as a program it reads [values, anchor]
// as JSON on its standard input and prints the ratio, for the start-up
// report of tools/benchmarks.sh.
//
//   echo '[[31, 34, 30], [29, 33, 28]]' | node bench/ratio.mjs

import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

export function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

export function ratioWithInterval(values, anchor) {
    let seed = 20261213;
    const random = () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const resample = (list) => list.map(() => list[Math.floor(random() * list.length)]);
    const ratios = Array.from({ length: 2000 }, () => median(resample(values)) / median(resample(anchor))).sort((a, b) => a - b);
    const at = (share) => ratios[Math.floor(share * (ratios.length - 1))].toFixed(2);
    return `${(median(values) / median(anchor)).toFixed(2)} (${at(0.05)} to ${at(0.95)})`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [values, anchor] = JSON.parse(readFileSync(0, 'utf8'));
    console.log(ratioWithInterval(values, anchor));
}
