#!/usr/bin/env bash
# Sets up, builds and opens the calculator.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_BUILD_DIR:-$root/build}

# Without a display the window has nowhere to open: say so before minutes of set-up and build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "velnor: no display to open the calculator on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run this on a desktop, or set DISPLAY to a running X server (e.g. DISPLAY=:0)." >&2
  exit 2
fi

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "$build/app/velnor"
