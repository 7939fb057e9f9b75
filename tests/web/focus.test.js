// Where the keyboard is shows, and is never hidden: a focused box wears a
// ring that stands out from its colour and from its neighbours' on every
// web-safe colour, with a caret that stands out too; a part of the main
// window that takes the keyboard comes above the information windows, and
// an information window whose title bar is pressed takes the keyboard.

import { expect, test } from './fixtures.js';
import { contrastRatio } from '../../web/js/contrast.js';
import { box, paintedRow } from './helpers.js';

const LEVELS = [0x00, 0x33, 0x66, 0x99, 0xcc, 0xff];
// Every web-safe colour as the picker holds it, 0x00BBGGRR, with its RRGGBB.
const WEB_SAFE = LEVELS.flatMap((r) => LEVELS.flatMap((g) => LEVELS.map((b) => ({
    value: (b << 16) | (g << 8) | r,
    hex: [r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase(),
}))));

// What a non-text part must reach against what lies beside it (WCAG 1.4.11).
const NON_TEXT = 3;
const MIDDLE = 4; // the box in the middle of the grid, with a neighbour on every side

// Paints the box in the middle and its neighbours as the picker would, and
// reads a row of pixels across the middle box's left edge: what lies beside
// it, and its first pixels inside; and its caret's colour.
async function acrossTheEdge(page, colour, neighbours) {
    const { x, y, caret } = await page.evaluate(({ colour, neighbours, middle }) => {
        const { controls, boxes } = globalThis.huewell;
        boxes.forEach((b, i) => controls.setBoxColour(i, i === middle ? colour : neighbours));
        const r = boxes[middle].element.getBoundingClientRect();
        const probe = document.createElement('canvas').getContext('2d');
        probe.fillStyle = getComputedStyle(boxes[middle].element).caretColor;
        return { x: Math.round(r.left), y: Math.round(r.top + r.height / 2), caret: probe.fillStyle.slice(1).toUpperCase() };
    }, { colour, neighbours, middle: MIDDLE });
    const row = await paintedRow(page, x - 2, y, 10);
    return { beside: row[0], ring: row.slice(2, 8), caret };
}

test('a focused box shows its ring and its caret on every web-safe colour, beside any colour', async ({ huewell: page }) => {
    await box(page, MIDDLE).focus();
    const white = WEB_SAFE.at(-1);
    const black = WEB_SAFE[0];
    // Beside boxes of its own colour, and a white box beside black ones and a black one beside white.
    const cases = [...WEB_SAFE.map((c) => [c, c]), [white, black], [black, white]];
    const faults = [];
    for (const [colour, neighbours] of cases) {
        const { beside, ring, caret } = await acrossTheEdge(page, colour.value, neighbours.value);
        expect(beside, 'the neighbour painted').toBe(neighbours.hex);
        const best = (against) => Math.max(...ring.map((pixel) => contrastRatio(pixel, against)));
        if (best(colour.hex) < NON_TEXT || best(beside) < NON_TEXT || contrastRatio(caret, colour.hex) < NON_TEXT)
            faults.push({ colour: colour.hex, neighbours: neighbours.hex, ring, caret });
    }
    expect(faults).toEqual([]);
});

// Whether each of the element's corners and its middle shows, not under
// something else.
const shownWhole = (element) => {
    const r = element.getBoundingClientRect();
    const points = [[r.left + 1, r.top + 1], [r.right - 1, r.top + 1], [r.left + 1, r.bottom - 1], [r.right - 1, r.bottom - 1],
        [(r.left + r.right) / 2, (r.top + r.bottom) / 2]];
    return points.every(([x, y]) => element.contains(document.elementFromPoint(x, y)));
};

const name = (element) => (element.dataset.index === undefined ? element.dataset.name : `${element.dataset.name} ${element.dataset.index}`);

// Opens every information window through the menu bar.
async function openEveryWindow(page) {
    const { menu } = await page.evaluate(() => globalThis.huewell.design);
    const paths = menu.flatMap((item) => (item.entries ? item.entries.map((e) => [item, e]) : [[item]]))
        .filter((path) => path.at(-1).action === 'showWindow');
    for (const path of paths) {
        for (const entry of path)
            await page.locator(`.menubar [data-name="${entry.name}"]`).click();
    }
    await expect(page.locator('.infowindow')).toHaveCount(paths.length);
}

const shownWholeNow = (page, what) => page.evaluate(`(${shownWhole})(${what})`);

test('no stop of the tab order, nor the menu bar, is ever hidden under an information window', async ({ huewell: page }) => {
    await openEveryWindow(page);
    // The windows over the whole of the main window, its menu bar too.
    await page.evaluate(() => document.querySelectorAll('.infowindow').forEach((w, i) => {
        w.style.left = `${8 * i}px`;
        w.style.top = '0px';
    }));
    await box(page, 0).focus();
    const hidden = [];
    const walked = [];
    do {
        walked.push(await page.evaluate(`(${name})(document.activeElement)`));
        if (!await shownWholeNow(page, 'document.activeElement'))
            hidden.push(walked.at(-1));
        await page.keyboard.press('Tab');
    } while (walked.length < 40 && !await box(page, 0).evaluate((b) => b === document.activeElement));
    expect(walked.length).toBe(17); // every stop, round to the first
    expect(hidden).toEqual([]);

    // The menu bar taken by the keyboard comes above them, and the menus
    // opened from it; an information window chosen from it comes to the front.
    const shownFocus = (what) => shownWholeNow(page, 'document.activeElement').then((shown) => expect(shown, what).toBe(true));
    await page.keyboard.press('F10');
    await shownFocus('Exit');
    await page.keyboard.press('ArrowRight');
    await shownFocus('About');
    await page.keyboard.press('Enter');
    await expect(page.locator('.infowindow[data-name="Form3"]')).toBeFocused();
    expect(await shownWholeNow(page, 'document.activeElement.querySelector(\'.titlebar\')')).toBe(true);
    await page.keyboard.press('F10');
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowDown');
    await shownFocus('the first advert\'s entry');
    expect(await shownWholeNow(page, 'document.activeElement.parentElement'), 'the menu').toBe(true);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await expect(page.locator('.infowindow[data-name="Form3"]')).toBeFocused();
});

test('a press on an information window\'s title bar brings it to the front with the keyboard', async ({ huewell: page }) => {
    await page.locator('.menubar [data-name="help"]').click();
    const about = page.locator('.infowindow[data-name="Form3"]');
    // At the page's right edge, partly beside the main window, which the
    // keyboard then brings over the rest of it.
    const right = await page.locator('.mainwindow > .client').evaluate((c) => c.getBoundingClientRect().right);
    const left = await about.evaluate((w) => {
        w.style.left = `${innerWidth - w.offsetWidth}px`;
        return w.offsetLeft;
    });
    expect(left).toBeLessThan(right - 100);
    await box(page, 0).focus();
    const title = about.locator('.title');
    expect(await shownWholeNow(page, 'document.querySelector(\'.infowindow .title\')')).toBe(false);
    const bar = await about.locator('.titlebar').boundingBox();
    await page.mouse.click(right + 40, bar.y + bar.height / 2);
    await expect(about).toBeFocused();
    await expect(title).toBeVisible();
    expect(await shownWholeNow(page, 'document.querySelector(\'.infowindow .title\')')).toBe(true);
    await page.keyboard.press('Escape');
    await expect(about).toHaveCount(0);
    await expect(box(page, 0)).toBeFocused();
});
