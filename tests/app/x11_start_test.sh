#!/usr/bin/env bash
# Starts the real program on a real (virtual) X11 display, checks its window
# and the colours it paints, and leaves through the Exit command.
set -euo pipefail
exe=$1
here=$(dirname "$0")
. "$here/privatexvfb.sh"
start_private_xvfb

"$exe" &
app=$!
window=$(wait_for_window "Huewell - the websafe colour picker")

menubar=$(menubar_height "$window" 717 463)

wait_for_pixel "$window" 564 $((menubar + 100)) FFFFFF # box 1: the first paint has landed
shot=$(mktemp --suffix=.png)
import -window "$window" "$shot"
# Box centres: columns at 432, 520, 608 px, rows at 40, 128, 216 px, 44 px in.
expected=(000000 FFFFFF 000000 FFFFFF 000000 FFFFFF 000000 FFFFFF 000000)
failed=0
for i in $(seq 0 8); do
    x=$((432 + 88 * (i % 3) + 44))
    y=$((menubar + 40 + 88 * (i / 3) + 60))
    got=$(pixel_at "$shot" "$x" "$y")
    if [ "$got" != "${expected[$i]}" ]; then
        echo "box $i at ($x,$y): $got, want ${expected[$i]}"
        failed=1
    fi
done
rm -f "$shot"
[ "$failed" -eq 0 ] || exit 1

exit_through_menu "$window" "$app" "$menubar"
echo "client area 717x463 below a $menubar-pixel menu bar, boxes painted as designed, Exit ended the program"
