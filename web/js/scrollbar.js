// The sliders: the desktop's horizontal scroll bars, drawn and driven by
// the pointer and the keys as they are there.

import { dragsByItself, make, place } from './elements.js';

// A horizontal scroll bar over the levels 0 to 5: arrows and the trough move
// it by one, the keys as on the desktop, and a thumb drag reports once, when
// it ends. Whenever the position changes, by the user or by the picker, the
// change handler runs inside the call that changed it.
export class ScrollBar {
    constructor(plan, parent, onChange) {
        this.position = plan.minimum;
        this.minimum = plan.minimum;
        this.maximum = plan.maximum;
        this.onChange = onChange;
        this.element = make('div', 'control scrollbar', parent);
        this.element.dataset.name = plan.name;
        this.element.tabIndex = 0;
        this.element.setAttribute('role', 'slider');
        this.element.setAttribute('aria-label', plan.accessibleName);
        this.element.setAttribute('aria-orientation', 'horizontal');
        this.element.setAttribute('aria-valuemin', plan.minimum);
        this.element.setAttribute('aria-valuemax', plan.maximum);
        place(this.element, plan.rect);
        this.less = make('div', 'arrow less', this.element);
        this.trough = make('div', 'trough', this.element);
        this.thumb = make('div', 'thumb', this.element);
        this.more = make('div', 'arrow more', this.element);
        this.element.addEventListener('pointerdown', (event) => this.press(event));
        dragsByItself(this.element);
        this.element.addEventListener('keydown', (event) => this.key(event));
        // A finger held on an arrow or the trough repeats; it opens no menu.
        this.element.addEventListener('contextmenu', (event) => {
            if (this.pressed)
                event.preventDefault();
        });
        this.paint();
    }

    // The bar's parts as the style sheet draws them now: on a narrow screen
    // the bar is wider, and its arrows and thumb too.
    get width() {
        return this.element.clientWidth;
    }

    get arrow() {
        return this.less.offsetWidth;
    }

    get thumbWidth() {
        return this.thumb.offsetWidth;
    }

    // The thumb's travel: from the end of the left arrow to the start of the right.
    thumbLeft(position) {
        const travel = this.width - 2 * this.arrow - this.thumbWidth;
        return this.arrow + Math.round(((position - this.minimum) * travel) / (this.maximum - this.minimum));
    }

    // The style sheet places the thumb along its travel, at whatever width
    // the bar is drawn.
    paint() {
        this.thumb.style.setProperty('--along', (this.position - this.minimum) / (this.maximum - this.minimum));
        this.element.setAttribute('aria-valuenow', this.position);
    }

    // Stores the position and, when it changed, runs the change handler
    // before returning.
    setPosition(position) {
        const clamped = Math.min(this.maximum, Math.max(this.minimum, position));
        if (clamped === this.position)
            return;
        this.position = clamped;
        this.paint();
        this.onChange();
    }

    key(event) {
        const steps = {
            ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1, PageUp: -1, PageDown: 1,
        };
        if (event.altKey || event.ctrlKey || event.metaKey)
            return;
        if (event.key in steps)
            this.setPosition(this.position + steps[event.key]);
        else if (event.key === 'Home')
            this.setPosition(this.minimum);
        else if (event.key === 'End')
            this.setPosition(this.maximum);
        else
            return;
        event.preventDefault();
    }

    // The part of the bar at x, with the thumb where it stands now.
    partAt(x) {
        const thumbLeft = this.thumbLeft(this.position);
        if (x < this.arrow)
            return 'less arrow';
        if (x >= this.width - this.arrow)
            return 'more arrow';
        if (x < thumbLeft)
            return 'less trough';
        if (x >= thumbLeft + this.thumbWidth)
            return 'more trough';
        return 'thumb';
    }

    press(event) {
        if (event.button !== 0)
            return;
        event.preventDefault();
        this.element.focus();
        const x = event.clientX - this.element.getBoundingClientRect().left;
        const part = this.partAt(x);
        if (part === 'thumb')
            this.drag(event, x - this.thumbLeft(this.position));
        else
            this.hold(event, part);
    }

    // The desktop's bar steps at once, then, while held, again after half a
    // second and every 50 ms after, each step raising its change; it pauses
    // while the pointer is off the part it pressed and steps again at once
    // when it comes back. Held in the trough, it stops once the thumb lies
    // under the pointer.
    static REPEAT_DELAY = 500;
    static REPEAT_INTERVAL = 50;

    hold(event, part) {
        const element = this.element;
        const by = part.startsWith('less') ? -1 : 1;
        let timer = null;
        const stop = () => {
            clearTimeout(timer);
            timer = null;
        };
        let x = event.clientX - element.getBoundingClientRect().left;
        const step = (delay) => {
            if (!element.isConnected) // the program ended meanwhile
                return;
            this.setPosition(this.position + by);
            const end = by < 0 ? this.minimum : this.maximum;
            if (this.position !== end && this.partAt(x) !== 'thumb')
                timer = setTimeout(() => step(ScrollBar.REPEAT_INTERVAL), delay);
        };
        let inside = true;
        const move = (e) => {
            const r = element.getBoundingClientRect();
            x = e.clientX - r.left;
            const over = e.clientY >= r.top && e.clientY < r.bottom && this.partAt(e.clientX - r.left) === part;
            if (over === inside)
                return;
            inside = over;
            stop();
            if (inside)
                step(ScrollBar.REPEAT_DELAY);
        };
        const end = () => {
            stop();
            this.pressed = false;
            element.removeEventListener('pointermove', move);
            element.removeEventListener('pointerup', end);
            element.removeEventListener('pointercancel', end);
            element.removeEventListener('lostpointercapture', end);
        };
        element.setPointerCapture(event.pointerId);
        this.pressed = true;
        element.addEventListener('pointermove', move);
        element.addEventListener('pointerup', end);
        element.addEventListener('pointercancel', end);
        element.addEventListener('lostpointercapture', end);
        step(ScrollBar.REPEAT_DELAY);
    }

    // The thumb follows the pointer; the position, and its change, come at the release.
    drag(event, grip) {
        const element = this.element;
        element.setPointerCapture(event.pointerId);
        this.pressed = true;
        this.thumb.classList.add('dragged');
        const nearest = (clientX) => {
            const x = clientX - element.getBoundingClientRect().left - grip;
            let best = this.minimum;
            for (let p = this.minimum; p <= this.maximum; ++p) {
                if (Math.abs(this.thumbLeft(p) - x) < Math.abs(this.thumbLeft(best) - x))
                    best = p;
            }
            return best;
        };
        const move = (e) => {
            const left = this.thumbLeft(this.minimum);
            const right = this.thumbLeft(this.maximum);
            const x = e.clientX - element.getBoundingClientRect().left - grip;
            this.thumb.style.left = `${Math.min(right, Math.max(left, x))}px`;
        };
        const end = (e) => {
            element.removeEventListener('pointermove', move);
            element.removeEventListener('pointerup', end);
            element.removeEventListener('pointercancel', end);
            this.pressed = false;
            this.thumb.classList.remove('dragged');
            const position = e.type === 'pointerup' ? nearest(e.clientX) : this.position;
            this.thumb.style.left = '';
            this.paint();
            this.setPosition(position);
        };
        element.addEventListener('pointermove', move);
        element.addEventListener('pointerup', end);
        element.addEventListener('pointercancel', end);
    }
}
