#!/usr/bin/env bash
# The menu bar's keyboard mode on the real program: after a lone Alt the
# current entry (Exit) is highlighted, so the user sees what Space or Return
# will run; Escape leaves the mode, and Alt then Return runs Exit.
set -euo pipefail
exe=$1
. "$(dirname "$0")/../../tools/privatexvfb.sh"
start_private_xvfb
start_main_window "$exe"
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"; stop_private_xvfb' EXIT

# The share of the Exit entry's pixels in the style's highlight colour.
exit_highlight() {
    import -window "$window" "$shot"
    convert "$shot" -crop "40x${menubar}+0+0" +repage -fill black +opaque "#308CC6" \
        -fill white -opaque "#308CC6" -format "%[fx:mean]" info:
}

# Waits until the Exit entry is highlighted ($1 = yes) or plain ($1 = no).
wait_for_highlight() {
    local want=$1 share
    for _ in $(seq 600); do
        share=$(exit_highlight)
        if [ "$want" = yes ] && awk "BEGIN { exit !($share > 0.3) }"; then return 0; fi
        if [ "$want" = no ] && awk "BEGIN { exit !($share == 0) }"; then return 0; fi
        sleep 0.1
    done
    echo "Exit entry highlighted on $share of its pixels; want highlighted: $want" >&2
    return 1
}

# Without a window manager the keyboard goes where the pointer clicked: on
# the white client area above the banner, which does nothing.
xdotool mousemove --window "$window" 300 $((menubar + 10)) click 1
wait_for_highlight no
xdotool key alt
wait_for_highlight yes
xdotool key Escape
wait_for_highlight no
kill -0 "$app"

xdotool key alt
wait_for_highlight yes
xdotool key Return
wait_for_exit "$app" "Alt then Return"
echo "Alt highlights Exit, Escape clears it, Alt then Return runs Exit"
