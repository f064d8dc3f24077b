#!/usr/bin/env bash
# Takes docs/screenshot.png from the real program in a real X server (Xvfb), no desktop needed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_BUILD_DIR:-$root/build}

bash "$root/scripts/setup.sh" xvfb xauth x11-utils imagemagick
bash "$root/scripts/build.sh"

xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24 -dpi 96' bash -c '
  set -euo pipefail
  "$1" & program=$!
  for _ in $(seq 50); do
    xwininfo -name "Velnor Calculator" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.5
  window=$(xwininfo -name "Velnor Calculator" | awk "/Window id:/ {print \$4}")
  import -window "$window" "$2"
  kill "$program"
' _ "$build/app/velnor" "$root/docs/screenshot.png"
echo "Wrote $root/docs/screenshot.png"
