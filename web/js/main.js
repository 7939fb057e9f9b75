// Huewell in the browser: the module fetched and compiled, then the program
// started (program.js), taking over the window drawn at build time.

// The program's files are asked for once the drawn window has had its first
// frame: fetched and compiled beside the parser, they held that frame back
// by more than they gain the first click. They are asked for all at once
// (the page lists them), not one import after another.
async function programFiles() {
    if (document.visibilityState === 'visible')
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const files = document.getElementById('program-files');
    if (files)
        document.head.append(files.content);
    const [huewell, program] = await Promise.all([import('../huewell.js'), import('./program.js')]);
    return { createHuewell: huewell.default, ...program };
}

async function start() {
    const { createHuewell, begin, needs } = await programFiles();
    if (typeof WebAssembly !== 'object') {
        needs();
        return;
    }
    const module = await createHuewell();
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
