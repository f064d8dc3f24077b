#!/usr/bin/env bash
# Runs a screen reader test in a session bus of its own, where Orca and the accessibility bus
# start: $1 the test's script in this folder, the rest its arguments.
#   run_with_a_screen_reader.sh hear_it_spoken.py BUILT-VELNOR QT-VERSION
#   run_with_a_screen_reader.sh hear_the_page.py SITE-FOLDER firefox|chromium LANGUAGE
# Exits with the test's status: 0 when every check passed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Debian's python3, whatever python3 comes first on PATH.
dbus-run-session -- /usr/bin/python3 "$here/$1" "${@:2}" 2> >(grep -v 'dbus-daemon' >&2)
