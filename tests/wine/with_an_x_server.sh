#!/usr/bin/env bash
# Runs a command with an X server of its own, for a Windows program under Wine that draws real
# windows: Wine shows them through X. Its screen is 1280 x 1024 at Windows' default scale; with
# VELNOR_DPI (144, 192) as many more pixels as that scale needs for the same room. The command
# finds the size in VELNOR_SCREEN. Exits with the command's status, 1 where the server did not start.
set -euo pipefail
# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
dpi=${VELNOR_DPI:-96}
size=$((1280 * dpi / 96))x$((1024 * dpi / 96))
trap stop_xvfb EXIT
start_xvfb "$size" -dpi "$dpi"
status=0
VELNOR_SCREEN=$size "$@" || status=$?
exit "$status"
