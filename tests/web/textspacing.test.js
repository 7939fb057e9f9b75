// WCAG's text spacing (1.4.12) as a reader's style sheet applies it: no text
// of any window is cut off. Each text fits what shows of its box, or scrolls
// within it, and the keyboard reaches each one that scrolls; none is drawn
// over another or over a picture. At rest nothing scrolls, as designed.

import { expect, test } from './fixtures.js';
import { applyTextSpacing } from './helpers.js';

const menuItem = (page, name) => page.locator(`.menubar [data-name="${name}"]`);

// What the page shows of its windows' texts, read in the page: each text
// cut off (by a box that clips what overflows it, or by a scroller that does
// not itself show whole), each box that scrolls and whether the keyboard
// reaches it, and each two of a window's paragraphs and pictures that stand
// over one another.
const readTexts = () => {
    const name = (e) => `${e.closest('.infowindow, .mainwindow').dataset.name} ${e.closest('[data-name]')?.dataset.name ?? e.className}`;
    // What an element shows of what it holds: its box within its borders and scroll bars.
    const port = (e) => {
        const r = e.getBoundingClientRect();
        const left = r.left + e.clientLeft;
        const top = r.top + e.clientTop;
        return { left, top, right: left + e.clientWidth, bottom: top + e.clientHeight };
    };
    // A text's box is its font's whole height, a little over the glyphs'
    // ink: a pixel of it may stand out.
    const inside = (a, b) => a.left >= b.left - 1 && a.top >= b.top - 1 && a.right <= b.right + 1 && a.bottom <= b.bottom + 1;
    const cut = [];
    const scrolling = [];
    for (const element of document.querySelectorAll('.mainwindow *, .infowindow *')) {
        const style = getComputedStyle(element);
        const scrolls = [style.overflowX, style.overflowY].every((o) => o === 'auto' || o === 'scroll');
        if (scrolls && (element.scrollHeight > element.clientHeight || element.scrollWidth > element.clientWidth))
            scrolling.push({ text: name(element), reached: element.tabIndex >= 0 });
        // A box's text is what the user types: its editor scrolls it to the caret.
        const texts = [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE && n.data.trim());
        if (!texts.length || element.matches('textarea') || !element.checkVisibility())
            continue;
        const range = document.createRange();
        range.setStartBefore(texts[0]);
        range.setEndAfter(texts.at(-1));
        let shown = range.getBoundingClientRect();
        for (let holder = element; holder !== document.body; holder = holder.parentElement) {
            const clips = getComputedStyle(holder);
            if (clips.overflowX === 'visible' && clips.overflowY === 'visible')
                continue;
            // What a scroller holds is reached by scrolling it, as far as it shows itself.
            if ([clips.overflowX, clips.overflowY].every((o) => o === 'auto' || o === 'scroll'))
                shown = port(holder);
            else if (!inside(shown, port(holder))) {
                cut.push(`${name(element)}: ${texts[0].data.slice(0, 30)}`);
                break;
            }
        }
    }
    const over = [];
    for (const window of document.querySelectorAll('.infowindow')) {
        const parts = [...window.querySelectorAll('.paragraph > span, img')].map((e) => ({ e, r: e.matches('img') ? e.getBoundingClientRect() : port(e) }));
        for (const [i, a] of parts.entries()) {
            for (const b of parts.slice(i + 1)) {
                if (a.r.left < b.r.right && b.r.left < a.r.right && a.r.top < b.r.bottom && b.r.top < a.r.bottom)
                    over.push(`${name(a.e)} and ${name(b.e)}`);
            }
        }
    }
    return { cut, scrolling, over };
};

// Each window, shown alone: the main window with its submenu open, and each
// information window as its menu entry opens it.
async function windows(page) {
    const { menu } = await page.evaluate(() => globalThis.huewell.design);
    const paths = menu.flatMap((item) => (item.entries ? item.entries.map((e) => [item, e]) : [[item]]))
        .filter((path) => path.at(-1).action === 'showWindow');
    const submenu = menu.find((item) => item.entries);
    return [
        { name: 'the main window', open: () => menuItem(page, submenu.name).click(), close: () => page.keyboard.press('Escape') },
        ...paths.map((path) => ({
            name: path.at(-1).caption,
            open: async () => {
                for (const entry of path)
                    await menuItem(page, entry.name).click();
            },
            close: () => page.keyboard.press('Escape'),
        })),
    ];
}

test('at rest every text fits its box, and nothing scrolls', async ({ huewell: page }) => {
    for (const window of await windows(page)) {
        await window.open();
        expect(await page.evaluate(readTexts), window.name).toEqual({ cut: [], scrolling: [], over: [] });
        await window.close();
    }
});

test('with WCAG\'s text spacing no text is cut off: it fits, or scrolls within its box and the keyboard reaches it', async ({ page, site }) => {
    await page.goto(site);
    await page.waitForFunction(() => globalThis.huewell !== undefined);
    await applyTextSpacing(page);
    const scrolled = [];
    for (const window of await windows(page)) {
        await window.open();
        // Laid out again with the spacing, and each text's tab stop settled.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const { cut, scrolling, over } = await page.evaluate(readTexts);
        expect(cut, window.name).toEqual([]);
        expect(over, window.name).toEqual([]);
        expect(scrolling.filter((s) => !s.reached), window.name).toEqual([]);
        scrolled.push(...scrolling.map((s) => s.text));
        await window.close();
    }
    // The spacing does need the room: "How to use it" among others scrolls.
    expect(scrolled).toContain('Form3 Label3');
});
