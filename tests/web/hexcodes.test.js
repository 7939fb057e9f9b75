// A hex code is text to copy, as on the desktop: a drag across it or a
// double click selects it, Ctrl+C and the context menu's Copy copy exactly
// the characters selected, as plain text; a plain click still only selects
// its box, and nothing else about the window changes.

import { expect, test } from './fixtures.js';
import { Oracle, box, paintedState, pickerState, value } from './helpers.js';

const selectedText = (page) => page.evaluate(() => getSelection().toString());

// Where the boundaries between a hex code's characters stand across the
// screen, and the height of its middle.
function boundaries(page, i) {
    return value(page, i).evaluate((element) => {
        const text = element.querySelector('span').firstChild;
        const range = document.createRange();
        const chars = Array.from({ length: text.length }, (_, n) => {
            range.setStart(text, n);
            range.setEnd(text, n + 1);
            return range.getBoundingClientRect();
        });
        return { xs: [...chars.map((r) => r.left), chars.at(-1).right], y: chars[0].top + chars[0].height / 2 };
    });
}

async function drag(page, i, from, to) {
    const { xs, y } = await boundaries(page, i);
    await page.mouse.move(xs[from] + (from < to ? 1 : -1), y);
    await page.mouse.down();
    await page.mouse.move(xs[to], y, { steps: 6 });
    await page.mouse.up();
}

// The clipboard's contents, by type.
const clipboard = (page) => page.evaluate(async () => {
    const out = {};
    for (const item of await navigator.clipboard.read()) {
        for (const type of item.types)
            out[type] = await (await item.getType(type)).text();
    }
    return out;
});

// Each way of selecting with the mouse: the characters it selects, and
// whether it also clicked (the first click of a double click selects the
// box; a drag does not).
const selections = [
    { how: 'a double click', code: 7, act: (page) => value(page, 7).dblclick(), selected: 'FFFFFF', clicks: true },
    { how: 'a triple click', code: 5, act: (page) => value(page, 5).click({ clickCount: 3 }), selected: 'FFFFFF', clicks: true },
    { how: 'a drag across it', code: 2, act: (page) => drag(page, 2, 0, 6), selected: '000000', clicks: false },
    { how: 'a drag from right to left across part of it', code: 3, act: (page) => drag(page, 3, 5, 2), selected: 'FFF', clicks: false },
];

for (const { how, code, act, selected, clicks } of selections) {
    test(`${how} selects "${selected}" of a hex code; Ctrl+C and Copy copy just that, as plain text`, async ({ huewell: page }) => {
        await box(page, 4).click();
        await act(page);
        expect(await selectedText(page)).toBe(selected);
        // The keyboard comes to the code for Ctrl+C.
        await expect(value(page, code)).toBeFocused();
        expect((await pickerState(page)).selected).toBe(clicks ? code : 4);

        await page.evaluate(() => navigator.clipboard.writeText('before'));
        await page.keyboard.press('Control+C');
        expect(await clipboard(page)).toEqual({ 'text/plain': selected });
        // The context menu's Copy runs the browser's same command.
        await page.evaluate(() => navigator.clipboard.writeText('before'));
        await page.evaluate(() => document.execCommand('copy'));
        expect(await clipboard(page)).toEqual({ 'text/plain': selected });

        // Ctrl+A there selects the whole code, nothing else of the page.
        await page.keyboard.press('Control+A');
        expect(await selectedText(page)).toBe(await value(page, code).textContent());

        // Tab goes on from where the keyboard was, and the selection goes with the keyboard.
        await page.keyboard.press('Tab');
        await expect(box(page, 5)).toBeFocused();
        expect(await selectedText(page)).toBe('');
    });
}

test('a plain click on a hex code selects its box as on the desktop, selects no text, and leaves the focus', async ({ huewell: page }) => {
    const oracle = new Oracle('trace');
    await box(page, 2).click();
    await oracle.send('box 2');
    // A click on the selected box's own code changes nothing at all.
    const before = await paintedState(page);
    await value(page, 2).click();
    expect(await paintedState(page)).toEqual(before);
    expect(await selectedText(page)).toBe('');
    await expect(box(page, 2)).toBeFocused();
    for (const i of [6, 1]) {
        const desktop = await oracle.send(`value ${i}`);
        await value(page, i).click();
        expect(await pickerState(page)).toEqual(desktop.state);
        expect(await selectedText(page)).toBe('');
        await expect(box(page, 2)).toBeFocused();
    }
    oracle.close();
    // A hand that shakes a little still clicks.
    const { xs, y } = await boundaries(page, 4);
    await page.mouse.move(xs[2], y);
    await page.mouse.down();
    await page.mouse.move(xs[2] + 2, y + 1);
    await page.mouse.up();
    expect((await pickerState(page)).selected).toBe(4);
    expect(await selectedText(page)).toBe('');
});

test('a selected hex code keeps its selection only while it has the keyboard', async ({ huewell: page }) => {
    await value(page, 4).dblclick();
    expect(await selectedText(page)).toBe('000000');
    // Another code selected by the mouse takes the selection, and the place Tab goes on from.
    await box(page, 1).focus();
    await value(page, 8).dblclick();
    await drag(page, 3, 0, 3);
    expect(await selectedText(page)).toBe('FFF');
    await page.keyboard.press('Shift+Tab');
    await expect(box(page, 0)).toBeFocused();
    // A click elsewhere takes the keyboard, and the selection goes.
    await value(page, 6).dblclick();
    await box(page, 7).click();
    expect(await selectedText(page)).toBe('');
    await expect(value(page, 6)).not.toBeFocused();
});
