// Long random sequences of clicks, keys, drags, typing, pastes, window
// moves, Tab and Shift+Tab, and Exit with a fresh start, on the page, held
// after every event against the reliability model of the desktop tests
// (tests/reliability/model.h, through the oracle), its invariants and its
// keyboard focus. A failure prints the seed and the shortest sequence that
// still fails on a fresh start. HUEWELL_SEED (a number, or "random") and
// HUEWELL_EVENTS choose the run.

import { expect, test } from './fixtures.js';
import { Oracle, box, button, desktopLayout, dragSlider, pickerState, slider, value } from './helpers.js';

const SEED = process.env.HUEWELL_SEED === 'random' ? Math.floor(Math.random() * 2 ** 31) : Number(process.env.HUEWELL_SEED || 5);
const EVENTS = Number(process.env.HUEWELL_EVENTS || 250);

// A small seeded generator (mulberry32): the same seed, the same run.
function generator(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return { next, int: (n) => Math.floor(next() * n), pick: (list) => list[Math.floor(next() * list.length)] };
}

const KEYS = { ArrowLeft: -1, ArrowUp: -1, PageUp: -1, ArrowRight: 1, ArrowDown: 1, PageDown: 1, Home: -5, End: 5 };
const TEXTS = ['', 'x', '#FF6600', 'ünïcödé ✓', '\u{1F600}\u{1F600}', 'line\nbreak', '<b>bold</b>', '   ', 'a'.repeat(300)];

// One random event as data: what to do on the page, and what the model hears.
function randomEvent(random) {
    const kind = random.pick(['box', 'value', 'value', 'key', 'arrow', 'drag', 'command', 'command', 'type', 'paste', 'window',
        'tab', 'tab', 'exit']);
    switch (kind) {
    case 'box':
    case 'value':
    case 'command':
        return { kind, n: random.int(kind === 'command' ? 5 : 9) };
    case 'key':
        return { kind, channel: random.int(3), key: random.pick(Object.keys(KEYS)) };
    case 'arrow':
        return { kind, channel: random.int(3), by: random.pick([-1, 1]) };
    case 'drag':
        return { kind, channel: random.int(3), to: random.int(6) };
    case 'type':
    case 'paste':
        return { kind, n: random.int(9), text: random.pick(TEXTS) };
    case 'tab':
        return { kind, back: random.int(2) === 1 };
    case 'exit':
        return { kind };
    default:
        return { kind, which: random.int(4), dx: random.int(200) - 100, dy: random.int(120) - 60 };
    }
}

function describe(event) {
    return JSON.stringify(event);
}

// Plays one event on the page; gives the model's events for it.
async function play(page, event, sliders) {
    const move = (channel, position) => {
        const to = Math.min(5, Math.max(0, position));
        return [`slider ${channel} ${to}`, `focusslider ${channel}`];
    };
    switch (event.kind) {
    case 'box':
        await box(page, event.n).click({ position: { x: 70, y: 60 } });
        return [`box ${event.n}`, `focusbox ${event.n}`];
    case 'value':
        await value(page, event.n).click(); // a label takes no focus
        return [`value ${event.n}`];
    case 'command':
        await button(page, event.n).click();
        return [`command ${event.n}`, `focuscommand ${event.n}`];
    case 'key':
        await slider(page, event.channel).focus();
        await page.keyboard.press(event.key);
        return move(event.channel, sliders[event.channel] + KEYS[event.key]);
    case 'arrow':
        await slider(page, event.channel).click({ position: { x: event.by < 0 ? 5 : 276, y: 8 } });
        return move(event.channel, sliders[event.channel] + event.by);
    case 'drag':
        await dragSlider(page, event.channel, event.to);
        return move(event.channel, event.to);
    case 'type':
        await box(page, event.n).focus();
        await page.keyboard.insertText(event.text);
        return [`focusbox ${event.n}`];
    case 'paste':
        await page.evaluate((text) => navigator.clipboard.writeText(text), event.text);
        await box(page, event.n).focus();
        await page.keyboard.press('Control+V');
        return [`focusbox ${event.n}`];
    case 'tab':
        await page.keyboard.press(event.back ? 'Shift+Tab' : 'Tab');
        return [`tab ${event.back ? 0 : 1}`];
    case 'exit':
        // Exit from the menu, and the program started again from the page it leaves.
        await page.locator('.menubar [data-name="exit"]').click();
        await page.getByRole('button', { name: 'Start Huewell again' }).click();
        return ['exit', 'start'];
    default: {
        // An information window opened from the menu, moved by its title bar, closed again.
        const entry = ['help', 'advert1', 'advert2', 'advert3'][event.which];
        if (entry !== 'help')
            await page.locator('.menubar [data-name="adverts"]').click();
        await page.locator(`.menubar [data-name="${entry}"]`).click();
        const title = page.locator('.infowindow .titlebar').last();
        const at = await title.boundingBox();
        await page.mouse.move(at.x + 40, at.y + 10);
        await page.mouse.down();
        await page.mouse.move(at.x + 40 + event.dx, at.y + 10 + event.dy, { steps: 3 });
        await page.mouse.up();
        await page.locator('.infowindow .closebox').last().click();
        return [];
    }
    }
}

// What the model and the page must agree on; a value label's grey counts
// only while it shows.
function comparable(state, focus) {
    return { ...state, valueBack: state.valueBack.map((back, i) => (state.opaque[i] ? back : null)), focus };
}

// The keyboard focus as a place in the main window's tab order, or -1 when
// it is elsewhere. The stops are the desktop's: the controls that take the
// focus, by their tab places.
const stops = desktopLayout().controls.filter((c) => c.focus).sort((a, b) => a.tab - b.tab)
    .map((c) => ({ name: c.name, index: c.index }));

function focusStop(page) {
    return page.evaluate((order) => {
        const e = document.activeElement;
        if (!e || !e.closest('.mainwindow .client'))
            return -1;
        return order.findIndex((c) => e.dataset.name === c.name && Number(e.dataset.index ?? -1) === c.index);
    }, stops);
}

// Plays the events from a fresh start; the first disagreement, or null.
async function run(page, events, plant) {
    await page.evaluate(() => globalThis.restartHuewell());
    if (plant)
        await page.evaluate(plant);
    const model = new Oracle('model');
    try {
        for (let i = 0; i < events.length; ++i) {
            const sliders = (await pickerState(page)).sliders;
            let expected = await model.send('none');
            for (const modelEvent of await play(page, events[i], sliders))
                expected = await model.send(modelEvent);
            if (plant && events[i].kind === 'exit')
                await page.evaluate(plant); // a fault of the program's is there at every start
            const actual = comparable(await pickerState(page), await focusStop(page));
            const wanted = comparable(expected.state, expected.focus);
            if (expected.broken.length)
                return { at: i, why: `the model breaks its invariants: ${expected.broken.join('; ')}` };
            if (JSON.stringify(actual) !== JSON.stringify(wanted))
                return { at: i, why: `page ${JSON.stringify(actual)}\nmodel ${JSON.stringify(wanted)}` };
        }
        return null;
    } finally {
        model.close();
    }
}

// The shortest sequence that still fails: drops chunks of events, halving
// the chunk whenever none can go, while it does.
async function shorten(page, events, plant, seconds = 60) {
    let shortest = events;
    const deadline = Date.now() + seconds * 1000;
    let chunk = Math.ceil(shortest.length / 2);
    while (chunk >= 1 && Date.now() < deadline) {
        let dropped = false;
        for (let start = 0; start < shortest.length && Date.now() < deadline;) {
            const candidate = [...shortest.slice(0, start), ...shortest.slice(start + chunk)];
            const failure = await run(page, candidate, plant);
            if (failure) {
                shortest = candidate.slice(0, failure.at + 1);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (!dropped)
            chunk = Math.floor(chunk / 2);
    }
    return shortest;
}

async function check(page, seed, count, plant) {
    const random = generator(seed);
    const events = Array.from({ length: count }, () => randomEvent(random));
    const failure = await run(page, events, plant);
    if (!failure)
        return null;
    const shortest = await shorten(page, events.slice(0, failure.at + 1), plant);
    const last = await run(page, shortest, plant);
    return { seed, failure: last || failure, shortest };
}

// The title stays the same whatever the seed: the runner's processes must agree on it.
test('a random run matches the model', async ({ huewell: page }) => {
    test.setTimeout(240_000 + EVENTS * 1000); // a hang guard, whatever the run's length
    console.log(`${EVENTS} events, seed ${SEED}`);
    const result = await check(page, SEED, EVENTS);
    const report = result && `seed ${result.seed}; shortest failing sequence:\n${result.shortest.map(describe).join('\n')}\n${result.failure.why}`;
    expect(result, report).toBeNull();
});

test('a planted fault is caught, with a short sequence that shows it', async ({ huewell: page }) => {
    test.setTimeout(240_000);
    // Box 3's colour reads back as white whatever it holds.
    const plant = () => {
        const controls = globalThis.huewell.controls;
        const original = controls.boxColour.bind(controls);
        controls.boxColour = (i) => (i === 3 ? 0xffffff : original(i));
    };
    const result = await check(page, 7, 200, plant);
    expect(result).not.toBeNull();
    expect(result.shortest.length).toBeLessThanOrEqual(4);
});
