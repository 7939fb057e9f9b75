// The picker in the page behaves as on the desktop: each event is played
// with the mouse or the keys, and the calls the module makes on the page's
// controls, in order, and the state they leave must be those of the desktop
// program's picker on its tests' recording fake (oracle trace). What the
// page paints must follow.

import { chromiumProtocol, expect, test } from './fixtures.js';
import {
    Oracle, box, button, cssOf, dragSlider, paintedState, pickerState, play, recordCalls, slider, takeCalls,
} from './helpers.js';

const WHITE = 0xffffff;
const REFERENCE = -2147483642; // the window-frame colour of the designed start

async function expectPaintedAsState(page) {
    const state = await pickerState(page);
    const painted = await paintedState(page);
    expect(painted.boxColours).toEqual(state.boxes.map(cssOf));
    expect(painted.captions).toEqual(state.captions);
    expect(painted.valueBacks).toEqual(state.opaque.map((opaque, i) => (opaque ? cssOf(state.valueBack[i]) : 'rgba(0, 0, 0, 0)')));
    expect(painted.thumbs).toEqual(state.sliders.map((p, c) => painted.thumbPlaces[c][p]));
    expect(painted.levels).toEqual(state.levels);
}

// Plays the events on the page and through the oracle, one by one.
async function playAgainstDesktop(page, events) {
    const oracle = new Oracle('trace');
    await recordCalls(page);
    const steps = [];
    try {
        for (const event of events) {
            const desktop = await oracle.send(event);
            await play(page, event);
            const calls = await takeCalls(page);
            expect(calls, `calls of "${event}"`).toEqual(desktop.calls);
            expect(await pickerState(page), `state after "${event}"`).toEqual(desktop.state);
            steps.push({ event, calls, state: desktop.state });
        }
    } finally {
        oracle.close();
    }
    await expectPaintedAsState(page);
    return steps;
}

test('the designed start state', async ({ huewell: page }) => {
    const state = await pickerState(page);
    expect(state).toEqual({
        boxes: [REFERENCE, WHITE, 0, WHITE, REFERENCE, WHITE, REFERENCE, WHITE, REFERENCE],
        captions: ['000000', 'FFFFFF', '000000', 'FFFFFF', '000000', 'FFFFFF', '000000', 'FFFFFF', '000000'],
        opaque: [true, false, false, false, false, false, false, false, false],
        valueBack: [0xc0c0c0, ...Array(8).fill(WHITE)],
        sliders: [0, 0, 0],
        levels: ['00', '00', '00'],
        selected: 0,
    });
    await expectPaintedAsState(page);
    await expect(box(page, 0)).toBeFocused();
    await expect(box(page, 0)).toHaveValue('abcdefghij\nklmnopqrs\ntuvwxyz\n');
    await expect(box(page, 1)).toHaveValue('abcdefghij\nklmnopqrs\ntuvwxyz\n');
    for (let i = 2; i < 9; ++i)
        await expect(box(page, i)).toHaveValue('');
});

// Each row: the events, and what the last one must have done besides
// agreeing with the desktop.
const scenarios = [
    {
        title: 'selecting every box and hex code from the start moves only the highlight',
        events: ['box 4', 'box 6', 'value 8', 'box 2', 'value 0', 'box 0'],
        last: (calls, state) => {
            expect(calls.filter(([name]) => name === 'setBoxColour')).toEqual([]);
            expect(state.boxes[4]).toBe(REFERENCE);
            expect(state.valueBack[0]).toBe(0xcccccc);
        },
    },
    {
        title: 'a box holding the window-frame reference, selected with the sliders at 5, 5, 5, turns black in three steps',
        events: ['box 1', 'box 4'],
        last: (calls, state) => {
            expect(calls.filter(([name]) => name === 'setBoxColour')).toEqual([
                ['setBoxColour', 4, 0xffff], ['setBoxColour', 4, 0xff00], ['setBoxColour', 4, 0]]);
            expect(state.captions[4]).toBe('000000');
            expect(state.levels).toEqual(['00', '00', '00']);
        },
    },
    {
        title: 'the red slider to 1 at the start recolours box 0',
        events: ['slider 0 1'],
        last: (calls, state) => {
            expect(state.boxes[0]).toBe(0x33);
            expect(state.captions[0]).toBe('330000');
            expect(state.levels[0]).toBe('33');
        },
    },
    {
        title: 'White with box 4 selected and the sliders at 1, 2, 3',
        events: ['box 4', 'slider 0 1', 'slider 1 2', 'slider 2 3', 'command 0'],
        last: (calls, state) => {
            expect(state.boxes).toEqual(Array(9).fill(WHITE));
            expect(state.sliders).toEqual([5, 5, 5]);
            expect(state.selected).toBe(4);
            expect(state.valueBack[4]).toBe(0xcccccc);
        },
    },
    {
        title: 'White on a white grid runs no change handler',
        events: ['command 0', 'command 0'],
        last: (calls) => expect(calls.filter(([name]) => name === 'setLevelCaption').length).toBe(3),
    },
    {
        title: 'Grey, Black, and Reset with an odd and an even box selected',
        events: ['command 2', 'command 1', 'box 3', 'command 4', 'box 6', 'command 4'],
        last: (calls, state) => {
            expect(state.sliders).toEqual([0, 0, 0]);
            expect(state.selected).toBe(6);
        },
    },
    {
        title: 'Random five times from box 3 gives the desktop program\'s colours, click for click',
        events: ['box 3', 'command 3', 'command 3', 'command 3', 'value 2', 'command 3', 'command 3'],
        last: (calls, state) => {
            expect(state.selected).toBe(8);
            expect(state.opaque).toEqual([false, false, false, false, false, false, false, false, true]);
        },
    },
    {
        title: 'mixing a colour slider by slider, then reselecting it',
        events: ['box 5', 'slider 0 5', 'slider 1 2', 'slider 2 0', 'box 7', 'slider 2 1', 'box 5'],
        last: (calls, state) => {
            expect(state.boxes[5]).toBe(0x66ff);
            expect(state.captions[5]).toBe('FF6600');
        },
    },
];

for (const scenario of scenarios) {
    test(scenario.title, async ({ huewell: page }) => {
        const steps = await playAgainstDesktop(page, scenario.events);
        const last = steps[steps.length - 1];
        scenario.last(last.calls, last.state);
    });
}

test('Random\'s first clicks give the colours of the desktop program\'s unseeded source', async ({ huewell: page }) => {
    const steps = await playAgainstDesktop(page, Array(3).fill('command 3'));
    // Every box web-safe, and a new grid each click.
    for (const { state } of steps)
        expect(state.boxes.every((c) => c >= 0 && [0, 1, 2].every((k) => ((c >> (8 * k)) & 0xff) % 0x33 === 0))).toBe(true);
    expect(new Set(steps.map(({ state }) => state.captions.join())).size).toBe(3);
});

// The slider's own input: each row a user action and the move it makes.
const sliderActions = [
    { title: 'Right arrow key', from: 2, to: 3, act: (page) => page.keyboard.press('ArrowRight') },
    { title: 'Down arrow key', from: 2, to: 3, act: (page) => page.keyboard.press('ArrowDown') },
    { title: 'Left arrow key', from: 2, to: 1, act: (page) => page.keyboard.press('ArrowLeft') },
    { title: 'Up arrow key', from: 2, to: 1, act: (page) => page.keyboard.press('ArrowUp') },
    { title: 'Page Down', from: 2, to: 3, act: (page) => page.keyboard.press('PageDown') },
    { title: 'Page Up', from: 2, to: 1, act: (page) => page.keyboard.press('PageUp') },
    { title: 'Home', from: 2, to: 0, act: (page) => page.keyboard.press('Home') },
    { title: 'End', from: 2, to: 5, act: (page) => page.keyboard.press('End') },
    { title: 'Right arrow key at the end', from: 5, to: 5, act: (page) => page.keyboard.press('ArrowRight') },
    { title: 'Home at the start', from: 0, to: 0, act: (page) => page.keyboard.press('Home') },
    { title: 'a click on the left arrow', from: 2, to: 1, act: (page, s) => s.click({ position: { x: 5, y: 8 } }) },
    { title: 'a click on the right arrow', from: 2, to: 3, act: (page, s) => s.click({ position: { x: 276, y: 8 } }) },
    { title: 'a click in the trough right of the thumb', from: 2, to: 3, act: (page, s) => s.click({ position: { x: 250, y: 8 } }) },
    { title: 'a click in the trough left of the thumb', from: 2, to: 1, act: (page, s) => s.click({ position: { x: 20, y: 8 } }) },
];

for (const action of sliderActions) {
    test(`the green slider: ${action.title}`, async ({ huewell: page }) => {
        const green = slider(page, 1);
        await playAgainstDesktop(page, ['box 7', `slider 1 ${action.from}`]);
        await green.focus();
        const oracle = new Oracle('trace');
        for (const event of ['box 7', `slider 1 ${action.from}`])
            await oracle.send(event);
        const desktop = await oracle.send(`slider 1 ${action.to}`);
        oracle.close();
        await takeCalls(page);
        await action.act(page, green);
        expect(await takeCalls(page)).toEqual(desktop.calls);
        expect(await pickerState(page)).toEqual(desktop.state);
        await expect(green).toHaveAttribute('aria-valuenow', String(action.to));
        await expectPaintedAsState(page);
    });
}

// The mouse held on an arrow or in the trough steps the slider again and
// again, each step raising its change as the desktop's does, to the end of
// its travel, or in the trough until the thumb lies under the pointer; the
// pointer taken off the part it pressed pauses it.
const holds = [
    { title: 'the right arrow', from: 0, to: 5, x: 276 },
    { title: 'the left arrow', from: 5, to: 0, x: 5 },
    { title: 'the trough right of the thumb', from: 0, to: 5, x: 250 },
    { title: 'the trough left of the thumb', from: 5, to: 0, x: 20 },
    { title: 'the middle of the trough, right of the thumb', from: 0, to: 2, x: 130 },
    { title: 'the middle of the trough, left of the thumb', from: 5, to: 3, x: 160 },
];

for (const hold of holds) {
    test(`the mouse held on ${hold.title} of the green slider`, async ({ huewell: page }) => {
        const setUp = ['box 7', `slider 1 ${hold.from}`];
        await playAgainstDesktop(page, setUp);
        const oracle = new Oracle('trace');
        for (const event of setUp)
            await oracle.send(event);
        const by = Math.sign(hold.to - hold.from);
        const desktop = [];
        let last;
        for (let p = hold.from + by; p !== hold.to + by; p += by) {
            last = await oracle.send(`slider 1 ${p}`);
            desktop.push(...last.calls);
        }
        oracle.close();
        await takeCalls(page);
        const at = await slider(page, 1).boundingBox();
        await page.mouse.move(at.x + hold.x, at.y + 8);
        await page.mouse.down();
        await expect.poll(async () => (await pickerState(page)).sliders[1]).toBe(hold.to);
        await page.waitForTimeout(700); // longer than the wait before a repeat: no step more
        await page.mouse.up();
        expect(await takeCalls(page)).toEqual(desktop);
        expect(await pickerState(page)).toEqual(last.state);
        await expectPaintedAsState(page);
    });
}

test('a held arrow pauses while the pointer is off it and goes on when it comes back', async ({ huewell: page }) => {
    const at = await slider(page, 0).boundingBox();
    const position = async () => (await pickerState(page)).sliders[0];
    await page.mouse.move(at.x + 276, at.y + 8);
    await page.mouse.down(); // one step at once
    await page.mouse.move(at.x + 276, at.y + 60); // off the bar
    const paused = await position();
    expect(paused).toBeGreaterThanOrEqual(1);
    expect(paused).toBeLessThan(5);
    await page.waitForTimeout(800); // longer than the wait before a repeat
    expect(await position()).toBe(paused);
    await page.mouse.move(at.x + 276, at.y + 8);
    await expect.poll(position).toBe(5);
    await page.mouse.up();
    expect((await pickerState(page)).levels[0]).toBe('FF');
});

test('a thumb drag changes nothing until its release, and then once', async ({ huewell: page }) => {
    await recordCalls(page);
    const blue = await page.evaluate(() => {
        const s = globalThis.huewell.sliders[2];
        const r = s.element.getBoundingClientRect();
        return { left: r.left, y: r.top + r.height / 2, from: s.thumbLeft(0), to: s.thumbLeft(4) };
    });
    await page.mouse.move(blue.left + blue.from + 13, blue.y);
    await page.mouse.down();
    await page.mouse.move(blue.left + blue.to + 13, blue.y, { steps: 8 });
    await page.mouse.move(blue.left + blue.to + 13, blue.y + 60, { steps: 2 }); // straying off the bar
    expect(await takeCalls(page)).toEqual([]);
    expect((await pickerState(page)).sliders).toEqual([0, 0, 0]);
    await page.mouse.up();
    const calls = await takeCalls(page);
    expect(calls.filter(([name]) => name === 'setBoxColour')).toEqual([['setBoxColour', 0, 0xcc0000]]);
    expect((await pickerState(page)).levels).toEqual(['00', '00', 'CC']);
    await dragSlider(page, 2, 4); // a drag back to where it stands changes nothing
    expect(await takeCalls(page)).toEqual([]);
});

test('typing into a box changes only its text', async ({ huewell: page }) => {
    await recordCalls(page);
    await box(page, 4).focus();
    await page.keyboard.type('#FF6600 hello');
    await box(page, 1).focus();
    await page.keyboard.type('more');
    expect(await takeCalls(page)).toEqual([]);
    await expect(box(page, 4)).toHaveValue('#FF6600 hello');
    expect((await pickerState(page)).selected).toBe(0);
});

// The boxes' limits, as on the desktop: of what does not fit, the start
// lands, exactly as it was, and never half a character. A one-line box holds
// 8,192 characters; a several-line box 8,192 in one paragraph and 1,048,576
// in all. Each row a paste of more than the box holds over its whole text;
// afterwards a typed key is refused.
const pastes = [
    { title: 'a one-line box', index: 5, length: 8192, unit: '\u00e90123456789\u{1F600}' },
    { title: 'a several-line box, one paragraph', index: 1, length: 8192, unit: '\u00e90123456789\u{1F600}' },
    // No emoji here: Chromium takes a minute to lay out a megabyte of them.
    { title: 'a several-line box, many paragraphs', index: 1, length: 1048576, unit: '\u00e9012345678\n' },
];

for (const paste of pastes) {
    test(`a paste past the limit of ${paste.title}`, async ({ huewell: page }) => {
        const text = await page.evaluate(async ({ length, unit }) => {
            let text = '';
            while (text.length < length + 100)
                text += unit;
            await navigator.clipboard.writeText(text);
            return text;
        }, paste);
        await box(page, paste.index).click();
        await page.keyboard.press('Control+A');
        await page.keyboard.press('Control+V');
        const landed = await box(page, paste.index).inputValue();
        expect(landed.length).toBeLessThanOrEqual(paste.length);
        expect(landed.length).toBeGreaterThanOrEqual(paste.length - 1); // never half a character
        expect(text.startsWith(landed)).toBe(true);
        await page.keyboard.type('x');
        expect(await box(page, paste.index).inputValue()).toBe(landed);
    });
}

// Typing and pasting into a several-line box that holds a text, at the caret
// or over a selection (from, to): each paragraph keeps within 8,192
// characters, what stays of the paragraphs around the selection included.
const a = (n) => 'a'.repeat(n);
const b = (n) => 'b'.repeat(n);
const c = (n) => 'c'.repeat(n);
const edits = [
    {
        title: 'a paste into the middle of a paragraph fills it, no more',
        holds: `x\n${a(8000)}\ny`, at: [4002], paste: b(500), lands: `x\n${a(4000)}${b(192)}${a(4000)}\ny`,
    },
    {
        title: 'a paste of two paragraphs, the last joining the rest of the line',
        holds: a(8000), at: [4000], paste: `${b(100)}\n${c(5000)}`, lands: `${a(4000)}${b(100)}\n${c(4192)}${a(4000)}`,
    },
    {
        title: 'a paste over a selection counts what it replaces',
        holds: a(8192), at: [100, 200], paste: b(150), lands: `${a(100)}${b(100)}${a(7992)}`,
    },
    {
        title: 'a paste whose last character would cross the limit lands without it',
        holds: a(8190), at: [8190], paste: 'b\u{1F600}c', lands: `${a(8190)}b`,
    },
    {
        title: 'a paste of short lines past a full paragraph lands whole',
        holds: `${a(8192)}\nz`, at: [8192], paste: '\nb\nc', lands: `${a(8192)}\nb\nc\nz`,
    },
    {
        title: 'a key typed into a full paragraph is refused; a line break and the next paragraph take keys',
        holds: `${a(8192)}\nz`, at: [8192], keys: ['x', 'Enter', 'x'], lands: `${a(8192)}\nx\nz`,
    },
    {
        title: 'keys typed into another paragraph than the full one land',
        holds: `${a(8192)}\nz`, at: [8194], keys: ['xy'], lands: `${a(8192)}\nzxy`,
    },
    {
        title: 'a character of two units typed into the last place is refused whole',
        holds: a(8191), at: [8191], keys: ['\u{1F600}', 'x'], lands: `${a(8191)}x`,
    },
    {
        title: 'a key typed over a selection in a full paragraph replaces it',
        holds: a(8192), at: [10, 20], keys: ['xy'], lands: `${a(10)}xy${a(8172)}`,
    },
    {
        title: 'an input method\'s word, composed and committed, keeps only the start that fits',
        holds: `${a(8190)}\nz`, at: [8190], compose: 'xyz', lands: `${a(8190)}xy\nz`,
    },
];

for (const edit of edits) {
    test(`a several-line box: ${edit.title}`, async ({ huewell: page, browserName }) => {
        test.skip(browserName === 'firefox' && edit.keys?.some((key) => /[\u{10000}-\u{10ffff}]/u.test(key)),
            'Playwright types a character beyond 16 bits into Firefox as its two halves, one after the other');
        await recordCalls(page);
        const text = box(page, 0);
        await text.focus();
        await text.evaluate((element, { holds, at }) => {
            element.value = holds;
            element.setSelectionRange(at[0], at[1] ?? at[0]);
        }, edit);
        if (edit.paste !== undefined) {
            await page.evaluate((paste) => navigator.clipboard.writeText(paste), edit.paste);
            await page.keyboard.press('Control+V');
        }
        if (edit.compose !== undefined) {
            const input = await chromiumProtocol(page);
            await input.send('Input.imeSetComposition', { text: edit.compose, selectionStart: 0, selectionEnd: 0 });
            await input.send('Input.insertText', { text: edit.compose }); // commits it
            await input.detach();
        }
        for (const key of edit.keys ?? []) {
            if (/^[A-Z][a-z]+$/.test(key))
                await page.keyboard.press(key);
            else
                await page.keyboard.type(key);
        }
        const landed = await text.inputValue();
        expect(landed.length).toBe(edit.lands.length);
        expect(landed === edit.lands).toBe(true); // not printed: 8 KB apiece
        expect(await takeCalls(page)).toEqual([]);
    });
}

test('the five buttons by the keyboard', async ({ huewell: page }) => {
    await recordCalls(page);
    const oracle = new Oracle('trace');
    for (const [k, key] of [[0, 'Enter'], [3, ' '], [4, 'Enter'], [2, ' '], [1, 'Enter']]) {
        const desktop = await oracle.send(`command ${k}`);
        await button(page, k).focus();
        await page.keyboard.press(key);
        expect(await takeCalls(page)).toEqual(desktop.calls);
        expect(await pickerState(page)).toEqual(desktop.state);
    }
    oracle.close();
});

test('text dropped on a box is refused, and nothing else changes', async ({ huewell: page }) => {
    await recordCalls(page);
    const refused = await box(page, 6).evaluate((element) => {
        const data = new DataTransfer();
        data.setData('text/plain', 'dropped text');
        const over = new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true });
        element.dispatchEvent(over);
        const drop = new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
        element.dispatchEvent(drop);
        return { over: over.defaultPrevented && data.dropEffect === 'none', drop: drop.defaultPrevented };
    });
    expect(refused).toEqual({ over: true, drop: true });
    await expect(box(page, 6)).toHaveValue('');
    expect(await takeCalls(page)).toEqual([]);
});
