// What a screen reader gets, read from Chromium's own accessibility tree
// (its DevTools protocol), as on the desktop: each box a text field named
// "Colour box N" and described by its hex code, the hex codes a list with
// the selected one marked, the sliders with their level, the buttons and
// the menu by name; and each handler's changes told once, politely.

import { chromiumProtocol, expect, test } from './fixtures.js';
import { box, button, value } from './helpers.js';

async function tree(page) {
    const cdp = await chromiumProtocol(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    return nodes.filter((n) => !n.ignored).map((n) => {
        const properties = Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value]));
        return { role: n.role?.value, name: n.name?.value, description: n.description?.value, value: n.value?.value, ...properties };
    });
}

const byRole = (nodes, role) => nodes.filter((n) => n.role === role);

test('the main window\'s controls by role, name, description and state', async ({ huewell: page }) => {
    await box(page, 4).click();
    const nodes = await tree(page);
    expect(byRole(nodes, 'textbox').map((n) => [n.name, n.description])).toEqual([
        ['Colour box 1', '000000'], ['Colour box 2', 'FFFFFF'], ['Colour box 3', '000000'],
        ['Colour box 4', 'FFFFFF'], ['Colour box 5', '000000, selected'], ['Colour box 6', 'FFFFFF'],
        ['Colour box 7', '000000'], ['Colour box 8', 'FFFFFF'], ['Colour box 9', '000000']]);
    expect(byRole(nodes, 'textbox').filter((n) => n.multiline).map((n) => n.name)).toEqual(['Colour box 1', 'Colour box 2']);
    expect(byRole(nodes, 'listbox').map((n) => n.name)).toEqual(['Colour values']);
    expect(byRole(nodes, 'option').map((n) => [n.name, n.description, n.selected])).toEqual(
        ['000000', 'FFFFFF', '000000', 'FFFFFF', '000000', 'FFFFFF', '000000', 'FFFFFF', '000000'].map((code, i) => [code, `Hex code of colour box ${i + 1}`, i === 4]));
    expect(byRole(nodes, 'slider').map((n) => [n.name, n.value, n.valuemin, n.valuemax])).toEqual([
        ['Red', 0, 0, 5], ['Green', 0, 0, 5], ['Blue', 0, 0, 5]]);
    expect(byRole(nodes, 'button').map((n) => n.name)).toEqual(['White', 'Black', 'Grey', 'Random', 'Reset']);
    expect(byRole(nodes, 'menubar').length).toBe(1);
    expect(byRole(nodes, 'menuitem').map((n) => [n.name, n.hasPopup ?? null, n.expanded ?? null])).toEqual([
        ['Exit', null, null], ['About', null, null], ['Adverts', 'menu', false]]);
    expect(byRole(nodes, 'image').map((n) => n.name)).toEqual(['Huewell, the websafe colour picker', 'Credits']);
    expect(byRole(nodes, 'group').map((n) => n.name)).toEqual(['Colour controls']);
    // The selected box is the current one of the nine.
    expect(await page.locator('[aria-current="true"]').evaluateAll((all) => all.map((e) => e.getAttribute('aria-label')))).toEqual(['Colour box 5']);
});

test('a colour mixed by the sliders shows in the tree: the box\'s description, the hex code, the levels', async ({ huewell: page }) => {
    await value(page, 4).click();
    await page.locator('[data-name="HScroll1"]').focus();
    await page.keyboard.press('End');
    await page.locator('[data-name="HScroll2"]').focus();
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    const nodes = await tree(page);
    expect(byRole(nodes, 'textbox')[4].description).toBe('FF9900, selected');
    expect(byRole(nodes, 'option')[4]).toMatchObject({ name: 'FF9900', selected: true });
    expect(byRole(nodes, 'slider').map((n) => n.value)).toEqual([5, 3, 0]);
    expect(await page.locator('[role="slider"]').evaluateAll((all) => all.map((e) => e.getAttribute('aria-valuetext')))).toEqual(['FF', '99', '00']);
});

// Each row: what the user does, and what the live region then says, once: the
// desktop program's reports.
const news = [
    { title: 'a box selected', act: (page) => box(page, 3).click(), said: 'Colour box 4 selected, FFFFFF.' },
    { title: 'a hex code selected', act: (page) => value(page, 6).click(), said: 'Colour box 7 selected, 000000.' },
    { title: 'White', act: (page) => button(page, 0).click(), said: 'All boxes FFFFFF. Colour box 1 selected.' },
    { title: 'Reset after White', act: async (page) => { await button(page, 0).click(); await button(page, 4).click(); },
        said: 'Boxes 000000 and FFFFFF. Colour box 1 selected, 000000.' },
];

for (const { title, act, said } of news) {
    test(`the live region tells of ${title} politely, once`, async ({ huewell: page }) => {
        await act(page);
        const status = byRole(await tree(page), 'status');
        expect(status.map((n) => [n.live, n.name])).toEqual([['polite', '']]);
        await expect(page.locator('[role="status"]')).toHaveText(said);
    });
}

test('Random tells its result in few words, not each of its recolourings', async ({ huewell: page }) => {
    await button(page, 3).click();
    const ninth = await page.evaluate(() => globalThis.huewell.boxes[8].hexCode().toUpperCase());
    await expect(page.locator('[role="status"]')).toHaveText(`Boxes recoloured. Colour box 9 selected, ${ninth}.`);
});

test('a slider step leaves the live region alone: the slider tells its level', async ({ huewell: page }) => {
    await page.locator('[data-name="HScroll1"]').focus();
    await page.keyboard.press('ArrowRight');
    await expect(page.locator('[data-name="HScroll1"]')).toHaveAttribute('aria-valuetext', '33');
    await expect(page.locator('[role="status"]')).toHaveText('');
});

test('the information windows are named dialogs; the Adverts menu names its books', async ({ huewell: page }) => {
    await page.locator('.menubar [data-name="adverts"]').click();
    let nodes = await tree(page);
    expect(byRole(nodes, 'menu').length).toBe(1);
    const titles = await page.evaluate(() => globalThis.huewell.design.infoWindows.slice(1).map((w) => w.caption));
    expect(byRole(nodes, 'menuitem').map((n) => n.name)).toEqual(['Exit', 'About', 'Adverts', ...titles]);
    await page.locator('.menubar [data-name="advert1"]').click();
    await page.locator('.menubar [data-name="help"]').click();
    nodes = await tree(page);
    expect(byRole(nodes, 'dialog').map((n) => n.name)).toEqual([titles[0], 'About Huewell']);
    expect(byRole(nodes, 'image').map((n) => n.name)).toContain(`Cover of ${titles[0]}`);
    // Windows to read: each titled by a heading, About's sections by theirs, the text in paragraphs.
    const about = await page.evaluate(() => {
        const dialog = document.querySelector('[role="dialog"][aria-label="About Huewell"]');
        const headings = [...dialog.querySelectorAll('[role="heading"]')].map((h) => [h.getAttribute('aria-level'), h.textContent]);
        const captions = globalThis.huewell.design.infoWindows[0].controls.filter((c) => c.kind === 'frame' && c.caption).map((c) => c.caption);
        return { headings, captions, paragraphs: dialog.querySelectorAll('[role="paragraph"]').length, groups: dialog.querySelectorAll('[role="group"]').length };
    });
    expect(about.headings).toEqual([['1', 'About Huewell'], ...about.captions.map((c) => ['2', c])]);
    expect(about.paragraphs).toBeGreaterThanOrEqual(about.captions.length);
    expect(about.groups).toBe(0);
    expect(byRole(nodes, 'heading').map((n) => n.name)).toEqual(expect.arrayContaining(['About Huewell', ...about.captions]));
});
