// The page's start on a processor really slowed four times (Chromium's own
// throttling, CDP Emulation.setCPUThrottlingRate), where Lighthouse only
// simulates one by multiplying an unthrottled trace: the long tasks the
// browser reports (50 ms and over), and the total blocking time from the
// first contentful paint until a second after the program has taken the
// window over, counted as Lighthouse counts it. A phone's screen and touch,
// as Lighthouse's mobile preset. With --before, another site is opened turn
// about, so that a change is held against what it changes. A benchmark, not
// a test: it reports, it never fails on a figure.
//
//   node bench/web_blocking.mjs [--site=SITE] [--before=SITE] [--runs=7]

import path from 'node:path';
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';
import { SITE, launchOptions, serveSite } from '../tests/web/fixtures.js';
import { median } from './ratio.mjs';
import { argument } from './arguments.mjs';

const RUNS = Number(argument('runs', 7));
const sites = [['this site', argument('site', SITE)]];
if (argument('before'))
    sites.push(['before', argument('before')]);

async function startOnce(browser, address) {
    const context = await browser.newContext({
        viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    await page.addInitScript(() => {
        globalThis.longTasks = [];
        new PerformanceObserver((list) => globalThis.longTasks.push(...list.getEntries().map((e) => [e.startTime, e.duration])))
            .observe({ type: 'longtask', buffered: true });
    });
    const protocol = await context.newCDPSession(page);
    await protocol.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(address);
    await page.waitForFunction(() => performance.getEntriesByName('huewell-window').length > 0, null, { timeout: 120_000 });
    await page.waitForTimeout(1000);
    const { tasks, paint } = await page.evaluate(() => ({
        tasks: globalThis.longTasks,
        paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    }));
    await context.close();
    // What of each task lies after the first paint, less the 50 ms a task may take.
    const blocking = tasks.reduce((sum, [start, duration]) => sum + Math.max(0, start + duration - Math.max(start, paint) - 50), 0);
    return { blocking, longest: Math.max(0, ...tasks.map(([, duration]) => duration)), count: tasks.length };
}

const browser = await chromium.launch(launchOptions('chromium'));
const servers = await Promise.all(sites.map(([, root]) => serveSite(path.resolve(root))));
const results = sites.map(() => []);
for (let run = 0; run < RUNS; ++run) {
    for (const [i, server] of servers.entries())
        results[i].push(await startOnce(browser, `http://127.0.0.1:${server.address().port}/`));
}
await browser.close();
for (const server of servers)
    server.close();

const show = (values) => `${median(values).toFixed(0)} (${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)})`;
console.log(`Start on a processor four times slower, ${RUNS} runs each: median (min to max)\n`);
console.log(`| | ${sites.map(([name]) => name).join(' | ')} |`);
console.log(`|---|${sites.map(() => '---|').join('')}`);
for (const [title, pick] of [
    ['total blocking time, ms', (r) => r.blocking],
    ['longest task, ms', (r) => r.longest],
    ['tasks of 50 ms and over', (r) => r.count],
])
    console.log(`| ${title} | ${results.map((rs) => show(rs.map(pick))).join(' | ')} |`);
