#!/usr/bin/env bash
# Takes the README's screenshots from the real program: the main window, then
# About and each Adverts entry opened through the menu bar as a user would;
# then, for the Desktops section, the main window under GTK's dark theme, at
# 200 % and as a native Wayland client of Weston.
# Usage: tools/screenshots.sh [path/to/huewell]   (writes docs/*.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/default/app/huewell}
out=$root/docs
mkdir -p "$out"
. "$root/tools/privatexvfb.sh"
start_private_xvfb 1800x1000x24
start_main_window "$exe"
main=$window
wait_for_pixel "$main" 564 $((menubar + 100)) FFFFFF # box 1: the first paint has landed
import -window "$main" "$out/main-window.png"

known=$(xdotool search --onlyvisible --name . 2>/dev/null | sort)

# Opens a window from the menu bar and moves it clear of the others.
# $1 x of the menu item, $2 entries to go down in its submenu (0: a command
# on the bar), $3 $4 where to put the window, $5 the file name.
open_and_shoot() {
    xdotool mousemove --window "$main" "$1" $((menubar / 2)) click 1
    if [ "$2" -gt 0 ]; then
        sleep 0.3
        for _ in $(seq "$2"); do xdotool key Down; done
        xdotool key Return
    fi
    local id="" now
    for _ in $(seq 100); do
        now=$(xdotool search --onlyvisible --name . 2>/dev/null | sort)
        id=$(comm -13 <(echo "$known") <(echo "$now") | head -n1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no new window after menu item at x=$1" >&2; exit 1; }
    known=$now
    xdotool windowmove "$id" "$3" "$4"
    sleep 0.5
    import -window "$id" "$out/$5"
}

open_and_shoot 57 0 730 0 about-window.png
open_and_shoot 105 1 0 520 advert1-window.png
open_and_shoot 105 2 520 520 advert2-window.png
open_and_shoot 105 3 1040 520 advert3-window.png

kill "$app"
wait "$app" 2>/dev/null || true

start_main_window "$exe" 2
wait_for_pixel "$window" 1128 $((menubar + 200)) FFFFFF
import -window "$window" "$out/desktop-200.png"
kill "$app"
wait "$app" 2>/dev/null || true

themes=$(mktemp -d)
"$root/tests/system/desktop_themes_test.sh" "$exe" "$root/tools" "$root/packaging/org.huewell.Huewell.desktop" \
    "$themes" >/dev/null
cp "$themes/GTK-dark-main.png" "$out/desktop-gtk-dark.png"
rm -rf "$themes"
"$root/tests/system/wayland_test.sh" "$exe" "$out/desktop-wayland.png" >/dev/null
ls -l "$out"/*.png
