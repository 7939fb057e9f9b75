// Every way text reaches a box, with text of every size and script: what
// lands is held to the desktop's limits (a one-line box 8,192 characters; a
// several-line box 8,192 in a paragraph and 1,048,576 in all), exactly the
// start of the text and never half a character, and the page goes on
// answering: a click on White afterwards is handled. How fast is the
// benchmark's business (bench/web_insertion.mjs), not the tests'.

import { Oracle, box, button, pickerState } from './helpers.js';
import { chromiumProtocol, expect, test } from './fixtures.js';

const ONE_LINE = 5; // box 6
const SEVERAL_LINES = 0; // box 1

// A line in many scripts, a character beyond 16 bits among them.
const MIXED = 'Grün Ελληνικά русский עברית العربية 漢字かな 한국어 हिन्दी 🙂 done\n';
const repeated = (unit, length) => unit.repeat(Math.ceil(length / unit.length)).slice(0, length);

const payloads = [
    { title: 'a word', text: 'Grün 漢字 🙂', limit: { [ONE_LINE]: 8192, [SEVERAL_LINES]: 1048576 } },
    { title: '64 KiB of mixed-script lines', text: repeated(MIXED, 65536), limit: { [ONE_LINE]: 8192, [SEVERAL_LINES]: 1048576 } },
    { title: 'one mixed-script paragraph of 10,000', text: repeated(MIXED.trim(), 10000), limit: { [ONE_LINE]: 8192, [SEVERAL_LINES]: 8192 } },
    { title: '1 MiB and more of mixed-script lines', text: repeated(MIXED, 1048576 + 4096), limit: { [ONE_LINE]: 8192, [SEVERAL_LINES]: 1048576 } },
];

// The start of text that a box of the given limit keeps, never half a
// character; a one-line box, the browser's own field, has a space for each
// line break.
function expectedStart(text, index, limit) {
    let start = index === ONE_LINE ? text.replace(/\n/g, ' ') : text;
    start = start.slice(0, limit);
    return /[\ud800-\udbff]$/.test(start) ? start.slice(0, -1) : start;
}

// Each route puts the text into the focused box, as the browser's own input would.
const routes = {
    'typed keys': {
        small: true,
        put: (page, text) => page.keyboard.type(text),
    },
    paste: {
        put: async (page, text) => {
            await page.evaluate((t) => navigator.clipboard.writeText(t), text);
            await page.keyboard.press('Control+V');
        },
    },
    'input method text (beforeinput insertText)': {
        put: async (page, text) => {
            const input = await chromiumProtocol(page);
            await input.send('Input.insertText', { text });
            await input.detach();
        },
    },
    // Only short: the browser inserts what is composed itself, paragraph by
    // paragraph (a page cannot refuse it), seconds for a few thousand lines.
    'input method composition (insertCompositionText)': {
        small: true,
        put: async (page, text) => {
            const input = await chromiumProtocol(page);
            await input.send('Input.imeSetComposition', { text, selectionStart: 0, selectionEnd: 0 });
            await input.send('Input.insertText', { text }); // commits it
            await input.detach();
        },
    },
    // As a spelling correction or a keyboard's suggestion replaces text.
    'replacement (beforeinput insertReplacementText)': {
        put: (page, text) => page.evaluate((t) => {
            const data = new DataTransfer();
            data.setData('text/plain', t);
            const event = new InputEvent('beforeinput', { inputType: 'insertReplacementText', dataTransfer: data, cancelable: true, bubbles: true });
            document.activeElement.dispatchEvent(event);
        }, text),
        script: true,
    },
    "a script's execCommand('insertText')": {
        put: (page, text) => page.evaluate((t) => document.execCommand('insertText', false, t), text),
        script: true,
    },
    // As a browser's autofill fills a field: the value set, then an input event.
    autofill: {
        put: (page, text) => page.evaluate((t) => {
            const element = document.activeElement;
            element.value = t;
            element.dispatchEvent(new Event('input', { bubbles: true }));
        }, text),
        script: true,
    },
};

// What White leaves, on the desktop.
async function desktopWhite() {
    const oracle = new Oracle('trace');
    const { state } = await oracle.send('command 0');
    oracle.close();
    return state;
}
const white = desktopWhite();

// Focuses a box, emptied.
async function emptyBox(page, index) {
    await box(page, index).focus();
    await box(page, index).evaluate((element) => (element.value = ''));
}

for (const [routeName, route] of Object.entries(routes)) {
    for (const payload of payloads.filter((p) => !route.small || p.text.length < 100)) {
        for (const index of [SEVERAL_LINES, ONE_LINE]) {
            // A one-line box is the browser's own, its limit its maxlength:
            // what the page does itself is only for the several-line box.
            if (index === ONE_LINE && route.script)
                continue;
            test(`${routeName}, ${payload.title}, into box ${index + 1}`, async ({ huewell: page }) => {
                await emptyBox(page, index);
                await route.put(page, payload.text);
                const landed = await box(page, index).inputValue();
                const expected = expectedStart(payload.text, index, payload.limit[index]);
                expect(landed.length).toBe(expected.length);
                expect(landed === expected).toBe(true); // not printed: up to a megabyte
                await button(page, 0).click();
                expect(await pickerState(page)).toEqual(await white);
            });
        }
    }
}

test('text dropped on a box lands nothing', async ({ huewell: page }) => {
    const before = await box(page, SEVERAL_LINES).inputValue();
    const dropped = await box(page, SEVERAL_LINES).evaluate((element, text) => {
        const data = new DataTransfer();
        data.setData('text/plain', text);
        const drop = new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
        element.dispatchEvent(drop);
        return drop.defaultPrevented;
    }, payloads[1].text);
    expect(dropped).toBe(true);
    await expect(box(page, SEVERAL_LINES)).toHaveValue(before);
    await button(page, 0).click();
    expect(await pickerState(page)).toEqual(await white);
});
