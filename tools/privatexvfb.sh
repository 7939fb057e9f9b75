#!/usr/bin/env bash
# A private Xvfb for the tests and tools that need a real X11 display, and
# helpers for driving the real program on it.
#
# Sourced, it offers the functions below; start_private_xvfb starts a private
# Xvfb on a free display number, exports DISPLAY, and stops it when the
# script exits (a script with an EXIT trap of its own calls
# stop_private_xvfb from it).
#   . tools/privatexvfb.sh; start_private_xvfb [WIDTHxHEIGHTxDEPTH]
#
# Run, it runs one command on a private Xvfb through Qt's X11 platform, for
# the widget tests that need a real display: a clipboard that can be empty,
# real drags.
#   tools/privatexvfb.sh COMMAND [ARGUMENT...]

start_private_xvfb() {
    local screen=${1:-1024x768x24}
    _xvfb_dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$_xvfb_dir/display" 2>"$_xvfb_dir/log" &
    _xvfb_pid=$!
    trap stop_private_xvfb EXIT
    for _ in $(seq 600); do
        [ -s "$_xvfb_dir/display" ] && break
        kill -0 "$_xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$_xvfb_dir/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$_xvfb_dir/log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$_xvfb_dir/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts openbox on the private display and waits until it manages windows;
# stop_private_xvfb ends it with the server.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

# Safe to call more than once.
stop_private_xvfb() {
    [ -n "${_xvfb_pid:-}" ] && kill "$_xvfb_pid" 2>/dev/null && wait "$_xvfb_pid" 2>/dev/null
    _xvfb_pid=
    [ -n "${_xvfb_dir:-}" ] && rm -rf "$_xvfb_dir"
    _xvfb_dir=
    return 0
}

# Prints the id of the first visible window whose name is exactly $1,
# waiting up to $2 seconds (default 60).
wait_for_window() {
    local name=$1 limit=${2:-60} id
    for _ in $(seq $((limit * 10))); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window named '$name' appeared within ${limit}s" >&2
    return 1
}

# The colour of one pixel of a PNG, as RRGGBB.
pixel_at() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Waits up to $5 seconds (default 60) until window $1 shows colour $4
# (RRGGBB) at ($2, $3): the first paint has landed.
wait_for_pixel() {
    local window=$1 x=$2 y=$3 want=$4 limit=${5:-60} shot got
    shot=$(mktemp --suffix=.png)
    for _ in $(seq $((limit * 10))); do
        import -window "$window" "$shot" 2>/dev/null && got=$(pixel_at "$shot" "$x" "$y")
        [ "${got:-}" = "$want" ] && break
        sleep 0.1
    done
    rm -f "$shot"
    if [ "${got:-}" != "$want" ]; then
        echo "window $window shows ${got:-nothing} at ($x,$y) after ${limit}s, want $want" >&2
        return 1
    fi
}

# Waits up to a minute for process $1 to end after $2 (what should have
# ended it). Fails, and ends the process, if it does not; otherwise returns
# its exit status.
wait_for_exit() {
    local app=$1 what=$2
    for _ in $(seq 600); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
        echo "$what did not end the program" >&2
        kill "$app"
        return 1
    fi
    local status=0
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || echo "after $what the program ended with status $status" >&2
    return "$status"
}

# Clicks Exit, first on the menu bar of window $1 whose menu bar is $3 pixels
# high, and waits for process $2 to end; returns the program's exit status.
exit_through_menu() {
    local window=$1 app=$2 menubar=$3
    xdotool mousemove --window "$window" 12 $((menubar / 2)) click 1
    wait_for_exit "$app" Exit
}

# Checks that window $1 has a client area of $2 x $3 pixels below a menu bar
# and prints the menu bar's height; the window's geometry is the client area
# plus the menu bar, which must be of a plausible height for the scale ($4).
menubar_height() {
    local window=$1 width=$2 height=$3 scale=${4:-1} WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" -ne "$width" ]; then
        echo "window width $WIDTH, want $width" >&2
        return 1
    fi
    local menubar=$((HEIGHT - height))
    if [ "$menubar" -lt $((12 * scale)) ] || [ "$menubar" -gt $((40 * scale)) ]; then
        echo "window height $HEIGHT leaves no room for a menu bar above the $height-pixel client area" >&2
        return 1
    fi
    echo "$menubar"
}

# Starts the program $1 at scale factor $2 (default 1) and waits for its main
# window, which must have its 717 x 463 client area (scaled) below a menu
# bar. Sets app (the process), window (the window's id) and menubar (the
# menu bar's height in pixels).
start_main_window() {
    local exe=$1 scale=${2:-1}
    if [ "$scale" -eq 1 ]; then
        "$exe" &
    else
        QT_SCALE_FACTOR=$scale "$exe" &
    fi
    app=$!
    window=$(wait_for_window "Huewell - the websafe colour picker")
    menubar=$(menubar_height "$window" $((717 * scale)) $((463 * scale)) "$scale")
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -uo pipefail
    start_private_xvfb || exit 1
    QT_QPA_PLATFORM=xcb "$@"
fi
