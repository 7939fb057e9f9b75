#!/usr/bin/env bash
# Unpacks the built .deb into a temporary root, checks that every file is
# where the desktop and Debian conventions put it and that the metadata agrees
# with itself, then starts the unpacked program on a private Xvfb and waits
# for its main window.
#   check_deb.sh OUT_DIR VERSION
set -euo pipefail
shopt -s nullglob
. "$(dirname "$0")/../support/session.sh"
out=$1
version=$2
app_id=org.huewell.Huewell
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

debs=("$out"/huewell_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "expected one huewell_*.deb in $out, found ${#debs[@]}" >&2
    exit 1
fi
deb=${debs[0]}

scratch_dir tmp

root=$tmp/root
dpkg-deb -x "$deb" "$root"

# --- Layout: exactly these files, nothing else. ---
expected=(
    usr/bin/huewell
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$app_id.svg
    usr/share/man/man1/huewell.1.gz
    usr/share/doc/huewell/copyright
    usr/share/doc/huewell/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
printf '%s\n' "${expected[@]}" | sort >"$tmp/expected"
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$tmp/actual"
while read -r missing; do fail "missing from the package: /$missing"; done < <(comm -23 "$tmp/expected" "$tmp/actual")
while read -r extra; do fail "not expected in the package: /$extra"; done < <(comm -13 "$tmp/expected" "$tmp/actual")
[ -x "$root/usr/bin/huewell" ] || fail "/usr/bin/huewell is not executable"

# --- The package's dependencies were computed from the binary. ---
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
*libqt6widgets6*) ;;
*) fail "Depends does not name the Qt Widgets library: '$depends'" ;;
esac
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "the package does not recommend qt6-wayland"

# --- Names agree across the files, and the hand-written release notes have
# caught up with the project's version. ---
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop_key() { sed -n "s/^$1=//p" "$desktop" 2>/dev/null | head -n1 || true; }
exec_line=$(desktop_key Exec)
[ "${exec_line%% *}" = huewell ] || fail "the desktop entry runs '$exec_line', not huewell"
[ "$(desktop_key Icon)" = "$app_id" ] || fail "the desktop entry's Icon is '$(desktop_key Icon)', not $app_id"
grep -q "<id>$app_id</id>" "$metainfo" 2>/dev/null || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" 2>/dev/null \
    || fail "the metainfo does not launch $app_id.desktop"
grep -q "<binary>huewell</binary>" "$metainfo" 2>/dev/null || fail "the metainfo does not provide the huewell binary"

release=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" 2>/dev/null | head -n1 | sed 's/.*version="//; s/"$//' || true)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', the project $version"
changelog=$(zcat "$root/usr/share/doc/huewell/changelog.gz" 2>/dev/null | head -n1 | sed -n 's/^huewell (\([^)]*\)).*/\1/p' || true)
[ "$changelog" = "$version" ] || fail "the changelog's newest entry is '$changelog', the project $version"

if [ "$failures" -ne 0 ]; then
    echo "$failures layout or metadata faults" >&2
    exit 1
fi
echo "layout and metadata: ok"

# --- The unpacked program starts and maps its main window. ---
start_private_xvfb 1280x1024x24
mkdir -m 700 "$tmp/home"
log=$tmp/huewell.log
start_main_window -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" \
    "$root/usr/bin/huewell" || {
    echo "FAIL: the installed program did not map its main window as designed; windows:" >&2
    xwininfo -root -children >&2 || true
    exit 1
}
echo "huewell mapped its main window ($window)"
exit_through_menu
echo "installed program starts: ok"
