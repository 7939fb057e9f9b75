// Builds a window's client area from its design: frames, labels, pictures and
// lines, with the main window's boxes, sliders and buttons handed to the
// caller through the kinds it builds itself.

import { Label, fontPx, make, place, px } from './controls.js';

// A picture at its natural size inside a flat one-pixel border; the
// twice-size drawing on dense screens.
export function picture(spec, parent) {
    const element = make('img', spec.border ? 'control picture border' : 'control picture', parent);
    element.dataset.name = spec.name;
    place(element, spec.rect);
    const dot = spec.picture.lastIndexOf('.');
    const large = `${spec.picture.slice(0, dot)}@2x${spec.picture.slice(dot)}`;
    element.src = `images/${spec.picture}`;
    element.srcset = `images/${spec.picture} 1x, images/${large} 2x`;
    element.alt = spec.accessibleName || '';
    element.draggable = false;
    return element;
}

// A captioned group box; what lies inside it is placed from its top left
// and clipped to it.
export function frame(spec, parent, resolve, windowPoints) {
    const element = make('div', 'control frame', parent);
    element.dataset.name = spec.name;
    place(element, spec.rect);
    element.style.backgroundColor = resolve(spec.back);
    if (spec.caption) {
        element.setAttribute('role', 'group');
        const caption = make('span', 'caption', element);
        caption.textContent = spec.caption;
        const points = spec.fontPoints || windowPoints;
        caption.style.fontSize = `${fontPx(points)}px`;
        element.setAttribute('aria-label', spec.caption);
        element.style.setProperty('--caption-half', `${Math.floor(lineHeight(points) / 2)}px`);
    } else {
        element.style.setProperty('--caption-half', '0px');
    }
    return element;
}

// The height of a line of text at the given size, as the font gives it.
function lineHeight(points) {
    return Math.ceil(fontPx(points) * 1.15);
}

// A one-pixel line between two points of its container.
export function line(spec, parent, resolve) {
    const element = make('div', 'control line', parent);
    element.style.backgroundColor = resolve(spec.textColour);
    element.dataset.name = spec.name;
    const x1 = px(spec.from.x), y1 = px(spec.from.y), x2 = px(spec.to.x), y2 = px(spec.to.y);
    element.style.left = `${Math.min(x1, x2)}px`;
    element.style.top = `${Math.min(y1, y2)}px`;
    element.style.width = `${Math.abs(x2 - x1) + 1}px`;
    element.style.height = `${Math.abs(y2 - y1) + 1}px`;
    element.setAttribute('aria-hidden', 'true');
    return element;
}

// Builds every control of a window's design into its client element, the
// client area sized and coloured as designed; frames first, so that what
// lies over them is drawn above. kinds maps a kind to a builder of the
// caller's for the kinds it handles itself.
export function build(window, client, resolve, kinds = {}) {
    const controls = window.controls;
    client.style.width = `${px(window.width)}px`;
    client.style.height = `${px(window.height)}px`;
    client.style.backgroundColor = resolve(window.back);
    client.style.fontSize = `${fontPx(window.fontPoints)}px`;
    const containers = new Map();
    const built = new Map();
    const parentOf = (spec) => containers.get(spec.container) || client;
    for (const spec of controls.filter((c) => c.kind === 'frame'))
        containers.set(spec.name, frame(spec, client, resolve, window.fontPoints));
    for (const spec of controls.filter((c) => c.kind !== 'frame')) {
        let element;
        if (kinds[spec.kind])
            element = kinds[spec.kind](spec, parentOf(spec));
        else if (spec.kind === 'label')
            element = new Label(spec, parentOf(spec), resolve);
        else if (spec.kind === 'picture')
            element = picture(spec, parentOf(spec));
        else if (spec.kind === 'line')
            element = line(spec, parentOf(spec), resolve);
        // The designer's tab order, as the page's own: what takes the focus
        // is reached in the order of its tab places.
        const focusable = element instanceof HTMLElement ? element : element && element.element;
        if (spec.tab !== undefined && focusable && focusable.tabIndex >= 0)
            focusable.tabIndex = spec.tab + 1;
        built.set(spec.index >= 0 ? `${spec.name}(${spec.index})` : spec.name, element);
    }
    return { built, containers };
}
