#!/usr/bin/env bash
# The window keeps its one size under a real window manager: openbox, in an Xvfb of its own,
# offers neither to maximise nor to resize it, so its title bar has no maximise button.
# $1: the built velnor.
# Exits 0 when openbox offers neither; 1 otherwise.
set -euo pipefail
program=$1

# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; stop_xvfb; rm -rf "$work"' EXIT
start_xvfb 1024x768
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The calculator opens once the window manager has taken the screen.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/openbox.log" >&2; exit 1; }
  sleep 0.05
done
QT_QPA_PLATFORM=xcb "$program" 2>"$work/velnor.log" &
pids+=($!)

window=$(xdotool search --sync --name "^Velnor Calculator$" | head -n 1)
# The window manager says what it allows once it has taken the window in.
allowed=""
until allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null) &&
  [[ $allowed == *_NET_WM_ACTION_CLOSE* ]]; do
  sleep 0.05
done
echo "$allowed"
offered=$(grep -o '_NET_WM_ACTION_\(MAXIMIZE_[A-Z]*\|RESIZE\)' <<<"$allowed" || true)
if [ -n "$offered" ]; then
  echo "openbox offers to change the window's size: $(echo $offered)" >&2
  xprop -id "$window" _MOTIF_WM_HINTS WM_NORMAL_HINTS >&2
  exit 1
fi
echo "openbox offers no maximise and no resize"
