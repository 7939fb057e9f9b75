// The main window on a screen narrower than it (a phone held upright): the
// same controls, in the same tab order, but its parts stand one above the
// other, each as wide as the screen. The arrangement is worked out from the
// designed places alone: a part is a frame with what lies over it, a
// picture, or a row of controls; the parts stand in the order of their
// middles, top to bottom, which puts the boxes just above the sliders that
// mix them. Across, a part is stretched to the screen's width; down, it
// keeps its designed height unless the controls that answer a finger stand
// closer than a finger's pitch, when it is stretched until they do not; and
// each such control grows, about its middle, to a finger's size.
//
// Each control's narrow place goes on its designed rect (rect.narrow), which
// place() writes as custom properties: across as fractions of the part's
// width, down in pixels. The style sheet uses them only on a narrow screen.

import { styleSize } from './elements.js';

const contains = (outer, inner) => inner.left >= outer.left && inner.top >= outer.top
    && inner.left + inner.width <= outer.left + outer.width && inner.top + inner.height <= outer.top + outer.height;

function union(rects) {
    const left = Math.min(...rects.map((r) => r.left));
    const top = Math.min(...rects.map((r) => r.top));
    const right = Math.max(...rects.map((r) => r.left + r.width));
    const bottom = Math.max(...rects.map((r) => r.top + r.height));
    return { left, top, width: right - left, height: bottom - top };
}

// The window's parts: each frame with what stands on the window over it,
// then what is left, a row (controls of one top) to a part.
function partsOf(controls) {
    const onWindow = controls.filter((c) => !c.container);
    const frames = onWindow.filter((c) => c.kind === 'frame');
    const parts = frames.map((frame) => ({
        members: [frame, ...onWindow.filter((c) => c.kind !== 'frame' && contains(frame.rect, c.rect))],
    }));
    const placed = new Set(parts.flatMap((part) => part.members));
    const rows = new Map();
    for (const control of onWindow.filter((c) => !placed.has(c))) {
        if (!rows.has(control.rect.top))
            rows.set(control.rect.top, { members: [] });
        rows.get(control.rect.top).members.push(control);
    }
    parts.push(...rows.values());
    for (const part of parts) {
        part.rect = union(part.members.map((c) => c.rect));
        part.inside = part.members.filter((c) => c.kind === 'frame')
            .flatMap((frame) => controls.filter((c) => c.container === frame.name));
    }
    const middle = (part) => part.rect.top + part.rect.height / 2;
    return parts.sort((a, b) => middle(a) - middle(b) || a.rect.left - b.rect.left);
}

const fraction = (value) => Number(value.toFixed(5));

// Sets rect.narrow on every control of the window; returns the height of
// the narrow client area.
export function arrangeForNarrowScreens(window) {
    const target = styleSize('--touch-target');
    const pitch = styleSize('--touch-pitch');
    const gap = styleSize('--narrow-gap');
    const frameOf = new Map(window.controls.filter((c) => c.kind === 'frame').map((f) => [f.name, f]));
    let bottom = gap;
    for (const part of partsOf(window.controls)) {
        // Each control's top in the part, a frame's controls included.
        const topIn = (c) => c.rect.top + (c.container ? frameOf.get(c.container).rect.top : 0) - part.rect.top;
        const all = [...part.members, ...part.inside];
        const answers = (c) => Boolean(c.handler);
        const tops = [...new Set(all.filter(answers).map(topIn))].sort((a, b) => a - b);
        const closest = Math.min(...tops.slice(1).map((top, i) => top - tops[i]));
        const stretch = Number.isFinite(closest) ? Math.max(1, pitch / closest) : 1;
        const down = new Map(all.map((c) => {
            let top = topIn(c) * stretch;
            let height = c.rect.height * stretch;
            if (answers(c) && height < target) {
                top += (height - target) / 2;
                height = target;
            }
            return [c, { top, height }];
        }));
        const first = Math.min(...part.members.map((c) => down.get(c).top));
        const last = Math.max(...all.map((c) => down.get(c).top + down.get(c).height));
        const offset = bottom - first;
        for (const c of part.members) {
            const { top, height } = down.get(c);
            c.rect.narrow = {
                left: fraction((c.rect.left - part.rect.left) / part.rect.width),
                width: fraction(c.rect.width / part.rect.width),
                top: Math.round(offset + top),
                height: Math.round(height),
            };
            if (c.kind === 'picture')
                c.rect.narrow.widest = c.rect.width; // never drawn larger than it is
        }
        for (const c of part.inside) {
            const frame = frameOf.get(c.container);
            const { top, height } = down.get(c);
            c.rect.narrow = {
                left: fraction(c.rect.left / frame.rect.width),
                width: fraction(c.rect.width / frame.rect.width),
                top: Math.round(top - down.get(frame).top),
                height: Math.round(height),
            };
        }
        bottom += last - first + gap;
    }
    return Math.round(bottom);
}
