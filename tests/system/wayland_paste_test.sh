#!/usr/bin/env bash
# A paste on Wayland from a program that holds the clipboard and never
# writes it, as a hung program does. Qt 6.4 reads the clipboard itself and
# waits for the source (see the README's "Pasting, dragging and the menu
# keyboard"): the window must answer a click made right after the paste once
# Qt gives up, and the box must read the clipboard once, so that Qt waits
# once. The source is a first copy of the program, stopped once it has
# copied a box's text; Weston runs on a private Xvfb, which passes xdotool's
# keys and pointer on as Wayland input (as in wayland_test.sh).
# Usage: wayland_paste_test.sh HUEWELL
set -euo pipefail
exe=$1
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb 1024x768x24
runtime=$XDG_RUNTIME_DIR
socket=huewell-paste
# Weston's on-screen keyboard would come up over the window as a box takes
# the keyboard.
printf '[core]\nidle-time=0\n[input-method]\npath=/bin/true\n' >"$runtime/weston.ini"
start_weston $socket --width=1000 --height=740 --config="$runtime/weston.ini" || exit 1
# Every request the clients make, to see the source take the clipboard.
WAYLAND_DISPLAY=$socket weston-debug proto >"$runtime/proto.log" 2>/dev/null &
on_exit "end_child $!"

# The window of process PID on Weston's screen: left top right bottom.
window_of() {
    WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph 2>/dev/null |
        grep -A2 "role xdg_toplevel, PID $1," |
        sed -n 's/.*opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' | head -n1
}
shown() { [ -n "$(window_of "$1")" ]; }
start_copy() {
    WAYLAND_DISPLAY=$socket env -u DISPLAY QT_QPA_PLATFORM=wayland "$exe" >"$runtime/$1.log" 2>&1 &
    pid=$!
    on_exit "kill -CONT $pid 2>/dev/null; end_child $pid"
    wait_until shown "$pid" || { echo "the $1 window did not show"; exit 1; }
    read -r left top right bottom <<<"$(window_of "$pid")"
    read -r _ height <<<"$(design_client)"
    menubar=$((bottom - top - height))
    # Weston follows the X pointer only once it has entered Weston's window.
    xdotool mousemove 1010 760
}
click_place() {
    local x y w h
    read -r x y w h <<<"$(place "$@")"
    xdotool mousemove $((left + x + w / 2)) $((top + y + h / 2)) click 1
}

start_copy source
source=$pid
click_place Text1 3
xdotool type "the source's text"
xdotool key ctrl+a ctrl+c
wait_until grep -q 'set_selection' "$runtime/proto.log" || { echo "the source never took the clipboard"; exit 1; }
kill -STOP "$source"

start_copy paster
click_place Text1 1
xdotool key ctrl+v
click_place Command1

# White shows in box 8 (black until then) once the window answers.
scratch_dir shots
read -r x y _ _ <<<"$(place Text1 8)"
white_shown() {
    rm -f "$shots"/*.png
    (cd "$shots" && WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter >/dev/null 2>&1) || true
    local shot
    shot=$(ls "$shots"/*.png 2>/dev/null | head -n1)
    [ -n "$shot" ] && [ "$(convert "$shot" -format "%[hex:p{$((left + x + 3)),$((top + y + 3))}]" info:)" = FFFFFF ]
}
wait_until white_shown || { echo "the click on White was never painted"; exit 1; }
waits=$(grep -c 'timeout reading from pipe' "$runtime/paster.log" || true)
[ "$waits" -eq 1 ] || {
    echo "Qt waited for the silent source $waits times, want once:"
    cat "$runtime/paster.log"
    exit 1
}
echo "a paste from a source that never writes: Qt waited once, then the click on White was painted"
