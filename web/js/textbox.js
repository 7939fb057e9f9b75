// The colour boxes: borderless text boxes of one line or several, holding
// the desktop's limits on what is typed or pasted into them.

import { contrastRatio } from './contrast.js';
import { make, place, wasDrawn } from './elements.js';

// A paragraph break as the desktop's several-line box counts one.
function isParagraphBreak(c) {
    return c === '\n' || c === '\r' || c === '\u2029';
}

function isHighSurrogate(code) {
    return code >= 0xd800 && code <= 0xdbff;
}

// How much of the start of the text can replace value's characters from
// start to end and keep the box within both limits, the whole (total) and
// each paragraph's (paragraph), never cutting a character in half.
export function fitting(value, start, end, text, total, paragraph) {
    // What stays of the paragraphs at either end of the selection joins the
    // text's first and last paragraphs.
    let first = start;
    while (first > 0 && !isParagraphBreak(value[first - 1]))
        --first;
    let last = end;
    while (last < value.length && !isParagraphBreak(value[last]))
        ++last;
    const head = start - first;
    const tail = last - end;
    const room = total - value.length + (end - start);
    let length = head; // the length of the paragraph being filled
    let fits = 0;
    for (let i = 0; i <= room; ++i) {
        if (length + tail <= paragraph && (i === 0 || !isHighSurrogate(text.charCodeAt(i - 1))))
            fits = i;
        if (i === text.length)
            break;
        if (isParagraphBreak(text[i]))
            length = 0;
        else if (++length > paragraph)
            break;
    }
    return fits;
}

// The text that an input event would insert, as the box would hold it, or
// null for an event that inserts none.
function insertedText(event) {
    let text = null;
    if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph')
        text = '\n';
    else if (event.data !== null && event.data !== undefined)
        text = event.data;
    else if (event.dataTransfer)
        text = event.dataTransfer.getData('text/plain');
    // A text area keeps every line break as a line feed.
    return text === null ? null : text.replace(/\r\n?/g, '\n');
}

// The caret's colour on a box of the given colour (#rrggbb): black or white,
// whichever stands out more from it, so that the caret shows on a black box
// as on a white one.
function caretColour(css) {
    if (!/^#[0-9a-f]{6}$/i.test(css))
        return 'auto';
    return contrastRatio(css, '#000000') >= contrastRatio(css, '#ffffff') ? '#000000' : '#ffffff';
}

// How much of the start of text fits in place of the box's selection.
function fitsInSelection(element, text, { total, paragraph }) {
    return fitting(element.value, element.selectionStart, element.selectionEnd, text, total, paragraph);
}

// A script's execCommand('insertText') raises no beforeinput: aimed at a
// box that holds its paragraphs, it takes the box's own path.
const heldBoxes = new WeakMap(); // the box's element -> its land()
let nativeExecCommand = null;
function holdScriptedInsertion() {
    if (nativeExecCommand || typeof document.execCommand !== 'function')
        return;
    nativeExecCommand = document.execCommand.bind(document);
    document.execCommand = (command, showUI, value) => {
        const land = heldBoxes.get(document.activeElement);
        if (!land || String(command).toLowerCase() !== 'inserttext')
            return nativeExecCommand(command, showUI, value);
        land(String(value ?? '').replace(/\r\n?/g, '\n'));
        return true;
    };
}

// A borderless text box of one line or several: the user types into it, the
// program only sets its colour and learns of its clicks. It keeps the colour
// value it was given, a system-colour reference included. describe gives its
// description from its hex code and whether it is the selected box.
export class TextBox {
    constructor(plan, parent, resolve, describe) {
        this.index = plan.index;
        this.name = plan.accessibleName;
        this.resolve = resolve;
        this.describe = describe;
        this.selected = false;
        // The colour lies under the editor, which is clear: a colour set on
        // the editor itself restyles and repaints all of its text, a frame's
        // work on a box of a megabyte, at every step of a slider.
        this.backdrop = make('div', 'control boxcolour', parent);
        this.backdrop.setAttribute('aria-hidden', 'true');
        place(this.backdrop, plan.rect);
        this.element = make(plan.severalLines ? 'textarea' : 'input', 'control textbox', parent);
        if (!plan.severalLines)
            this.element.type = 'text';
        this.element.maxLength = plan.maxLength;
        if (plan.paragraphLength)
            this.holdParagraphs(plan.maxLength, plan.paragraphLength);
        this.element.spellcheck = false;
        this.element.autocomplete = 'off';
        this.element.setAttribute('autocapitalize', 'off');
        this.element.setAttribute('autocorrect', 'off');
        this.element.id = `Text1_${plan.index}`;
        this.element.dataset.name = 'Text1';
        this.element.dataset.index = plan.index;
        this.element.setAttribute('aria-label', this.name);
        place(this.element, plan.rect);
        if (plan.fontPixels)
            this.element.style.fontSize = `${plan.fontPixels}px`;
        this.element.style.color = resolve(plan.textColour);
        if (!wasDrawn(this.element))
            this.element.value = plan.caption;
        // Neither dragged from nor dropped on: text moved between boxes means
        // nothing to the program, which never reads it.
        this.element.addEventListener('dragstart', (event) => event.preventDefault());
        this.element.addEventListener('drop', (event) => event.preventDefault());
        this.element.addEventListener('dragover', (event) => {
            event.preventDefault();
            event.dataTransfer.dropEffect = 'none';
        });
        this.setColour(plan.back);
    }

    // Whatever inserts text (a key, a paste, an input method, a script's
    // insertText, autofill) is held to the limits here, by one path (land):
    // of what would break a limit only the start lands, as on the desktop.
    holdParagraphs(total, paragraph) {
        const element = this.element;
        const limits = { total, paragraph };
        heldBoxes.set(element, (text) => this.land(text, limits));
        holdScriptedInsertion();
        let announced = false; // the browser inserts what a beforeinput announced
        let composing = false;
        element.addEventListener('beforeinput', (event) => {
            const text = insertedText(event);
            if (text === null || !event.cancelable)
                return;
            // A key's text, or any one line, that fits whole is the browser's
            // own to insert (a script's event inserts nothing of itself);
            // anything else takes the box's path.
            if (event.isTrusted && (!text.includes('\n') || text === '\n')
                && fitsInSelection(element, text, limits) === text.length) {
                announced = true;
                return;
            }
            event.preventDefault();
            this.land(text, limits);
        });
        // What arrives unannounced (autofill, say) is held after the fact:
        // of a box beyond its limits, the start stays.
        element.addEventListener('input', (event) => {
            const was = announced;
            announced = false;
            if (was || composing)
                return;
            const kept = fitting('', 0, 0, element.value, total, paragraph);
            if (kept < element.value.length)
                element.value = element.value.slice(0, kept);
        });
        // An input method's text cannot be refused while it is composed; of
        // what it commits, only the start that fits stays.
        let before = null;
        element.addEventListener('compositionstart', () => {
            composing = true;
            before = { value: element.value, start: element.selectionStart, end: element.selectionEnd };
        });
        element.addEventListener('compositionend', (event) => {
            composing = false;
            const was = before;
            before = null;
            const text = (event.data || '').replace(/\r\n?/g, '\n');
            if (!was || !text)
                return;
            const kept = fitting(was.value, was.start, was.end, text, total, paragraph);
            if (kept === text.length)
                return;
            const landed = element.value.length - was.value.length + (was.end - was.start);
            element.setRangeText(text.slice(0, kept), was.start, was.start + landed, 'end');
            element.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: text.slice(0, kept), bubbles: true }));
        });
    }

    // Puts in place of the selection the start of text that keeps the box
    // within its limits. One line goes through the editor's own insertion,
    // which keeps it undoable; lines are put in place directly, for the
    // editor inserts them one paragraph at a time, each step going over
    // the whole box: minutes for a megabyte of lines.
    land(text, limits) {
        const element = this.element;
        const start = text.slice(0, fitsInSelection(element, text, limits));
        if (!start)
            return;
        if (!start.includes('\n')) {
            nativeExecCommand('insertText', false, start);
            return;
        }
        element.setRangeText(start, element.selectionStart, element.selectionEnd, 'end');
        element.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: start, bubbles: true }));
    }

    colour() {
        return this.value;
    }

    setColour(value) {
        this.value = value;
        const css = this.resolve(value);
        if (css !== this.css) {
            this.css = css;
            this.backdrop.style.backgroundColor = css;
            // Set only when it changes: restyling the editor of a full box is slow.
            const caret = caretColour(css);
            if (caret !== this.caret) {
                this.caret = caret;
                this.element.style.caretColor = caret;
            }
            this.describeSelf();
        }
    }

    // Described by the colour it shows, as six hex digits, and as selected when it is.
    describeSelf() {
        this.element.setAttribute('aria-description', this.describe(this.hexCode(), this.selected));
    }

    // Six upper-case hex digits, as the module spells a colour.
    hexCode() {
        return this.css.slice(1);
    }

    setSelected(selected) {
        if (selected)
            this.element.setAttribute('aria-current', 'true');
        else
            this.element.removeAttribute('aria-current');
        if (selected !== this.selected) {
            this.selected = selected;
            this.describeSelf();
        }
    }
}
