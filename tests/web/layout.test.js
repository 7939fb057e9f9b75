// The main window as the desktop draws it: every control at the place the
// desktop tests hold the desktop window to (tests/support/mainwindowlayout.h,
// through the oracle), in CSS pixels; the embedded font; the pictures at
// their natural size, twice as fine on a dense screen; the tab order.

import { chromiumProtocol, expect, holdBackModule, test } from './fixtures.js';
import { box, button, desktopLayout, paintedRow } from './helpers.js';

const layout = desktopLayout();

// Each control's rectangle, in its container (the client area or a frame).
function placesOnPage(page) {
    return page.evaluate(() => {
        const client = document.querySelector('.mainwindow > .client');
        const places = {};
        for (const element of client.querySelectorAll('[data-name]')) {
            const container = element.parentElement === client ? client : element.parentElement;
            const outer = container.getBoundingClientRect();
            const r = element.getBoundingClientRect();
            const key = element.dataset.index === undefined ? element.dataset.name : `${element.dataset.name}(${element.dataset.index})`;
            places[key] = {
                container: container === client ? 'client' : container.dataset.name,
                x: r.left - outer.left, y: r.top - outer.top, w: r.width, h: r.height,
            };
        }
        const c = client.getBoundingClientRect();
        places.client = { w: c.width, h: c.height };
        return places;
    });
}

test('every control of the main window stands at its designed place', async ({ huewell: page }) => {
    const places = await placesOnPage(page);
    expect(places.client).toEqual({ w: layout.client.width, h: layout.client.height });
    const named = Object.keys(places).filter((k) => k !== 'client');
    expect(named.length).toBe(layout.controls.length);
    for (const control of layout.controls) {
        const key = control.index >= 0 ? `${control.name}(${control.index})` : control.name;
        expect(places[key], key).toEqual({ container: control.container, x: control.x, y: control.y, w: control.w, h: control.h });
    }
});

const paintedPixel = async (page, x, y) => (await paintedRow(page, x, y, 1))[0];

test('every box shows its colour through its text area', async ({ huewell: page }) => {
    await button(page, 3).click(); // Random
    const boxes = await page.evaluate(() => globalThis.huewell.boxes.map((b) => {
        const r = b.element.getBoundingClientRect();
        return { x: Math.floor(r.right) - 3, y: Math.floor(r.bottom) - 3, hex: b.hexCode().toUpperCase() };
    }));
    for (const [i, b] of boxes.entries())
        expect(await paintedPixel(page, b.x, b.y), `box ${i + 1}`).toBe(b.hex);
});

// A forced-colours (high-contrast) theme repaints a page in the theme's few
// colours. The picker keeps its own where a colour is what it shows: the
// boxes, the level labels and the hex code that marks the selected box; the
// lines of the hex codes' grid stand out from the window as they do in it;
// the menu entry the keyboard is on stands out, its text readable on it.
for (const colorScheme of ['light', 'dark']) {
    test(`a forced-colours theme (${colorScheme}) leaves the picker its colours`, async ({ huewell: page }) => {
        await page.emulateMedia({ forcedColors: 'active', colorScheme });
        await button(page, 3).click(); // Random
        const shown = await page.evaluate(() => {
            const h = globalThis.huewell;
            const at = (element, inset) => {
                const r = element.getBoundingClientRect();
                return { x: Math.floor(r.right) - inset, y: Math.floor(r.bottom) - inset };
            };
            const selected = h.values.find((value) => value.opaque);
            return [
                ...h.boxes.map((b, i) => ({ what: `box ${i + 1}`, ...at(b.element, 3), hex: b.hexCode() })),
                ...[...h.levels, selected].map((label) => ({
                    what: label.element.dataset.name, ...at(label.element, 2), hex: label.resolve(label.back).slice(1),
                })),
            ];
        });
        for (const { what, x, y, hex } of shown)
            expect(await paintedPixel(page, x, y), what).toBe(hex.toUpperCase());
        const lines = await page.locator('.mainwindow .line').evaluateAll((elements) => elements.map((e) => {
            const r = e.getBoundingClientRect();
            return { x: Math.floor(r.left), y: Math.floor(r.top + r.height / 2), across: r.width > r.height };
        }));
        expect(lines.length).toBeGreaterThan(0);
        for (const { x, y, across } of lines) {
            const beside = across ? [x, y - 3] : [x - 3, y];
            expect(await paintedPixel(page, x, y)).not.toBe(await paintedPixel(page, ...beside));
        }

        await page.keyboard.press('Alt');
        const entry = await page.locator('.menubar > .menuitem:focus').boundingBox();
        const bar = await paintedPixel(page, Math.floor(entry.x + entry.width) + 20, 2);
        const row = await paintedRow(page, Math.floor(entry.x), Math.floor(entry.y + entry.height / 2), Math.floor(entry.width));
        const highlight = row[0];
        expect(highlight).not.toBe(bar);
        // The highlight between the letters: a backplate behind the text would hide it.
        const text = row.slice(row.findIndex((c) => c !== highlight), row.findLastIndex((c) => c !== highlight));
        expect(text, 'its text drawn on the highlight').toContain(highlight);
    });
}

test('every text is in the embedded font at the designed sizes', async ({ huewell: page }) => {
    const fonts = await page.evaluate(async () => {
        await document.fonts.ready;
        const faces = [...document.fonts].map((face) => [face.family, face.status]);
        const sizes = {};
        for (const element of document.querySelectorAll('.mainwindow [data-name]')) {
            const style = getComputedStyle(element);
            const key = element.dataset.index === undefined ? element.dataset.name : `${element.dataset.name}(${element.dataset.index})`;
            sizes[key] = [style.fontFamily.split(',')[0], style.fontSize, style.fontWeight];
        }
        const captions = [...document.querySelectorAll('.frame > .caption')].map((c) => getComputedStyle(c).fontSize);
        return { faces, sizes, captions, check: document.fonts.check('11px "Huewell Sans"') };
    });
    expect(fonts.faces).toEqual([['Huewell Sans', 'loaded']]);
    expect(fonts.check).toBe(true);
    // 8.25 points are 11 pixels, 9.75 are 13 and 13.5 are 18.
    const expected = { 'Text1(0)': '18px', 'Text1(1)': '18px', 'Text1(2)': '18px', 'Text1(3)': '11px', Command4: '11px', 'Lblvalues(4)': '11px', Label1: '11px' };
    for (const [key, size] of Object.entries(expected))
        expect(fonts.sizes[key], key).toEqual(['"Huewell Sans"', size, '400']);
    expect(fonts.captions).toEqual(['18px', '13px']);

    // What Chromium draws the glyphs with: the web font made from the embedded face, for every text.
    const cdp = await chromiumProtocol(page);
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
    for (const selector of ['[data-name="Command4"]', '[data-name="Lblvalues"][data-index="3"]', '[data-name="Label3"]',
        '.frame > .caption', '.menubar > .menuitem']) {
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
        const { fonts: used } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
        expect(used.map((f) => [f.familyName, f.isCustomFont]), selector).toEqual([['Huewell Sans', true]]);
    }
    await cdp.detach();
});

for (const scale of [1, 2]) {
    test(`the pictures at their natural size on a screen of scale ${scale}`, async ({ browser, site }) => {
        const context = await browser.newContext({ deviceScaleFactor: scale });
        const page = await context.newPage();
        await page.goto(site);
        await page.waitForFunction(() => globalThis.huewell !== undefined);
        // On a dense screen the twice-size pictures are asked for at the take-over.
        await page.waitForFunction(() => [...document.images].every((img) => img.complete));
        const pictures = await page.evaluate(async (names) => {
            // Each picture known by what it holds: the page carries some in data: addresses.
            const bytes = async (address) => new Uint8Array(await (await fetch(address)).arrayBuffer()).join();
            const files = new Map(await Promise.all(names.map(async (name) => [await bytes(`images/${name}`), name])));
            return Promise.all([...document.querySelectorAll('img')].map(async (img) => {
                await img.decode();
                const src = files.get(await bytes(img.currentSrc)) ?? img.currentSrc.slice(0, 60);
                return { src, natural: [img.naturalWidth, img.naturalHeight], box: [img.offsetWidth, img.offsetHeight] };
            }));
        }, ['banner.gif', 'banner@2x.gif', 'credit.gif', 'credit@2x.gif']);
        const suffix = scale === 2 ? '@2x' : '';
        expect(pictures).toEqual([
            { src: `banner${suffix}.gif`, natural: [358, 74], box: [360, 76] },
            { src: `credit${suffix}.gif`, natural: [358, 28], box: [360, 30] },
        ]);
        await context.close();
    });
}

test('on a dense screen the drawn window shows its pictures before the program starts, with nothing to fetch', async ({ browser, site }) => {
    const context = await browser.newContext({ deviceScaleFactor: 3 });
    const release = await holdBackModule(context);
    const page = await context.newPage();
    const fetched = [];
    page.on('request', (request) => fetched.push(request.url()));
    await page.goto(site);
    await page.waitForFunction(() => [...document.images].every((img) => img.complete));
    expect(await page.evaluate(() => [...document.images].map((img) => [img.currentSrc.slice(0, 5), img.naturalWidth])))
        .toEqual([['data:', 358], ['data:', 358]]);
    expect(fetched.filter((url) => url.includes('@2x'))).toEqual([]);
    release();
    await context.close();
});

test('the Tab key goes round the desktop\'s tab order, and Shift+Tab back', async ({ huewell: page }) => {
    // The boxes, sliders and buttons in the order of the design's tab places.
    const order = layout.controls.filter((c) => c.focus).sort((a, b) => a.tab - b.tab)
        .map((c) => (c.index < 0 ? c.name : `${c.name} ${c.index}`));
    const focused = () => page.evaluate(() => {
        const e = document.activeElement;
        return e.dataset.index === undefined ? e.dataset.name : `${e.dataset.name} ${e.dataset.index}`;
    });
    await expect(box(page, 0)).toBeFocused();
    const forward = [];
    for (let i = 0; i <= order.length; ++i) {
        forward.push(await focused());
        await page.keyboard.press('Tab');
    }
    expect(forward).toEqual([...order, order[0]]);
    await box(page, 0).focus();
    const backward = [];
    for (let i = 0; i < order.length; ++i) {
        await page.keyboard.press('Shift+Tab');
        backward.push(await focused());
    }
    expect(backward).toEqual([...order].reverse());
});

test('the window caption is the page\'s title and the page reads well at a glance', async ({ huewell: page }) => {
    await expect(page).toHaveTitle('Huewell - the websafe colour picker');
    for (const { name, caption } of layout.controls.filter((c) => c.caption !== undefined))
        await expect(page.locator(`[data-name="${name}"]`)).toHaveText(caption);
    await expect(page.locator('.frame > .caption')).toHaveText(['Colour controls', 'Colour values']);
    await expect(page.locator('.menubar > .menuitem')).toHaveText(['Exit', 'About', 'Adverts']);
});
