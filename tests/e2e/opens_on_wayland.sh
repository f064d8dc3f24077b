#!/usr/bin/env bash
# The built program opens natively on Wayland: under a headless weston, through Qt's Wayland
# plugin, its window maps with the launcher's name as its app id (so the compositor shows the
# launcher's icon), the calculator's title, and one fixed size.
# $1: the built velnor; $2: the launcher, velnor.desktop.
# Exits 0 when the window maps as described; 1 otherwise.
set -euo pipefail
program=$1
launcher=$(basename "$2" .desktop)

work=$(mktemp -d)
chmod 700 "$work"
weston=""
trap '[ -n "$weston" ] && kill "$weston" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
socket=velnor-test-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
  [ -S "$work/$socket" ] && break
  sleep 0.1
done
if [ ! -S "$work/$socket" ]; then
  echo "weston did not start:" >&2
  cat "$work/weston.log" >&2
  exit 1
fi

# The client's side of the protocol, as WAYLAND_DEBUG prints it: objects as name@id, or as name#id
# from libwayland 1.23 (Debian 13).
protocol=$work/protocol.log
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$protocol" &
client=$!
mapped=""
for _ in $(seq 200); do
  # A buffer attached after the compositor's configure was acknowledged: the window is shown.
  if grep -q 'ack_configure' "$protocol" &&
    sed -n '/ack_configure/,$p' "$protocol" | grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]'; then
    mapped=yes
    break
  fi
  if ! kill -0 "$client" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
kill "$client" 2>/dev/null || true
wait "$client" 2>/dev/null || true

fail() {
  echo "$1" >&2
  grep -v '^\[' "$protocol" >&2 || true
  exit 1
}
[ -n "$mapped" ] || fail "the window never mapped on Wayland"
grep -q "xdg_toplevel[@#][0-9]*\.set_app_id(\"$launcher\")" "$protocol" ||
  fail "the app id is not the launcher's name, $launcher: $(grep -o 'set_app_id([^)]*)' "$protocol")"
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Velnor Calculator")' "$protocol" ||
  fail "the title is not \"Velnor Calculator\": $(grep -o 'set_title([^)]*)' "$protocol")"
# The last size bounds the client set; none at all is a failure of its own, said below.
size_set() {
  { grep -o "$1([0-9]*, [0-9]*)" "$protocol" || true; } | tail -n 1 | sed 's/.*(\(.*\))/\1/'
}
least=$(size_set set_min_size)
most=$(size_set set_max_size)
[ -n "$least" ] && [ "$least" = "$most" ] && [ "$least" != "0, 0" ] ||
  fail "the window's size is not fixed: least ($least), most ($most)"
echo "mapped on Wayland: app id $launcher, fixed size $least"
