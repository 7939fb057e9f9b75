#!/usr/bin/env bash
# The text of every state the keyboard or the mouse puts the main window
# in, measured in screenshots of the real program under a window manager:
# each at least 4.5:1 against what lies behind it. A state drawn in the
# highlight is measured where the design's highlight colour shows, which
# must show there. Last, the caret must show in a black box.
# Usage: state_contrast_test.sh HUEWELL TOOLS_DIR [SHOT_DIR]
set -euo pipefail
exe=$1
tools=$2
keep=${3:-} # where to leave the screenshots, if anywhere
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb 1280x1024x24
scratch_dir work
start_window_manager
start_main_window "$exe"
timeout 20 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
wait_for_first_paint
highlight=$(design_highlight)

# Where the main window's client area (its menu bar at the top) is on the screen.
origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        END { print x, y }'
}
read -r left top <<<"$(origin)"

# A rectangle of the window, "X Y WIDTH HEIGHT", as X,Y,W,H on the screen.
on_screen() {
    echo "$(($1 + left)),$(($2 + top)),$3,$4"
}

# Presses or clicks at the middle of a rectangle of the window.
pointer_to() {
    xdotool mousemove --window "$window" $(($1 + $3 / 2)) $(($2 + $4 / 2))
}

# ---- The states: each brings the window into its state and prints the
# rectangle its text is in; highlighted ones are narrowed to the highlight.

menu_bar_entry_open() {
    xdotool key Escape
    click_menu adverts
    sleep 0.5
    on_screen $(menu_place adverts)
}
menu_entry_highlighted() {
    xdotool key Down
    sleep 0.5
    # Below the open entry, the menu's first entries.
    local x _ w
    read -r x _ w _ <<<"$(menu_place adverts)"
    on_screen $((x - 4)) "$menubar" 400 40
}
menu_bar_entry_current() {
    # The white client area above the banner, which does nothing, takes
    # the click; then a lone Alt makes Exit current.
    local x y w
    read -r x y w _ <<<"$(place Image1)"
    xdotool mousemove --window "$window" $((x + w / 2)) $(((menubar + y) / 2)) click 1
    sleep 0.5
    xdotool key alt
    sleep 0.5
    on_screen $(menu_place exit)
}
selected_box_text() {
    xdotool key Escape Escape
    pointer_to $(place Text1 1)
    xdotool click 1 key ctrl+a
    sleep 0.5
    local x y w
    read -r x y w _ <<<"$(place Text1 1)"
    on_screen "$x" "$y" "$w" 24 # the first line
}
selected_box_hex_code() {
    on_screen $(place Lblvalues 1)
}
selected_hex_code_text() {
    pointer_to $(place Lblvalues 1)
    xdotool click --repeat 2 1
    sleep 0.5
    on_screen $(place Lblvalues 1)
}
pressed_button() {
    pointer_to $(place Command1)
    xdotool mousedown 1
    sleep 0.5
    on_screen $(moved 4 4 -8 -8 $(place Command1))
}
focused_button() {
    # Let go away from the button, which does not run it, and come back to
    # it with the keyboard, as Tab and Shift+Tab show the focus.
    xdotool mousemove --window "$window" 2 $((menubar + 2)) mouseup 1 key Tab shift+Tab
    sleep 0.5
    on_screen $(moved 4 4 -8 -8 $(place Command1))
}

# In order: each state starts from where the one before left the window.
states=(
    "menu bar entry current after Alt|menu_bar_entry_current|highlight"
    "menu bar entry open|menu_bar_entry_open|highlight"
    "highlighted menu entry|menu_entry_highlighted|highlight"
    "selected text in a box|selected_box_text|highlight"
    "hex code of the selected box|selected_box_hex_code|"
    "selected text of a hex code|selected_hex_code_text|highlight"
    "pressed button|pressed_button|"
    "button with the keyboard focus|focused_button|"
)

# Takes screenshot SHOT until the highlight shows in rectangle RECT.
_highlight_shown() {
    import -window root "$1"
    [ "$(convert "$1" -crop "$(tr , ' ' <<<"$2" | awk '{ print $3 "x" $4 "+" $1 "+" $2 }')" +repage \
        -fill black +opaque "#$highlight" -fill white -opaque "#$highlight" -format "%[fx:maxima]" info:)" = 1 ]
}

failed=0
n=0
for entry in "${states[@]}"; do
    IFS='|' read -r name run within <<<"$entry"
    n=$((n + 1))
    rect=$($run)
    shot=$work/state$n.png
    if [ -n "$within" ]; then
        wait_until _highlight_shown "$shot" "$rect" || true # then measured as holding no highlight
    else
        import -window root "$shot"
    fi
    options=()
    [ -n "$within" ] && options=(--within "$highlight")
    if report=$(/usr/bin/python3 "$tools/textcontrast.py" "$shot" "$rect" --min 4.5 "${options[@]}"); then
        echo "$name: $report"
    else
        echo "$name: text too faint or missing: $report"
        failed=1
    fi
done
# On a black box holding black text the caret still shows: Qt draws it by
# inverting what lies under it. Inside the focus ring, nothing but the caret
# is light.
_caret_shown() {
    import -window root "$1"
    [ "$(convert "$1" -crop "$2" +repage -format "%[fx:maxima]" info:)" = 1 ]
}
pointer_to $(place Command2) # Black
xdotool click 1
read -r x y w h <<<"$(place Text1 1)"
xdotool mousemove --window "$window" $((x + 10)) $((y + 8)) click 1
if wait_until _caret_shown "$work/caret.png" "$((w - 6))x$((h - 6))+$((x + 3 + left))+$((y + 3 + top))"; then
    echo "caret on a black box: shown"
else
    echo "caret on a black box: not seen"
    failed=1
fi
if [ -n "$keep" ]; then cp "$work"/state*.png "$work/caret.png" "$keep/"; fi
exit "$failed"
