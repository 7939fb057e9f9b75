#!/usr/bin/env bash
# The random driver on a real X11 display: a private Xvfb and Qt's xcb
# platform, with xclip as the other program that holds the selections.
# Usage: random_events_x11_test.sh TEST EVENTS [ARGS...]
# EVENTS is the count per seed unless HUEWELL_EVENTS is set.
set -euo pipefail
test=$1 events=$2
shift 2
if ! command -v xclip >/dev/null; then
    echo "xclip is missing; it stands for another program holding the selections (apt-get install xclip)" >&2
    exit 1
fi
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb
export QT_QPA_PLATFORM=xcb HUEWELL_EVENTS=${HUEWELL_EVENTS:-$events}
"$test" "$@"
