// Huewell in the browser: the module fetched and compiled, then the program
// started (program.js), taking over the window drawn at build time.

import createHuewell from '../huewell.js';
import { begin, needs } from './program.js';

async function start() {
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
