#!/usr/bin/env bash
# Runs a command with an X server of its own, for a Windows program under Wine that draws real
# windows: Wine shows them through X. Its screen is 1280 x 1024 at Windows' default scale; with
# VELNOR_DPI (144, 192) as many more pixels as that scale needs for the same room. The command
# finds the size in VELNOR_SCREEN.
set -euo pipefail
work=$(mktemp -d)
dpi=${VELNOR_DPI:-96}
size=$((1280 * dpi / 96))x$((1024 * dpi / 96))
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
DISPLAY=:$(cat "$work/display") VELNOR_SCREEN=$size "$@"
