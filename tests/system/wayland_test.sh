#!/usr/bin/env bash
# The real program as a native Wayland client of Weston, with no X11 display
# of its own: the compositor sees its window with the right title and
# application id, a screenshot taken through Weston shows the boxes painted,
# and Exit on its menu bar ends it with status 0. Weston's headless backend
# has no seat to take input, so Weston runs as an X11 client of a private
# Xvfb instead, which passes xdotool's pointer on as Wayland input.
# Usage: wayland_test.sh HUEWELL [SHOT]
set -euo pipefail
exe=$1
keep=${2:-}
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb 1024x768x24
socket=huewell-test
start_weston $socket --width=900 --height=700 --idle-time=0 --no-config || exit 1

# The program logs the Wayland events it hears (its other messages pass
# on), so that the click waits until Weston has told the window where the
# pointer is, and a failure shows what the window heard.
scratch_dir logdir
heard=$logdir/wayland.log
WAYLAND_DEBUG=client WAYLAND_DISPLAY=$socket env -u DISPLAY QT_QPA_PLATFORM=wayland "$exe" \
    2> >(tee "$heard" | grep -v '^\[ *[0-9.]*\] ' >&2) &
app=$!
on_exit "end_child $app"

# The compositor's own view of the window: title, application id, and the
# opaque client area (menu bar and controls) on Weston's screen.
view=
scene_shows_window() {
    view=$(WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph 2>/dev/null |
        grep -A2 "role xdg_toplevel, PID $app," || true)
    grep -q "opaque" <<<"$view"
}
wait_until scene_shows_window || true
title=$(sed -n "s/.*top-level window '\(.*\)' of \(.*\), 0x.*/\1/p" <<<"$view")
appid=$(sed -n "s/.*top-level window '\(.*\)' of \(.*\), 0x.*/\2/p" <<<"$view")
read -r left top right bottom < <(sed -n 's/.*opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' <<<"$view")
failed=0
[ "$title" = "$(design_title)" ] || { echo "title '$title'"; failed=1; }
[ "$appid" = "org.huewell.Huewell" ] || { echo "application id '$appid'"; failed=1; }
read -r width height <<<"$(design_client)"
[ "$((right - left))" -eq "$width" ] || { echo "client width $((right - left)), want $width"; failed=1; }
menubar=$((bottom - top - height))
[ "$failed" -eq 0 ] || { echo "$view"; exit 1; }

# A screenshot through Weston, once the first paint has landed.
scratch_dir shotdir
boxes_painted() {
    rm -f "$shotdir"/*.png
    (cd "$shotdir" && WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter >/dev/null 2>&1) || true
    shot=$(ls "$shotdir"/*.png 2>/dev/null | head -n1)
    wrong=$(check_boxes "${shot:-none}" "$left" "$top")
}
wait_until boxes_painted || {
    echo "$wrong"
    exit 1
}
if [ -n "$keep" ]; then cp "$shot" "$keep"; fi

# Exit, first on the menu bar, through Weston's pointer. Weston follows the
# X pointer only once it has entered Weston's window: one already inside
# when the window was mapped is not followed, and a click would land where
# Weston last saw it. So the pointer first leaves the window (900 x 700 on
# a 1024 x 768 screen) and comes back in.
xdotool mousemove 1010 760
read -r x _ w _ <<<"$(menu_place exit)"
pointer_events() { grep -c 'wl_pointer@[0-9]*\.\(enter\|motion\)(' "$heard" || true; }
before=$(pointer_events)
xdotool mousemove $((left + x + w / 2)) $((top + menubar / 2))
pointer_told() { [ "$(pointer_events)" -gt "$before" ]; }
if ! wait_until pointer_told; then
    echo "Weston never told the window that the pointer came onto Exit"
    exit 1
fi
xdotool click 1
wait_for_exit Exit || {
    echo "what the window heard of the pointer last:"
    grep 'wl_pointer@' "$heard" | tail -n 12
    exit 1
}
echo "native Wayland window '$title' of $appid, boxes painted, Exit ended it with status 0"
