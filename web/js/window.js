// Builds a window's client area from its design: frames, labels, pictures and
// lines, with the main window's boxes, sliders and buttons handed to the
// caller through the kinds it builds itself; and the focus and the keyboard
// in a window, as on the desktop.

import { finish, make, place, placeOnNarrowScreens, styleSize, wasDrawn } from './elements.js';

// A label: a caption in a fixed box, transparent or opaque, wrapped and clipped.
export class Label {
    constructor(plan, parent, resolve) {
        this.resolve = resolve;
        this.element = make('div', 'control label', parent);
        this.element.dataset.name = plan.name;
        if (plan.index >= 0)
            this.element.dataset.index = plan.index;
        place(this.element, plan.rect);
        if (plan.fontPixels)
            this.element.style.fontSize = `${plan.fontPixels}px`;
        if (plan.centred)
            this.element.classList.add('centred');
        this.element.style.color = resolve(plan.textColour);
        this.text = make('span', '', this.element);
        this.text.textContent = plan.caption;
        if (plan.accessibleDescription)
            this.element.setAttribute('aria-description', plan.accessibleDescription);
        this.back = plan.back;
        this.opaque = plan.opaque;
        this.paint();
    }

    setCaption(caption) {
        this.text.textContent = caption;
    }

    caption() {
        return this.text.textContent;
    }

    setBackColour(value) {
        this.back = value;
        this.paint();
    }

    setOpaque(opaque) {
        this.opaque = opaque;
        this.paint();
    }

    paint() {
        this.element.style.backgroundColor = this.opaque ? this.resolve(this.back) : 'transparent';
        this.element.classList.toggle('opaque', this.opaque); // keeps its colours in a forced-colours theme
    }
}

// A picture at its natural size inside a flat one-pixel border; the
// twice-size drawing on dense screens.
export function picture(plan, parent) {
    const element = make('img', plan.border ? 'control picture border' : 'control picture', parent);
    element.dataset.name = plan.name;
    place(element, plan.rect);
    const dot = plan.picture.lastIndexOf('.');
    const large = `${plan.picture.slice(0, dot)}@2x${plan.picture.slice(dot)}`;
    // A drawn picture came in the page at its own size, which stays its 1x
    // (set again, even to the same address, it would load anew); a dense
    // screen shows it until the twice-size one has arrived.
    if (wasDrawn(element)) {
        element.srcset = `images/${large} 2x`;
    } else {
        element.src = `images/${plan.picture}`;
        element.srcset = `images/${plan.picture} 1x, images/${large} 2x`;
    }
    element.alt = plan.accessibleName || '';
    element.draggable = false;
    return element;
}

// A captioned group box; what lies inside it is placed from its top left
// and clipped to it. In a window that is read rather than used (asText), its
// caption is a heading of the text that follows, not a group's name: a
// screen reader then reads the window through, each section after its
// heading, rather than running the sections together.
export function frame(plan, parent, resolve, windowPixels, asText = false) {
    const element = make('div', 'control frame', parent);
    element.dataset.name = plan.name;
    place(element, plan.rect);
    element.style.backgroundColor = resolve(plan.back);
    if (plan.caption) {
        const caption = make('span', 'caption', element);
        caption.textContent = plan.caption;
        const pixels = plan.fontPixels || windowPixels;
        caption.style.fontSize = `${pixels}px`;
        if (asText) {
            caption.setAttribute('role', 'heading');
            caption.setAttribute('aria-level', '2');
        } else {
            element.setAttribute('role', 'group');
            element.setAttribute('aria-label', plan.caption);
        }
        element.style.setProperty('--caption-half', `${Math.floor(lineHeight(pixels) / 2)}px`);
    } else {
        element.style.setProperty('--caption-half', '0px');
    }
    return element;
}

// The height of a line of text at the given size in pixels, as the style sheet sets it.
function lineHeight(pixels) {
    return Math.ceil(pixels * styleSize('--line-height'));
}

// A one-pixel line between two points of its container.
export function line(plan, parent, resolve) {
    const element = make('div', 'control line', parent);
    element.style.backgroundColor = resolve(plan.textColour);
    element.dataset.name = plan.name;
    const { x: x1, y: y1 } = plan.from;
    const { x: x2, y: y2 } = plan.to;
    element.style.left = `${Math.min(x1, x2)}px`;
    element.style.top = `${Math.min(y1, y2)}px`;
    element.style.width = `${Math.abs(x2 - x1) + 1}px`;
    element.style.height = `${Math.abs(y2 - y1) + 1}px`;
    placeOnNarrowScreens(element, plan.rect.narrow);
    element.setAttribute('aria-hidden', 'true');
    return element;
}

// The part of a control's box that shows: within what holds it (outer, a
// frame or the window, which cut off what reaches past them), and above the
// first of the controls beside it (neighbours) that stands over its box
// lower down.
function shownPart(plan, outer, neighbours) {
    const { left, top } = plan.rect;
    const width = Math.min(plan.rect.width, outer.width - left);
    let height = Math.min(plan.rect.height, outer.height - top);
    for (const { rect } of neighbours) {
        if (rect && rect.top > top && rect.top < top + height && rect.left < left + width && rect.left + rect.width > left)
            height = rect.top - top;
    }
    return { width, height };
}

// Makes each text it is given a stop of the tab order while it scrolls, so
// that the keyboard can scroll it too, and no stop while it fits. A text
// grows as a reader's style spaces it out, and its box with it, up to the
// room it has.
let scrollingTexts = null;
function stopWhileScrolling(text) {
    scrollingTexts ??= new ResizeObserver((entries) => {
        for (const { target } of entries) {
            if (!target.isConnected) // its window closed
                scrollingTexts.unobserve(target);
            else if (target.scrollHeight > target.clientHeight || target.scrollWidth > target.clientWidth)
                target.tabIndex = 0;
            else
                target.removeAttribute('tabindex');
        }
    });
    scrollingTexts.observe(text);
}

// A label of a window to read is a paragraph. Its text scrolls within the
// part of its box that shows when it needs more room than that, as a reader's
// wider text spacing may make it; at rest every one fits.
function paragraph(label, plan, shown) {
    label.element.setAttribute('role', 'paragraph');
    label.element.classList.add('paragraph');
    for (const side of ['width', 'height']) {
        if (shown[side] < plan.rect[side])
            label.element.style.setProperty(`--shown-${side}`, `${shown[side]}px`);
    }
    stopWhileScrolling(label.text);
}

// The kinds of control that take the keyboard focus. They are made in the
// order of their tab places, so that the page's own order, which Tab
// follows, is the designer's tab order; placed absolutely, each still stands
// where it is drawn. What takes no focus keeps its place in the design's
// order, so that the hex codes, say, are read as they stand.
const TAKES_FOCUS = new Set(['textbox', 'scrollbar', 'button']);

function inTabOrder(controls) {
    const stops = controls.filter((c) => TAKES_FOCUS.has(c.kind)).sort((a, b) => a.tab - b.tab);
    return controls.map((c) => (TAKES_FOCUS.has(c.kind) ? stops.shift() : c));
}

// Builds every control of a window's design into its client element, the
// client area sized and coloured as designed; frames first, so that what
// lies over them is drawn above. Options: kinds maps a kind to a builder of
// the caller's for the kinds it handles itself; a window of text to read
// (asText) has its labels as paragraphs and its frames' captions as headings.
// Returns the controls built, by name, the frames that hold others, and the
// elements that take the focus, in tab order.
export function build(window, client, resolve, options) {
    return finish(buildInSteps(window, client, resolve, options));
}

// build, a control a step: a generator that pauses after each control and
// returns what build returns.
export function* buildInSteps(window, client, resolve, { kinds = {}, asText = false } = {}) {
    const controls = window.controls;
    client.style.width = `${window.width}px`;
    client.style.height = `${window.height}px`;
    client.style.backgroundColor = resolve(window.back);
    client.style.fontSize = `${window.fontPixels}px`;
    const containers = new Map();
    const built = new Map();
    const stops = [];
    const parentOf = (plan) => containers.get(plan.container) || client;
    const frames = new Map(controls.filter((c) => c.kind === 'frame').map((c) => [c.name, c.rect]));
    const outer = (plan) => frames.get(plan.container) || window;
    for (const plan of controls.filter((c) => c.kind === 'frame')) {
        containers.set(plan.name, frame(plan, client, resolve, window.fontPixels, asText));
        yield;
    }
    for (const plan of inTabOrder(controls.filter((c) => c.kind !== 'frame'))) {
        let element;
        if (kinds[plan.kind])
            element = kinds[plan.kind](plan, parentOf(plan));
        else if (plan.kind === 'label') {
            element = new Label(plan, parentOf(plan), resolve);
            if (asText)
                paragraph(element, plan, shownPart(plan, outer(plan), controls.filter((c) => c.container === plan.container)));
        }
        else if (plan.kind === 'picture')
            element = picture(plan, parentOf(plan));
        else if (plan.kind === 'line')
            element = line(plan, parentOf(plan), resolve);
        if (TAKES_FOCUS.has(plan.kind))
            stops.push(element instanceof HTMLElement ? element : element.element);
        built.set(plan.index >= 0 ? `${plan.name}(${plan.index})` : plan.name, element);
        yield;
    }
    return { built, containers, stops };
}

// A press on what takes no focus (a label, a frame, a picture, the window's
// background) leaves the focus where it is, as on the desktop.
export function keepFocusOnPress(client) {
    client.addEventListener('mousedown', (event) => {
        if (!event.target.closest('input, textarea, button, [role="slider"]'))
            event.preventDefault();
    });
}

// The keyboard goes round: Tab from the last stop back to the first, as on
// the desktop; between them it follows the page's order. Takes the stops in
// tab order and returns the first.
export function tabGoesRound(client, stops) {
    const first = stops[0];
    const last = stops[stops.length - 1];
    client.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey)
            return;
        if (!event.shiftKey && document.activeElement === last) {
            event.preventDefault();
            first.focus();
        } else if (event.shiftKey && document.activeElement === first) {
            event.preventDefault();
            last.focus();
        }
    });
    return first;
}
