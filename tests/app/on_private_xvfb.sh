#!/usr/bin/env bash
# Runs a command on a private Xvfb through Qt's X11 platform, for the widget
# tests that need a real display: a clipboard that can be empty, real drags.
set -uo pipefail
. "$(dirname "$0")/privatexvfb.sh"
start_private_xvfb || exit 1
QT_QPA_PLATFORM=xcb "$@"
