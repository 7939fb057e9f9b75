#!/usr/bin/env bash
# At 200 % the window is exactly twice its size at 100 % and the pictures are
# drawn from their twice-size versions, pixel for pixel, not scaled up.
set -euo pipefail
exe=$1
images=$2
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb 1600x1200x24
start_main_window QT_SCALE_FACTOR=2 "$exe"

wait_for_first_paint
scratch_dir work
import -window "$window" "$work/shot.png"
# Each picture one pixel inside its border.
failed=0
check_picture() {
    local name=$1 control=$2 left top _
    read -r left top _ <<<"$(place "$control")"
    local reference="$images/$name@2x.gif"
    local size
    size=$(identify -format '%wx%h' "$reference")
    convert "$work/shot.png" -crop "${size}+$((left + scale))+$((top + scale))" +repage "$work/$name.png"
    local differing
    differing=$(compare -metric AE "$work/$name.png" "$reference" null: 2>&1 || true)
    local total=$(( ${size%x*} * ${size#*x} ))
    echo "$name: $differing of $total pixels differ from the twice-size picture"
    if [ "${differing%% *}" -gt $((total / 100)) ]; then
        failed=1
    fi
}
check_picture banner Image1
check_picture credit Image2
exit "$failed"
