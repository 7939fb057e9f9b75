# Sourced by the tests that need a real X11 display: starts a private Xvfb on
# a free display number, exports DISPLAY, and stops it when the test exits
# (a script with an EXIT trap of its own calls stop_private_xvfb from it).
# Usage: start_private_xvfb [WIDTHxHEIGHTxDEPTH]

start_private_xvfb() {
    local screen=${1:-1024x768x24}
    _xvfb_dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$_xvfb_dir/display" 2>"$_xvfb_dir/log" &
    _xvfb_pid=$!
    trap stop_private_xvfb EXIT
    for _ in $(seq 100); do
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

# Safe to call more than once.
stop_private_xvfb() {
    [ -n "${_xvfb_pid:-}" ] && kill "$_xvfb_pid" 2>/dev/null && wait "$_xvfb_pid" 2>/dev/null
    _xvfb_pid=
    [ -n "${_xvfb_dir:-}" ] && rm -rf "$_xvfb_dir"
    _xvfb_dir=
    return 0
}

# Prints the id of the first visible window whose name is exactly $1,
# waiting up to $2 seconds (default 20).
wait_for_window() {
    local name=$1 limit=${2:-20} id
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

# Waits up to $5 seconds (default 20) until window $1 shows colour $4
# (RRGGBB) at ($2, $3): the first paint has landed.
wait_for_pixel() {
    local window=$1 x=$2 y=$3 want=$4 limit=${5:-20} shot got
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

# Clicks Exit, first on the menu bar of window $1 whose menu bar is $3 pixels
# high, and waits up to ten seconds for process $2 to end. Fails if it does
# not; otherwise returns the program's exit status.
exit_through_menu() {
    local window=$1 app=$2 menubar=$3
    xdotool mousemove --window "$window" 12 $((menubar / 2)) click 1
    for _ in $(seq 100); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
        echo "Exit did not end the program" >&2
        kill "$app"
        return 1
    fi
    wait "$app"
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
