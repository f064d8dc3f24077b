#!/usr/bin/env bash
# Takes docs/screenshot.png, the calculator as it opens, and docs/failure-report.png, the report
# of a 0 dB design, from the real program in a real X server (Xvfb), no desktop needed; and
# docs/windows.png, the Windows release's program under Wine, after a 6 dB design.
# Exits 0 once all three pictures are written; non-zero where a step fails.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_BUILD_DIR:-$checkout/build}

# An X server, a window lister, a keyboard and a camera for the window; Wine with the fonts Windows
# programs expect, a clipboard reader and unzip for the Windows release's picture.
bash "$checkout/scripts/setup.sh" xvfb x11-utils xdotool imagemagick wine wine64 fonts-wine xclip \
  unzip
bash "$checkout/scripts/build.sh"

bash "$checkout/scripts/xvfb.sh" --dpi 96 bash -c '
  set -euo pipefail
  # Waits, up to ten seconds, until the window is painted: more than its background colour.
  painted() {
    local deadline=$((SECONDS + 10))
    until [ "$(import -window "$1" -format "%k" info: 2>/dev/null || echo 0)" -gt 2 ]; do
      [ $SECONDS -lt $deadline ] || return 1
      sleep 0.05
    done
  }
  "$1" & program=$!
  window=$(xdotool search --sync --onlyvisible --name "^Velnor Calculator$" | head -n 1)
  painted "$window"
  import -window "$window" "$2"
  # The focus starts on Solve; seven tabs reach the attenuation. 0 dB, then Return on Solve.
  xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab ctrl+a 0 shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab shift+Tab Return
  for _ in $(seq 50); do
    report=$(xdotool search --onlyvisible --name "^Velnor Calculator$" | grep -v "^$window$" || true)
    [ -n "$report" ] && break
    sleep 0.1
  done
  painted "$report"
  import -window "$report" "$3"
  kill "$program"
' _ "$build/app/velnor" "$checkout/docs/screenshot.png" "$checkout/docs/failure-report.png"
echo "Wrote $checkout/docs/screenshot.png and $checkout/docs/failure-report.png"

bash "$checkout/scripts/windows.sh" --no-tests
zip=$(ls "${VELNOR_WINDOWS_BUILD_DIR:-$checkout/build-windows}"/velnor-*-win64.zip)
"$checkout/tests/wine/with_an_x_server.sh" bash -c '
  source "$1/tests/wine/wine_desktop.sh"
  start_windows
  unzip -q "$2" -d "$WINEPREFIX/drive_c"
  open_calculator "C:\\$(basename "$2" .zip)\\velnor.exe"
  design_six_db
  # The copies of R2 and R1 were read after the window drew them.
  import -window "$window" "$1/docs/windows.png"
' _ "$checkout" "$zip"
echo "Wrote $checkout/docs/windows.png"
