// A hex code is text to copy, as on the desktop: a drag across it or a
// double click selects its characters, and Ctrl+C or the context menu's Copy
// copies them, as plain text and nothing more. A press and release without a
// drag stays a click. The code is no stop of the tab order and a click leaves
// the focus where it is (the window keeps every press on a label from the
// browser, see keepFocusOnPress); it takes the keyboard only once the mouse
// has selected some of its text, so that Ctrl+C reaches it, and Tab from
// there goes on from where the keyboard was.

// How far the pointer may wander, across and down together, between a press
// and its release for a hand that shakes a little to still click.
const CLICK_SLACK = 4;

// Where the text between characters stands across the screen, from the
// first boundary (before the first character) to the last.
function boundaries(textNode) {
    const range = document.createRange();
    const xs = [];
    for (let n = 0; n < textNode.length; ++n) {
        range.setStart(textNode, n);
        range.setEnd(textNode, n + 1);
        const { left, right } = range.getBoundingClientRect();
        if (n === 0)
            xs.push(left);
        xs.push(right);
    }
    return xs;
}

// Where Tab goes on from, for each hex code that has the keyboard.
const keyboardWasAt = new WeakMap();

const inCopyable = (node) => Boolean((node?.nodeType === Node.ELEMENT_NODE ? node : node?.parentElement)?.closest('.copyable'));

// The boundary nearest to x.
function boundaryAt(textNode, x) {
    const xs = boundaries(textNode);
    let nearest = 0;
    xs.forEach((at, n) => {
        if (Math.abs(at - x) < Math.abs(xs[nearest] - x))
            nearest = n;
    });
    return nearest;
}

// Makes the label's caption (its one text element, text) selectable by the
// mouse and copyable; click runs for a click that selected nothing.
export function copyable(element, text, click) {
    element.classList.add('copyable');
    element.tabIndex = -1;
    let press = null; // where the left button went down, while it is down
    let dragged = false; // the last press selected text rather than clicked

    const textNode = () => text.firstChild;
    const holdsSelection = () => {
        const selection = getSelection();
        return selection.rangeCount > 0 && !selection.isCollapsed
            && element.contains(selection.anchorNode) && element.contains(selection.focusNode);
    };
    const select = (anchor, end) => {
        const node = textNode();
        if (node)
            getSelection().setBaseAndExtent(node, anchor, node, end);
    };
    const selectAll = () => select(0, textNode()?.length ?? 0);
    // The mouse has selected text: the keyboard comes here for Ctrl+C.
    const mouseSelected = (was) => {
        if (!holdsSelection() || document.activeElement === element)
            return;
        keyboardWasAt.set(element, was);
        element.focus({ preventScroll: true });
    };

    const move = (event) => {
        if (!(event.buttons & 1))
            return;
        if (!dragged && Math.abs(event.clientX - press.x) + Math.abs(event.clientY - press.y) >= CLICK_SLACK)
            dragged = true;
        const node = textNode();
        if (dragged && node)
            select(boundaryAt(node, press.x), boundaryAt(node, event.clientX));
    };
    const release = () => {
        document.removeEventListener('mousemove', move);
        document.removeEventListener('mouseup', release);
        if (dragged)
            mouseSelected(press.was);
        press = null;
    };
    element.addEventListener('mousedown', (event) => {
        // The second press of a double click is the double click's, and a
        // third keeps the whole code selected.
        if (event.button !== 0 || event.detail > 1)
            return;
        if (press) // a release the page never saw
            release();
        dragged = false;
        const selection = getSelection();
        if (selection.rangeCount > 0 && inCopyable(selection.anchorNode))
            selection.removeAllRanges();
        // From another hex code, the place that one came from.
        const active = document.activeElement;
        press = { x: event.clientX, y: event.clientY, was: keyboardWasAt.has(active) ? keyboardWasAt.get(active) : active };
        document.addEventListener('mousemove', move);
        document.addEventListener('mouseup', release);
    });
    element.addEventListener('click', (event) => {
        if (event.button === 0 && event.detail <= 1 && !dragged)
            click();
    });
    element.addEventListener('dblclick', (event) => {
        if (event.button !== 0)
            return;
        const active = document.activeElement;
        const was = keyboardWasAt.has(active) ? keyboardWasAt.get(active) : active;
        selectAll();
        mouseSelected(was);
    });
    element.addEventListener('keydown', (event) => {
        const command = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
        if (command && event.key.toLowerCase() === 'a') {
            event.preventDefault();
            selectAll();
        } else if (event.key === 'Tab' && keyboardWasAt.get(element)?.isConnected) {
            // Not a stop of its own: Tab goes on from where the keyboard was.
            keyboardWasAt.get(element).focus({ preventScroll: true });
        }
    });
    // The characters alone, as plain text: no markup, no colours.
    element.addEventListener('copy', (event) => {
        if (!holdsSelection())
            return;
        event.preventDefault();
        event.clipboardData.setData('text/plain', getSelection().toString());
    });
    // The selection goes with the keyboard, as Ctrl+C would no longer reach
    // it; a browser window put aside or a context menu leaves it.
    element.addEventListener('blur', () => {
        if (document.activeElement === element)
            return;
        if (holdsSelection())
            getSelection().removeAllRanges();
        keyboardWasAt.delete(element);
    });
}
