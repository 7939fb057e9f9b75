// The main window's controls, built from the design that the module hands
// over, and the page's side of picker::Controls: the picker reads and writes
// its state here through the bridge, exactly as it does the desktop widgets.

// The design's places and sizes come in CSS pixels.
export function place(element, rect) {
    element.style.left = `${rect.left}px`;
    element.style.top = `${rect.top}px`;
    element.style.width = `${rect.width}px`;
    element.style.height = `${rect.height}px`;
}

// The window drawn into the page at build time is taken over, not built
// again: the same code drew it, element by element in the order it makes
// them, so while a drawn window is taken over, make() hands back the drawn
// element that stands where it would put a new one. Only the drawn window and
// what it holds are taken over; what the program adds beside it is made.
let takingOver = null; // each drawn element being taken over -> its next child to hand back
const drawn = new WeakSet();

export function make(tag, className, parent) {
    if (takingOver && takingOver.has(parent)) {
        const at = takingOver.get(parent);
        const element = parent.children[at];
        if (!element || element.tagName !== tag.toUpperCase()
            || !className.split(' ').every((name) => !name || element.classList.contains(name)))
            throw new Error(`The page's drawn window differs from the program's: no ${tag}.${className} at ${at}`);
        takingOver.set(parent, at + 1);
        takingOver.set(element, 0);
        drawn.add(element);
        return element;
    }
    const element = document.createElement(tag);
    if (className)
        element.className = className;
    if (parent)
        parent.append(element);
    return element;
}

// Runs build with root, a window drawn into the page, taken over. Fails if
// a drawn element is missing or left unclaimed, after undoing what was built.
export function takeOver(root, build, undo) {
    takingOver = new Map([[root, 0]]);
    try {
        const built = build();
        for (const [element, claimed] of takingOver) {
            if (element.children.length !== claimed) {
                undo(built);
                throw new Error(`The page's drawn window differs from the program's: more in ${element.className}`);
            }
        }
        return built;
    } finally {
        takingOver = null;
    }
}

// Whether the element was drawn into the page and taken over: what the user
// did to it meanwhile (typed, say) stays.
export function wasDrawn(element) {
    return drawn.has(element);
}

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

    // Whatever inserts text (a key, a paste, an input method), of
    // what would break a limit only the start lands: a paragraph the browser
    // must lay out whole grows slow to edit, as on the desktop.
    holdParagraphs(total, paragraph) {
        const element = this.element;
        element.addEventListener('beforeinput', (event) => {
            const text = insertedText(event);
            if (text === null || !event.cancelable)
                return;
            const { value, selectionStart, selectionEnd } = element;
            const fits = fitting(value, selectionStart, selectionEnd, text, total, paragraph);
            if (fits === text.length)
                return;
            event.preventDefault();
            const start = text.slice(0, fits);
            if (!start)
                return;
            // The editor's own insertion keeps it undoable, but takes minutes
            // over a hundred thousand lines; those are put in place directly.
            if (!start.includes('\n')) {
                document.execCommand('insertText', false, start);
                return;
            }
            element.setRangeText(start, selectionStart, selectionEnd, 'end');
            element.dispatchEvent(new InputEvent('input', { inputType: event.inputType, data: start, bubbles: true }));
        });
        // An input method's text cannot be refused while it is composed; of
        // what it commits, only the start that fits stays.
        let before = null;
        element.addEventListener('compositionstart', () => {
            before = { value: element.value, start: element.selectionStart, end: element.selectionEnd };
        });
        element.addEventListener('compositionend', (event) => {
            const was = before;
            before = null;
            const text = (event.data || '').replace(/\r\n?/g, '\n');
            if (!was || !text)
                return;
            const fits = fitting(was.value, was.start, was.end, text, total, paragraph);
            if (fits === text.length)
                return;
            const landed = element.value.length - was.value.length + (was.end - was.start);
            element.setRangeText(text.slice(0, fits), was.start, was.start + landed, 'end');
            element.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: text.slice(0, fits), bubbles: true }));
        });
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

// A label: a caption in a fixed box, transparent or opaque, wrapped and clipped.
export class Label {
    constructor(plan, parent, resolve) {
        this.resolve = resolve;
        this.element = make('div', 'control label', parent);
        this.element.dataset.name = plan.name;
        if (plan.index >= 0)
            this.element.dataset.index = plan.index;
        place(this.element, plan.rect);
        if (plan.fontPixels)
            this.element.style.fontSize = `${plan.fontPixels}px`;
        if (plan.centred)
            this.element.classList.add('centred');
        this.element.style.color = resolve(plan.textColour);
        this.text = make('span', '', this.element);
        this.text.textContent = plan.caption;
        if (plan.accessibleDescription)
            this.element.setAttribute('aria-description', plan.accessibleDescription);
        this.back = plan.back;
        this.opaque = plan.opaque;
        this.paint();
    }

    setCaption(caption) {
        this.text.textContent = caption;
    }

    caption() {
        return this.text.textContent;
    }

    setBackColour(value) {
        this.back = value;
        this.paint();
    }

    setOpaque(opaque) {
        this.opaque = opaque;
        this.paint();
    }

    paint() {
        this.element.style.backgroundColor = this.opaque ? this.resolve(this.back) : 'transparent';
        this.element.classList.toggle('opaque', this.opaque); // keeps its colours in a forced-colours theme
    }
}

// A horizontal scroll bar over the levels 0 to 5: arrows and the trough move
// it by one, the keys as on the desktop, and a thumb drag reports once, when
// it ends. Whenever the position changes, by the user or by the picker, the
// change handler runs inside the call that changed it.
export class ScrollBar {
    constructor(plan, parent, onChange) {
        this.position = plan.minimum;
        this.minimum = plan.minimum;
        this.maximum = plan.maximum;
        this.onChange = onChange;
        this.element = make('div', 'control scrollbar', parent);
        this.element.dataset.name = plan.name;
        this.element.tabIndex = 0;
        this.element.setAttribute('role', 'slider');
        this.element.setAttribute('aria-label', plan.accessibleName);
        this.element.setAttribute('aria-orientation', 'horizontal');
        this.element.setAttribute('aria-valuemin', plan.minimum);
        this.element.setAttribute('aria-valuemax', plan.maximum);
        place(this.element, plan.rect);
        this.width = plan.rect.width;
        this.less = make('div', 'arrow less', this.element);
        this.trough = make('div', 'trough', this.element);
        this.thumb = make('div', 'thumb', this.element);
        this.more = make('div', 'arrow more', this.element);
        this.element.addEventListener('pointerdown', (event) => this.press(event));
        this.element.addEventListener('keydown', (event) => this.key(event));
        this.paint();
    }

    // The thumb's travel: from the end of the left arrow to the start of the right.
    static ARROW = 14;
    static THUMB = 27;

    thumbLeft(position) {
        const travel = this.width - 2 * ScrollBar.ARROW - ScrollBar.THUMB;
        return ScrollBar.ARROW + Math.round(((position - this.minimum) * travel) / (this.maximum - this.minimum));
    }

    paint() {
        this.thumb.style.left = `${this.thumbLeft(this.position)}px`;
        this.element.setAttribute('aria-valuenow', this.position);
    }

    // Stores the position and, when it changed, runs the change handler
    // before returning.
    setPosition(position) {
        const clamped = Math.min(this.maximum, Math.max(this.minimum, position));
        if (clamped === this.position)
            return;
        this.position = clamped;
        this.paint();
        this.onChange();
    }

    key(event) {
        const steps = {
            ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1, PageUp: -1, PageDown: 1,
        };
        if (event.altKey || event.ctrlKey || event.metaKey)
            return;
        if (event.key in steps)
            this.setPosition(this.position + steps[event.key]);
        else if (event.key === 'Home')
            this.setPosition(this.minimum);
        else if (event.key === 'End')
            this.setPosition(this.maximum);
        else
            return;
        event.preventDefault();
    }

    // The part of the bar at x, with the thumb where it stands now.
    partAt(x) {
        const thumbLeft = this.thumbLeft(this.position);
        if (x < ScrollBar.ARROW)
            return 'less arrow';
        if (x >= this.width - ScrollBar.ARROW)
            return 'more arrow';
        if (x < thumbLeft)
            return 'less trough';
        if (x >= thumbLeft + ScrollBar.THUMB)
            return 'more trough';
        return 'thumb';
    }

    press(event) {
        if (event.button !== 0)
            return;
        event.preventDefault();
        this.element.focus();
        const x = event.clientX - this.element.getBoundingClientRect().left;
        const part = this.partAt(x);
        if (part === 'thumb')
            this.drag(event, x - this.thumbLeft(this.position));
        else
            this.hold(event, part);
    }

    // The desktop's bar steps at once, then, while held, again after half a
    // second and every 50 ms after, each step raising its change; it pauses
    // while the pointer is off the part it pressed and steps again at once
    // when it comes back. Held in the trough, it stops once the thumb lies
    // under the pointer.
    static REPEAT_DELAY = 500;
    static REPEAT_INTERVAL = 50;

    hold(event, part) {
        const element = this.element;
        const by = part.startsWith('less') ? -1 : 1;
        let timer = null;
        const stop = () => {
            clearTimeout(timer);
            timer = null;
        };
        let x = event.clientX - element.getBoundingClientRect().left;
        const step = (delay) => {
            if (!element.isConnected) // the program ended meanwhile
                return;
            this.setPosition(this.position + by);
            const end = by < 0 ? this.minimum : this.maximum;
            if (this.position !== end && this.partAt(x) !== 'thumb')
                timer = setTimeout(() => step(ScrollBar.REPEAT_INTERVAL), delay);
        };
        let inside = true;
        const move = (e) => {
            const r = element.getBoundingClientRect();
            x = e.clientX - r.left;
            const over = e.clientY >= r.top && e.clientY < r.bottom && this.partAt(e.clientX - r.left) === part;
            if (over === inside)
                return;
            inside = over;
            stop();
            if (inside)
                step(ScrollBar.REPEAT_DELAY);
        };
        const end = () => {
            stop();
            element.removeEventListener('pointermove', move);
            element.removeEventListener('pointerup', end);
            element.removeEventListener('pointercancel', end);
            element.removeEventListener('lostpointercapture', end);
        };
        element.setPointerCapture(event.pointerId);
        element.addEventListener('pointermove', move);
        element.addEventListener('pointerup', end);
        element.addEventListener('pointercancel', end);
        element.addEventListener('lostpointercapture', end);
        step(ScrollBar.REPEAT_DELAY);
    }

    // The thumb follows the pointer; the position, and its change, come at the release.
    drag(event, grip) {
        const element = this.element;
        element.setPointerCapture(event.pointerId);
        this.thumb.classList.add('dragged');
        const nearest = (clientX) => {
            const x = clientX - element.getBoundingClientRect().left - grip;
            let best = this.minimum;
            for (let p = this.minimum; p <= this.maximum; ++p) {
                if (Math.abs(this.thumbLeft(p) - x) < Math.abs(this.thumbLeft(best) - x))
                    best = p;
            }
            return best;
        };
        const move = (e) => {
            const left = this.thumbLeft(this.minimum);
            const right = this.thumbLeft(this.maximum);
            const x = e.clientX - element.getBoundingClientRect().left - grip;
            this.thumb.style.left = `${Math.min(right, Math.max(left, x))}px`;
        };
        const end = (e) => {
            element.removeEventListener('pointermove', move);
            element.removeEventListener('pointerup', end);
            element.removeEventListener('pointercancel', end);
            this.thumb.classList.remove('dragged');
            const position = e.type === 'pointerup' ? nearest(e.clientX) : this.position;
            this.paint();
            this.setPosition(position);
        };
        element.addEventListener('pointermove', move);
        element.addEventListener('pointerup', end);
        element.addEventListener('pointercancel', end);
    }
}

// The page's side of picker::Controls: what the bridge calls, by the same names.
export class PageControls {
    constructor(boxes, values, sliders, levels) {
        this.boxes = boxes;
        this.values = values;
        this.sliders = sliders;
        this.levels = levels;
    }

    boxColour(index) {
        return this.boxes[index].colour();
    }

    setBoxColour(index, colour) {
        this.boxes[index].setColour(colour);
    }

    setValueCaption(index, caption) {
        this.values[index].setCaption(caption);
    }

    setValueBackColour(index, colour) {
        this.values[index].setBackColour(colour);
    }

    // The opaque hex code marks the selected box; assistive tools learn it
    // as the hex code's selected state and the box's current one.
    setValueOpaque(index, opaque) {
        this.values[index].setOpaque(opaque);
        this.markSelected(index, opaque);
    }

    markSelected(index, selected) {
        this.values[index].element.setAttribute('aria-selected', selected ? 'true' : 'false');
        this.boxes[index].setSelected(selected);
    }

    sliderPosition(channel) {
        return this.sliders[channel].position;
    }

    setSliderPosition(channel, position) {
        this.sliders[channel].setPosition(position);
    }

    // The slider tells assistive tools its level as its label shows it.
    setLevelCaption(channel, caption) {
        this.levels[channel].setCaption(caption);
        this.sliders[channel].element.setAttribute('aria-valuetext', caption);
    }
}
