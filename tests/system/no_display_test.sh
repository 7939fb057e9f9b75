#!/usr/bin/env bash
# Without a usable display the program must say so and fail cleanly: a
# non-zero status, one clear line, and no abort or core dump.
set -uo pipefail
exe=$1
. "$(dirname "$0")/../support/session.sh"
private_runtime_dir # so that Qt has no runtime directory to warn about
failed=0

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" 2>&1)
said_in_one_line "no DISPLAY" $? failure "$output" display xvfb-run || failed=1

# A display that is named but not there.
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1999 "$exe" 2>&1)
said_in_one_line "unreachable DISPLAY" $? failure "$output" display xvfb-run || failed=1

# A display of 256 colours, on which Qt can paint nothing: refused before any window.
start_private_xvfb 800x600x8
output=$("$exe" 2>&1)
said_in_one_line "8-bit display" $? failure "$output" "8-bit" "$DISPLAY" || failed=1

[ "$failed" -eq 0 ] && echo "every start failed cleanly with a message"
exit "$failed"
