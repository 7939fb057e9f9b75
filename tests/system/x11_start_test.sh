#!/usr/bin/env bash
# Starts the real program on a real (virtual) X11 display, checks its window
# and the colours it paints, and leaves through the Exit command.
set -euo pipefail
. "$(dirname "$0")/../support/session.sh"
start_private_xvfb
start_main_window "$1"

wait_for_first_paint
scratch_dir work
import -window "$window" "$work/shot.png"
check_boxes "$work/shot.png"

exit_through_menu
echo "client area $(design_client | tr ' ' x) below a $menubar-pixel menu bar, boxes painted as designed, Exit ended the program"
