#!/usr/bin/env bash
# The browser edition in the engines the tests do not run: Firefox (Debian's
# firefox-esr, driven by Playwright over WebDriver BiDi) and WebKitGTK,
# Safari's engine (Debian's MiniBrowser through WebKitWebDriver, on a
# private Xvfb), each held against Chromium on the same built site. A check
# by hand, not part of ./dev.sh test: it prints what differed and fails if
# anything did. Screenshots go to build/engines/.
# Usage: tools/other_engines.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/support/session.sh"

for program in firefox-esr WebKitWebDriver Xvfb; do
    if ! command -v "$program" >/dev/null; then
        echo "$0: $program is missing; install the engines with: sudo apt-get install firefox-esr webkit2gtk-driver xvfb" >&2
        exit 2
    fi
done

minibrowser=$(ls /usr/lib/*/webkit2gtk-4.1/MiniBrowser 2>/dev/null | head -n1)
if [ -z "$minibrowser" ]; then
    echo "$0: WebKitGTK's MiniBrowser is missing; install it with: sudo apt-get install webkit2gtk-driver" >&2
    exit 2
fi

cmake --workflow --preset web >/dev/null
"$root/tests/web/install.sh" >/dev/null
start_private_xvfb 1280x800x24
# Firefox and MiniBrowser want a home of their own for their profiles.
scratch_dir HOME
export HOME
mkdir -p "$root/build/engines"
node "$root/tools/other_engines.mjs" "$root/build/engines" "$minibrowser"
