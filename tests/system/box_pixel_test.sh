#!/usr/bin/env bash
# The smallest system test: the real program on a private Xvfb paints box 5
# in the colour it is designed to start with.
set -euo pipefail
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb
start_main_window "$1"
read -r x y <<<"$(box_probe 4)"
wait_for_pixel "$window" "$x" "$y" "$(design_colour Text1 4)"
echo "box 5 shows $(design_colour Text1 4)"
