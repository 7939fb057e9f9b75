#!/usr/bin/env bash
# Runs lintian on the built .deb: any error or warning fails; infos and
# pedantic hints are shown but pass.
#   lintian_deb.sh OUT_DIR
set -euo pipefail
shopt -s nullglob
debs=("$1"/huewell_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "expected one huewell_*.deb in $1, found ${#debs[@]}" >&2
    exit 1
fi
lintian --fail-on error,warning --display-info --pedantic "${debs[0]}"
echo "lintian: no errors or warnings"
