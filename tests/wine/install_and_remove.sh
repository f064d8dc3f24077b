#!/usr/bin/env bash
# The installer on a new Windows: a silent install puts the program and its Start-menu entry in
# place and the installed program designs a 6 dB pad; the silent uninstall then removes every
# file and the registry entry the install made.
#   $1 velnor-<version>-win64-setup.exe
set -euo pipefail
setup=$(realpath "$1")
# shellcheck source=tests/wine/wine_desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_desktop.sh"
start_windows
drive=$WINEPREFIX/drive_c
files_on_drive() {
  # Temporary files come and go with any program; the rest of the drive must be as it was.
  (cd "$drive" && find . -path '*/[Tt]emp' -prune -o -print | sort)
}
files_on_drive >"$work/before"

cp "$setup" "$drive/setup.exe"
wine 'C:\setup.exe' /S >/dev/null 2>&1
wineserver --wait
rm "$drive/setup.exe"
folder="$drive/Program Files/Velnor Calculator"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnor Calculator'
[ -f "$folder/velnor.exe" ] || fail "the installer put no velnor.exe in C:\\Program Files\\Velnor Calculator"
[ -f "$folder/platforms/qwindows.dll" ] || fail "the installer put no platforms\\qwindows.dll beside it"
shortcut=$(cd "$drive" && find . -ipath '*/Start Menu/Programs/*' -iname 'Velnor Calculator.lnk')
[ -n "$shortcut" ] && echo "Start-menu entry: ${shortcut#./}" || fail "no Start-menu entry"
wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "no uninstall entry in the registry"

if [ -f "$folder/velnor.exe" ]; then
  open_calculator 'C:\Program Files\Velnor Calculator\velnor.exe' && design_six_db
  wineserver --kill
  wineserver --wait
fi

wine 'C:\Program Files\Velnor Calculator\Uninstall.exe' /S >/dev/null 2>&1 || true
wineserver --wait # the uninstaller runs on from a copy of itself
files_on_drive >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
  fail "the uninstall left the drive otherwise than it was before the install:"
  cat "$work/left"
fi
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still in the registry"
[ "$failed" -eq 0 ] && echo "installed silently, ran, and uninstalled without a trace"
exit "$failed"
