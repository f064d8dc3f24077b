#!/usr/bin/env bash
# The window tests under Wine. The window as Windows draws it, with Windows' fonts, in an X server
# of its own; the hostile texts, a thousand clicks each opening a report, off screen, where no font
# matters and a report needs no real window (on screen under Wine they would take minutes).
#   $1 the build's wine.sh  $2 velnor_window_tests.exe
set -euo pipefail
wine=$1 tests=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# A Windows GUI test writes its log to a file rather than to a console it does not have.
run() {
  local status=0
  "$@" -o "$(winepath -w "$log" 2>/dev/null)",txt >/dev/null 2>&1 || status=$?
  grep -v '^PASS\|^QWARN\|^QCRITICAL\|^QDEBUG\|^QINFO' "$log" || true
  return "$status"
}
hostile=hostileTextsNeverBreakTheCalculator
functions=$("$wine" "$tests" -functions | tr -d '\r' | sed 's/()$//')
grep -qx "$hostile" <<<"$functions" || {
  echo "no $hostile among the window tests"
  exit 1
}
on_screen=$(grep -vx "$hostile" <<<"$functions")
status=0
# shellcheck disable=SC2086 # one argument per test function
run "$here/with_an_x_server.sh" "$wine" "$tests" -platform windows $on_screen || status=1
run "$wine" "$tests" -platform offscreen "$hostile" || status=1
exit "$status"
