// The About window and the advert windows as windows inside the page: built
// from their design when opened, moved by their title bar, closed by their
// close box or Escape, one copy of each, brought to the front when chosen
// again; several may be open at once beside the main window.

import { make } from './elements.js';
import { build } from './window.js';

let topmost = 10;
let opened = 0;

export class InfoWindows {
    constructor(designs, desktop, resolve) {
        this.designs = new Map(designs.map((design) => [design.name, design]));
        this.desktop = desktop;
        this.resolve = resolve;
        this.open = new Map();
    }

    // The handler of a menu entry: create on first use, then show; a window
    // already open stays as it is and comes to the front.
    show(name) {
        const existing = this.open.get(name);
        if (existing) {
            this.raise(existing);
            existing.focus();
            return;
        }
        const element = this.create(this.designs.get(name));
        this.open.set(name, element);
        this.raise(element);
        element.focus();
    }

    close(name) {
        const element = this.open.get(name);
        if (!element)
            return;
        const hadFocus = element.contains(document.activeElement);
        element.remove();
        this.open.delete(name);
        if (hadFocus && this.returnFocus && this.returnFocus.isConnected)
            this.returnFocus.focus();
    }

    closeAll() {
        for (const name of [...this.open.keys()])
            this.close(name);
    }

    raise(element) {
        element.style.zIndex = ++topmost;
    }

    create(design) {
        this.returnFocus = document.activeElement;
        const element = make('div', 'infowindow', this.desktop);
        element.dataset.name = design.name;
        element.setAttribute('role', 'dialog');
        element.setAttribute('aria-label', design.caption);
        element.tabIndex = -1;
        // Where a new window goes: each one a step down and to the right of the last.
        const step = 28 * (opened++ % 8);
        element.style.left = `${60 + step}px`;
        element.style.top = `${40 + step}px`;

        const titleBar = make('div', 'titlebar', element);
        const title = make('span', 'title', titleBar);
        title.textContent = design.caption;
        // Read as the window's first heading, apart from the text under it.
        title.setAttribute('role', 'heading');
        title.setAttribute('aria-level', '1');
        const closeBox = make('button', 'closebox', titleBar);
        closeBox.type = 'button';
        closeBox.setAttribute('aria-label', 'Close');
        closeBox.tabIndex = -1;
        closeBox.textContent = '\u00d7';
        closeBox.addEventListener('click', () => this.close(design.name));
        closeBox.addEventListener('pointerdown', (event) => event.stopPropagation());

        const client = make('div', 'client', element);
        build(design, client, this.resolve, { asText: true });

        element.addEventListener('pointerdown', () => this.raise(element), { capture: true });
        element.addEventListener('focusin', () => this.raise(element));
        element.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                event.preventDefault();
                this.close(design.name);
            }
        });
        this.dragBy(titleBar, element);
        return element;
    }

    // The title bar moves its window; the pointer is held until the release.
    dragBy(titleBar, element) {
        titleBar.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            event.preventDefault();
            if (!element.contains(document.activeElement)) // as a press on any other part of it does
                element.focus({ preventScroll: true });
            titleBar.setPointerCapture(event.pointerId);
            const startX = event.clientX - element.offsetLeft;
            const startY = event.clientY - element.offsetTop;
            const move = (e) => {
                // The title bar never leaves the page entirely.
                const left = Math.min(window.innerWidth - 40, Math.max(40 - element.offsetWidth, e.clientX - startX));
                const top = Math.min(window.innerHeight - 20, Math.max(0, e.clientY - startY));
                element.style.left = `${left}px`;
                element.style.top = `${top}px`;
            };
            const end = () => {
                titleBar.removeEventListener('pointermove', move);
                titleBar.removeEventListener('pointerup', end);
                titleBar.removeEventListener('pointercancel', end);
            };
            titleBar.addEventListener('pointermove', move);
            titleBar.addEventListener('pointerup', end);
            titleBar.addEventListener('pointercancel', end);
        });
    }
}
