#!/usr/bin/env bash
# The menu bar's keyboard mode on the real program: after a lone Alt the
# current entry (Exit) is highlighted, so the user sees what Space or Return
# will run; Escape leaves the mode, and Alt then Return runs Exit.
set -euo pipefail
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb
start_main_window "$1"
scratch_dir work
shot=$work/shot.png

# The share of the Exit entry's pixels in the design's highlight colour.
highlight="#$(design_highlight)"
exit_highlight() {
    import -window "$window" "$shot"
    convert "$shot" -crop "40x${menubar}+0+0" +repage -fill black +opaque "$highlight" \
        -fill white -opaque "$highlight" -format "%[fx:mean]" info:
}

# Whether the Exit entry is highlighted ($1 = yes) or plain ($1 = no).
highlighted() {
    share=$(exit_highlight)
    if [ "$1" = yes ]; then awk "BEGIN { exit !($share > 0.3) }"; else awk "BEGIN { exit !($share == 0) }"; fi
}
wait_for_highlight() {
    wait_until highlighted "$1" && return 0
    echo "Exit entry highlighted on $share of its pixels; want highlighted: $1" >&2
    return 1
}

# Without a window manager the keyboard goes where the pointer clicked: on
# the white client area above the banner, which does nothing.
read -r x y w _ <<<"$(place Image1)"
xdotool mousemove --window "$window" $((x + w / 2)) $(((menubar + y) / 2)) click 1
wait_for_highlight no
xdotool key alt
wait_for_highlight yes
xdotool key Escape
wait_for_highlight no
kill -0 "$app"

xdotool key alt
wait_for_highlight yes
xdotool key Return
wait_for_exit "Alt then Return"
echo "Alt highlights Exit, Escape clears it, Alt then Return runs Exit"
