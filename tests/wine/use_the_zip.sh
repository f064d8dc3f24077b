#!/usr/bin/env bash
# The portable zip on a new Windows: unzipped, velnor.exe opens its window and designs a 6 dB pad.
#   $1 velnor-<version>-win64.zip
# Exits 0 when the unzipped program opens and designs the pad; 1 otherwise.
set -euo pipefail
zip=$(realpath "$1")
# shellcheck source=tests/wine/wine_desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_desktop.sh"
start_windows
unzip -q "$zip" -d "$WINEPREFIX/drive_c/users/Public/Desktop"
folder=$(basename "$zip" .zip)
open_calculator "C:\\users\\Public\\Desktop\\$folder\\velnor.exe" && design_six_db
[ "$failed" -eq 0 ] && echo "the unzipped program opens and designs the pad"
exit "$failed"
