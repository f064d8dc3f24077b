#!/usr/bin/env bash
# An X server of its own (Xvfb, 24-bit colour, no network) on a free display, for a program or a
# test that draws real windows with no desktop around.
#   bash scripts/xvfb.sh [--size WIDTHxHEIGHT] [--dpi DOTS] COMMAND [ARGUMENTS...]
#       runs COMMAND with DISPLAY naming the server (1024x768 unless --size says), then ends it
#   source scripts/xvfb.sh
#   start_xvfb WIDTHxHEIGHT [XVFB-ARGUMENTS...]
#       starts one and returns once it accepts clients, with DISPLAY exported; stop_xvfb ends it
# The server is ready when it writes its display's number (-displayfd), which it does once it
# accepts clients. One that ends first, or has not written it within 20 seconds, fails: start_xvfb
# says why and returns 1. Run on its own, it exits with COMMAND's status, 1 where the server did not
# come up, 2 when it is given no command.

start_xvfb() {
  local size=$1 number="" status=0
  shift
  xvfb_work=$(mktemp -d)
  # A pipe, so that the wait ends on the number as soon as it comes, or on the server's end.
  mkfifo "$xvfb_work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" \
    3>"$xvfb_work/display" 2>"$xvfb_work/log" &
  xvfb_pid=$!
  read -r -t 20 number <"$xvfb_work/display" || status=$?
  if [ -z "$number" ]; then
    # read ends on a timeout with a status above 128, on the server's end with 1.
    if [ "$status" -gt 128 ]; then
      echo "Xvfb ($size${*:+ $*}) did not accept clients within 20 seconds." >&2
    else
      echo "Xvfb ($size${*:+ $*}) ended before it accepted clients:" >&2
    fi
    cat "$xvfb_work/log" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=:$number
}

stop_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [ -z "${xvfb_work:-}" ] || rm -rf "$xvfb_work"
  xvfb_pid="" xvfb_work=""
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  size=1024x768 arguments=()
  while :; do
    case ${1:-} in
      --size) size=$2 && shift 2 ;;
      --dpi) arguments+=(-dpi "$2") && shift 2 ;;
      *) break ;;
    esac
  done
  if [ $# -eq 0 ]; then
    echo "usage: bash scripts/xvfb.sh [--size WIDTHxHEIGHT] [--dpi DOTS] COMMAND [ARGUMENTS...]" >&2
    exit 2
  fi
  trap stop_xvfb EXIT
  start_xvfb "$size" "${arguments[@]}"
  status=0
  "$@" || status=$?
  exit "$status"
fi
