#!/usr/bin/env bash
# The window tests under Wine: the window as Windows draws it, with Windows' fonts, on a Wine
# desktop in an X server of its own.
#   $1 the build's wine.sh  $2 velnor_window_tests.exe; VELNOR_WINEPREFIX: a Wine of the test's own
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -z "${VELNOR_IN_X_SERVER:-}" ]; then
  exec "$here/with_an_x_server.sh" env VELNOR_IN_X_SERVER=1 "$0" "$@"
fi
wine=$1 tests=$2
export WINEPREFIX=${VELNOR_WINEPREFIX:?a Wine prefix for the window tests}
log=$(mktemp)
# The Wine server and its desktop belong to this X server: none outlives it.
trap 'wineserver --kill 2>/dev/null || true; rm -f "$log"' EXIT
wineserver --kill 2>/dev/null || true
# A desktop of Wine's own inside the X server: with no window manager there, Wine itself then
# decides which window is active, as Windows does.
"$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
wineserver --kill 2>/dev/null || true

# A Windows GUI test writes its log to a file rather than to a console it does not have.
status=0
"$wine" "$tests" -platform windows -o "$(winepath -w "$log" 2>/dev/null)",txt >/dev/null 2>&1 ||
  status=$?
grep -v '^PASS\|^QWARN\|^QCRITICAL\|^QDEBUG\|^QINFO' "$log" || true
exit "$status"
