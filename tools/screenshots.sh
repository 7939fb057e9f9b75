#!/usr/bin/env bash
# Takes the README's screenshots from the real program: the main window, then
# About and each Adverts entry opened through the menu bar as a user would;
# then, for the Desktops section, the main window under GTK's dark theme, at
# 200 % and as a native Wayland client of Weston.
# Usage: tools/screenshots.sh [build directory]   (default build/default; writes docs/*.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/default}
cmake --build "$build" --target huewell design_layout >/dev/null
exe=$build/app/huewell
export HUEWELL_LAYOUT=$build/tests/support/design_layout
out=$root/docs
mkdir -p "$out"
. "$root/tests/support/session.sh"
start_private_xvfb 1800x1000x24
start_main_window "$exe"
main=$window
wait_for_first_paint
import -window "$main" "$out/main-window.png"

known=("$main")

# Opens a window from the menu bar and moves it clear of the others.
# $1 the entry on the bar, $2 entries to go down in its submenu (0: a
# command on the bar), $3 $4 where to put the window, $5 the file name.
open_and_shoot() {
    click_menu "$1"
    if [ "$2" -gt 0 ]; then
        sleep 0.3
        for _ in $(seq "$2"); do xdotool key Down; done
        xdotool key Return
    fi
    local id
    id=$(wait_for_new_window "${known[@]}")
    known+=("$id")
    xdotool windowmove "$id" "$3" "$4"
    sleep 0.5
    import -window "$id" "$out/$5"
}

open_and_shoot about 0 730 0 about-window.png
open_and_shoot adverts 1 0 520 advert1-window.png
open_and_shoot adverts 2 520 520 advert2-window.png
open_and_shoot adverts 3 1040 520 advert3-window.png

kill "$app"
wait "$app" 2>/dev/null || true

start_main_window QT_SCALE_FACTOR=2 "$exe"
wait_for_first_paint
import -window "$window" "$out/desktop-200.png"
kill "$app"
wait "$app" 2>/dev/null || true

scratch_dir themes
"$root/tests/system/desktop_themes_test.sh" "$exe" "$root/tools" "$root/packaging/org.huewell.Huewell.desktop" \
    "$themes" >/dev/null
cp "$themes/GTK-dark-main.png" "$out/desktop-gtk-dark.png"
"$root/tests/system/wayland_test.sh" "$exe" "$out/desktop-wayland.png" >/dev/null
ls -l "$out"/*.png
