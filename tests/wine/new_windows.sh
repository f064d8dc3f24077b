#!/usr/bin/env bash
# Makes a new Windows 10 in the Wine prefix $WINEPREFIX.
# Exits 0 once the prefix is made; non-zero where Wine fails.
set -euo pipefail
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
wineserver --wait
