#!/usr/bin/env bash
# The window tests under Wine: the window as Windows draws it, with Windows' fonts, on a Wine
# desktop in an X server of its own, at Windows' display scale of 100 %, 150 % or 200 %.
#   $1 the build's wine.sh  $2 velnor_window_tests.exe  $3 dots per inch: 96, 144 or 192
#   VELNOR_WINEPREFIX: a Wine of the test's own
# Exits with the window tests' status: 0 when they all passed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -z "${VELNOR_IN_X_SERVER:-}" ]; then
  VELNOR_DPI=${3:-96} exec "$here/with_an_x_server.sh" env VELNOR_IN_X_SERVER=1 "$0" "$@"
fi
wine=$1 tests=$2 dpi=${3:-96}
export WINEPREFIX=${VELNOR_WINEPREFIX:?a Wine prefix for the window tests}
log=$(mktemp)
# The Wine server and its desktop belong to this X server: none outlives it.
trap 'wineserver --kill 2>/dev/null || true; rm -f "$log"' EXIT
wineserver --kill 2>/dev/null || true
# A desktop of Wine's own inside the X server: with no window manager there, Wine itself then
# decides which window is active, as Windows does.
"$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$VELNOR_SCREEN" /f \
  >/dev/null 2>&1
# The scale Windows' display settings set, as Wine reads it.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver --kill 2>/dev/null || true

# A Windows GUI test writes its log to a file rather than to a console it does not have.
status=0
"$wine" "$tests" -platform windows -o "$(winepath -w "$log" 2>/dev/null)",txt >/dev/null 2>&1 ||
  status=$?
grep -v '^PASS\|^QWARN\|^QCRITICAL\|^QDEBUG\|^QINFO' "$log" || true
exit "$status"
