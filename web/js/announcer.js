// Tells assistive tools, politely and once a click or key has been handled,
// the short report the desktop program gives: which box a click on a box or
// hex code selected, and a command's result over the whole grid. The words
// are the desktop's, from the module.

import { make } from './elements.js';

export class Announcer {
    constructor(parent, module) {
        this.module = module;
        this.region = make('div', 'announcer', parent);
        this.region.setAttribute('aria-live', 'polite');
        this.region.setAttribute('role', 'status');
    }

    // A click on a box or hex code: the selected box and its colour, unless
    // that is what the last report said.
    tellSelection(form1) {
        const box = form1.boxes[form1.picker.selectedBox()];
        const said = this.module.selectionReport(box.name, box.hexCode());
        if (said !== this.region.textContent)
            this.region.textContent = said;
    }

    // A command: the grid's colours in few words and the selected box.
    tellCommand(form1) {
        const selected = form1.picker.selectedBox();
        this.region.textContent = this.module.commandReport(form1.boxes.map((box) => box.hexCode()),
            selected, form1.boxes[selected]?.name ?? '');
    }
}
