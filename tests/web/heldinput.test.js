// Input made on the window drawn into the page, before the program has
// taken it over, on a processor four times slower: each click, tap or key is
// answered once the program has the window, once and in the order made,
// as the desktop program answers the same events. The module is held back
// until the input is made, so that it is surely made first.

import { Oracle, box, button, pickerState, value } from './helpers.js';
import { chromiumProtocol, expect, holdBackModule, test, watchConsole } from './fixtures.js';

const cases = [
    {
        title: 'a click on Random at the first paint gives the desktop\'s first Random palette, once',
        act: (page) => button(page, 3).click(),
        desktop: ['command 3'],
    },
    {
        title: 'clicks on White, then Random, then a hex code, answered in that order',
        act: async (page) => {
            await button(page, 0).click();
            await button(page, 3).click();
            await value(page, 6).click();
        },
        desktop: ['command 0', 'command 3', 'value 6'],
    },
    {
        title: 'a click on a box, then Grey',
        act: async (page) => {
            await box(page, 4).click();
            await button(page, 2).click();
        },
        desktop: ['box 4', 'command 2'],
    },
    {
        title: 'Space on the focused Random button',
        act: async (page) => {
            await button(page, 3).focus();
            await page.keyboard.press(' ');
        },
        desktop: ['command 3'],
    },
    {
        title: 'a tap on Random',
        touch: true,
        act: async (page) => {
            const at = await button(page, 3).boundingBox();
            await page.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
        },
        desktop: ['command 3'],
    },
];

for (const c of cases) {
    test(c.title, async ({ browser, site }) => {
        const context = await browser.newContext({ hasTouch: Boolean(c.touch) });
        const release = await holdBackModule(context);
        const page = await context.newPage();
        const complaints = watchConsole(page);
        const protocol = await chromiumProtocol(page);
        await protocol.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        await page.goto(site, { waitUntil: 'commit' });
        await button(page, 3).waitFor();
        await c.act(page);
        expect(await page.evaluate(() => globalThis.huewell)).toBeUndefined(); // still the drawn window
        release();
        await page.waitForFunction(() => globalThis.huewell !== undefined);
        const oracle = new Oracle('trace');
        let desktop;
        for (const event of c.desktop)
            desktop = await oracle.send(event);
        oracle.close();
        expect(await pickerState(page)).toEqual(desktop.state);
        expect(complaints).toEqual([]);
        await context.close();
    });
}
