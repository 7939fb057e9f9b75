#!/usr/bin/env bash
# Without a usable display the program must say so and fail cleanly: a
# non-zero status, one clear line, and no abort or core dump.
set -uo pipefail
exe=$1
failed=0

check() {
    local what=$1 status=$2 output=$3
    if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
        echo "$what: exit status $status, want a plain failure"
        failed=1
    fi
    if ! grep -q "display" <<<"$output" || ! grep -q "xvfb-run" <<<"$output"; then
        echo "$what: the message does not say what is missing and how to go on: $output"
        failed=1
    fi
    if [ "$(wc -l <<<"$output")" -ne 1 ]; then
        echo "$what: want one line, got:"
        echo "$output"
        failed=1
    fi
}

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" 2>&1)
check "no DISPLAY" $? "$output"

# A display that is named but not there.
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1999 "$exe" 2>&1)
check "unreachable DISPLAY" $? "$output"

[ "$failed" -eq 0 ] && echo "both starts failed cleanly with a message"
exit "$failed"
