// axe-core's rules, every one it runs by default (best practices included),
// over the page in each state a user meets: at load, with the menu bar taken
// by the keyboard and each menu open, with each information window open, and
// all of them with the keyboard back in the main window, with a hex code
// selected, under a reader's text spacing, after Exit, and on each page that
// stands in for a window that cannot work.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { expect, test, watchConsole } from './fixtures.js';
import { applyTextSpacing, value } from './helpers.js';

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

async function open(page) {
    await page.waitForFunction(() => globalThis.huewell !== undefined);
}

const menuItem = (page, name) => page.locator(`.menubar [data-name="${name}"]`);
const design = (page) => page.evaluate(() => globalThis.huewell.design);

// Each menu entry that shows a window, with the entries that lead to it.
function windowPaths(menu) {
    return menu.flatMap((item) => (item.entries ? item.entries.map((e) => [item, e]) : [[item]]))
        .filter((path) => path.at(-1).action === 'showWindow');
}

async function choose(page, path) {
    for (const entry of path)
        await menuItem(page, entry.name).click();
}

async function openEveryWindow(page) {
    const { menu, infoWindows } = await design(page);
    const paths = windowPaths(menu);
    expect(paths.length).toBe(infoWindows.length);
    for (const path of paths)
        await choose(page, path);
    await expect(page.locator('.infowindow')).toHaveCount(paths.length);
}

// The states a user meets, each reached from the page as it loads: a state
// with cases (given by the design) is reached once for each. known: the
// known faults must all still be found there, so that a mended one comes off
// the list.
const states = [
    {
        title: 'at load, the window drawn into the page and taken over',
        reach: async () => {},
    },
    {
        title: 'with the menu bar taken by the keyboard',
        known: true,
        reach: async (page) => {
            await page.keyboard.press('F10');
            await expect(menuItem(page, (await design(page)).menu[0].name)).toBeFocused();
        },
    },
    {
        title: 'with each menu open from the keyboard',
        cases: ({ menu }) => menu.filter((item) => item.entries).map((item) => ({ name: item.caption, item })),
        reach: async (page, { item }) => {
            await page.keyboard.press('F10');
            await menuItem(page, item.name).focus();
            await page.keyboard.press('ArrowDown');
            await expect(menuItem(page, item.entries[0].name)).toBeFocused();
        },
    },
    {
        title: 'with each information window open',
        cases: ({ menu }) => windowPaths(menu).map((path) => ({ name: path.at(-1).caption, path })),
        reach: async (page, { path }) => {
            await choose(page, path);
            await expect(page.locator('.infowindow')).toHaveCount(1);
        },
    },
    {
        title: 'with every information window open at once',
        reach: openEveryWindow,
    },
    {
        title: 'with every information window open and the keyboard back in the main window',
        reach: async (page) => {
            await openEveryWindow(page);
            await page.locator('[data-name="Command4"]').focus();
        },
    },
    {
        title: 'with a hex code selected by the mouse',
        reach: async (page) => {
            await value(page, 4).dblclick();
            await expect(value(page, 4)).toBeFocused();
        },
    },
    {
        title: 'with each information window open under WCAG\'s text spacing',
        cases: ({ menu }) => windowPaths(menu).map((path) => ({ name: path.at(-1).caption, path })),
        reach: async (page, { path }) => {
            await applyTextSpacing(page);
            await choose(page, path);
            await expect(page.locator('.infowindow')).toHaveCount(1);
        },
    },
    {
        title: 'after Exit, the page that says so',
        reach: async (page) => {
            await menuItem(page, 'exit').click();
            await expect(page.getByRole('button', { name: 'Start Huewell again' })).toBeFocused();
        },
    },
];

for (const { title, cases, reach, known } of states) {
    test(`${title}: no rule is broken`, async ({ page, site }) => {
        const load = async () => {
            await page.goto(site);
            await open(page);
        };
        await load();
        const each = cases ? cases(await design(page)) : [{}];
        expect(each.length).toBeGreaterThan(0);
        for (const [i, c] of each.entries()) {
            if (i > 0)
                await load();
            await reach(page, c);
            const seen = new Set();
            expect(await violations(page, seen), c.name).toEqual([]);
            if (known) // A known fault no longer found is mended: it comes off the list.
                expect([...seen], 'the known faults still found').toEqual(KNOWN.map((k) => k.rule));
        }
    });
}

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
