// Huewell in the browser: the module fetched and compiled, then the program
// started (program.js), taking over the window drawn at build time. This
// script goes into the page itself (prerender.mjs), so its addresses are the
// page's.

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

async function programFiles() {
    await firstPaint();
    const files = document.getElementById('program-files');
    if (files)
        document.head.append(files.content);
    const [huewell, program] = await Promise.all([import('./huewell.js'), import('./js/program.js')]);
    return { createHuewell: huewell.default, ...program };
}

// The program's files did not all arrive, the network down or gone for a
// moment: the window drawn at build time cannot work without them, so it
// gives way to a sentence saying so and a button that loads the page again.
function unloaded() {
    document.querySelector('.mainwindow')?.remove();
    const message = document.getElementById('unloaded');
    message.hidden = false;
    const again = message.querySelector('button');
    again.addEventListener('click', () => location.reload());
    again.focus();
}

async function start() {
    let files;
    let module;
    try {
        files = await programFiles();
        if (typeof WebAssembly !== 'object') {
            files.needs();
            return;
        }
        module = await files.createHuewell();
    } catch {
        unloaded(); // the browser has told the console what failed
        return;
    }
    const { begin } = files;
    performance.mark('huewell-module'); // for the benchmark: the module compiled and running
    begin(module);
    performance.mark('huewell-window'); // the main window taken over
    // For the tests: the program ended and started again, as Exit's button does.
    globalThis.restartHuewell = () => {
        globalThis.huewell.end();
        begin(module);
    };
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
        navigator.serviceWorker.register('sw.js');
}

start();
