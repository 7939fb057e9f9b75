// Tells assistive tools what a handler changed, politely and once, after the
// handler has run: Random recolours boxes several times over, and only what
// ended up different is news.

import { make } from './controls.js';

export class Announcer {
    constructor(parent) {
        this.region = make('div', 'announcer', parent);
        this.region.setAttribute('aria-live', 'polite');
        this.region.setAttribute('role', 'status');
    }

    // What the user can hear of the main window: each box's hex code, the levels
    // and the selected box.
    static snapshot(form1) {
        return {
            codes: form1.boxes.map((box) => box.hexCode()),
            levels: form1.levels.map((level) => level.caption()),
            selected: form1.picker.selectedBox(),
        };
    }

    tell(form1, before) {
        const after = Announcer.snapshot(form1);
        const news = [];
        if (after.selected !== before.selected)
            news.push(`${form1.boxes[after.selected].element.getAttribute('aria-label')} selected`);
        after.codes.forEach((code, i) => {
            if (code !== before.codes[i])
                news.push(`${form1.boxes[i].element.getAttribute('aria-label')}, ${code}`);
        });
        after.levels.forEach((level, c) => {
            if (level !== before.levels[c])
                news.push(`${form1.sliders[c].element.getAttribute('aria-label')} ${level}`);
        });
        if (news.length)
            this.region.textContent = `${news.join('. ')}.`;
    }
}
