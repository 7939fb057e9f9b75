#!/usr/bin/env bash
# The program carries its own font, so a broken or missing font configuration
# must not cost it a single text. Starts the real program on a private X
# server under each broken configuration, takes a screenshot and looks for
# dark text pixels among light background in every captioned control.
# Usage: broken_font_config_test.sh HUEWELL
set -uo pipefail
exe=$1
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb || exit 1
scratch_dir work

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

# Regions of the window (x y width height) that must show text: the nine
# hex codes, the three level labels, the five buttons, the two frame
# captions and the sample text in box 1. Placed once the menu bar is known.
regions_below() {
    regions=()
    for i in 0 1 2 3 4 5 6 7 8; do
        regions+=("value label $i|$(place Lblvalues "$i")")
    done
    for c in Label1 Label3 Label4; do
        regions+=("level label $c|$(place "$c")")
    done
    for b in Command1 Command2 Command3 Command4 Command5; do
        regions+=("$b button|$(moved 4 4 -8 -8 $(place "$b"))")
    done
    regions+=("caption Colour controls|$(moved 8 0 0 0 $(place Frame2 | cut -d' ' -f1,2) 140 18)"
        "caption Colour values|$(moved 8 0 0 0 $(place Frame4 | cut -d' ' -f1,2) 120 14)"
        "sample text in box 1|$(moved 2 2 0 0 $(place Text1 1 | cut -d' ' -f1,2) 85 60)")
}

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
    if ! start_main_window XDG_CACHE_HOME="$work/cache" $settings "$exe"; then
        echo "$name: no main window as designed; the program said:"
        cat "$log"
        kill "$app" 2>/dev/null
        failed=1
        continue
    fi
    regions_below
    wait_for_first_paint || failed=1
    shot="$work/shot.png"
    import -window "$window" "$shot"

    missing=()
    for region in "${regions[@]}"; do
        read -r x y w h <<<"${region#*|}"
        read -r dark light <<<"$(count_pixels "$shot" "$x" "$y" "$w" "$h")"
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
    exit_through_menu
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name: exit status $status; the program said:"
        cat "$log"
        failed=1
    fi
    [ ${#missing[@]} -eq 0 ] && [ "$status" -eq 0 ] && echo "$name: every text shown (${#regions[@]} regions and the menu bar)"
done
exit "$failed"
