#!/usr/bin/env bash
# The program carries its own font, so a broken or missing font configuration
# must not cost it a single text. Starts the real program on a private X
# server under each broken configuration, takes a screenshot and looks for
# dark text pixels among light background in every captioned control.
# Usage: broken_font_config_test.sh HUEWELL PRIVATEXVFB_SH
set -uo pipefail
exe=$1
. "$2"
start_private_xvfb || exit 1

work=$(mktemp -d)
finish() {
    stop_private_xvfb
    rm -rf "$work"
}
trap finish EXIT

: >"$work/empty.conf"
printf '<?xml version="1.0"?>\n<fontconfig><dir>/nowhere</dir><match target="pattern"' >"$work/truncated.conf"
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n' >"$work/nofonts.conf"
printf '\xff\xfe\x00garbage\x01\x02' >"$work/binary.conf"

# name|environment for the program
cases=(
    "missing file|FONTCONFIG_FILE=$work/absent.conf"
    "empty file|FONTCONFIG_FILE=$work/empty.conf"
    "truncated XML|FONTCONFIG_FILE=$work/truncated.conf"
    "binary garbage|FONTCONFIG_FILE=$work/binary.conf"
    "no font directories|FONTCONFIG_FILE=$work/nofonts.conf"
    "missing configuration directory|FONTCONFIG_PATH=$work/absent FONTCONFIG_FILE=fonts.conf"
)

# Regions of the client area (x y width height) that must show text: the
# nine hex codes, the three level labels, the five buttons, the two frame
# captions and the sample text in box 1.
regions=()
lefts=(16 104 200)
tops=(24 56 88)
for i in 0 1 2 3 4 5 6 7 8; do
    regions+=("value label $i|$((424 + lefts[i % 3])) $((320 + tops[i / 3])) 65 17")
done
for c in 0 1 2; do
    regions+=("level label $c|352 $((176 + 48 * c)) 25 17")
done
names=(Reset Random Black White Grey)
for b in 0 1 2 3 4; do
    regions+=("${names[$b]} button|$((40 + 72 * b + 4)) 356 49 25")
done
regions+=("caption Colour controls|40 136 140 18" "caption Colour values|432 320 120 14" "sample text in box 1|522 42 85 60")

# Counts dark and light pixels in a region of a screenshot: "dark light".
count_pixels() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -depth 8 txt:- |
        awk 'NR > 1 { split($2, a, /[(),]/); v = a[2] + 0; if (v < 90) d++; else if (v >= 120) l++ }
             END { printf "%d %d\n", d, l }'
}

failed=0
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    settings=${entry#*|}
    log="$work/log"
    env XDG_CACHE_HOME="$work/cache" $settings "$exe" >"$log" 2>&1 &
    app=$!
    if ! window=$(wait_for_window "Huewell - the websafe colour picker"); then
        echo "$name: no window; the program said:"
        cat "$log"
        kill "$app" 2>/dev/null
        failed=1
        continue
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menubar=$((HEIGHT - 463))
    wait_for_pixel "$window" 564 $((menubar + 100)) FFFFFF || failed=1 # box 1: the first paint
    shot="$work/shot.png"
    import -window "$window" "$shot"

    missing=()
    for region in "${regions[@]}"; do
        read -r x y w h <<<"${region#*|}"
        read -r dark light <<<"$(count_pixels "$shot" "$x" $((y + menubar)) "$w" "$h")"
        # Glyphs on a background: some dark pixels, and plenty of light ones.
        if [ "$dark" -lt 10 ] || [ "$light" -lt $((w * h / 4)) ]; then
            missing+=("${region%%|*} ($dark dark, $light light)")
        fi
    done
    read -r dark light <<<"$(count_pixels "$shot" 0 0 200 "$menubar")"
    [ "$dark" -lt 20 ] && missing+=("menu bar ($dark dark)")

    if [ ${#missing[@]} -gt 0 ]; then
        echo "$name: no text in: ${missing[*]}"
        cp "$shot" "${TMPDIR:-/tmp}/huewell-fonts-$(tr ' ' '-' <<<"$name").png"
        failed=1
    fi

    # Exit sits first on the menu bar; the program must leave cleanly.
    exit_through_menu "$window" "$app" "$menubar"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name: exit status $status; the program said:"
        cat "$log"
        failed=1
    fi
    [ ${#missing[@]} -eq 0 ] && [ "$status" -eq 0 ] && echo "$name: every text shown (${#regions[@]} regions and the menu bar)"
done
exit "$failed"
