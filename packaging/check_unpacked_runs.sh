#!/usr/bin/env bash
# Unpacks the built Debian package into a temporary root and starts the packaged program in an X
# server of its own until its window maps, so a payload that cannot run is caught.
# $1: the folder that holds velnor_*.deb.
set -euo pipefail
packages=("$1"/velnor_*.deb)
root=$(mktemp -d)
fifo=$(mktemp -u)
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  rm -rf "$root" "$fifo"
}
trap cleanup EXIT
dpkg-deb -x "${packages[0]}" "$root"

# Xvfb says which display it took once it is ready for clients.
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
read -r display <"$fifo"
export DISPLAY=:$display

QT_QPA_PLATFORM=xcb "$root/usr/bin/velnor" &
program=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Velnor Calculator$' >/dev/null; then
  echo "the packaged velnor did not open its window" >&2
  exit 1
fi
echo "the packaged velnor opened its window"
