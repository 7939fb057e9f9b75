// How the page's windows make their elements: placed in CSS pixels, and, for
// the main window drawn into the page at build time, taken over rather than
// made again.

// The design's places and sizes come in CSS pixels; a place on a narrow
// screen (js/narrow.js), where it has one, goes beside it for the style
// sheet to take there.
export function place(element, rect) {
    element.style.left = `${rect.left}px`;
    element.style.top = `${rect.top}px`;
    element.style.width = `${rect.width}px`;
    element.style.height = `${rect.height}px`;
    placeOnNarrowScreens(element, rect.narrow);
}

// An element the page drags by itself (a title bar, a slider). Its
// touch-action keeps the browser from panning, yet Chromium still takes a
// quick release as a fling, and the next tap, wherever it lands, as the
// fling's stop, and swallows it: its touch moves are taken here, so no fling
// follows the drag.
export function dragsByItself(element) {
    element.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
}

export function placeOnNarrowScreens(element, narrow) {
    if (!narrow)
        return;
    element.style.setProperty('--narrow-left', narrow.left);
    element.style.setProperty('--narrow-width', narrow.width);
    element.style.setProperty('--narrow-top', `${narrow.top}px`);
    element.style.setProperty('--narrow-height', `${narrow.height}px`);
    if (narrow.widest)
        element.style.setProperty('--narrow-widest', `${narrow.widest}px`);
}

// A drawn window that is not what this version of the program would draw:
// a page left from another version of the site, kept in some cache.
export class DrawnWindowDiffers extends Error {
    constructor(message) {
        super(`The page's drawn window differs from the program's: ${message}`);
        this.name = 'DrawnWindowDiffers';
    }
}

// The window drawn into the page at build time is taken over, not built
// again: the same code drew it, element by element in the order it makes
// them, so while a drawn window is taken over, make() hands back the drawn
// element that stands where it would put a new one. Only the drawn window and
// what it holds are taken over; what the program adds beside it is made.
let takingOver = null; // each drawn element being taken over -> its next child to hand back
const drawn = new WeakSet();

export function make(tag, className, parent) {
    if (takingOver && takingOver.has(parent)) {
        const at = takingOver.get(parent);
        const element = parent.children[at];
        if (!element || element.tagName !== tag.toUpperCase()
            || !className.split(' ').every((name) => !name || element.classList.contains(name)))
            throw new DrawnWindowDiffers(`no ${tag}.${className} at ${at}`);
        takingOver.set(parent, at + 1);
        takingOver.set(element, 0);
        drawn.add(element);
        return element;
    }
    const element = document.createElement(tag);
    if (className)
        element.className = className;
    if (parent)
        parent.append(element);
    return element;
}

// Runs steps (a generator, see finish) to its end with root, a window drawn
// into the page, taken over, a few milliseconds of it a task: in one task,
// the take-over kept a slow phone from answering for a few hundred. Between
// tasks nothing is taken over: make() makes. Resolves to what steps
// returns; rejects with DrawnWindowDiffers if a drawn element is missing or
// left unclaimed, undoing what steps made being the caller's part.
export async function takeOver(root, steps) {
    const claims = new Map([[root, 0]]);
    let step;
    for (;;) {
        takingOver = claims;
        try {
            const end = performance.now() + SLICE_MS;
            do
                step = steps.next();
            while (!step.done && performance.now() < end);
        } finally {
            takingOver = null;
        }
        if (step.done)
            break;
        await nextTask();
    }
    for (const [element, claimed] of claims) {
        if (element.children.length !== claimed)
            throw new DrawnWindowDiffers(`more in ${element.className}`);
    }
    return step.value;
}

// A task's share of the take-over: Lighthouse's slow phone is this
// machine's timing four times over, and a task longer than 50 ms there
// blocks.
const SLICE_MS = 8;

// Lets the browser take input and paint before the page goes on: ahead of
// other tasks where the browser can (scheduler.yield), so that the
// take-over is not put off behind them.
function nextTask() {
    if (globalThis.scheduler?.yield)
        return globalThis.scheduler.yield();
    return new Promise((resolve) => setTimeout(resolve, 0));
}

// Runs steps, a generator that pauses between parts of its work, to its end
// in one go; returns what it returns.
export function finish(steps) {
    let step;
    do
        step = steps.next();
    while (!step.done);
    return step.value;
}

// Whether the element was drawn into the page and taken over: what the user
// did to it meanwhile (typed, say) stays.
export function wasDrawn(element) {
    return drawn.has(element);
}

// A size the style sheet gives as a custom property of the root (a number,
// or a length in pixels), read once: the style sheet holds the look, and the
// code that must reckon with it reads it there.
const styleSizes = new Map();
export function styleSize(name) {
    if (!styleSizes.has(name)) {
        const value = parseFloat(getComputedStyle(document.documentElement).getPropertyValue(name));
        if (!Number.isFinite(value))
            throw new Error(`The style sheet gives no ${name}`);
        styleSizes.set(name, value);
    }
    return styleSizes.get(name);
}
