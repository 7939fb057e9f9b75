#!/bin/sh
# Installs the browser tests' node packages exactly as the lock file pins
# them, unless they already are. Never a browser: the tests drive Debian's
# /usr/bin/chromium.
set -eu
cd "$(dirname "$0")"
if [ -f node_modules/.package-lock.json ] && cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
    exit 0
fi
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund
cp package-lock.json node_modules/.installed-lock.json
