# shellcheck shell=bash disable=SC2034 # sourced: the tests read its variables
# Sourced by the Windows tests, run in an X server of their own (with_an_x_server.sh): a fresh
# Wine prefix (a Windows of the test's own), and the calculator used in it with the keyboard, as a
# person would.
set -euo pipefail
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all
# No .NET or HTML engine to offer to install: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
finish() {
  wineserver --kill >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap finish EXIT

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# A new Windows 10 in the prefix.
start_windows() {
  if [ -z "${DISPLAY:-}" ]; then
    echo "no X server: run this under tests/wine/with_an_x_server.sh"
    exit 1
  fi
  "$(dirname "${BASH_SOURCE[0]}")/new_windows.sh"
}

# The window's client area in twips and its size in pixels at 96 dpi, as the control table that
# lays the window out gives them (read before the phone's arrangement, whose names are the same).
layout_constant() {  # layout_constant NAME: its value in panel/control_table.h
  local table value
  table=$(dirname "${BASH_SOURCE[0]}")/../../panel/control_table.h
  value=$(sed -n "/^namespace phone/q; s/^inline constexpr [a-z]* $1 = \([0-9.]*\);$/\1/p" "$table")
  if ! [[ "$value" =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
    echo "found no one value of $1 in $table: '$value'" >&2
    exit 1
  fi
  echo "${value%.0}"
}
client_width=$(layout_constant kClientWidth)
client_height=$(layout_constant kClientHeight)
twips_per_pixel=$(layout_constant kTwipsPerPixel)
least_width=$((client_width / twips_per_pixel))
least_height=$((client_height / twips_per_pixel))

# open_calculator WINDOWS-PATH: starts it and waits for its window, whose id goes to $window.
# The window is checked to be the calculator's, of the layout's proportions (within a pixel) and no
# smaller than its size at 96 dpi (it grows where the desktop's font needs more room).
open_calculator() {
  (wine "$1" >/dev/null 2>&1 &) # not a job of this shell: ended with the Wine server
  # A window that closes while xdotool looks it over (an uninstaller's, Wine's own) ends the
  # search with an X error (BadWindow): then it looks again, until the minute is up.
  # The seconds left are taken once a round: `timeout 0` would wait for ever.
  local deadline=$((SECONDS + 60)) left
  window=
  while [ -z "$window" ] && left=$((deadline - SECONDS)) && [ "$left" -gt 0 ]; do
    window=$(timeout "$left" xdotool search --sync --onlyvisible \
      --name '^Velnor Calculator$' 2>/dev/null | head -n 1) || true
  done
  if [ -z "$window" ]; then
    fail "no window titled \"Velnor Calculator\" mapped within a minute of starting $1"
    return 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "the window: ${WIDTH} x ${HEIGHT}"
  # The height the width calls for, times the client width: a pixel off is that width.
  local off=$((WIDTH * client_height - HEIGHT * client_width))
  if [ "$WIDTH" -lt "$least_width" ] || [ "$HEIGHT" -lt "$least_height" ] ||
    [ "${off#-}" -gt "$client_width" ]; then
    fail "the window is ${WIDTH} x ${HEIGHT}, not the layout's proportions of at least" \
      "$least_width x $least_height"
  fi
}

# The text of the box that has the focus, as the user takes it: select all, copy, read the
# clipboard once the copy has reached it (within ten seconds).
copy_focused_box() {
  printf '' | xclip -selection clipboard
  xdotool key --delay 100 ctrl+a ctrl+c
  local copied="" deadline=$((SECONDS + 10))
  while [ -z "$copied" ] && [ $SECONDS -lt $deadline ]; do
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ -n "$copied" ] || sleep 0.05
  done
  printf '%s' "$copied"
}

# Types 6 into the attenuation and presses Solve; the design must show R1 150.48 and R2 37.35.
# The focus starts on Solve; seven tabs reach the attenuation, two from Solve reach R2 then R1.
# The window takes the keys in order, so the Tab after Return comes once the design is shown.
design_six_db() {
  xdotool windowfocus --sync "$window"
  xdotool key --delay 80 Tab Tab Tab Tab Tab Tab Tab ctrl+a 6 \
    shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
  xdotool key Tab
  local r2 r1
  r2=$(copy_focused_box)
  xdotool key Tab
  r1=$(copy_focused_box)
  echo "typed 6 dB and pressed Solve: R1 \"$r1\", R2 \"$r2\""
  [ "$r1" = "150.48" ] || fail "R1 shows \"$r1\", not 150.48"
  [ "$r2" = "37.35" ] || fail "R2 shows \"$r2\", not 37.35"
}
