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
here=$(dirname "$0")
. "$here/../../tools/privatexvfb.sh"
start_private_xvfb 1024x768x24
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=huewell-test
weston --backend=x11-backend.so --use-pixman --width=900 --height=700 --socket=$socket --idle-time=0 \
    --no-config --debug --log="$runtime/weston.log" >/dev/null 2>&1 &
weston=$!
app=
cleanup() {
    kill ${app:-} 2>/dev/null || true
    kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null || true
    rm -rf "$runtime"
    stop_private_xvfb
}
trap cleanup EXIT
for _ in $(seq 600); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || {
    echo "Weston did not start:"
    cat "$runtime/weston.log"
    exit 1
}

WAYLAND_DISPLAY=$socket env -u DISPLAY QT_QPA_PLATFORM=wayland "$exe" &
app=$!

# The compositor's own view of the window: title, application id, and the
# opaque client area (menu bar and controls) on Weston's screen.
view=
for _ in $(seq 600); do
    view=$(WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph 2>/dev/null |
        grep -A2 "role xdg_toplevel, PID $app," || true)
    grep -q "opaque" <<<"$view" && break
    sleep 0.1
done
title=$(sed -n "s/.*top-level window '\(.*\)' of \(.*\), 0x.*/\1/p" <<<"$view")
appid=$(sed -n "s/.*top-level window '\(.*\)' of \(.*\), 0x.*/\2/p" <<<"$view")
read -r left top right bottom < <(sed -n 's/.*opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' <<<"$view")
failed=0
[ "$title" = "Huewell - the websafe colour picker" ] || { echo "title '$title'"; failed=1; }
[ "$appid" = "org.huewell.Huewell" ] || { echo "application id '$appid'"; failed=1; }
[ "$((right - left))" -eq 717 ] || { echo "client width $((right - left)), want 717"; failed=1; }
menubar=$((bottom - top - 463))
[ "$failed" -eq 0 ] || { echo "$view"; exit 1; }

# A screenshot through Weston, once the first paint has landed.
shotdir=$(mktemp -d)
expected=(000000 FFFFFF 000000 FFFFFF 000000 FFFFFF 000000 FFFFFF 000000)
for _ in $(seq 100); do
    rm -f "$shotdir"/*.png
    (cd "$shotdir" && WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter >/dev/null 2>&1) || true
    shot=$(ls "$shotdir"/*.png 2>/dev/null | head -n1)
    wrong=()
    for i in $(seq 0 8); do
        x=$((left + 432 + 88 * (i % 3) + 44))
        y=$((top + menubar + 40 + 88 * (i / 3) + 60))
        got=$([ -n "$shot" ] && pixel_at "$shot" "$x" "$y" || echo none)
        [ "$got" = "${expected[$i]}" ] || wrong+=("box $i at ($x,$y): $got, want ${expected[$i]}")
    done
    [ ${#wrong[@]} -eq 0 ] && break
    sleep 0.2
done
if [ ${#wrong[@]} -gt 0 ]; then
    printf '%s\n' "${wrong[@]}"
    exit 1
fi
if [ -n "$keep" ]; then cp "$shot" "$keep"; fi
rm -rf "$shotdir"

# Exit, first on the menu bar, through Weston's pointer. Weston follows the
# X pointer only once it has entered Weston's window: one already inside
# when the window was mapped is not followed, and a click would land where
# Weston last saw it. So the pointer first leaves the window (900 x 700 on
# a 1024 x 768 screen) and comes back in.
xdotool mousemove 1010 760
xdotool mousemove $((left + 12)) $((top + menubar / 2)) click 1
wait_for_exit "$app" Exit || exit 1
app=
echo "native Wayland window '$title' of $appid, boxes painted, Exit ended it with status 0"
