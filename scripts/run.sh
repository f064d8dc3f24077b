#!/usr/bin/env bash
# Sets up, builds and opens the calculator. Exits 2 at once where there is no display to open it
# on; otherwise with the calculator's status (non-zero where set-up or build fails).
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_BUILD_DIR:-$checkout/build}

# Without a display the window has nowhere to open: say so before minutes of set-up and build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "velnor: no display to open the calculator on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run this on a desktop, or set DISPLAY to a running X server (e.g. DISPLAY=:0)." >&2
  exit 2
fi

bash "$checkout/scripts/setup.sh"
bash "$checkout/scripts/build.sh"
exec "$build/app/velnor"
