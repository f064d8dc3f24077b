#!/usr/bin/env bash
# Runs the end-to-end test in a session bus of its own, with the accessibility bus that a screen
# reader talks to; the test starts its own X servers. $1: the built velnor.
# Exits with the test's status: 0 when every check passed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Debian's python3, which has pyatspi, whatever python3 comes first on PATH.
dbus-run-session -- /usr/bin/python3 "$here/use_the_calculator.py" "$1" 2> >(grep -v 'dbus-daemon' >&2)
