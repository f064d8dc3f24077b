#!/usr/bin/env bash
# The installer on a new Windows, both ways: just for the user (/CurrentUser) and for all users
# (/AllUsers). Each silent install puts the program, its Start-menu entry and its entry under Apps
# where that kind belongs, and the installed program designs a 6 dB pad; the uninstall that Apps
# would run then leaves the drive and the registry as they were before the install.
#   $1 velnor-<version>-win64-setup.exe
# Exits 0 when both kinds installed, ran and uninstalled cleanly; 1 otherwise.
set -euo pipefail
setup=$(realpath "$1")
# shellcheck source=tests/wine/wine_desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_desktop.sh"
start_windows
drive=$WINEPREFIX/drive_c
user_folder=$(cd "$drive/users" && find . -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
user_folder=${user_folder#./}

# The drive, but for temporary files, which come and go with any program.
files_on_drive() {
  (cd "$drive" && find . -path '*/[Tt]emp' -prune -o -print | sort)
}
# The registry's software keys as text, but for what Wine itself notes as programs run (times,
# window places, recent files).
registry() {
  local hive
  for hive in 'HKLM\Software' 'HKCU\Software'; do
    wine reg export "$hive" "$(winepath -w "$work/hive.reg")" /y >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$work/hive.reg" | tr -d '\r'
  done | grep -v -i -e '^"\(LastWrite\|InstallDate\)' -e '^\[.*\\\(MRU\|RecentDocs\|UserAssist\)'
}

kinds=(
  # switch       folder (under C:\)                                   hive  Start menu (under C:\)
  "CurrentUser|users\\$user_folder\\AppData\\Local\\Programs\\Velnor Calculator|HKCU|users/$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
  "AllUsers|Program Files\\Velnor Calculator|HKLM|ProgramData/Microsoft/Windows/Start Menu/Programs"
)
for kind in "${kinds[@]}"; do
  IFS='|' read -r switch folder hive start_menu <<<"$kind"
  echo "== /$switch"
  files_on_drive >"$work/files-before"
  registry >"$work/registry-before"

  cp "$setup" "$drive/setup.exe"
  status=0
  wine 'C:\setup.exe' /S "/$switch" >/dev/null 2>&1 || status=$?
  wineserver --wait
  rm "$drive/setup.exe"
  [ "$status" -eq 0 ] || fail "the silent install /$switch ended with exit code $status"
  unix_folder="$drive/${folder//\\//}"
  uninstall_key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velnor Calculator"
  [ -f "$unix_folder/velnor.exe" ] || fail "the installer put no velnor.exe in C:\\$folder"
  [ -f "$unix_folder/platforms/qwindows.dll" ] ||
    fail "the installer put no platforms\\qwindows.dll beside it"
  [ -f "$drive/$start_menu/Velnor Calculator.lnk" ] ||
    fail "no Start-menu entry in C:\\$start_menu"
  quiet=$(wine reg query "$uninstall_key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
    sed -n 's/.*QuietUninstallString *REG_SZ *//p')
  [ -n "$quiet" ] && echo "under Apps, removed with: $quiet" ||
    fail "no entry under Apps ($uninstall_key)"

  if [ -f "$unix_folder/velnor.exe" ]; then
    open_calculator "C:\\$folder\\velnor.exe" && design_six_db
    wineserver --kill
    wineserver --wait
  fi

  # As Apps runs it: the quoted program, then its switches.
  program=${quiet#\"}
  program=${program%%\"*}
  read -r -a switches <<<"${quiet##*\"}"
  status=0
  wine "$program" "${switches[@]}" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "the silent uninstall ended with exit code $status"
  wineserver --wait # the uninstaller runs on from a copy of itself
  files_on_drive >"$work/files-after"
  if ! diff "$work/files-before" "$work/files-after" >"$work/left"; then
    fail "the uninstall left the drive otherwise than it was before the install:"
    cat "$work/left"
  fi
  registry >"$work/registry-after"
  if ! diff "$work/registry-before" "$work/registry-after" >"$work/left"; then
    fail "the uninstall left the registry otherwise than it was before the install:"
    head -n 40 "$work/left"
  fi
done
[ "$failed" -eq 0 ] && echo "installed silently both ways, ran, and uninstalled without a trace"
exit "$failed"
