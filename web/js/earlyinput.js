// Input made on the drawn window before the program has taken it over: the
// page writes this script into its head (prerender.mjs), so it listens from
// before the window is parsed. Clicks, and keys other than what the browser
// does itself (typing into a box, Tab), are held, in order, and handed to
// the program once it has the window (main.js), to be answered then, once.
// Not a module: it runs as the parser meets it.
{
    const held = [];
    const types = ['click', 'keydown', 'keyup'];
    const hold = (event) => {
        const target = event.target;
        if (!event.isTrusted || !(target instanceof Element) || !target.closest('.mainwindow'))
            return;
        if (event.type !== 'click' && (event.key === 'Tab' || target.closest('input, textarea')))
            return;
        held.push(event);
        event.stopImmediatePropagation();
    };
    for (const type of types)
        document.addEventListener(type, hold, { capture: true });
    // Stops holding and gives what was held, to be dispatched again.
    globalThis.takeHeldInput = () => {
        for (const type of types)
            document.removeEventListener(type, hold, { capture: true });
        delete globalThis.takeHeldInput;
        return held;
    };
}
