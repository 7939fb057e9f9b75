#!/usr/bin/env bash
# What every scripted test and tool shares to run the real program: a private
# Xvfb (with a window manager if asked), a private runtime directory,
# clean-up that each script extends, the windows' design read from
# design_layout, waits with one hang guard, and the program started, checked
# and ended. Found one way, next to the script that uses it:
#   . "$(dirname "$0")/../support/session.sh"        (tests/*/)
#   . "$(dirname "$0")/../tests/support/session.sh"  (tools/)
#
# Run, it runs one command on a private Xvfb through Qt's X11 platform, for
# the widget tests that need a real display (a clipboard that can be empty,
# real drags):
#   tests/support/session.sh COMMAND [ARGUMENT...]
#
# The places come from $HUEWELL_LAYOUT, the design_layout tool of the build
# (CTest sets it; the tools build it and set it).

# How long any wait lasts before it is called a hang, in seconds; the same
# minute as tests/support/hangguard.h. Only a guard: a loaded machine or the
# sanitizer build may be slow, never this slow.
HANG_GUARD=60

# ---- Clean-up --------------------------------------------------------------

# Runs COMMAND when the script exits, before what was registered earlier.
# A script adds its own clean-up here and never sets an EXIT trap.
_on_exit=()
on_exit() {
    _on_exit=("$*" "${_on_exit[@]}")
    trap _run_on_exit EXIT
}
_run_on_exit() {
    local status=$? command
    for command in "${_on_exit[@]}"; do eval "$command" || true; done
    _on_exit=()
    return "$status"
}

# Ends process PID if it is still a running child of this script: an id
# that has been waited for may by now belong to another program.
end_child() {
    [[ " $(jobs -pr | tr '\n' ' ') " == *" $1 "* ]] && kill "$1" 2>/dev/null
    return 0
}

# Makes a scratch directory, removed at exit, and puts its path in the
# variable named VAR (not a $(...) call, whose clean-up would be lost):
#   scratch_dir work
scratch_dir() {
    local _scratch
    _scratch=$(mktemp -d)
    on_exit "rm -rf '$_scratch'"
    printf -v "$1" '%s' "$_scratch"
}

# A private XDG_RUNTIME_DIR, so that Qt finds one and warns about nothing.
private_runtime_dir() {
    scratch_dir XDG_RUNTIME_DIR
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
}

# ---- Refusals --------------------------------------------------------------

# Checks a refusal: a command that gave exit status STATUS and printed
# OUTPUT must have exited with WANT ("failure": any plain failure, neither 0
# nor a signal's) and printed one line that holds every WORD. Says what is
# wrong, and fails, otherwise.
#   said_in_one_line WHAT STATUS WANT OUTPUT WORD...
said_in_one_line() {
    local what=$1 status=$2 want=$3 output=$4 word wrong=0
    shift 4
    if [ "$want" = failure ]; then
        if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
            echo "$what: exit status $status, want a plain failure"
            wrong=1
        fi
    elif [ "$status" -ne "$want" ]; then
        echo "$what: exit status $status, want $want"
        wrong=1
    fi
    for word in "$@"; do
        if ! grep -qF -- "$word" <<<"$output"; then
            echo "$what: the message does not say '$word': $output"
            wrong=1
        fi
    done
    if [ "$(wc -l <<<"$output")" -ne 1 ]; then
        echo "$what: want one line, got:"
        echo "$output"
        wrong=1
    fi
    return "$wrong"
}

# ---- Waiting ---------------------------------------------------------------

# Runs COMMAND every tenth of a second until it succeeds, at most for the
# hang guard; fails if it never does, or at once if it returns 125 (what it
# waits for can no longer come).
wait_until() {
    local deadline=$((SECONDS + HANG_GUARD)) status
    while [ "$SECONDS" -lt "$deadline" ]; do
        status=0
        "$@" || status=$?
        [ "$status" -eq 0 ] || [ "$status" -eq 125 ] && return "$status"
        sleep 0.1
    done
    return 1
}

# ---- The private X server --------------------------------------------------

# Starts a private Xvfb (default 1024x768x24) on a free display, exports
# DISPLAY and a private runtime directory, and stops the server at exit.
start_private_xvfb() {
    local screen=${1:-1024x768x24} dir
    scratch_dir dir
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
    _xvfb_pid=$!
    on_exit stop_private_xvfb
    if ! wait_until _xvfb_answered "$dir/display"; then
        echo "Xvfb did not start:" >&2
        cat "$dir/log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$dir/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    private_runtime_dir
}
_xvfb_answered() {
    [ -s "$1" ] || ! kill -0 "$_xvfb_pid" 2>/dev/null
}

# Safe to call more than once.
stop_private_xvfb() {
    [ -n "${_xvfb_pid:-}" ] && kill "$_xvfb_pid" 2>/dev/null && wait "$_xvfb_pid" 2>/dev/null
    _xvfb_pid=
    return 0
}

# Starts openbox on the private display and waits until it manages windows;
# it ends with the server.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wait_until _window_manager_running || {
        echo "openbox did not start" >&2
        return 1
    }
}
_window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts Weston on the private display, as an X11 client of it (Weston's
# headless backend has no seat, so no input), serving Wayland clients on
# socket SOCKET of the runtime directory; the rest are Weston's options
# (its size, its configuration). Stops it at exit.
start_weston() {
    local socket=$1 runtime=$XDG_RUNTIME_DIR
    shift
    weston --backend=x11-backend.so --use-pixman --socket="$socket" --debug --log="$runtime/weston.log" \
        "$@" >/dev/null 2>&1 &
    local weston=$!
    on_exit "end_child $weston; wait $weston 2>/dev/null"
    wait_until test -S "$runtime/$socket" || {
        echo "Weston did not start:"
        cat "$runtime/weston.log"
        return 1
    }
}

# ---- The windows' design ---------------------------------------------------

_layout=
_read_layout() {
    [ -n "$_layout" ] && return 0
    if [ ! -x "${HUEWELL_LAYOUT:-}" ]; then
        echo "HUEWELL_LAYOUT does not name the design_layout tool of a build ('${HUEWELL_LAYOUT:-}')" >&2
        return 1
    fi
    _layout=$("$HUEWELL_LAYOUT")
}
# Read once here, in the script's own shell: the look-ups below mostly run in
# command substitutions, whose subshells would each start the tool again.
if [ -x "${HUEWELL_LAYOUT:-}" ]; then _read_layout; fi

# The title of window FORM (default the main window, Form1).
design_title() {
    _read_layout && awk -v form="${1:-Form1}" '$1 == "window" && $2 == form {
        sub(/^window [^ ]+ [^ ]+ [^ ]+ /, ""); print }' <<<"$_layout"
}

# The client size of window FORM as "WIDTH HEIGHT", at the scale $scale.
design_client() {
    _read_layout && awk -v form="${1:-Form1}" -v s="${scale:-1}" \
        '$1 == "window" && $2 == form { print $3 * s, $4 * s }' <<<"$_layout"
}

# Where control NAME (INDEX, default -1) of window FORM (default Form1) is,
# as "X Y WIDTH HEIGHT" in the window's pixels at the scale $scale; in the
# main window below its menu bar ($menubar).
place() {
    local name=$1 index=${2:--1} form=${3:-Form1} top=0
    [ "$form" = Form1 ] && top=${menubar:-0}
    _read_layout && awk -v form="$form" -v name="$name" -v idx="$index" -v s="${scale:-1}" -v top="$top" \
        '$1 == "control" && $2 == form && $3 == name && $4 == idx {
            print $5 * s, $6 * s + top, $7 * s, $8 * s; found = 1 }
         END { if (!found) { print "no control " name " " idx " in " form > "/dev/stderr"; exit 1 } }' \
        <<<"$_layout"
}

# The windows in the order the menu bar opens them: the main window (Form1),
# About, then the adverts in the order of the Adverts menu.
design_forms() {
    _read_layout && awk '$1 == "window" { print $2 }' <<<"$_layout"
}

# The highlight's colour (BACK, the default) or that of the text on it
# (TEXT), RRGGBB.
design_highlight() {
    _read_layout && awk -v field=$([ "${1:-BACK}" = TEXT ] && echo 3 || echo 2) \
        '$1 == "highlight" { print $field }' <<<"$_layout"
}

# A rectangle "X Y WIDTH HEIGHT" moved by (DX, DY) and grown by (DW, DH):
#   moved DX DY DW DH X Y WIDTH HEIGHT
moved() {
    echo "$(($5 + $1)) $(($6 + $2)) $(($7 + $3)) $(($8 + $4))"
}

# The colour control NAME (INDEX) of the main window first shows, RRGGBB.
design_colour() {
    _read_layout && awk -v name="$1" -v idx="${2:--1}" \
        '$1 == "control" && $2 == "Form1" && $3 == name && $4 == idx { print $9 }' <<<"$_layout"
}

# A point of box I to read its colour at, as "X Y": across the middle, two
# thirds down (in logical pixels, rounded up), below the sample text of box 1.
box_probe() {
    local x y w h
    read -r x y w h <<<"$(place Text1 "$1")"
    echo "$((x + w / 2)) $((y + ${scale:-1} * ((2 * h / ${scale:-1} + 2) / 3)))"
}

# ---- Screens and windows ---------------------------------------------------

# The colour of one pixel of a PNG, as RRGGBB.
pixel_at() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Checks every box of the main window in screenshot SHOT against the colour
# it first shows; the client area's top left is at (DX, DY) in the shot
# (default the window's own shot, the menu bar above). Prints each box that
# differs and fails if any does.
check_boxes() {
    local shot=$1 dx=${2:-0} dy=${3:-0} i x y got want failed=0
    for i in $(seq 0 8); do
        read -r x y <<<"$(box_probe "$i")"
        x=$((x + dx)) y=$((y + dy))
        got=$(pixel_at "$shot" "$x" "$y" 2>/dev/null || echo none)
        want=$(design_colour Text1 "$i")
        if [ "$got" != "$want" ]; then
            echo "box $i at ($x,$y): $got, want $want"
            failed=1
        fi
    done
    return "$failed"
}

# Prints the id of the first visible window whose name is exactly TITLE, of
# the program ($app) when one runs: a program that has just ended may still
# have its window on the server for a moment. If the program ends first,
# says so with its log ($log) and fails.
wait_for_window() {
    local title=$1
    local status=0
    wait_until _window_named "$title" || status=$?
    [ "$status" -eq 1 ] && echo "no window named '$title' appeared within ${HANG_GUARD}s" >&2
    return "$status"
}
_window_named() {
    local id
    local owner=()
    [ -n "${app:-}" ] && owner=(--all --pid "$app")
    id=$(xdotool search --onlyvisible "${owner[@]}" --name "^${1}\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && echo "$id" && return 0
    if [ -n "${app:-}" ] && ! kill -0 "$app" 2>/dev/null; then
        echo "the program ended before its window showed${log:+; it said:}" >&2
        [ -n "${log:-}" ] && cat "$log" >&2
        return 125
    fi
    return 1
}

# Prints the id of a visible window of the program ($app) that is none of
# the windows given.
wait_for_new_window() {
    wait_until _new_window "$@" && return 0
    echo "no new window appeared" >&2
    return 1
}
_new_window() {
    local known=" $* " id
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        [[ $known == *" $id "* ]] || {
            echo "$id"
            return 0
        }
    done
    return 1
}

# Waits until window WINDOW shows colour WANT (RRGGBB) at (X, Y).
wait_for_pixel() {
    local window=$1 x=$2 y=$3 want=$4 shot
    shot=$(mktemp --suffix=.png)
    _shown=
    wait_until _window_shows "$window" "$shot" "$x" "$y" "$want"
    local status=$?
    rm -f "$shot"
    [ "$status" -eq 0 ] || echo "window $window shows ${_shown:-nothing} at ($x,$y) after ${HANG_GUARD}s, want $want" >&2
    return "$status"
}
_window_shows() {
    import -window "$1" "$2" 2>/dev/null && _shown=$(pixel_at "$2" "$3" "$4") && [ "$_shown" = "$5" ]
}

# Waits until the main window ($window) has painted: box 1 shows its colour.
wait_for_first_paint() {
    local x y
    read -r x y <<<"$(box_probe 1)"
    wait_for_pixel "$window" "$x" "$y" "$(design_colour Text1 1)"
}

# ---- The program -----------------------------------------------------------

# Starts the program and waits for its main window, which must have its
# client area (scaled) below a menu bar of a plausible height. The arguments
# are those of env: settings, then the program and its arguments; its output
# goes to $log when that is set. Sets app (the process), window (the
# window's id), scale (from QT_SCALE_FACTOR, default 1) and menubar (its
# height in pixels).
start_main_window() {
    local arg
    scale=1
    for arg in "$@"; do
        [[ $arg == QT_SCALE_FACTOR=* ]] && scale=${arg#QT_SCALE_FACTOR=}
    done
    if [ -n "${log:-}" ]; then
        env "$@" >"$log" 2>&1 &
    else
        env "$@" &
    fi
    app=$!
    on_exit "end_child $app"
    menubar=0
    window=$(wait_for_window "$(design_title)") || return 1
    menubar=$(_menubar_height) || return 1
}

# The height of the main window's menu bar: the window's height less its
# client area, which must have the design's width.
_menubar_height() {
    local WIDTH HEIGHT X Y SCREEN WINDOW width height
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r width height <<<"$(design_client)"
    if [ "$WIDTH" -ne "$width" ]; then
        echo "window width $WIDTH, want $width" >&2
        return 1
    fi
    local bar=$((HEIGHT - height))
    if [ "$bar" -lt $((12 * scale)) ] || [ "$bar" -gt $((40 * scale)) ]; then
        echo "window height $HEIGHT leaves no room for a menu bar above the $height-pixel client area" >&2
        return 1
    fi
    echo "$bar"
}

# The entries of the menu bar as the toolkit lays them out, "X WIDTH" in
# logical pixels (not part of the windows' design; the style places them).
declare -A MENU_ENTRY=([exit]="1 34" [about]="36 42" [adverts]="80 52")

# Where entry ENTRY (exit, about, adverts) of the main window's menu bar
# is, as "X Y WIDTH HEIGHT" in the window's pixels.
menu_place() {
    local x w
    read -r x w <<<"${MENU_ENTRY[$1]}"
    echo "$((x * ${scale:-1})) 1 $((w * ${scale:-1})) $((menubar - 2))"
}

# Clicks entry ENTRY of the menu bar of the main window ($window).
click_menu() {
    local x y w h
    read -r x y w h <<<"$(menu_place "$1")"
    xdotool mousemove --window "$window" $((x + w / 2)) $((menubar / 2)) click 1
}

# Waits for the program ($app) to end after WHAT (what should have ended
# it). Fails, and ends the program, if it does not; otherwise returns its
# exit status.
wait_for_exit() {
    local what=$1
    if ! wait_until _ended "$app"; then
        echo "$what did not end the program" >&2
        kill "$app"
        return 1
    fi
    local status=0
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || echo "after $what the program ended with status $status" >&2
    return "$status"
}
_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Clicks Exit on the main window's menu bar and waits for the program to
# end; returns its exit status.
exit_through_menu() {
    click_menu exit
    wait_for_exit Exit
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -uo pipefail
    start_private_xvfb || exit 1
    QT_QPA_PLATFORM=xcb "$@"
fi
