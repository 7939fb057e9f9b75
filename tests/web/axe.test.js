// axe-core's rules, every one it runs by default (best practices included),
// over the page in each state a user meets: at load, with the menu bar taken
// by the keyboard and each menu open, with each information window open,
// after Exit, and on each page that stands in for a window that cannot work.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { expect, test, watchConsole } from './fixtures.js';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe still finds that is not yet mended: each entry, a rule and the
// faults of it that are known, with what remains to do. Anything else, or
// the same rule faulting anything else, fails the test.
const KNOWN = [
    {
        // The highlight of the menu entry the keyboard is on and of the
        // active window's title bar: the page's highlight text on its
        // highlight, white on #308cc6, 3.68:1 where AA asks 4.5:1. The
        // desktop's menu highlight is the same colour, so it is to change
        // on both front ends at once.
        rule: 'color-contrast',
        fault: (node, page) => node.fgColor === page.highlightText && node.bgColor === page.highlight,
    },
];

// The rules axe finds broken on the page as it stands, each with the
// elements it faults, less the known faults; the rules of those found are
// added to seen, if given.
async function violations(page, seen = new Set()) {
    await page.evaluate(axeSource);
    const { found, colours } = await page.evaluate(async () => {
        const root = getComputedStyle(document.documentElement);
        // As axe gives colours: #rrggbb.
        const hex = (css) => {
            const probe = document.createElement('canvas').getContext('2d');
            probe.fillStyle = css;
            return probe.fillStyle;
        };
        const results = await globalThis.axe.run(document, { resultTypes: ['violations'] });
        return {
            found: results.violations.map((v) => ({
                rule: v.id,
                nodes: v.nodes.map((n) => ({ target: n.target.join(' '), ...(n.any[0]?.data || {}) })),
            })),
            colours: { highlight: hex(root.getPropertyValue('--highlight').trim()), highlightText: hex(root.getPropertyValue('--highlight-text').trim()) },
        };
    });
    const known = (rule, node) => KNOWN.some((k) => k.rule === rule && k.fault(node, colours));
    for (const { rule, nodes } of found) {
        if (nodes.some((node) => known(rule, node)))
            seen.add(rule);
    }
    return found.map(({ rule, nodes }) => ({
        rule,
        targets: nodes.filter((node) => !known(rule, node)).map((node) => node.target),
    })).filter((v) => v.targets.length);
}

const menuItem = (page, name) => page.locator(`.menubar [data-name="${name}"]`);

async function open(page) {
    await page.waitForFunction(() => globalThis.huewell !== undefined);
}

test('at load, the window drawn into the page and taken over breaks no rule', async ({ page, site }) => {
    await page.goto(site);
    await open(page);
    expect(await violations(page)).toEqual([]);
});

test('with the menu bar taken by the keyboard, and each menu open, no rule is broken', async ({ huewell: page }) => {
    const menu = await page.evaluate(() => globalThis.huewell.design.menu);
    await page.keyboard.press('F10');
    await expect(menuItem(page, menu[0].name)).toBeFocused();
    const seen = new Set();
    expect(await violations(page, seen), 'the menu bar').toEqual([]);
    // A known fault no longer found is mended: it comes off the list.
    expect([...seen], 'the known faults still found').toEqual(KNOWN.map((k) => k.rule));
    for (const item of menu.filter((i) => i.entries)) {
        await menuItem(page, item.name).focus();
        await page.keyboard.press('ArrowDown');
        await expect(menuItem(page, item.entries[0].name)).toBeFocused();
        expect(await violations(page), item.caption).toEqual([]);
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
    }
});

test('with each information window open, alone and all at once, no rule is broken', async ({ huewell: page }) => {
    const menu = await page.evaluate(() => globalThis.huewell.design.menu);
    // Each entry that shows a window, with the menu entries that lead to it.
    const paths = menu.flatMap((item) => (item.entries ? item.entries.map((e) => [item, e]) : [[item]]))
        .filter((path) => path.at(-1).action === 'showWindow');
    expect(paths.length).toBe(await page.evaluate(() => globalThis.huewell.design.infoWindows.length));
    for (const path of paths) {
        for (const entry of path)
            await menuItem(page, entry.name).click();
        await expect(page.locator('.infowindow')).toHaveCount(1);
        expect(await violations(page), path.at(-1).caption).toEqual([]);
        await page.keyboard.press('Escape');
        await expect(page.locator('.infowindow')).toHaveCount(0);
    }
    for (const path of paths) {
        for (const entry of path)
            await menuItem(page, entry.name).click();
    }
    await expect(page.locator('.infowindow')).toHaveCount(paths.length);
    expect(await violations(page), 'all at once').toEqual([]);
});

test('after Exit, the page that says so breaks no rule', async ({ huewell: page }) => {
    await menuItem(page, 'exit').click();
    await expect(page.getByRole('button', { name: 'Start Huewell again' })).toBeFocused();
    expect(await violations(page)).toEqual([]);
});

// The pages that stand in for the window, each reached as offline.test.js
// reaches it.
const standIns = [
    {
        title: 'a file of the program that does not arrive',
        prepare: (context, site) => context.route(`${site}huewell.wasm`, (route) => route.abort('internetdisconnected')),
        sentence: /could not load its program/,
        logged: [/^error: Failed to load resource/],
    },
    {
        title: 'a fault of the program\'s own',
        prepare: (context, site) => context.route(`${site}js/menubar.js`, async (route) => {
            const response = await route.fetch();
            await route.fulfill({ response, body: (await response.text()).replace('constructor(items, parent, signal) {',
                "constructor(items, parent, signal) {\nthrow new Error('planted fault');") });
        }),
        sentence: /a fault in the program itself/,
        logged: [/^error: Huewell could not start: Error: planted fault/],
    },
    {
        title: 'a browser without WebAssembly',
        prepare: (context) => context.addInitScript(() => delete globalThis.WebAssembly),
        sentence: /needs WebAssembly/,
        logged: [],
    },
];

for (const { title, prepare, sentence, logged } of standIns) {
    test(`the page for ${title} breaks no rule`, async ({ browser, site }) => {
        const context = await browser.newContext();
        await prepare(context, site);
        const page = await context.newPage();
        const complaints = watchConsole(page);
        await page.goto(site);
        await expect(page.getByText(sentence)).toBeVisible();
        expect(await violations(page)).toEqual([]);
        expect(complaints).toEqual(logged.map((line) => expect.stringMatching(line)));
        await context.unrouteAll({ behavior: 'wait' });
        await context.close();
    });
}
