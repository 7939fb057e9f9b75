#!/usr/bin/env bash
# At 200 % the window is exactly twice its designed size and the pictures are
# drawn from their twice-size versions, pixel for pixel, not scaled up.
set -euo pipefail
exe=$1
images=$2
here=$(dirname "$0")
. "$here/privatexvfb.sh"
start_private_xvfb 1600x1200x24

QT_SCALE_FACTOR=2 "$exe" &
app=$!
trap 'kill $app 2>/dev/null; stop_private_xvfb' EXIT
window=$(wait_for_window "Huewell - the websafe colour picker")
menubar=$(menubar_height "$window" 1434 926 2)

wait_for_pixel "$window" 1128 $((menubar + 200)) FFFFFF # box 1: the first paint has landed
work=$(mktemp -d)
import -window "$window" "$work/shot.png"
# Image1 at (32, 32) logical, its picture one pixel inside the border;
# Image2 at (32, 416).
failed=0
check_picture() {
    local name=$1 left=$2 top=$3
    local reference="$images/$name@2x.gif"
    local size
    size=$(identify -format '%wx%h' "$reference")
    convert "$work/shot.png" -crop "${size}+$((2 * (left + 1)))+$((menubar + 2 * (top + 1)))" +repage "$work/$name.png"
    local differing
    differing=$(compare -metric AE "$work/$name.png" "$reference" null: 2>&1 || true)
    local total=$(( ${size%x*} * ${size#*x} ))
    echo "$name: $differing of $total pixels differ from the twice-size picture"
    if [ "${differing%% *}" -gt $((total / 100)) ]; then
        failed=1
    fi
}
check_picture banner 32 32
check_picture credit 32 416
rm -rf "$work"
exit "$failed"
