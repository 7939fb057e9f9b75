// Huewell's program in the page: the main window built from the design that
// the module hands over, its controls bound to the desktop program's own
// handlers, the menu bar, the information windows and Exit. It runs in the
// browser, and at build time under node, where it draws the window's first
// frame into index.html (prerender.mjs).

import { Announcer } from './announcer.js';
import { PageControls, ScrollBar, TextBox, make, place, takeOver } from './controls.js';
import { InfoWindows } from './infowindows.js';
import { MenuBar } from './menubar.js';
import { build } from './window.js';

// Says what the browser lacks, in place of the window.
export function needs() {
    document.querySelector('.mainwindow')?.remove();
    document.getElementById('needs').hidden = false;
}

// Every event of the main window runs one handler to its end; then
// assistive tools are told its report, if it has one. Only the handlers of
// boxes, hex codes and buttons have one, and the picker runs none of those
// from inside another (it runs only the sliders' change handlers).
function handler(form1, run, report) {
    return (...args) => {
        run(...args);
        if (report)
            report(form1);
    };
}

// Builds the main window, or, given the window drawn into the page at build
// time, takes that over: the same elements, what was typed into them and the
// focus kept, with the program's handlers bound to them.
export function buildMainWindow(module, design, drawnWindow = null) {
    if (!drawnWindow)
        return buildWindow(module, design, make('div', 'mainwindow', document.body));
    return takeOver(drawnWindow, () => buildWindow(module, design, drawnWindow), (form1) => form1.end());
}

function buildWindow(module, design, element) {
    const ending = new AbortController();
    const resolve = (value) => module.cssColour(value);
    const form = design.mainWindow;
    document.title = form.caption;

    element.dataset.name = form.name;
    element.style.fontSize = `${form.fontPixels}px`;
    const form1 = { boxes: [], values: [], sliders: [], levels: [], buttons: [] };

    const menuHolder = make('div', 'menuholder', element);
    const client = make('div', 'client', element);

    const kinds = {
        textbox: (plan, parent) => {
            const box = new TextBox(plan, parent, resolve, module.described);
            form1.boxes[plan.index] = box;
            box.element.addEventListener('click', (event) => {
                if (event.button === 0)
                    form1[plan.handler](plan.index);
            });
            return box;
        },
        scrollbar: (plan, parent) => {
            const slider = new ScrollBar(plan, parent, () => form1[plan.handler]());
            form1.sliders[plan.channel] = slider;
            return slider;
        },
        button: (plan, parent) => {
            const button = make('button', 'control button', parent);
            button.type = 'button';
            button.dataset.name = plan.name;
            button.textContent = plan.caption;
            place(button, plan.rect);
            button.addEventListener('click', () => form1[plan.handler]());
            form1.buttons.push(button);
            return button;
        },
    };
    const { built, containers } = build(form, client, resolve, { kinds });
    for (const plan of form.controls) {
        if (plan.kind === 'label' && plan.handler) {
            // The hex codes are a list to pick a box from, the selected one marked.
            const value = built.get(`${plan.name}(${plan.index})`);
            value.element.setAttribute('role', 'option');
            const list = containers.get(plan.container);
            list.setAttribute('role', 'listbox');
            value.element.addEventListener('click', () => form1[plan.handler](plan.index));
            form1.values[plan.index] = value;
        } else if (plan.kind === 'label' && plan.channel !== undefined) {
            form1.levels[plan.channel] = built.get(plan.name);
        }
    }

    form1.announcer = new Announcer(element, module);
    const controls = new PageControls(form1.boxes, form1.values, form1.sliders, form1.levels);
    form1.controls = controls;
    form1.design = design;
    form1.values.forEach((value, i) => controls.markSelected(i, value.opaque));
    form1.levels.forEach((level, c) => form1.sliders[c].element.setAttribute('aria-valuetext', level.caption()));
    form1.picker = new module.Picker(controls);
    // The picker's handlers, keyed by the design's names for the controls'
    // events: a box or hex code selects its box, a slider runs its channel's
    // change, a button its command. Each comes with the report that follows
    // its control's event: a command's result after a button, the selection
    // after a box or hex code, and nothing after a slider, which tells its
    // level itself.
    const runs = {
        textbox: () => (index) => form1.picker.boxClicked(index),
        label: () => (index) => form1.picker.valueClicked(index),
        scrollbar: (plan) => () => form1.picker.sliderChanged(plan.channel),
        button: (plan) => () => form1.picker.command(plan.command),
    };
    const reports = {
        button: (f) => f.announcer.tellCommand(f),
        textbox: (f) => f.announcer.tellSelection(f),
        label: (f) => f.announcer.tellSelection(f),
    };
    for (const plan of form.controls.filter((p) => p.handler && !form1[p.handler]))
        form1[plan.handler] = handler(form1, runs[plan.kind](plan), reports[plan.kind]);

    // A press on what takes no focus (a label, a frame, a picture, the
    // window's background) leaves the focus where it is, as on the desktop.
    client.addEventListener('mousedown', (event) => {
        if (!event.target.closest('input, textarea, button, [role="slider"]'))
            event.preventDefault();
    });

    // The keyboard goes round: Tab from the last stop back to the first, as on the desktop.
    const stops = [...client.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex > 0);
    stops.sort((a, b) => a.tabIndex - b.tabIndex);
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

    const desktop = make('div', 'desktop', document.body);
    const infoWindows = new InfoWindows(design.infoWindows, desktop, resolve);
    // What a menu entry runs, by its action; one that opens a submenu runs nothing.
    const actions = {
        endProgram: () => () => exit(form1, () => begin(module)),
        showWindow: (entry) => () => infoWindows.show(design.infoWindows[entry.window].name),
    };
    const run = (entry) => actions[entry.action]?.(entry);
    const menuItems = design.menu.map((item) => ({
        name: item.name,
        caption: item.caption,
        run: run(item),
        entries: item.entries && item.entries.map((entry) => ({
            name: entry.name, caption: entry.caption, run: run(entry),
        })),
    }));
    form1.menuBar = new MenuBar(menuItems, menuHolder, ending.signal);
    form1.infoWindows = infoWindows;
    form1.end = () => {
        ending.abort();
        infoWindows.closeAll();
        form1.picker.delete();
        element.remove();
        desktop.remove();
    };

    form1.picker.load();
    // A drawn window the user has already stepped into keeps its focus.
    if (!element.contains(document.activeElement))
        first.focus();
    return form1;
}

// Exit ends the program at once, every window with it. An installed app's
// own window closes; a browser tab, which a page may not close, says that
// Huewell has ended and offers to start it again, afresh.
function exit(form1, again) {
    form1.end();
    const standalone = ['standalone', 'minimal-ui', 'window-controls-overlay', 'fullscreen']
        .some((mode) => matchMedia(`(display-mode: ${mode})`).matches);
    if (standalone)
        globalThis.close();
    document.title = 'Huewell has ended';
    const ended = make('main', 'ended', document.body);
    const text = make('p', '', ended);
    text.textContent = 'Huewell has ended.';
    const button = make('button', '', ended);
    button.type = 'button';
    button.textContent = 'Start Huewell again';
    button.addEventListener('click', () => {
        ended.remove();
        again();
    });
    button.focus();
}

// Starts the program: the main window in its designed state, with a picker
// of its own, whose random source starts afresh as in a new run. The window
// drawn into the page at build time, which stands in until then, is taken
// over as it stands.
export function begin(module) {
    const drawn = document.querySelector('.mainwindow');
    // Written into the page with the drawn window; asked of the module otherwise.
    const design = JSON.parse(document.getElementById('design')?.textContent || module.design());
    let form1;
    try {
        form1 = buildMainWindow(module, design, drawn);
    } catch (error) {
        // A page left from another version of the site, from some cache:
        // its window gives way to a new one, built from the module's design.
        if (!drawn)
            throw error;
        drawn.remove();
        form1 = buildMainWindow(module, JSON.parse(module.design()));
    }
    globalThis.huewell = form1; // for the tests and the benchmark
}
