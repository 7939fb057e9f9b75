#!/usr/bin/env bash
# Without a usable display the program must say so and fail cleanly: a
# non-zero status, one clear line, and no abort or core dump.
set -uo pipefail
exe=$1
. "$(dirname "$0")/../support/session.sh"
private_runtime_dir # so that Qt has no runtime directory to warn about
failed=0

# check WHAT STATUS OUTPUT WORD...: a plain failure with one line that holds every WORD.
check() {
    local what=$1 status=$2 output=$3
    shift 3
    if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
        echo "$what: exit status $status, want a plain failure"
        failed=1
    fi
    for word in "$@"; do
        if ! grep -q -- "$word" <<<"$output"; then
            echo "$what: the message does not say '$word': $output"
            failed=1
        fi
    done
    if [ "$(wc -l <<<"$output")" -ne 1 ]; then
        echo "$what: want one line, got:"
        echo "$output"
        failed=1
    fi
}

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" 2>&1)
check "no DISPLAY" $? "$output" display xvfb-run

# A display that is named but not there.
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1999 "$exe" 2>&1)
check "unreachable DISPLAY" $? "$output" display xvfb-run

# A display of 256 colours, on which Qt can paint nothing: refused before any window.
start_private_xvfb 800x600x8
output=$("$exe" 2>&1)
check "8-bit display" $? "$output" "8-bit" "$DISPLAY"

[ "$failed" -eq 0 ] && echo "every start failed cleanly with a message"
exit "$failed"
