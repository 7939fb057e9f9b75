#!/usr/bin/env bash
# Every option and environment variable the manual page documents, tried on
# the real program; one the page documents without a check here fails too,
# so the page cannot claim what nobody tried.
# Usage: man_page_test.sh HUEWELL MANPAGE
set -uo pipefail
exe=$1
page=$2
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb 1600x1200x24 || exit 1
scratch_dir work
log=$work/log
display=$DISPLAY # the private one, also named on command lines below
failed=0

# Options are the .BI lines of OPTIONS, variables the .B lines of ENVIRONMENT.
documented=$(awk '/^\.SH /{section=$2} section=="OPTIONS" && /^\.BI /{print $2}
    section=="ENVIRONMENT" && /^\.B /{print $2}' "$page" | sed 's/\\-/-/; s/"//g')

# Starts the program with the given environment and arguments and expects its
# main window on the private display as designed (at QT_SCALE_FACTOR when
# that is given); leaves through Exit.
shows_window() {
    start_main_window "$@" || {
        kill "$app" 2>/dev/null
        return 1
    }
    exit_through_menu
}

# Still running, not refused, when a few seconds have passed: the platforms
# that show nothing.
keeps_running() {
    local status=0
    timeout 5 env "$@" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ] || echo "exit status $status, want it still running"
    [ "$status" -eq 124 ]
}

# Fails with one line that holds the text $1.
says() {
    local want=$1 output status=0
    shift
    output=$(env "$@" 2>&1) || status=$?
    said_in_one_line "$*" "$status" 1 "$output" "$want"
}

check() {
    case $1 in
    -platform)
        keeps_running -u DISPLAY -u WAYLAND_DISPLAY "$exe" -platform offscreen &&
            shows_window "$exe" -platform xcb &&
            says 'Wayland compositor "nowhere"' -u DISPLAY WAYLAND_DISPLAY=nowhere "$exe" -platform wayland
        ;;
    -display) shows_window -u DISPLAY "$exe" -display "$display" ;;
    DISPLAY) shows_window DISPLAY="$display" "$exe" && says 'X display ":1999"' DISPLAY=:1999 "$exe" ;;
    WAYLAND_DISPLAY) says 'Wayland compositor "nowhere"' -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere "$exe" ;;
    QT_QPA_PLATFORM) keeps_running -u DISPLAY QT_QPA_PLATFORM=offscreen "$exe" && says 'plugin "nosuch"' QT_QPA_PLATFORM=nosuch "$exe" ;;
    QT_SCALE_FACTOR) shows_window QT_SCALE_FACTOR=2 "$exe" ;;
    QT_DEBUG_PLUGINS)
        # Without it one line; with it Qt's own account comes first.
        local output
        output=$(env QT_QPA_PLATFORM=nosuch QT_DEBUG_PLUGINS=1 "$exe" 2>&1)
        [ "$(wc -l <<<"$output")" -gt 5 ] && tail -n1 <<<"$output" | grep -q '^huewell: .*plugin "nosuch"' || {
            echo "with QT_DEBUG_PLUGINS=1 want Qt's diagnostics, then the line:"
            tail -n3 <<<"$output"
            return 1
        }
        ;;
    *)
        echo "documented, but no check here"
        return 1
        ;;
    esac
}

for item in $documented; do
    if check "$item"; then
        echo "$item: as documented"
    else
        echo "$item: NOT as documented"
        failed=1
    fi
done
[ -n "$documented" ] || { echo "no options or variables found in $page"; failed=1; }
exit "$failed"
