#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG master.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" librsvg2-bin
for size in 48 128 256; do
  rsvg-convert --width "$size" --height "$size" "$root/window/resources/velnor.svg" \
    --output "$root/window/resources/velnor-$size.png"
done
