// Huewell's program in the page: the main window built from the design that
// the module hands over, its controls bound to the desktop program's own
// handlers, the menu bar, the information windows and Exit. It runs in the
// browser, and at build time under node, where it draws the window's first
// frame into index.html (prerender.mjs).

import { Announcer } from './announcer.js';
import { copyable } from './copyable.js';
import { DrawnWindowDiffers, finish, make, place, styleSize, takeOver } from './elements.js';
import { InfoWindows } from './infowindows.js';
import { MenuBar } from './menubar.js';
import { arrangeForNarrowScreens } from './narrow.js';
import { PageControls } from './pagecontrols.js';
import { ScrollBar } from './scrollbar.js';
import { TextBox } from './textbox.js';
import { buildInSteps, keepFocusOnPress, tabGoesRound } from './window.js';

// The page's one main landmark, which holds its heading and whatever stands
// in it: the window, the information windows, or a sentence in their place.
function landmark() {
    return document.querySelector('main');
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

// Builds the main window: at build time, the window drawn into the page.
export function buildMainWindow(module, design) {
    const form1 = mainWindow(design, make('div', 'mainwindow', landmark()));
    try {
        finish(buildWindow(module, form1));
    } catch (error) {
        form1.end();
        throw error;
    }
    return form1;
}

// Takes over the window drawn into the page at build time, a few
// milliseconds a task (elements.js): the same elements, what was typed into
// them and the focus kept, with the program's handlers bound to them. If it
// fails, what it built is undone and the drawn window taken out with it: no
// picker left alive, no part of a window left in the page.
async function takeOverMainWindow(module, design, drawnWindow) {
    const form1 = mainWindow(design, drawnWindow);
    // Until the window is the program's, a press on it reaches none of the
    // handlers bound so far, as none were bound before the take-over began:
    // a slider moved before the picker was there would show a level the
    // picker never heard of. Its click is held (js/earlyinput.js).
    const notYet = (event) => event.stopPropagation();
    drawnWindow.addEventListener('pointerdown', notYet, { capture: true });
    try {
        await takeOver(drawnWindow, buildWindow(module, form1));
    } catch (error) {
        form1.end();
        throw error;
    } finally {
        drawnWindow.removeEventListener('pointerdown', notYet, { capture: true });
    }
    return form1;
}

// The main window's record, in its element, to be built.
function mainWindow(design, element) {
    const ending = new AbortController();
    const form1 = {
        boxes: [], values: [], sliders: [], levels: [], buttons: [], design, element, signal: ending.signal,
    };
    form1.end = () => {
        ending.abort();
        form1.infoWindows?.closeAll();
        form1.picker?.delete();
        form1.element.remove();
        form1.desktop?.remove();
    };
    return form1;
}

// The main window's parts in the order they are made, which is the order the
// drawn window holds them in; a generator that pauses between parts (see
// finish and takeOver).
function* buildWindow(module, form1) {
    const { design, element, signal } = form1;
    const form = design.mainWindow;
    const resolve = (value) => module.cssColour(value);
    // The style sheet's sizes are read before the window's styles are
    // written: read after a write, each makes the browser work out the
    // page's style again there and then, tens of ms on a slow phone.
    const narrowHeight = arrangeForNarrowScreens(form);
    styleSize('--line-height'); // for the frames' captions (window.js)
    document.title = form.caption;
    element.dataset.name = form.name;
    element.style.fontSize = `${form.fontPixels}px`;

    const menuHolder = make('div', 'menuholder', element);
    const client = make('div', 'client', element);
    client.style.setProperty('--narrow-height', `${narrowHeight}px`);
    yield;
    const stops = yield* buildControls(form1, form, client, resolve, module);
    form1.announcer = new Announcer(element, module);
    form1.controls = controlsOf(form1);
    yield;
    form1.picker = new module.Picker(form1.controls);
    bindToPicker(form1, form);
    keepFocusOnPress(client);
    const first = tabGoesRound(client, stops);
    yield;

    form1.desktop = make('div', 'desktop', landmark());
    form1.infoWindows = new InfoWindows(design.infoWindows, form1.desktop, resolve, menuHolder, signal);
    form1.menuBar = new MenuBar(menuItems(form1, module), menuHolder, signal);
    for (const part of [client, form1.menuBar.element])
        comesToFront(part, form1.infoWindows);
    yield;

    form1.picker.load();
    // A drawn window the user has already stepped into keeps its focus.
    if (!element.contains(document.activeElement))
        first.focus();
}

// A part of the main window (its client area, its menu bar with its menus)
// comes above the information windows whenever it takes the keyboard, as a
// desktop raises the window that takes the focus, so that no control that has
// the keyboard is hidden under one.
function comesToFront(part, infoWindows) {
    part.addEventListener('focusin', () => infoWindows.raise(part));
}

// The window's controls from its design; the boxes, sliders and buttons,
// which the window builds itself, with their events bound to the handlers.
// Returns the controls that take the focus, in tab order.
function* buildControls(form1, form, client, resolve, module) {
    const kinds = {
        textbox: (plan, parent) => {
            const box = new TextBox(plan, parent, resolve, module.described);
            form1.boxes[plan.index] = box;
            box.element.addEventListener('click', (event) => {
                if (event.button === 0)
                    form1[plan.handler](plan.index);
            });
            tapPicksFirst(box.element);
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
    const { built, containers, stops } = yield* buildInSteps(form, client, resolve, { kinds });
    for (const plan of form.controls) {
        if (plan.kind === 'label' && plan.handler) {
            // The hex codes are a list to pick a box from, the selected one
            // marked; each is text to copy as well.
            const value = built.get(`${plan.name}(${plan.index})`);
            value.element.setAttribute('role', 'option');
            const list = containers.get(plan.container);
            list.setAttribute('role', 'listbox');
            copyable(value.element, value.text, () => form1[plan.handler](plan.index));
            form1.values[plan.index] = value;
        } else if (plan.kind === 'label' && plan.channel !== undefined) {
            form1.levels[plan.channel] = built.get(plan.name);
        }
    }
    return stops;
}

// A finger or pen picks a box with its first tap, as a click does, without
// bringing up the screen's keyboard over the sliders; a second tap on the
// box, while it keeps the focus, brings the keyboard up, to type (the box
// that has the focus as the page opens is picked but not yet tapped). A
// mouse, or a keyboard of its own, types at once, as ever.
function tapPicksFirst(element) {
    let tapped = false;
    element.addEventListener('pointerdown', (event) => {
        if (event.pointerType === 'mouse')
            return;
        if (tapped && document.activeElement === element)
            element.removeAttribute('inputmode');
        else
            element.setAttribute('inputmode', 'none');
        tapped = true;
    });
    element.addEventListener('blur', () => {
        tapped = false;
        element.removeAttribute('inputmode');
    });
}

// The controls as the picker sees them, telling assistive tools the state
// they were built in: which hex code is selected, each slider's level.
function controlsOf(form1) {
    const controls = new PageControls(form1.boxes, form1.values, form1.sliders, form1.levels);
    form1.values.forEach((value, i) => controls.markSelected(i, value.opaque));
    form1.levels.forEach((level, c) => form1.sliders[c].element.setAttribute('aria-valuetext', level.caption()));
    return controls;
}

// The picker's handlers, keyed by the design's names for the controls'
// events: a box or hex code selects its box, a slider runs its channel's
// change, a button its command. Each comes with the report that follows
// its control's event: a command's result after a button, the selection
// after a box or hex code, and nothing after a slider, which tells its
// level itself.
function bindToPicker(form1, form) {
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
}

// The menu bar's entries with what each runs, by its action: an information
// window, or Exit; one that opens a submenu runs nothing.
function menuItems(form1, module) {
    const { design, infoWindows } = form1;
    const actions = {
        endProgram: () => () => exit(form1, () => begin(module)),
        showWindow: (entry) => () => infoWindows.show(design.infoWindows[entry.window].name),
    };
    const run = (entry) => actions[entry.action]?.(entry);
    return design.menu.map((item) => ({
        name: item.name,
        caption: item.caption,
        run: run(item),
        entries: item.entries && item.entries.map((entry) => ({
            name: entry.name, caption: entry.caption, run: run(entry),
        })),
    }));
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
    const ended = make('div', 'ended', landmark());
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
// over as it stands, over a few tasks; a window built anew is there on
// return. Anything but a drawn window from another version is a fault,
// thrown with the page left without a window.
export async function begin(module) {
    const drawn = document.querySelector('.mainwindow');
    // Written into the page with the drawn window; asked of the module otherwise.
    const pageDesign = document.getElementById('design');
    const design = JSON.parse(pageDesign?.textContent || module.design());
    if (!drawn) {
        globalThis.huewell = buildMainWindow(module, design); // for the tests and the benchmark
        return;
    }
    try {
        globalThis.huewell = await takeOverMainWindow(module, design, drawn);
    } catch (error) {
        if (!(error instanceof DrawnWindowDiffers))
            throw error;
        // A page left from another version of the site, from some cache: its
        // window, gone with the failed take-over, gives way to a new one built
        // from the module's design, which from now on is the only one.
        pageDesign?.remove();
        globalThis.huewell = buildMainWindow(module, JSON.parse(module.design()));
    }
}
