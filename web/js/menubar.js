// The menu bar as the ARIA menubar pattern: commands on the bar, one submenu,
// mouse and keyboard. Alt alone or F10 takes the keyboard to the bar with its
// first entry current, as on the desktop; Escape or Tab gives it back.

import { make } from './elements.js';

export class MenuBar {
    // items: [{ name, caption, run } or { name, caption, entries: [...] }]
    // The document's listeners end with signal, when the window ends.
    constructor(items, parent, signal) {
        this.signal = signal;
        this.element = make('div', 'menubar', parent);
        this.element.setAttribute('role', 'menubar');
        this.element.setAttribute('aria-label', 'Menu');
        this.items = items.map((item) => this.addItem(item));
        this.open = null;
        this.returnFocus = null;
        document.addEventListener('pointerdown', (event) => {
            if (this.open && !this.element.contains(event.target))
                this.leave();
        }, { signal });
        this.watchAlt();
    }

    addItem(item) {
        const element = make('div', 'menuitem', this.element);
        element.setAttribute('role', 'menuitem');
        element.tabIndex = -1;
        element.dataset.name = item.name;
        element.textContent = item.caption;
        const entry = { ...item, element };
        if (item.entries) {
            element.setAttribute('aria-haspopup', 'menu');
            element.setAttribute('aria-expanded', 'false');
            const menu = make('div', 'menu', this.element);
            menu.setAttribute('role', 'menu');
            menu.setAttribute('aria-label', item.caption);
            menu.tabIndex = -1;
            menu.hidden = true;
            menu.addEventListener('keydown', (event) => this.submenuKey(event, entry));
            entry.menu = menu;
            entry.entries = item.entries.map((sub) => {
                const subElement = make('div', 'menuitem', menu);
                subElement.setAttribute('role', 'menuitem');
                subElement.tabIndex = -1;
                subElement.dataset.name = sub.name;
                subElement.textContent = sub.caption;
                subElement.addEventListener('click', () => this.run(sub));
                subElement.addEventListener('pointerenter', () => subElement.focus({ preventScroll: true }));
                return { ...sub, element: subElement };
            });
        }
        element.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            event.preventDefault(); // the focus stays where the user works
            if (entry.menu)
                this.toggleSubmenu(entry);
        });
        element.addEventListener('click', () => {
            if (!entry.menu)
                this.run(entry);
        });
        element.addEventListener('pointerenter', () => {
            if (this.open && this.open !== entry) {
                this.closeSubmenu();
                if (entry.menu)
                    this.openSubmenu(entry, false);
            }
        });
        element.addEventListener('keydown', (event) => this.barKey(event, entry));
        return entry;
    }

    // Takes the keyboard to the bar, its first entry current.
    enter() {
        if (!this.element.contains(document.activeElement))
            this.returnFocus = document.activeElement;
        this.focusItem(this.items[0]);
    }

    leave() {
        this.closeSubmenu();
        for (const item of this.items)
            item.element.tabIndex = -1;
        const target = this.returnFocus;
        this.returnFocus = null;
        if (target && target.isConnected)
            target.focus();
        else if (this.element.contains(document.activeElement))
            document.activeElement.blur();
    }

    focusItem(item) {
        for (const other of this.items)
            other.element.tabIndex = other === item ? 0 : -1;
        item.element.focus();
    }

    // Opened from the keyboard, the first (or last) entry is current; opened
    // by the mouse, none is until the pointer or a key picks one.
    openSubmenu(entry, focus, last = false) {
        entry.menu.hidden = false;
        entry.menu.style.left = `${entry.element.offsetLeft}px`;
        entry.element.setAttribute('aria-expanded', 'true');
        this.open = entry;
        if (!focus)
            return;
        if (!this.element.contains(document.activeElement))
            this.returnFocus = document.activeElement;
        if (focus === 'menu')
            entry.menu.focus();
        else
            entry.entries[last ? entry.entries.length - 1 : 0].element.focus();
    }

    closeSubmenu() {
        if (!this.open)
            return;
        // Asked before hiding: a hidden menu loses the focus.
        const wasFocused = this.open.menu.contains(document.activeElement);
        this.open.menu.hidden = true;
        this.open.element.setAttribute('aria-expanded', 'false');
        const entry = this.open;
        this.open = null;
        if (wasFocused)
            this.focusItem(entry);
    }

    toggleSubmenu(entry) {
        if (this.open === entry)
            this.leave();
        else
            this.openSubmenu(entry, 'menu');
    }

    // Runs an entry's handler once the menu has closed and the focus is back.
    run(entry) {
        this.leave();
        entry.run();
    }

    step(entry, by) {
        const at = this.items.indexOf(entry);
        return this.items[(at + by + this.items.length) % this.items.length];
    }

    barKey(event, entry) {
        const key = event.key;
        if (key === 'ArrowRight' || key === 'ArrowLeft') {
            const next = this.step(entry, key === 'ArrowRight' ? 1 : -1);
            const wasOpen = this.open !== null;
            this.closeSubmenu();
            this.focusItem(next);
            if (wasOpen && next.menu)
                this.openSubmenu(next, true);
        } else if (key === 'Home') {
            this.focusItem(this.items[0]);
        } else if (key === 'End') {
            this.focusItem(this.items[this.items.length - 1]);
        } else if (key === 'Enter' || key === ' ' || (entry.menu && (key === 'ArrowDown' || key === 'ArrowUp'))) {
            if (entry.menu)
                this.openSubmenu(entry, true, key === 'ArrowUp');
            else
                this.run(entry);
        } else if (key === 'Escape' || key === 'Tab') {
            this.leave();
        } else {
            return;
        }
        event.preventDefault();
    }

    submenuKey(event, entry) {
        const key = event.key;
        const at = entry.entries.findIndex((e) => e.element === document.activeElement);
        const count = entry.entries.length;
        if (key === 'ArrowDown' || key === 'ArrowUp') {
            const step = key === 'ArrowDown' ? 1 : -1;
            const from = at < 0 ? (step > 0 ? -1 : count) : at;
            entry.entries[(from + step + count) % count].element.focus();
        } else if (key === 'Home') {
            entry.entries[0].element.focus();
        } else if (key === 'End') {
            entry.entries[count - 1].element.focus();
        } else if ((key === 'Enter' || key === ' ') && at >= 0) {
            this.run(entry.entries[at]);
        } else if (key === 'Escape') {
            this.closeSubmenu();
        } else if (key === 'ArrowLeft' || key === 'ArrowRight') {
            this.closeSubmenu();
            this.focusItem(this.step(entry, key === 'ArrowRight' ? 1 : -1));
        } else if (key === 'Tab') {
            this.leave();
        } else {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
    }

    // A lone Alt (pressed and released with nothing between) or F10.
    watchAlt() {
        let lone = false;
        document.addEventListener('keydown', (event) => {
            lone = event.key === 'Alt' && !event.repeat;
            if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey) {
                event.preventDefault();
                this.toggleKeyboard();
            }
        }, { signal: this.signal });
        document.addEventListener('keyup', (event) => {
            if (event.key === 'Alt' && lone) {
                event.preventDefault();
                this.toggleKeyboard();
            }
            lone = false;
        }, { signal: this.signal });
        document.addEventListener('pointerdown', () => (lone = false), { signal: this.signal });
    }

    toggleKeyboard() {
        if (this.element.contains(document.activeElement))
            this.leave();
        else
            this.enter();
    }
}
