// The page on phones and tablets, touch screens all: where the main window
// fits across the screen it is the desktop's, control for control; where it
// does not, the same controls stand one part above the other, nothing wider
// than the screen, each that answers a finger a finger's size, no text
// smaller than designed, the same tab order and names. The information
// windows open whole on the screen below the menu bar and stay so when it
// turns. By touch, everything the desktop does by mouse.

import { devices } from '@playwright/test';
import { chromiumProtocol, expect, test, watchConsole } from './fixtures.js';
import { Oracle, box, button, pickerState, slider, value } from './helpers.js';

const touch = { isMobile: true, hasTouch: true };
// Each screen, and whether the main window fits across it.
const screens = [
    { name: 'Pixel 7', options: devices['Pixel 7'], fits: false },
    { name: 'phone 390x844', options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, ...touch }, fits: false },
    { name: 'small phone 360x640', options: { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, ...touch }, fits: false },
    { name: 'narrowest 320x640', options: { viewport: { width: 320, height: 640 }, deviceScaleFactor: 2, ...touch }, fits: false },
    { name: 'phone on its side 844x390', options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, ...touch }, fits: true },
    { name: 'tablet 768x1024', options: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, ...touch }, fits: true },
];
const desktop = { viewport: { width: 1024, height: 720 } };

// A page of its own on a screen, the program started; the test fails on any
// console warning or error.
async function openOn(browser, site, options) {
    test.skip(browser.browserType().name() !== 'chromium', 'emulates a phone, as only Chromium does here');
    const { defaultBrowserType, ...contextOptions } = options;
    const context = await browser.newContext(contextOptions);
    const page = await context.newPage();
    page.complaints = watchConsole(page);
    await page.goto(site);
    await page.waitForFunction(() => globalThis.huewell !== undefined);
    await page.evaluate(() => document.fonts.ready);
    return page;
}

async function close(page) {
    expect(page.complaints, 'console errors and warnings').toEqual([]);
    await page.context().close();
}

// What the screen shows of the main window: each control's box in the
// page, its text size, and whether it answers a finger; how far the page
// reaches and is scrolled; where the focus is.
const readScreen = () => {
    const root = document.documentElement;
    const answers = 'input, textarea, button, [role="slider"], [role="option"], [role="menuitem"]';
    const controls = {};
    for (const e of document.querySelectorAll('.mainwindow [data-name], .mainwindow .frame > .caption')) {
        const r = e.getBoundingClientRect();
        if (!r.width && !r.height)
            continue; // a closed menu's entries
        const key = e.dataset.name === undefined ? `caption ${e.textContent}`
            : e.dataset.index === undefined ? e.dataset.name : `${e.dataset.name}(${e.dataset.index})`;
        controls[key] = {
            rect: [r.left + scrollX, r.top + scrollY, r.width, r.height],
            font: parseFloat(getComputedStyle(e).fontSize),
            answers: e.matches(answers),
        };
    }
    return {
        width: root.scrollWidth, screen: root.clientWidth, scrolled: [scrollX, scrollY],
        focus: document.activeElement.id, controls,
    };
};

// The Tab key's round from the first box, each stop by its name.
async function tabRound(page) {
    await box(page, 0).focus();
    const stops = [];
    for (let i = 0; i < 20; ++i) {
        stops.push(await page.evaluate(() => {
            const e = document.activeElement;
            return `${e.dataset.name}${e.dataset.index ?? ''} ${e.getAttribute('aria-label') || e.textContent}`;
        }));
        await page.keyboard.press('Tab');
    }
    return stops;
}

let onDesktop;
test.beforeAll(async ({ browser, site }) => {
    const page = await openOn(browser, site, desktop);
    onDesktop = { ...(await page.evaluate(readScreen)), tabs: await tabRound(page) };
    await close(page);
});

for (const screen of screens) {
    test(`${screen.name}: ${screen.fits ? 'the desktop\'s window' : 'the window arranged for the screen'}, no sideways scrolling, the same controls, tab order and names`, async ({ browser, site }) => {
        const page = await openOn(browser, site, screen.options);
        const shown = await page.evaluate(readScreen);
        expect(shown.scrolled, 'opens at its top left').toEqual([0, 0]);
        expect(shown.focus, 'the focus in the first box').toBe('Text1_0');
        expect(shown.width, 'nothing wider than the screen').toBeLessThanOrEqual(shown.screen);
        expect(Object.keys(shown.controls).sort()).toEqual(Object.keys(onDesktop.controls).sort());
        for (const [key, control] of Object.entries(shown.controls)) {
            const designed = onDesktop.controls[key];
            expect(control.font, `${key}'s text`).toBeGreaterThanOrEqual(designed.font);
            if (screen.fits) {
                expect(control.rect, key).toEqual(designed.rect);
                continue;
            }
            const [left, , width, height] = control.rect;
            expect(left, `${key} on the screen`).toBeGreaterThanOrEqual(0);
            expect(left + width, `${key} on the screen`).toBeLessThanOrEqual(shown.screen);
            if (control.answers) {
                expect(width, `${key}'s width`).toBeGreaterThanOrEqual(44);
                expect(height, `${key}'s height`).toBeGreaterThanOrEqual(44);
            }
        }
        expect(await tabRound(page)).toEqual(onDesktop.tabs);
        await close(page);
    });

    test(`${screen.name}: every information window opens whole on the screen, its close box on it, and stays so when the screen turns`, async ({ browser, site }) => {
        const page = await openOn(browser, site, screen.options);
        // All four at once (the menu's taps are a route below).
        await page.evaluate(() => globalThis.huewell.design.infoWindows.forEach((w) => globalThis.huewell.infoWindows.show(w.name)));
        await expect(page.locator('.infowindow')).toHaveCount(4);
        const onScreen = async (turned) => {
            const windows = await page.evaluate(() => [...document.querySelectorAll('.infowindow')].map((w) => {
                const design = globalThis.huewell.design.infoWindows.find((d) => d.name === w.dataset.name);
                const client = w.querySelector('.client');
                const r = w.getBoundingClientRect();
                const c = w.querySelector('.closebox').getBoundingClientRect();
                // Scrolled as far as it goes: the whole content is reachable.
                client.scrollTo(client.scrollWidth, client.scrollHeight);
                const reached = [client.scrollLeft + client.clientWidth, client.scrollTop + client.clientHeight];
                client.scrollTo(0, 0);
                // Where its controls end, within its designed client area.
                const controls = [...client.children];
                const extent = [
                    Math.min(design.width, Math.max(...controls.map((e) => e.offsetLeft + e.offsetWidth))),
                    Math.min(design.height, Math.max(...controls.map((e) => e.offsetTop + e.offsetHeight))),
                ];
                return {
                    name: w.dataset.name, window: [r.left, r.top, r.right, r.bottom], closeBox: [c.left, c.top, c.right, c.bottom],
                    reached, extent, menuBar: document.querySelector('.menubar').getBoundingClientRect().bottom,
                    screen: [document.documentElement.clientWidth, document.documentElement.clientHeight],
                };
            }));
            for (const w of windows) {
                const what = `${w.name}${turned ? ', the screen turned' : ''}`;
                const [width, height] = w.screen;
                for (const [left, top, right, bottom] of [w.window, w.closeBox]) {
                    expect(left, what).toBeGreaterThanOrEqual(0);
                    expect(top, what).toBeGreaterThanOrEqual(0);
                    expect(right, what).toBeLessThanOrEqual(width);
                    expect(bottom, what).toBeLessThanOrEqual(height);
                }
                expect(w.window[1], `${what}: the menu bar left in view`).toBeGreaterThanOrEqual(w.menuBar);
                expect(w.closeBox[2] - w.closeBox[0], `${what}: close box`).toBeGreaterThanOrEqual(24);
                expect(w.closeBox[3] - w.closeBox[1], `${what}: close box`).toBeGreaterThanOrEqual(24);
                expect(w.reached[0], `${what}: its content reached across`).toBeGreaterThanOrEqual(w.extent[0]);
                expect(w.reached[1], `${what}: its content reached down`).toBeGreaterThanOrEqual(w.extent[1]);
            }
        };
        await onScreen(false);
        const { width, height } = page.viewportSize();
        await page.setViewportSize({ width: height, height: width });
        await page.waitForFunction(([w]) => document.documentElement.clientWidth === w, [height]);
        // The layout takes the new size at once, but the resize event that
        // brings the windows back comes with the next frame, before its
        // animation callbacks: measured sooner, a busy machine sees them
        // where they stood.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        await onScreen(true);
        expect((await page.evaluate(readScreen)).width, 'nothing wider than the turned screen')
            .toBeLessThanOrEqual(height);
        await close(page);
    });
}

// Touches through Chromium's own protocol, for what Playwright's tap does
// not do: a finger that moves, or stays down.
async function finger(page) {
    const cdp = await chromiumProtocol(page);
    // At a finger's pace, a move every 8 ms at most, however quickly or
    // slowly the machine sends them: a drag let go while still moving is a
    // flick, as a real finger's is, and no slower for a loaded machine.
    let at = 0;
    const touchAt = (type, x, y) => {
        at = Math.max(Date.now() / 1000, at + 0.008);
        return cdp.send('Input.dispatchTouchEvent', { type, timestamp: at, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    };
    return {
        down: (x, y) => touchAt('touchStart', x, y),
        move: (x, y) => touchAt('touchMove', x, y),
        up: () => touchAt('touchEnd'),
    };
}

const middleOf = async (locator) => {
    const r = await locator.boundingBox();
    return [r.x + r.width / 2, r.y + r.height / 2];
};

// Each route by touch, on a phone, and what it must leave.
const phone = screens[1].options;
const routes = [
    {
        name: 'a tap on a box picks it without the screen\'s keyboard; a second tap brings the keyboard up',
        async run(page) {
            // The first box, which has the focus as the page opens, as any other.
            await box(page, 0).tap();
            await expect(box(page, 0)).toHaveAttribute('inputmode', 'none');
            await box(page, 0).tap();
            await expect(box(page, 0)).not.toHaveAttribute('inputmode', /./);
            await box(page, 4).tap();
            expect((await pickerState(page)).selected).toBe(4);
            await expect(box(page, 4)).toBeFocused();
            await expect(box(page, 4)).toHaveAttribute('inputmode', 'none');
            await box(page, 4).tap();
            await expect(box(page, 4)).not.toHaveAttribute('inputmode', /./);
            await box(page, 5).tap();
            await expect(box(page, 5)).toHaveAttribute('inputmode', 'none');
            await expect(box(page, 4)).not.toHaveAttribute('inputmode', /./);
        },
    },
    {
        name: 'a tap on a hex code picks its box',
        async run(page) {
            await value(page, 7).tap();
            expect((await pickerState(page)).selected).toBe(7);
            await expect(value(page, 7)).toHaveAttribute('aria-selected', 'true');
        },
    },
    {
        name: 'a thumb dragged by a finger moves its slider once, where it is let go, and a tap after it answers',
        async run(page) {
            await page.evaluate(() => {
                globalThis.changes = 0;
                const s = globalThis.huewell.sliders[1];
                const onChange = s.onChange;
                s.onChange = () => {
                    ++globalThis.changes;
                    onChange();
                };
            });
            const at = await page.evaluate(() => {
                const s = globalThis.huewell.sliders[1];
                const r = s.element.getBoundingClientRect();
                const grip = s.thumb.offsetWidth / 2;
                return { y: r.top + r.height / 2, from: r.left + s.thumbLeft(0) + grip, to: r.left + s.thumbLeft(4) + grip };
            });
            const f = await finger(page);
            await f.down(at.from, at.y);
            // The finger drifts down off the slider as it goes, as a thumb on a phone does.
            for (let i = 1; i <= 4; ++i)
                await f.move(at.from + ((at.to - at.from) * i) / 4, at.y + 30 * i);
            expect((await pickerState(page)).sliders[1], 'nothing changes during the drag').toBe(0);
            await f.up();
            expect((await pickerState(page)).sliders[1]).toBe(4);
            expect(await page.evaluate(() => globalThis.changes)).toBe(1);
            // The drag was let go still moving: the next tap is answered all the same.
            const before = await pickerState(page);
            await button(page, 0).tap();
            await expect.poll(() => pickerState(page)).not.toEqual(before);
        },
    },
    {
        name: 'a finger held on an arrow, or in the trough, steps again and again',
        async run(page) {
            const f = await finger(page);
            const more = await middleOf(slider(page, 0).locator('.more'));
            await f.down(...more);
            await expect.poll(async () => (await pickerState(page)).sliders[0]).toBe(5);
            await f.up();
            const trough = await page.evaluate(() => {
                const s = globalThis.huewell.sliders[2];
                const r = s.element.getBoundingClientRect();
                return [r.left + s.thumbLeft(5) + s.thumb.offsetWidth / 2, r.top + r.height / 2];
            });
            await f.down(...trough);
            await expect.poll(async () => (await pickerState(page)).sliders[2]).toBe(5);
            await f.up();
        },
    },
    {
        name: 'a tap on Random gives the desktop\'s first Random',
        async run(page) {
            const oracle = new Oracle('trace');
            const desktopState = (await oracle.send('command 3')).state;
            oracle.close();
            await button(page, 3).tap();
            expect(await pickerState(page)).toEqual(desktopState);
        },
    },
    {
        name: 'the menu by taps: Adverts opens its entries, an entry its window; a tap elsewhere closes the menu',
        async run(page) {
            await page.locator('.menubar [data-name="adverts"]').tap();
            await expect(page.locator('.menu')).toBeVisible();
            for (const entry of await page.locator('.menu > .menuitem').all()) {
                const r = await entry.boundingBox();
                expect(r.x).toBeGreaterThanOrEqual(0);
                expect(r.x + r.width).toBeLessThanOrEqual(page.viewportSize().width);
                expect(r.height).toBeGreaterThanOrEqual(44);
            }
            await page.locator('.menu [data-name="advert2"]').tap();
            await expect(page.locator('.menu')).toBeHidden();
            await expect(page.locator('.infowindow[data-name="Form4"]')).toHaveCount(1);
            await page.locator('.menubar [data-name="adverts"]').tap();
            await expect(page.locator('.menu')).toBeVisible();
            await value(page, 0).tap();
            await expect(page.locator('.menu')).toBeHidden();
        },
    },
    {
        name: 'an information window moves by a finger on its title bar and closes by a tap on its close box',
        async run(page) {
            await page.locator('.menubar [data-name="help"]').tap();
            const about = page.locator('.infowindow[data-name="Form3"]');
            const before = await about.boundingBox();
            const [x, y] = await middleOf(about.locator('.title'));
            const f = await finger(page);
            await f.down(x, y);
            await f.move(x - 20, y + 60);
            await f.move(x - 40, y + 120);
            await f.up();
            const after = await about.boundingBox();
            expect([after.x - before.x, after.y - before.y]).toEqual([-40, 120]);
            // At once, though the window was let go still moving.
            await about.locator('.closebox').tap();
            await expect(about).toHaveCount(0);
        },
    },
];

for (const route of routes) {
    test(`by touch: ${route.name}`, async ({ browser, site }) => {
        const page = await openOn(browser, site, phone);
        await route.run(page);
        await close(page);
    });
}

test('pinch-zoom stays allowed', async ({ browser, site }) => {
    const page = await openOn(browser, site, phone);
    const viewport = await page.locator('meta[name="viewport"]').getAttribute('content');
    expect(viewport).not.toMatch(/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/);
    await close(page);
});
