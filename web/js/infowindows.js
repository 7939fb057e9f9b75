// The About window and the advert windows as windows inside the page: built
// from their design when opened, moved by their title bar, closed by their
// close box or Escape, one copy of each, brought to the front when chosen
// again; several may be open at once beside the main window. They stand on
// the screen, not the page: each opens whole on it, and one larger than the
// screen is cut to it, its content scrolled inside; when the screen turns or
// shrinks, each is brought back onto it.

import { dragsByItself, make } from './elements.js';
import { build } from './window.js';

let topmost = 10;
let opened = 0;

export class InfoWindows {
    // keepClear: what the windows leave in view where it stands on the
    // screen (the main window's menu bar, from which they are opened).
    constructor(designs, desktop, resolve, keepClear, signal) {
        this.designs = new Map(designs.map((design) => [design.name, design]));
        this.desktop = desktop;
        this.keepClear = keepClear;
        this.resolve = resolve;
        this.open = new Map();
        globalThis.addEventListener('resize', () => {
            for (const element of this.open.values())
                this.keepOnScreen(element);
        }, { signal });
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
        // Where a new window goes: each one a step down and to the right of
        // the last, as far as the screen allows.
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
        this.keepOnScreen(element);
        return element;
    }

    // Brings the window whole onto the screen below the menu bar, cut to
    // the room there where it is larger; a window the screen cuts short
    // scrolls its content inside (one the user made smaller only hides what
    // falls outside it, as on the desktop).
    keepOnScreen(element) {
        const screen = document.documentElement;
        const below = Math.min(Math.max(0, this.keepClear.getBoundingClientRect().bottom), screen.clientHeight / 2);
        element.style.maxHeight = `${screen.clientHeight - below}px`;
        const client = element.querySelector(':scope > .client');
        const cut = client.offsetWidth < parseFloat(client.style.width) || client.offsetHeight < parseFloat(client.style.height);
        client.classList.toggle('scrolls', cut);
        const at = element.getBoundingClientRect();
        const fit = (from, size, least, room) => Math.max(least, Math.min(from, room - size));
        element.style.left = `${fit(at.left, at.width, 0, screen.clientWidth)}px`;
        element.style.top = `${fit(at.top, at.height, below, screen.clientHeight)}px`;
    }

    // The title bar moves its window; the pointer is held until the release.
    dragBy(titleBar, element) {
        dragsByItself(titleBar);
        titleBar.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            event.preventDefault();
            if (!element.contains(document.activeElement)) // as a press on any other part of it does
                element.focus({ preventScroll: true });
            titleBar.setPointerCapture(event.pointerId);
            const at = element.getBoundingClientRect();
            const startX = event.clientX - at.left;
            const startY = event.clientY - at.top;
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
