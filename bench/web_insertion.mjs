// Text of a given size in mixed-script lines put into box 1 (the
// several-line box) by each route a browser offers, in Debian's headless
// Chromium: how long the route took, how long the next frame (Chromium's
// own layout of the box, as full as the route left it) then took, and a
// click on White made afterwards, from the press to its frame painted. A
// benchmark, not a test: it reports, it never fails on a figure.
//
//   node bench/web_insertion.mjs [--site=SITE] [--kib=1024] [--runs=3] [--routes=a,b]

import path from 'node:path';
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';
import { SITE, launchOptions, serveSite } from '../tests/web/fixtures.js';
import { median } from './ratio.mjs';
import { argument } from './arguments.mjs';

const root = path.resolve(argument('site', SITE));
const KIB = Number(argument('kib', 1024));
const RUNS = Number(argument('runs', 3));

const MIXED = 'Grün Ελληνικά русский עברית العربية 漢字かな 한국어 हिन्दी 🙂 done\n';
const text = MIXED.repeat(Math.ceil((KIB * 1024) / MIXED.length)).slice(0, KIB * 1024);

const routes = {
    paste: async (page) => {
        await page.evaluate((t) => navigator.clipboard.writeText(t), text);
        await page.keyboard.press('Control+V');
    },
    'input method text (CDP Input.insertText)': async (page, protocol) => protocol.send('Input.insertText', { text }),
    "execCommand('insertText')": (page) => page.evaluate((t) => document.execCommand('insertText', false, t), text),
    'replacement (beforeinput insertReplacementText)': (page) => page.evaluate((t) => {
        const data = new DataTransfer();
        data.setData('text/plain', t);
        document.activeElement.dispatchEvent(new InputEvent('beforeinput', {
            inputType: 'insertReplacementText', dataTransfer: data, cancelable: true, bubbles: true,
        }));
    }, text),
    'autofill (value and an input event)': (page) => page.evaluate((t) => {
        document.activeElement.value = t;
        document.activeElement.dispatchEvent(new Event('input', { bubbles: true }));
    }, text),
};
const chosen = argument('routes', null)?.split(',');

const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));

const server = await serveSite(root);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch(launchOptions('chromium'));
const rows = [];
for (const [name, put] of Object.entries(routes).filter(([n]) => !chosen || chosen.some((c) => n.startsWith(c)))) {
    const figures = { route: [], layout: [], click: [], kept: 0 };
    for (let run = 0; run < RUNS; ++run) {
        const context = await browser.newContext();
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        const page = await context.newPage();
        await page.goto(address);
        await page.waitForFunction(() => globalThis.huewell !== undefined);
        const protocol = await context.newCDPSession(page);
        const box = page.locator('[data-name="Text1"][data-index="0"]');
        await box.focus();
        await box.evaluate((element) => (element.value = ''));
        await nextFrame(page);
        let start = Date.now();
        await put(page, protocol);
        figures.route.push(Date.now() - start);
        start = Date.now();
        await nextFrame(page);
        figures.layout.push(Date.now() - start);
        figures.kept = await box.evaluate((element) => element.value.length);
        start = Date.now();
        await page.locator('[data-name="Command1"]').click();
        await nextFrame(page);
        figures.click.push(Date.now() - start);
        await context.close();
    }
    rows.push([name, figures]);
}
await browser.close();
server.close();

const spread = (values) => `${median(values).toFixed(0)} (${Math.min(...values)} to ${Math.max(...values)})`;
console.log(`Headless Chromium ${browser.version()}, ${KIB} KiB of mixed-script lines into box 1, ${RUNS} runs: median ms (min to max)\n`);
console.log('| route | characters kept | the route | the next frame (Chromium lays the box out) | then a click on White, to its frame |');
console.log('|---|---|---|---|---|');
for (const [name, f] of rows)
    console.log(`| ${name} | ${f.kept.toLocaleString('en')} | ${spread(f.route)} | ${spread(f.layout)} | ${spread(f.click)} |`);
