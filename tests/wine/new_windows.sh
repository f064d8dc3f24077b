#!/usr/bin/env bash
# Makes a new Windows 10 in the Wine prefix $WINEPREFIX. With VELNOR_NEW_WINDOWS set, as the tests
# set it, it copies the new Windows kept there, made first by whichever test comes first: making
# one takes Wine some fifteen seconds, mostly waiting; a copy, under one. The kept one is made
# again where this script or Wine has changed since.
# Exits 0 once the prefix is made; non-zero where Wine fails.
set -euo pipefail

make_windows() {
  # Its Start-menu entries are kept to the prefix, never copied into this machine's own desktop
  # menus: the same for every program run in it, through the prefix's registry.
  WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};winemenubuilder.exe=d" wineboot --init >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f >/dev/null 2>&1
  # Wine 8 presents itself as Windows 7 unless told otherwise; Qt 6 is made for Windows 10.
  wine winecfg -v win10 >/dev/null 2>&1
  wineserver --wait
  # Windows' interface font, Tahoma as Wine ships it (fonts-wine), where Windows keeps its fonts:
  # Debian's Wine 8 does not look in its own fonts folder, and would draw the window in a serif.
  cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  # Registered there as Windows registers its fonts, where DirectWrite (Qt 6.8's font engine) looks.
  fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
  wine reg add "$fonts" /v 'Tahoma (TrueType)' /d tahoma.ttf /f >/dev/null 2>&1
  wine reg add "$fonts" /v 'Tahoma Bold (TrueType)' /d tahomabd.ttf /f >/dev/null 2>&1
  # Its Wine server gone, so that nothing writes into it any more.
  wineserver --wait
}

kept=${VELNOR_NEW_WINDOWS:-}
if [ -z "$kept" ]; then
  make_windows
  exit 0
fi
made_by="$(sha256sum <"${BASH_SOURCE[0]}") $(wine --version)"
mkdir -p "$(dirname "$kept")"
(
  flock 9
  if [ "$(cat "$kept/.made" 2>/dev/null)" != "$made_by" ]; then
    # Nothing of a maker stopped half way may still write into it.
    WINEPREFIX=$kept wineserver --kill 2>/dev/null || true
    rm -rf "$kept"
    WINEPREFIX=$kept make_windows
    echo "$made_by" >"$kept/.made"
  fi
) 9>"$kept.lock"
mkdir -p "$WINEPREFIX"
cp -a "$kept/." "$WINEPREFIX/"
rm "$WINEPREFIX/.made"
