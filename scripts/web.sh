#!/usr/bin/env bash
# Builds the browser edition and tests it, leaving build-web/site/: a static folder (index.html and
# what it loads) that works opened from disk and served by any static web server.
#   1. the calculations compiled to WebAssembly with Debian's Emscripten, and their tests run
#      under Node.js. Where this machine's Emscripten is too old (Debian 12's), in a fresh Debian 13
#      root, which needs root here (sudo is used where the script runs as a user);
#   2. the page in Chromium, Firefox ESR and WebKitGTK, from Debian's packages;
#   3. the page heard by Orca in Firefox ESR and Chromium (scripts/web-heard.sh).
#   bash scripts/web.sh [--no-tests]   with --no-tests it only builds
# Exits 0 when the page is built (and its tests pass); otherwise non-zero.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$checkout/build-web

# Emscripten 3.1.69 is the first of Debian's to compile the calculations.
source "$checkout/scripts/debian-root.sh"
here_or_in_debian_13 emscripten 3.1.69 scripts/web-build.sh "$build"
ls -l "$build/site"
[ "${1:-}" = --no-tests ] && exit 0

echo "== build-web: the page in three browsers"
# The browsers and their drivers, an X server for WebKit, the locale sources for a German browser,
# and Node.js with npm for the pinned test drivers.
packages=(chromium firefox-esr webkit2gtk-driver xvfb xauth locales nodejs fonts-ipafont-gothic
  fonts-wqy-zenhei)
command -v npm >/dev/null || packages+=(npm)
bash "$checkout/scripts/setup.sh" --only "${packages[@]}"
(cd "$checkout/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
# Two at a time: each drives a browser of its own, serves the site on a port of its own and gives
# WebKit an X server of its own; the tests heard by Orca, which takes the whole desktop, run after.
ctest --test-dir "$build" --label-regex browser --output-on-failure --parallel 2

# Heard by a screen reader. (Debian 13's Orca 48 is not run: it sometimes takes a box as its
# focus without a word and stays in browse mode, so typed digits move among headings; README.)
bash "$checkout/scripts/web-heard.sh" "$build"
