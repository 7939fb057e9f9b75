#!/usr/bin/env bash
# The real program under desktop themes, on a private Xvfb with a window
# manager: no theme, GTK's dark Adwaita, and a dark KDE colour scheme with
# large serif fonts. In every case each window is screenshot and every
# button caption, hex code, level label, frame caption, menu entry and advert
# title must keep a contrast of at least 4.5:1 against what lies behind it,
# and the main window must look exactly as it does with no theme. Every
# window also carries the program's icon at 16 to 48 pixels, and the window
# class that the desktop entry names, so a dock ties the windows to their
# launcher and takes the larger sizes from the launcher's icon.
# Usage: desktop_themes_test.sh HUEWELL TOOLS_DIR DESKTOP_ENTRY [SHOT_DIR]
set -euo pipefail
exe=$1
tools=$2
entry_file=$3
keep=${4:-} # where to leave the screenshots, if anywhere
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry_file")
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb 1600x1200x24
scratch_dir work
start_window_manager

# A dark KDE colour scheme and desktop fonts far from the program's own.
mkdir -p "$work/kde"
cat >"$work/kde/kdeglobals" <<'EOF'
[General]
font=DejaVu Serif,15,-1,5,50,0,0,0,0,0
menuFont=DejaVu Serif,16,-1,5,50,0,0,0,0,0
fixed=DejaVu Sans Mono,15,-1,5,50,0,0,0,0,0

EOF
# Light text on dark backgrounds, the selection bright.
for scheme in Window:35,38,41 Button:49,54,59 View:27,30,32 Selection:61,174,233 Tooltip:49,54,59; do
    foreground=239,240,241
    [ "${scheme%%:*}" = Selection ] && foreground=252,252,252
    printf '\n[Colors:%s]\nBackgroundNormal=%s\nForegroundNormal=%s\n' "${scheme%%:*}" "${scheme#*:}" "$foreground"
done >>"$work/kde/kdeglobals"

themes=(
    "no theme|"
    "GTK dark|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark"
    "KDE dark|QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5 XDG_CONFIG_HOME=$work/kde"
)

failed=0
fail() {
    echo "$theme: $*"
    failed=1
    theme_failed=1
}

# measure NAME SHOT RECT...: every rectangle holds text of enough contrast.
measure() {
    local name=$1 shot=$2
    shift 2
    local report
    if ! report=$(/usr/bin/python3 "$tools/textcontrast.py" "$shot" "$@" --min 4.5); then
        fail "$name: text too faint or missing:"
        grep -v ' ok$' <<<"$report"
    fi
}

# The window's icon sizes and class, as the window manager reads them.
check_identity() {
    local name=$1 window=$2 sizes class
    sizes=$(xprop -len 100000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
        sed 's/Icon (\([0-9]*\) x.*/\1/' | sort -n | tr '\n' ' ')
    [ "$sizes" = "16 24 32 48 " ] || fail "$name: icon sizes '$sizes', want 16, 24, 32 and 48"
    class=$(xprop -id "$window" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
    [ -n "$wm_class" ] && [ "$class" = "$wm_class" ] ||
        fail "$name: window class '$class', the desktop entry's StartupWMClass '$wm_class'"
}

# A frame's caption: a strip WIDTH x HEIGHT over the top edge of frame FRAME
# of window FORM, DX in from its left, as X,Y,W,H.
caption_rect() {
    local x y _
    read -r x y _ <<<"$(place "$2" -1 "$1")"
    echo "$((x + $3)),$((y - 2)),$4,$5"
}

# Raises the window and gives it the keyboard, as a click on it would.
activate() {
    timeout 20 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
}

# The window manager may still be mapping it: wait for the pale yellow
# or white background to show at the top left of the client area.
shoot() {
    wait_until _background_shown "$@" || true
}
_background_shown() {
    import -window "$1" "$2" 2>/dev/null && case $(pixel_at "$2" 2 "${3:-40}") in
    FFFFC0 | FFFFFF) return 0 ;;
    *) return 1 ;;
    esac
}

read -r _ about_form advert_forms <<<"$(design_forms | tr '\n' ' ')"
read -ra advert_forms <<<"$advert_forms"
reference=
for entry in "${themes[@]}"; do
    theme=${entry%%|*}
    settings=${entry#*|}
    tag=$(tr ' ' '-' <<<"$theme")
    theme_failed=0
    log=$work/log
    start_main_window $settings "$exe"
    main=$window
    activate "$main"
    wait_for_first_paint
    shot=$work/$tag-main.png
    import -window "$main" "$shot"

    # The main window is drawn the same under every theme.
    if [ -z "$reference" ]; then
        reference=$work/reference.png
        cp "$shot" "$reference"
    else
        differing=$(compare -metric AE "$shot" "$reference" null: 2>&1 || true)
        # The caret blinks in box 0: one column of up to 20 pixels.
        [ "${differing%% *}" -le 20 ] || fail "the main window differs from the unthemed one in $differing pixels"
    fi

    rects=()
    for b in Command1 Command2 Command3 Command4 Command5; do rects+=("$(moved 4 4 -8 -8 $(place $b))"); done
    for i in 0 1 2 3 4 5 6 7 8; do rects+=("$(place Lblvalues "$i")"); done
    for c in Label1 Label3 Label4; do rects+=("$(place $c)"); done
    for entry in exit about adverts; do rects+=("$(menu_place $entry)"); done
    rects=("${rects[@]// /,}" "$(caption_rect Form1 Frame2 6 120 24)" "$(caption_rect Form1 Frame4 6 90 20)")
    measure "main window" "$shot" "${rects[@]}"
    check_identity "main window" "$main"

    # About, then each advert, through the menu bar.
    known=("$main")
    click_menu about
    about=$(wait_for_new_window "${known[@]}")
    known+=("$about")
    shoot "$about" "$work/$tag-about.png"
    check_identity "About window" "$about"
    measure "About window" "$work/$tag-about.png" $(caption_rect "$about_form" Frame2 8 200 24) \
        $(caption_rect "$about_form" Frame3 8 120 24) $(caption_rect "$about_form" Frame4 8 150 24) \
        $(caption_rect "$about_form" Frame5 8 150 24) $(caption_rect "$about_form" Frame1 8 90 24)

    # Title and footer of each advert, in menu order.
    for n in 0 1 2; do
        activate "$main"
        click_menu adverts
        for _ in $(seq 0 "$n"); do xdotool key Down; done
        xdotool key Return
        advert=$(wait_for_new_window "${known[@]}")
        known+=("$advert")
        shoot "$advert" "$work/$tag-advert$((n + 1)).png" 20
        check_identity "advert $((n + 1))" "$advert"
        form=${advert_forms[$n]}
        measure "advert $((n + 1))" "$work/$tag-advert$((n + 1)).png" "$(place Label1 -1 "$form" | tr ' ' ,)" \
            "$(place Label12 -1 "$form" | tr ' ' ,)"
    done

    activate "$main"
    if ! exit_through_menu; then
        fail "Exit did not end the program cleanly; it said:"
        tail -n 40 "$work/log" >&2
    fi
    if [ -n "$keep" ]; then cp "$work/$tag"-*.png "$keep/"; fi
    if [ "$theme_failed" -eq 0 ]; then echo "$theme: every text readable in all five windows"; fi
done
exit "$failed"
