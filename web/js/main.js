// Huewell in the browser: the module fetched and compiled, then the program
// started (program.js), taking over the window drawn at build time. This
// script goes into the page itself (prerender.mjs), so its addresses are the
// page's. A start that fails says why: the program's files did not all
// arrive, or a fault in the program stopped it (a drawn window from another
// version of the site is no failure: program.js puts a new one in its place).

// The program's files are asked for once the drawn window is on screen:
// fetched and compiled beside the parser and the first frame, they held that
// frame back by more than they gain the first click. Animation frames run
// before the first one is shown, so it is the first paint that is waited
// for, where the browser reports it. The files are asked for all at once
// (the page lists them), not one import after another.
function firstPaint() {
    if (document.visibilityState !== 'visible')
        return Promise.resolve();
    if (typeof PerformanceObserver !== 'function' || !PerformanceObserver.supportedEntryTypes?.includes('paint'))
        return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    return new Promise((resolve) => {
        // A page hidden before it paints is painted only when shown again;
        // and a paint the browser never reports must not keep the program
        // from starting.
        const hidden = () => document.visibilityState === 'hidden' && done();
        const observer = new PerformanceObserver(() => done());
        const late = setTimeout(() => done(), 2000);
        function done() {
            observer.disconnect();
            clearTimeout(late);
            document.removeEventListener('visibilitychange', hidden);
            setTimeout(resolve, 0);
        }
        document.addEventListener('visibilitychange', hidden);
        observer.observe({ type: 'paint', buffered: true });
    });
}

// Asks for the program's files, which the page lists as preloads, and
// returns, for each that the browser can tell of, whether it arrived: a file
// that could not be fetched fails its preload, a file that arrived broken
// does not.
function askForProgramFiles() {
    const files = document.getElementById('program-files');
    if (!files)
        return [];
    const links = [...files.content.querySelectorAll('link')].filter((link) => link.relList.supports(link.rel));
    const arrivals = links.map((link) => new Promise((resolve) => {
        link.addEventListener('load', () => resolve(true), { once: true });
        link.addEventListener('error', () => resolve(false), { once: true });
    }));
    // The module's code first, at once: the module asks for it by a fetch
    // of its own, which must find this preload under way. Then the scripts,
    // one link a task: asking for a file costs the browser some
    // milliseconds of the page's thread, and all at once they made one task
    // that kept a slow phone from answering for a few hundred.
    document.head.append(...links.filter((link) => link.rel === 'preload'));
    (async () => {
        for (const link of links.filter((l) => l.rel !== 'preload')) {
            document.head.append(link);
            await nextTask();
        }
    })();
    return arrivals;
}

// Lets the browser paint and take input before the page goes on.
function nextTask() {
    return new Promise((resolve) => setTimeout(resolve, 0));
}

// Shows one of the page's sentences in place of the window, which cannot
// work: the keyboard goes to it (or to its button).
function sayInstead(id) {
    document.querySelector('.mainwindow')?.remove();
    const message = document.getElementById(id);
    message.hidden = false;
    const again = message.querySelector('button');
    again?.addEventListener('click', () => location.reload());
    (again || message).focus();
}

// The program's files did not all arrive, the network down or gone for a
// moment: a sentence saying so and a button that loads the page again. The
// browser has told the console which file failed.
function unloaded() {
    sayInstead('unloaded');
}

// A fault of the program's own: no network trouble, and trying again would
// only meet it again. The console is told what it was.
function failed(error) {
    console.error('Huewell could not start:', error);
    sayInstead('failed');
}

// Working offline is an extra: a browser that keeps no service worker (a
// private window, say) still runs the program, and the console is told.
async function workOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:')
        return;
    try {
        await navigator.serviceWorker.register('sw.js');
    } catch (error) {
        console.warn('Huewell will not work offline here:', error);
    }
}

// What the user did to the drawn window before the program had it, held
// since the page began (js/earlyinput.js), answered now, in order: each
// event dispatched again at its own element, which the program took over.
function answerHeldInput() {
    for (const event of globalThis.takeHeldInput?.() ?? [])
        event.target.dispatchEvent(new event.constructor(event.type, event));
}

async function start() {
    let arrivals = [];
    try {
        await firstPaint();
        // Without WebAssembly the program cannot run: its files are not even
        // asked for (a file preloaded and never used is a fault the browser
        // reports).
        if (typeof WebAssembly !== 'object') {
            globalThis.takeHeldInput?.(); // no window to answer it
            sayInstead('needs');
            return;
        }
        arrivals = askForProgramFiles();
        const [huewell, { begin }] = await Promise.all([import('./huewell.js'), import('./js/program.js')]);
        const module = await huewell.default();
        performance.mark('huewell-module'); // for the benchmark: the module compiled and running
        await nextTask(); // the module's start and the take-over, each in tasks of their own
        await begin(module);
        // In the task that ends the take-over: nothing comes between.
        performance.mark('huewell-window'); // the main window taken over
        answerHeldInput();
        // For the tests: the program ended and started again, as Exit's button does.
        globalThis.restartHuewell = () => {
            globalThis.huewell.end();
            return begin(module);
        };
    } catch (error) {
        globalThis.takeHeldInput?.(); // no window left to answer it
        if ((await Promise.all(arrivals)).every(Boolean))
            failed(error);
        else
            unloaded();
        return;
    }
    workOffline();
}

start();
