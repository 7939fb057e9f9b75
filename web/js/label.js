// The labels: the level captions, the hex codes and the window's texts.

import { make, place } from './elements.js';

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
