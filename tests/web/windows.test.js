// The menu bar as an ARIA menubar, by mouse and keyboard; the About and
// advert windows inside the page; Exit.

import { expect, test } from './fixtures.js';
import { Oracle, box, button, pickerState } from './helpers.js';

const menuItem = (page, name) => page.locator(`.menubar [data-name="${name}"]`);
const infoWindow = (page, name) => page.locator(`.infowindow[data-name="${name}"]`);

// Each entry, the window it opens and that window's caption.
const entries = [
    { path: ['help'], window: 'Form3', caption: 'About Huewell' },
    { path: ['adverts', 'advert1'], window: 'Form5' },
    { path: ['adverts', 'advert2'], window: 'Form4' },
    { path: ['adverts', 'advert3'], window: 'Form2' },
];

async function choose(page, path) {
    for (const name of path)
        await menuItem(page, name).click();
}

test('each menu entry opens its window, one copy of each, at its designed size, all four at once', async ({ huewell: page }) => {
    const design = await page.evaluate(() => globalThis.huewell.design.infoWindows.map((w) => ({ name: w.name, caption: w.caption, width: w.width, height: w.height })));
    for (const entry of entries) {
        await choose(page, entry.path);
        const window = infoWindow(page, entry.window);
        await expect(window).toHaveCount(1);
        const designed = design.find((w) => w.name === entry.window);
        await expect(window).toHaveAttribute('aria-label', designed.caption);
        if (entry.caption)
            expect(designed.caption).toBe(entry.caption);
        if (entry.path.length > 1) // an advert window bears its entry's caption
            await expect(menuItem(page, entry.path[1])).toHaveText(designed.caption);
        const client = await window.locator('.client').boundingBox();
        expect([client.width, client.height]).toEqual([designed.width, designed.height]);
    }
    await expect(page.locator('.infowindow')).toHaveCount(4);
    // Chosen again: still one copy, brought to the front.
    await choose(page, entries[0].path);
    await expect(page.locator('.infowindow')).toHaveCount(4);
    const front = await page.evaluate(() => [...document.querySelectorAll('.infowindow')].sort((a, b) => b.style.zIndex - a.style.zIndex)[0].dataset.name);
    expect(front).toBe('Form3');
    // The main window stays usable.
    await box(page, 5).click({ force: true, position: { x: 80, y: 80 } });
});

test('an information window moves by its title bar, comes to the front when clicked and closes by its close box or Escape', async ({ huewell: page }) => {
    await choose(page, ['help']);
    await choose(page, ['adverts', 'advert3']);
    const about = infoWindow(page, 'Form3');
    const before = await about.boundingBox();
    const title = about.locator('.titlebar');
    const grip = await title.boundingBox();
    await page.mouse.move(grip.x + 60, grip.y + 10);
    await page.mouse.down();
    await page.mouse.move(grip.x + 160, grip.y + 50, { steps: 5 });
    await page.mouse.up();
    const after = await about.boundingBox();
    expect([after.x - before.x, after.y - before.y]).toEqual([100, 40]);
    const zOf = (name) => page.evaluate((n) => Number(document.querySelector(`.infowindow[data-name="${n}"]`).style.zIndex), name);
    expect(await zOf('Form3')).toBeGreaterThan(await zOf('Form2'));

    await about.locator('.closebox').click();
    await expect(about).toHaveCount(0);
    await infoWindow(page, 'Form2').locator('.client').click({ position: { x: 5, y: 5 } });
    await page.keyboard.press('Escape');
    await expect(page.locator('.infowindow')).toHaveCount(0);

    // Opened again, it is built afresh from its design.
    await choose(page, ['help']);
    await expect(infoWindow(page, 'Form3').locator('[data-name="Label3"]')).toContainText('There\'s a grid of nine boxes');
});

test('the About window\'s controls stand where its design puts them, cut off by their frames', async ({ huewell: page }) => {
    await choose(page, ['help']);
    const places = await page.evaluate(() => {
        const window = document.querySelector('.infowindow[data-name="Form3"] > .client');
        const out = {};
        for (const element of window.querySelectorAll('[data-name]')) {
            const container = element.parentElement;
            const a = container.getBoundingClientRect();
            const r = element.getBoundingClientRect();
            out[element.dataset.name + (container === window ? '' : ` in ${container.dataset.name}`)] = [r.left - a.left, r.top - a.top, r.width, r.height];
        }
        return out;
    });
    const designed = await page.evaluate(() => Object.fromEntries(globalThis.huewell.design.infoWindows[0].controls.map((c) => [
        c.name + (c.container ? ` in ${c.container}` : ''),
        [c.rect.left, c.rect.top, c.rect.width, c.rect.height]])));
    expect(places).toEqual(designed);
    // "How to use it" overflows its frame, which cuts it off.
    const clipped = await page.evaluate(() => {
        const frame = document.querySelector('.infowindow[data-name="Form3"] [data-name="Frame3"]');
        return getComputedStyle(frame).overflow;
    });
    expect(clipped).toBe('hidden');
});

test('the menu bar by the keyboard: a lone Alt, the arrows, Enter, Escape', async ({ huewell: page }) => {
    await box(page, 3).focus();
    await page.keyboard.press('Alt');
    await expect(menuItem(page, 'exit')).toBeFocused();
    await page.keyboard.press('ArrowRight');
    await expect(menuItem(page, 'help')).toBeFocused();
    await page.keyboard.press('ArrowRight');
    await expect(menuItem(page, 'adverts')).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await expect(menuItem(page, 'adverts')).toHaveAttribute('aria-expanded', 'true');
    await expect(menuItem(page, 'advert1')).toBeFocused();
    await page.keyboard.press('ArrowUp');
    await expect(menuItem(page, 'advert3')).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(menuItem(page, 'adverts')).toHaveAttribute('aria-expanded', 'false');
    await expect(menuItem(page, 'adverts')).toBeFocused();
    await page.keyboard.press('ArrowRight'); // round to Exit
    await expect(menuItem(page, 'exit')).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(box(page, 3)).toBeFocused();

    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await expect(infoWindow(page, 'Form4')).toHaveCount(1);
    await expect(page.locator('.menu')).toBeHidden();
    await page.keyboard.press('Escape');
    await expect(infoWindow(page, 'Form4')).toHaveCount(0);
    await expect(box(page, 3)).toBeFocused();
    expect((await pickerState(page)).selected).toBe(0); // the menu touched nothing of the picker
});

test('Adverts opens its submenu and runs nothing; a click elsewhere closes it', async ({ huewell: page }) => {
    await menuItem(page, 'adverts').click();
    await expect(page.locator('.menu')).toBeVisible();
    // Opened by the mouse, no entry is current until a key or the pointer picks one.
    await expect(page.locator('.menu')).toBeFocused();
    await page.keyboard.press('ArrowUp');
    await expect(menuItem(page, 'advert3')).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(page.locator('.menu')).toBeHidden();
    await page.keyboard.press('Escape');
    await expect(box(page, 0)).toBeFocused();
    await menuItem(page, 'adverts').click();
    await expect(page.locator('.infowindow')).toHaveCount(0);
    await menuItem(page, 'help').hover(); // the open menu follows the pointer along the bar
    await expect(page.locator('.menu')).toBeHidden();
    await menuItem(page, 'adverts').click();
    await page.mouse.click(400, 48); // the window's background, between the banner and the boxes
    await expect(page.locator('.menu')).toBeHidden();
    await expect(page.locator('.infowindow')).toHaveCount(0);
    await expect(box(page, 0)).toBeFocused(); // the keyboard is back where the user left it
});

test('Exit ends the program, its windows too, and says how to start again', async ({ huewell: page }) => {
    await choose(page, ['help']);
    await choose(page, ['adverts', 'advert2']);
    await page.locator('[data-name="Command4"]').focus(); // under the windows
    await page.keyboard.press('Enter');
    await menuItem(page, 'exit').click();
    await expect(page.locator('.mainwindow, .infowindow')).toHaveCount(0);
    await expect(page.getByText('Huewell has ended.')).toBeVisible();
    await expect(page).toHaveTitle('Huewell has ended');
    const again = page.getByRole('button', { name: 'Start Huewell again' });
    await expect(again).toBeFocused();
    await again.click();
    // A new run: the designed start, and Random from the start of its sequence.
    await expect(page).toHaveTitle('Huewell - the websafe colour picker');
    expect((await pickerState(page)).boxes[0]).toBe(-2147483642);
    await expect(box(page, 0)).toBeFocused();
    const oracle = new Oracle('trace');
    const desktop = await oracle.send('command 3');
    oracle.close();
    await button(page, 3).click();
    expect(await pickerState(page)).toEqual(desktop.state);
});

// An installed app's window may close itself. A window opened by a script
// may too, so one stands in for it, claiming the display mode an installed
// app has (Chromium cannot be made to install the site here).
test('Exit in an installed app closes its window', async ({ site, page, context }) => {
    await page.goto(site);
    await context.addInitScript(() => {
        const own = globalThis.matchMedia.bind(globalThis);
        globalThis.matchMedia = (query) => (query === '(display-mode: standalone)' ? { matches: true, media: query } : own(query));
    });
    const [app] = await Promise.all([
        context.waitForEvent('page'),
        page.evaluate((url) => { globalThis.open(url, '_blank', 'popup'); }, site),
    ]);
    // The window drawn into the page answers nothing until the program has taken it over.
    await app.waitForFunction(() => globalThis.huewell !== undefined);
    const closed = app.waitForEvent('close');
    // The window may close before the click's delivery is confirmed, which
    // Playwright reports as the page being gone: only that is expected.
    await menuItem(app, 'exit').click().catch((error) => {
        if (!app.isClosed())
            throw error;
    });
    await closed;
    expect(app.isClosed()).toBe(true);
});
