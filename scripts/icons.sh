#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG master, and the Windows icon (.ico) that
# velnor.exe carries: the sizes Explorer, the taskbar and the Start menu ask for.
# Exits 0 once every icon is written; non-zero where a tool fails.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
resources=$checkout/window/resources
bash "$checkout/scripts/setup.sh" librsvg2-bin icoutils
for size in 48 128 256; do
  rsvg-convert --width "$size" --height "$size" "$resources/velnor.svg" \
    --output "$resources/velnor-$size.png"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 24 32; do
  rsvg-convert --width "$size" --height "$size" "$resources/velnor.svg" --output "$work/$size.png"
done
# The small sizes as bitmaps, the large one as PNG, as Windows icons are made.
icotool --create --output "$resources/velnor.ico" "$work/16.png" "$work/24.png" "$work/32.png" \
  "$resources/velnor-48.png" --raw="$resources/velnor-256.png"
