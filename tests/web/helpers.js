// Reading the page and driving it as a user does, and the desktop program's
// answers to the same events (oracle.cpp).

import { spawn, execFileSync } from 'node:child_process';
import readline from 'node:readline';
import { inflateSync } from 'node:zlib';

const ORACLE = process.env.HUEWELL_ORACLE || new URL('../../build/default/tests/web/web_oracle', import.meta.url).pathname;

// One run of the oracle: an event a line in, a JSON answer a line out.
export class Oracle {
    constructor(mode) {
        this.process = spawn(ORACLE, [mode], { stdio: ['pipe', 'pipe', 'inherit'] });
        this.lines = readline.createInterface({ input: this.process.stdout });
        this.waiting = [];
        this.lines.on('line', (line) => this.waiting.shift()(JSON.parse(line)));
    }

    send(event) {
        return new Promise((resolve) => {
            this.waiting.push(resolve);
            this.process.stdin.write(`${event}\n`);
        });
    }

    close() {
        this.process.stdin.end();
    }
}

export function desktopLayout() {
    return JSON.parse(execFileSync(ORACLE, ['layout']));
}

// What the picker sees of the page's controls, in the oracle's form. Run in
// the page, as are the readers below (any driver can send them there).
export const readPicker = () => {
    const h = globalThis.huewell;
    return {
        boxes: h.boxes.map((box) => box.colour()),
        captions: h.values.map((value) => value.caption()),
        opaque: h.values.map((value) => value.opaque),
        valueBack: h.values.map((value) => value.back),
        sliders: h.sliders.map((slider) => slider.position),
        levels: h.levels.map((level) => level.caption()),
        selected: h.picker.selectedBox(),
    };
};
export const pickerState = (page) => page.evaluate(readPicker);

// What the page paints: each box's colour, each hex code's text and
// background, where each thumb stands and what the level labels read.
export const readPainted = () => {
    const h = globalThis.huewell;
    const style = (element) => getComputedStyle(element);
    return {
        boxColours: h.boxes.map((box) => style(box.backdrop).backgroundColor),
        captions: h.values.map((value) => value.element.textContent),
        valueBacks: h.values.map((value) => style(value.element).backgroundColor),
        thumbs: h.sliders.map((slider) => slider.thumb.offsetLeft),
        thumbPlaces: h.sliders.map((slider) => [0, 1, 2, 3, 4, 5].map((p) => slider.thumbLeft(p))),
        levels: h.levels.map((level) => level.element.textContent),
    };
};
export const paintedState = (page) => page.evaluate(readPainted);

// A colour value as the page paints it: rgb(r, g, b), a reference as black.
export function cssOf(value) {
    if (value < 0)
        return 'rgb(0, 0, 0)';
    return `rgb(${value & 0xff}, ${(value >> 8) & 0xff}, ${(value >> 16) & 0xff})`;
}

// Records every call the module makes on the page's controls.
export async function recordCalls(page) {
    await page.evaluate(() => {
        const controls = globalThis.huewell.controls;
        globalThis.calls = [];
        for (const name of ['boxColour', 'setBoxColour', 'setValueCaption', 'setValueBackColour', 'setValueOpaque',
            'sliderPosition', 'setSliderPosition', 'setLevelCaption']) {
            const original = controls[name].bind(controls);
            controls[name] = (...args) => {
                globalThis.calls.push([name, ...args]);
                return original(...args);
            };
        }
    });
}

export function takeCalls(page) {
    return page.evaluate(() => globalThis.calls.splice(0));
}

function control(page, name, index) {
    return page.locator(index === undefined ? `[data-name="${name}"]` : `[data-name="${name}"][data-index="${index}"]`);
}

// A row of what Chromium paints, each pixel as RRGGBB: a screenshot one pixel
// high is a PNG of one scanline, undone here from its filter (on a first
// row, Paeth is Sub and Up is None).
export async function paintedRow(page, x, y, width) {
    const png = await page.screenshot({ clip: { x, y, width, height: 1 } });
    const channels = png[25] === 6 ? 4 : 3; // colour type in the header: RGBA or RGB
    const data = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        if (png.toString('latin1', at + 4, at + 8) === 'IDAT')
            data.push(png.subarray(at + 8, at + 8 + length));
        at += 12 + length;
    }
    const [filter, ...bytes] = inflateSync(Buffer.concat(data));
    for (let i = channels; i < bytes.length; ++i) {
        if (filter === 1 || filter === 4)
            bytes[i] = (bytes[i] + bytes[i - channels]) & 0xff;
        else if (filter === 3)
            bytes[i] = (bytes[i] + (bytes[i - channels] >> 1)) & 0xff;
    }
    const hex = (c) => c.toString(16).padStart(2, '0');
    return Array.from({ length: width }, (_, i) => bytes.slice(i * channels, i * channels + 3).map(hex).join('').toUpperCase());
}

// WCAG's text spacing (1.4.12) as a reader's style sheet applies it over
// the page's own: lines 1.5 apart, paragraphs 2 em, letters 0.12 em and
// words 0.16 em.
export function applyTextSpacing(page) {
    return page.addStyleTag({
        content: `* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }
            p, [role="paragraph"] { margin-bottom: 2em !important; }`,
    });
}

export const box = (page, i) => control(page, 'Text1', i);
export const value = (page, i) => control(page, 'Lblvalues', i);
export const slider = (page, c) => control(page, `HScroll${c + 1}`);
export const button = (page, k) => control(page, `Command${k + 1}`);

// Drags a slider's thumb to a position with the mouse: one change, at the release.
export async function dragSlider(page, channel, position) {
    const at = await page.evaluate(({ c, p }) => {
        const s = globalThis.huewell.sliders[c];
        const r = s.element.getBoundingClientRect();
        return { left: r.left, y: r.top + r.height / 2, from: s.thumbLeft(s.position), to: s.thumbLeft(p) };
    }, { c: channel, p: position });
    const grip = 13; // the middle of the thumb
    await page.mouse.move(at.left + at.from + grip, at.y);
    await page.mouse.down();
    await page.mouse.move(at.left + at.to + grip, at.y, { steps: 4 });
    await page.mouse.up();
}

// Plays one oracle event on the page as a user does.
export async function play(page, event) {
    const [kind, a, b] = event.split(' ');
    const n = Number(a);
    if (kind === 'box')
        await box(page, n).click();
    else if (kind === 'value')
        await value(page, n).click();
    else if (kind === 'slider')
        await dragSlider(page, n, Number(b));
    else if (kind === 'command')
        await button(page, n).click();
    else
        throw new Error(`unknown event ${event}`);
}
