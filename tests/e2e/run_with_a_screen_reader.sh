#!/usr/bin/env bash
# Runs the screen reader test in a session bus of its own, where Orca and the accessibility bus
# start. $1: the built velnor; $2: the Qt version it was built with.
# Exits with the test's status: 0 when every check passed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Debian's python3, whatever python3 comes first on PATH.
dbus-run-session -- /usr/bin/python3 "$here/hear_it_spoken.py" "$1" "$2" 2> >(grep -v 'dbus-daemon' >&2)
