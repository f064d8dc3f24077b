#!/usr/bin/env bash
# Unpacks the built Debian package into a temporary folder and starts the packaged program in an X
# server of its own until its window maps, so a payload that cannot run is caught.
# $1: the folder that holds velnor_*.deb.
set -euo pipefail
packages=("$1"/velnor_*.deb)
# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
unpacked=$(mktemp -d)
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  stop_xvfb
  rm -rf "$unpacked"
}
trap cleanup EXIT
dpkg-deb -x "${packages[0]}" "$unpacked"

start_xvfb 1024x768

QT_QPA_PLATFORM=xcb "$unpacked/usr/bin/velnor" &
program=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Velnor Calculator$' >/dev/null; then
  echo "the packaged velnor did not open its window" >&2
  exit 1
fi
echo "the packaged velnor opened its window"
