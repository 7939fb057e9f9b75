// The browser edition's figures, in one run of Debian's headless Chromium
// beside its anchors: an empty page (the browser's floor) and, when given,
// the desktop program's start. A benchmark, not a test: it reports, it
// never fails on a figure. Run through tools/web_benchmark.sh.
//
//   node bench/web_benchmark.mjs [--runs=N] [--events=N] [--desktop-ms=MEDIAN] [--before=SITE]

import { mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';
import { SITE, launchOptions, serveSite } from '../tests/web/fixtures.js';
import { median, ratioWithInterval } from './ratio.mjs';
import { argument } from './arguments.mjs';

const RUNS = Number(argument('runs', 15));
const DESKTOP_MS = argument('desktop-ms', null);
const BEFORE = argument('before', null);
const EVENTS = Number(argument('events', 40));

const ms = (value) => `${value.toFixed(1)} ms`;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// Marks, in the page's own clock from navigation start: when the whole
// window (all its controls parsed, the font and every picture loaded; drawn
// into the page at build time, it needs no module) is first painted, and
// when the first click, sent the moment the program has taken the window
// over, has been answered. A frame runs its animation callbacks before it
// paints, and the page's first callback comes before anything of it is
// painted: a window whole at that callback is in every frame painted, so its
// first paint is the first paint. One that comes whole later is timed as the
// frame after it begins, and no earlier than the first paint.
const watchStart = () => {
    const marks = { frames: 0 };
    globalThis.benchmarkMarks = marks;
    const frame = () => {
        const h = globalThis.huewell;
        const drawn = document.querySelector('.mainwindow');
        // A window drawn into the page stands whole once the parser has gone past its end.
        const window = drawn && (drawn.nextSibling || document.readyState !== 'loading') && drawn.querySelector('.client');
        const pictures = [...document.querySelectorAll('.mainwindow img')];
        ++marks.frames;
        if (h && !marks.clickAnswered) {
            const before = performance.now();
            h.boxes[4].element.click();
            marks.clickAnswered = performance.now();
            marks.clickHandler = marks.clickAnswered - before;
        }
        if (!marks.whole && window && pictures.length && pictures.every((img) => img.complete)
            && document.fonts.check('11px "Huewell Sans"')) {
            marks.whole = true;
            marks.wholeInFirstFrame = marks.frames === 1;
            requestAnimationFrame(() => (marks.wholeLater = performance.now()));
        }
        if (!marks.whole || !marks.clickAnswered)
            requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
};

// The empty page needs no watching: its first paint shows all of it.
async function load(browser, address, init) {
    const context = await browser.newContext();
    if (init)
        await context.addInitScript(init);
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForFunction(() => performance.getEntriesByName('first-paint').length > 0
        && (!document.querySelector('.mainwindow') || (globalThis.benchmarkMarks.clickAnswered !== undefined
            && (globalThis.benchmarkMarks.wholeInFirstFrame || globalThis.benchmarkMarks.wholeLater !== undefined))));
    const marks = await page.evaluate(() => ({
        ...globalThis.benchmarkMarks,
        firstPaint: performance.getEntriesByName('first-paint')[0]?.startTime,
        scripts: Math.max(...performance.getEntriesByType('resource').filter((e) => /\.(js|wasm)$/.test(e.name)).map((e) => e.responseEnd)),
        module: performance.getEntriesByName('huewell-module')[0]?.startTime,
        built: performance.getEntriesByName('huewell-window')[0]?.startTime,
    }));
    if (marks.whole)
        marks.wholeWindow = marks.wholeInFirstFrame ? marks.firstPaint : Math.max(marks.wholeLater, marks.firstPaint);
    return { context, page, marks };
}

// A handler and its paint. Each event starts just after a frame (a task
// queued from a frame's animation callback runs once that frame's style,
// layout and paint are done); then the handler runs, the page waits for the
// next frame (the browser's frame clock: about 16.7 ms from the last frame,
// whatever the handler did), and that frame restyles, lays out and paints
// the page. Timed: the handler alone; the next frame's own work, from its
// animation callback to the task after it; and the whole from the event to
// that task. An empty handler, timed the same way, is the floor: the wait
// for the frame clock that no page can cut.
async function handlerToFrame(page, act, count) {
    return page.evaluate(async ({ act, count }) => {
        const h = globalThis.huewell;
        const run = new Function('h', 'i', act);
        const handler = [];
        const work = [];
        const frame = [];
        for (let i = 0; i < count; ++i) {
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
            const start = performance.now();
            run(h, i);
            handler.push(performance.now() - start);
            let frameStart = 0;
            await new Promise((resolve) => requestAnimationFrame(() => {
                frameStart = performance.now();
                setTimeout(resolve, 0);
            }));
            const end = performance.now();
            work.push(end - frameStart);
            frame.push(end - start);
        }
        return { handler, work, frame };
    }, { act, count });
}

function sizes() {
    const files = [];
    const walk = (dir) => {
        for (const name of readdirSync(dir)) {
            const file = path.join(dir, name);
            if (statSync(file).isDirectory())
                walk(file);
            else if (!/\.(gz|br)$/.test(name)) // the build's compressed copies: sent instead, not as well
                files.push(file);
        }
    };
    walk(SITE);
    const measure = (list) => list.reduce((sum, file) => {
        const data = readFileSync(file);
        return { raw: sum.raw + data.length, gzip: sum.gzip + gzipSync(data, { level: 9 }).length };
    }, { raw: 0, gzip: 0 });
    const module = files.filter((f) => /huewell\.(js|wasm)$/.test(f));
    return { module: measure(module), site: measure(files), count: files.length };
}

// The site under test, and, when given, another build of it (the previous
// commit's, say) measured in the same run, turn about.
const sites = [{ name: 'Huewell', root: SITE }];
if (BEFORE)
    sites.unshift({ name: 'before', root: path.resolve(BEFORE) });
for (const site of sites) {
    site.server = await serveSite(site.root);
    site.address = `http://127.0.0.1:${site.server.address().port}/`;
    site.marks = { wholeWindow: [], wholeInFirstFrame: [], firstPaint: [], clickAnswered: [], clickHandler: [], scripts: [], module: [], built: [] };
}
const emptyRoot = mkdtempSync(path.join(os.tmpdir(), 'huewell-empty-'));
writeFileSync(path.join(emptyRoot, 'index.html'), '<!DOCTYPE html><title>Empty</title><p>Empty</p>');
const emptyServer = await serveSite(emptyRoot);
const emptyAddress = `http://127.0.0.1:${emptyServer.address().port}/`;

const browser = await chromium.launch(launchOptions('chromium')); // as the browser tests launch it

// The pages and the empty page take turns, each in a fresh context (no
// cache, no service worker yet): a first visit every time.
const empty = { firstPaint: [] };
for (let run = 0; run < RUNS; ++run) {
    for (const site of sites) {
        const a = await load(browser, site.address, watchStart);
        for (const key of Object.keys(site.marks))
            site.marks[key].push(a.marks[key]);
        await a.context.close();
    }
    const b = await load(browser, emptyAddress);
    empty.firstPaint.push(b.marks.firstPaint);
    await b.context.close();
}

const events = {
    'nothing (the floor: an empty handler)': '',
    'box click, three-slider cascade': 'h.boxes[i % 2 ? 4 : 1].element.click()',
    'slider step': "h.sliders[0].element.dispatchEvent(new KeyboardEvent('keydown', { key: i % 2 ? 'ArrowLeft' : 'ArrowRight' }))",
    White: 'h.buttons.find((b) => b.dataset.name === "Command1").click()',
    Random: 'h.buttons.find((b) => b.dataset.name === "Command4").click()',
};
for (const site of sites) {
    const { context, page } = await load(browser, site.address, watchStart);
    site.handled = {};
    for (const [name, act] of Object.entries(events))
        site.handled[name] = await handlerToFrame(page, act, EVENTS);
    await context.close();
}
await browser.close();
for (const site of sites)
    site.server.close();
emptyServer.close();

const size = sizes();
const spread = (values) => `${ms(median(values))} (${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)})`;
const row = (label, pick, anchor) => {
    const cells = sites.map((site) => (pick(site.marks) ? spread(pick(site.marks)) : ''));
    const ratios = sites.map((site) => (anchor ? ratioWithInterval(pick(site.marks), anchor) : ''));
    console.log(`| ${label} | ${anchor ? spread(anchor) : ''} | ${cells.join(' | ')} | ${ratios.join(' | ')} |`);
};
console.log(`Headless Chromium ${browser.version()}, ${RUNS} first visits each, medians (min to max); ratios of medians (90 % interval)\n`);
console.log(`| | empty page | ${sites.map((s) => s.name).join(' | ')} | ${sites.map((s) => `${s.name} / empty`).join(' | ')} |`);
console.log(`|---|---|${sites.map(() => '---|---|').join('')}`);
row('navigation to the first paint', (m) => m.firstPaint, empty.firstPaint);
// Against the empty page's first paint, which shows all of it.
row('navigation to the first paint that shows the whole window', (m) => m.wholeWindow, empty.firstPaint);
console.log(`| visits with the window whole in the page's first frame | | ${sites.map((site) => `${site.marks.wholeInFirstFrame.filter(Boolean).length} of ${RUNS} visits`).join(' | ')} | |`);
row('navigation to the first click answered', (m) => m.clickAnswered);
row('of which: scripts and module fetched', (m) => m.scripts);
row('of which: module compiled and running', (m) => m.module);
row('of which: main window taken over', (m) => m.built);
if (DESKTOP_MS)
    console.log(`| desktop program, exec to window mapped (mapwatch) | | ${sites.map(() => `${DESKTOP_MS} ms`).join(' | ')} | |`);
console.log(`\n| ms per event, median of ${EVENTS} | ${sites.map((s) => `${s.name}: handler | its frame's work | event to frame done | above the floor`).join(' | ')} |`);
console.log(`|---|${sites.map(() => '---|---|---|---|').join('')}`);
const floorEvent = Object.keys(events)[0];
for (const name of Object.keys(events)) {
    const cells = sites.map((site) => {
        const { handler, work, frame } = site.handled[name];
        const above = median(frame) - median(site.handled[floorEvent].frame);
        return `${median(handler).toFixed(2)} | ${median(work).toFixed(1)} | ${median(frame).toFixed(1)} | ${above.toFixed(1)}`;
    });
    console.log(`| ${name} | ${cells.join(' | ')} |`);
}
console.log('\n| transfer size | raw | gzip -9 |');
console.log('|---|---|---|');
console.log(`| module (huewell.js and huewell.wasm) | ${kb(size.module.raw)} | ${kb(size.module.gzip)} |`);
console.log(`| whole site, ${size.count} files | ${kb(size.site.raw)} | ${kb(size.site.gzip)} |`);
