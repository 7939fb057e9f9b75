// The same walk through the page in Chromium, Firefox and WebKitGTK, each
// engine's outcome held against Chromium's, which the browser tests hold
// against the desktop program. Run through tools/other_engines.sh, which
// builds the site and gives it a display.
//
//   node tools/other_engines.mjs SCREENSHOT_DIR MINIBROWSER

import { execFileSync, spawn } from 'node:child_process';
import { createServer } from 'node:net';
import path from 'node:path';
import { isDeepStrictEqual } from 'node:util';
import { chromium, firefox } from '../tests/web/node_modules/playwright-core/index.mjs';
import { launchOptions, serveSite, watchConsole } from '../tests/web/fixtures.js';
import { readPainted, readPicker } from '../tests/web/helpers.js';

const [shots, minibrowser] = process.argv.slice(2);

// Playwright drives Chromium over its own protocol and Firefox over WebDriver BiDi.
async function playwrightEngine(name, launch) {
    const browser = await launch();
    const page = await browser.newPage({ viewport: { width: 1000, height: 600 } });
    const errors = watchConsole(page);
    return {
        name,
        version: browser.version(),
        open: (address) => page.goto(address),
        run: (fn) => page.evaluate(fn),
        key: (key) => page.keyboard.press(key),
        click: (selector) => page.click(selector),
        type: (text) => page.keyboard.type(text),
        screenshot: (file) => page.screenshot({ path: file }),
        errors: async () => errors,
        close: () => browser.close(),
    };
}

const freePort = () => new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
        const { port } = server.address();
        server.close(() => resolve(port));
    });
});

// WebKitGTK has no Playwright channel: its MiniBrowser is driven through
// WebKitWebDriver (classic WebDriver over HTTP) on the display it is given.
async function webkitEngine() {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
    const call = async (method, route, body) => {
        const response = await fetch(`http://127.0.0.1:${port}${route}`, {
            method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
        });
        const { value } = await response.json();
        if (!response.ok)
            throw new Error(`WebKitWebDriver: ${value.message}`);
        return value;
    };
    await until(() => call('GET', '/status').then(() => true), 'WebKitWebDriver');
    const { sessionId, capabilities } = await call('POST', '/session', {
        capabilities: {
            alwaysMatch: {
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': {
                    binary: minibrowser,
                    args: ['--automation', '--geometry=1000x600'],
                },
            },
        },
    });
    const session = `/session/${sessionId}`;
    const run = (fn) => call('POST', `${session}/execute/sync`, { script: `return (${fn})()`, args: [] });
    const keys = { Tab: '\uE004', End: '\uE010' };
    const press = (values) => call('POST', `${session}/actions`, {
        actions: [{ type: 'key', id: 'keyboard', actions: values.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }],
    });
    const element = async (selector) => Object.values(await call('POST', `${session}/element`, { using: 'css selector', value: selector }))[0];
    return {
        name: 'WebKitGTK',
        version: capabilities.browserVersion,
        // WebDriver hears no console: the page's errors are caught from the load on.
        open: async (address) => {
            await call('POST', `${session}/url`, { url: address });
            await run(() => {
                globalThis.engineErrors = [];
                addEventListener('error', (e) => globalThis.engineErrors.push(`uncaught: ${e.message}`));
                addEventListener('unhandledrejection', (e) => globalThis.engineErrors.push(`rejection: ${e.reason}`));
            });
        },
        run,
        key: (key) => press([keys[key]]),
        click: async (selector) => call('POST', `${session}/element/${await element(selector)}/click`, {}),
        type: (text) => press([...text]),
        // The driver's own screenshot can show the page as it first loaded,
        // and MiniBrowser, unfocused on a bare display, is slow to show a
        // change: the display's, a second later, is current.
        screenshot: async (file) => {
            await new Promise((resolve) => setTimeout(resolve, 1000));
            execFileSync('import', ['-window', 'root', file]);
        },
        errors: () => run(() => globalThis.engineErrors),
        close: async () => {
            await call('DELETE', session);
            driver.kill();
        },
    };
}

// What the walk reads of the page after each step: what the picker sees and
// what the page paints, read as the browser tests read them, and what the
// boxes hold.
const boxTexts = () => globalThis.huewell.boxes.map((box) => box.element.value);
const state = async (engine) => ({
    picker: await engine.run(readPicker),
    painted: await engine.run(readPainted),
    texts: await engine.run(boxTexts),
});

// Asks again every tenth of a second, for at most ten seconds.
async function until(condition, what) {
    for (let tries = 0; !(await condition().catch(() => false)); ++tries) {
        if (tries === 100)
            throw new Error(`${what} did not come in 10 s`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

async function walk(engine, address) {
    const seen = {};
    await engine.open(address);
    await until(() => engine.run(() => globalThis.huewell !== undefined), `${engine.name}: the program's start`);
    const focused = () => {
        const e = document.activeElement;
        return e?.getAttribute('aria-label') || e?.dataset?.name || e?.tagName;
    };
    seen['focus, then 20 Tabs'] = [await engine.run(focused)];
    for (let i = 0; i < 20; ++i) {
        await engine.key('Tab');
        seen['focus, then 20 Tabs'].push(await engine.run(focused));
    }
    await engine.click('[data-name="Command4"]');
    await engine.click('[data-name="Command4"]');
    seen['two Randoms'] = await state(engine);
    await engine.click('#Text1_4');
    await engine.type('hello');
    seen['box 5 clicked, typed into'] = await state(engine);
    for (let tabs = 0; tabs < 20 && (await engine.run(focused)) !== 'Red'; ++tabs)
        await engine.key('Tab');
    await engine.key('End');
    seen['End on the red slider'] = await state(engine);
    await engine.screenshot(path.join(shots, `${engine.name}.png`));
    seen['errors'] = await engine.errors();
    return seen;
}

const server = await serveSite();
const address = `http://127.0.0.1:${server.address().port}/`;
// Chromium and Firefox as the browser tests' projects launch them.
const engines = [
    () => playwrightEngine('Chromium', () => chromium.launch(launchOptions('chromium'))),
    () => playwrightEngine('Firefox', () => firefox.launch(launchOptions('firefox'))),
    webkitEngine,
];
const outcomes = [];
for (const start of engines) {
    const engine = await start();
    try {
        outcomes.push({ engine, seen: await walk(engine, address) });
    } finally {
        await engine.close();
    }
}
server.close();

const [reference, ...others] = outcomes;
let differed = false;
for (const { engine, seen } of others) {
    for (const [step, outcome] of Object.entries(seen)) {
        const same = isDeepStrictEqual(outcome, reference.seen[step]); // WebDriver may reorder an object's keys
        differed ||= !same;
        console.log(`${engine.name} ${engine.version}: ${step}: ${same ? 'as in Chromium' : 'DIFFERS'}`);
        if (!same)
            console.log(`  ${engine.name}: ${JSON.stringify(outcome)}\n  Chromium: ${JSON.stringify(reference.seen[step])}`);
    }
}
console.log(`Screenshots in ${shots}`);
process.exit(differed ? 1 : 0);
