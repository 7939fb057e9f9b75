// Draws the main window's first frame into index.html at build time: the
// program (js/program.js) builds its window under node, with the module built
// for node and a small document that records what is built, so that the
// browser paints the window as soon as it has the page, the style sheet, the
// font and the pictures; the program takes it over when its module arrives.
//
// The style sheet goes into the page too, and the web font with it (as a
// script that makes the font face from its bytes, see fontScript), and the
// window's pictures at their own size as data: addresses, and the page's own
// script (js/main.js), so that the page asks for nothing before its first
// paint. That script then asks for the program's scripts and module, which
// the page lists, all at once, so that nothing the first frame needs waits
// behind what only the program needs, and the program does not wait on one
// import after another. The page's heading and description are the
// program's name and description as the site's manifest gives them; the
// style sheet's highlight colours are the design's.
//
//   node prerender.mjs MODULE TEMPLATE STYLESHEET WEBFONT PICTURES MANIFEST OUTPUT [FILE...]

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [moduleFile, template, stylesheet, webfont, pictureFolder, manifestFile, output, ...programFiles] = process.argv.slice(2);

const VOID = new Set(['img', 'input', 'br']);
// Properties that the program sets and the markup keeps as attributes.
const REFLECTED = {
    id: 'id', type: 'type', className: 'class', tabIndex: 'tabindex', maxLength: 'maxlength',
    autocomplete: 'autocomplete', src: 'src', srcset: 'srcset', alt: 'alt',
};
const FOCUSABLE = new Set(['input', 'textarea', 'button']);

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;');

class Text {
    constructor(data) {
        this.data = data;
    }

    get textContent() {
        return this.data;
    }

    html() {
        return escapeText(this.data);
    }
}

class Element {
    constructor(tag) {
        this.tagName = tag.toUpperCase();
        this.tag = tag;
        this.attributes = new Map();
        this.children = [];
        this.parent = null;
        const styles = new Map();
        this.styles = styles;
        this.style = new Proxy({ setProperty: (name, value) => styles.set(name, value) }, {
            get: (target, name) => (name in target ? target[name] : styles.get(kebab(name)) ?? ''),
            set: (target, name, value) => {
                styles.set(kebab(name), value);
                return true;
            },
        });
        const attributes = this.attributes;
        this.dataset = new Proxy({}, {
            get: (target, name) => attributes.get(`data-${kebab(name)}`),
            set: (target, name, value) => {
                attributes.set(`data-${kebab(name)}`, String(value));
                return true;
            },
        });
        this.classList = {
            add: (name) => this.setAttribute('class', [...this.className.split(' ').filter(Boolean), name].join(' ')),
            remove: (name) => this.setAttribute('class', this.className.split(' ').filter((c) => c !== name).join(' ')),
            toggle: (name, on) => {
                this.classList.remove(name);
                if (on)
                    this.classList.add(name);
            },
        };
        for (const [property, attribute] of Object.entries(REFLECTED)) {
            Object.defineProperty(this, property, {
                get: () => {
                    const value = attributes.get(attribute);
                    if (property === 'tabIndex')
                        return value === undefined ? (FOCUSABLE.has(tag) ? 0 : -1) : Number(value);
                    return value ?? '';
                },
                set: (value) => attributes.set(attribute, String(value)),
            });
        }
    }

    setAttribute(name, value) {
        this.attributes.set(name, String(value));
    }

    getAttribute(name) {
        return this.attributes.get(name) ?? null;
    }

    removeAttribute(name) {
        this.attributes.delete(name);
    }

    set spellcheck(on) {
        this.setAttribute('spellcheck', on ? 'true' : 'false');
    }

    set draggable(on) {
        this.setAttribute('draggable', on ? 'true' : 'false');
    }

    set hidden(on) {
        if (on)
            this.setAttribute('hidden', '');
        else
            this.removeAttribute('hidden');
    }

    get value() {
        return this.tag === 'textarea' ? this.textContent : this.getAttribute('value') ?? '';
    }

    set value(text) {
        if (this.tag === 'textarea')
            this.textContent = text;
        else
            this.setAttribute('value', text);
    }

    get textContent() {
        return this.children.map((child) => child.textContent).join('');
    }

    set textContent(text) {
        this.children = text ? [new Text(String(text))] : [];
    }

    append(...nodes) {
        for (const node of nodes) {
            node.parent = this;
            this.children.push(node);
        }
    }

    remove() {
        if (this.parent)
            this.parent.children = this.parent.children.filter((child) => child !== this);
        this.parent = null;
    }

    contains(node) {
        for (let at = node; at; at = at.parent) {
            if (at === this)
                return true;
        }
        return false;
    }

    addEventListener() {}

    // The element the program gives the focus as it starts has it from the
    // first frame: a key pressed before the program has taken the window over
    // goes where it would after, and Orca says where the focus is as the page
    // opens. Given later by the page's script, the first paint came a few
    // milliseconds sooner, but Orca missed that focus on some page opens.
    focus() {
        this.setAttribute('autofocus', '');
    }

    html() {
        const styles = [...this.styles].map(([name, value]) => `${name}: ${value}`).join('; ');
        const attributes = new Map(this.attributes);
        if (styles)
            attributes.set('style', styles);
        const open = `<${this.tag}${[...attributes].map(([name, value]) => ` ${name}="${escapeAttribute(value)}"`).join('')}>`;
        if (VOID.has(this.tag))
            return open;
        // A text area's first line break is dropped by the parser: one more keeps its own.
        const lead = this.tag === 'textarea' && this.textContent.startsWith('\n') ? '\n' : '';
        return `${open}${lead}${this.children.map((child) => child.html()).join('')}</${this.tag}>`;
    }
}

const body = new Element('body');
// The page's main landmark, where the program puts its window.
const main = new Element('main');
body.append(main);
globalThis.HTMLElement = Element;
// The window's own events (a screen turned) do not happen here.
globalThis.addEventListener = () => {};
globalThis.document = {
    title: '',
    documentElement: new Element('html'),
    body,
    activeElement: null,
    createElement: (tag) => new Element(tag),
    addEventListener() {},
    // Only what the program asks of the page: its main landmark.
    querySelector(selector) {
        if (selector !== 'main')
            throw new Error(`prerender: no selector ${selector}`);
        return main;
    },
};
// The sizes the program reads from the style sheet, the custom properties of
// its top-level :root rules, as the browser would compute them for any element.
const rootProperties = new Map();
for (const [, rule] of readFileSync(stylesheet, 'utf8').matchAll(/^:root\s*{([^}]*)}/gm)) {
    for (const [, name, value] of rule.matchAll(/(--[a-z-]+)\s*:\s*([^;]+);/g))
        rootProperties.set(name, value.trim());
}
globalThis.getComputedStyle = () => ({ getPropertyValue: (name) => rootProperties.get(name) ?? '' });

const createHuewell = createRequire(import.meta.url)(path.resolve(moduleFile));
const { buildMainWindow } = await import(new URL('./js/program.js', import.meta.url).href);
// Handed the code itself: this emscripten would fetch it by URL when node has fetch.
const module = await createHuewell({ wasmBinary: readFileSync(moduleFile.replace(/\.js$/, '.wasm')) });
const designText = module.design();
const design = JSON.parse(designText);
const form1 = buildMainWindow(module, design);
const window = main.children.find((child) => child.className === 'mainwindow');

// Every picture of the window, as its img elements ask for it.
const pictures = [];
const walk = (element) => {
    for (const child of element.children ?? []) {
        if (child.tag === 'img')
            pictures.push(child);
        walk(child);
    }
};
walk(window);
// Each picture at its own size goes into the page as a data: address, which
// the browser reads as it meets the element, so that the window's first frame
// waits on no fetch, on a dense screen too: the twice-size one is asked for
// when the program takes the window over (window.js), and shown once it has
// arrived.
const TYPES = { '.gif': 'image/gif', '.jpg': 'image/jpeg', '.png': 'image/png' };
for (const img of pictures) {
    const file = img.src;
    const data = `data:${TYPES[path.extname(file)]};base64,${readFileSync(path.join(pictureFolder, path.basename(file))).toString('base64')}`;
    if (!img.srcset.startsWith(`${file} 1x, `))
        throw new Error(`prerender: ${file} is not the first of ${img.srcset}`);
    img.removeAttribute('srcset');
    img.src = data;
}

// The web font, carried in the page as a script that hands its bytes to the
// browser as a font face: a face made from bytes is ready at once, where a
// style sheet's font, even at a data: address, is only asked for when the
// window is first laid out and comes some tasks later, so that the window is
// laid out and painted twice, the first time without its text. With scripts
// off the style sheet's own rule stands, fetching the font as a file.
function fontScript(rule) {
    const descriptors = {};
    for (const [, name, value] of rule.matchAll(/([a-z-]+)\s*:\s*([^;]+);/g)) {
        if (name !== 'src')
            descriptors[name.replace(/^font-/, '').replace(/-([a-z])/g, (m, c) => c.toUpperCase())] = value.trim();
    }
    const family = descriptors.family.replace(/^"|"$/g, '');
    delete descriptors.family;
    const data = readFileSync(webfont).toString('base64');
    // Decoded by the browser where it can, byte by byte where it cannot.
    return `<script>{
const data = "${data}";
let bytes = Uint8Array.fromBase64?.(data);
if (!bytes) {
    const text = atob(data);
    bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
}
document.fonts.add(new FontFace(${JSON.stringify(family)}, bytes, ${JSON.stringify(descriptors)}));
}</script>
<noscript><style>${rule.trim()}</style></noscript>`;
}

let page = readFileSync(template, 'utf8');
const put = (place, text) => {
    if (!page.includes(place))
        throw new Error(`prerender: ${template} has no ${place}`);
    page = page.replace(place, () => text);
};
page = page.replace(/<title>.*<\/title>/, `<title>${escapeText(document.title)}</title>`);
const manifest = JSON.parse(readFileSync(manifestFile, 'utf8'));
put('<!-- the description -->', `<meta name="description" content="${escapeAttribute(manifest.description)}">`);
put('<!-- the heading -->', `<h1 class="pagename">${escapeText(manifest.name)}</h1>`);
let style = readFileSync(stylesheet, 'utf8');
// The narrow screen's rules hold where the main window does not fit across.
const narrowScreen = '(--narrow-screen)';
if (!style.includes(narrowScreen))
    throw new Error(`prerender: ${stylesheet} has no ${narrowScreen}`);
style = style.replaceAll(narrowScreen, `(width < ${JSON.parse(designText).mainWindow.width}px)`);
const fontAddress = `url("fonts/${path.basename(webfont)}")`;
const fontFace = style.match(/@font-face\s*{[^}]*}\n*/)?.[0];
if (!fontFace?.includes(fontAddress))
    throw new Error(`prerender: ${stylesheet} has no @font-face with ${fontAddress}`);
style = style.replace(fontFace, '');
// The highlight's colours, the desktop's too, written in from the design.
const highlightPlace = '/* the design\'s highlight */';
if (!style.includes(highlightPlace))
    throw new Error(`prerender: ${stylesheet} has no ${highlightPlace}`);
style = style.replace(highlightPlace, () => Object.entries(design.highlight).map(([name, value]) => `${name}: ${value};`)
    .join('\n    '));
put('<link rel="stylesheet" href="huewell.css">', `<style>\n${style}</style>\n${fontScript(fontFace)}`);
// Inert in a template until the page's script, after the first paint, puts
// them in the head.
put('<!-- the program\'s scripts and module -->', `<template id="program-files">\n${programFiles.map((file) => (file.endsWith('.wasm')
    ? `<link rel="preload" href="${escapeAttribute(file)}" as="fetch" type="application/wasm" crossorigin>`
    : `<link rel="modulepreload" href="${escapeAttribute(file)}">`)).join('\n')}\n</template>`);
// The script that holds what the user does before the program has the
// window, first of all, so that it listens before the window is parsed.
const early = readFileSync(new URL('./js/earlyinput.js', import.meta.url), 'utf8');
put('<!-- the input held until the program starts -->', `<script>\n${early}</script>`);
// The page's own script, written into it: fetched, it came beside the
// parser, and its arrival held back the page's loaded state and first frame.
const entry = page.match(/<script type="module" src="([^"]+)"><\/script>/);
const entryText = readFileSync(path.join(path.dirname(template), entry[1]), 'utf8');
if (/<\/script/i.test(entryText))
    throw new Error(`prerender: ${entry[1]} would end its own script element`);
put(entry[0], `<script type="module">\n${entryText}</script>`);
put('<!-- the main window -->', window.html());
// The design goes into the page with the window drawn from it, so that the
// program, taking the window over, need not ask the module for it on its
// first run (a long call, the module's code compiled as it goes).
put('<!-- the design -->', `<script type="application/json" id="design">${designText.replace(/</g, '\\u003c')}</script>`);
mkdirSync(path.dirname(output), { recursive: true }); // the first file of a new site, maybe
writeFileSync(output, page);
form1.picker.delete();
