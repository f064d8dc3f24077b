#!/usr/bin/env bash
# Builds the browser edition and tests it, leaving build-web/site/: a static folder (index.html and
# what it loads) that works opened from disk and served by any static web server.
#   1. the calculations compiled to WebAssembly with Debian's Emscripten, and their tests run
#      under Node.js. Where this machine's Emscripten is too old (Debian 12's), in a fresh Debian 13
#      root, which needs root here (sudo is used where the script runs as a user);
#   2. the page in Chromium, Firefox ESR and WebKitGTK, from Debian's packages.
# With --no-tests it only builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-web

# Emscripten 3.1.69 is the first of Debian's to compile the calculations.
source "$root/scripts/debian-root.sh"
if ! older_than emscripten 3.1.69; then
  bash "$root/scripts/web-build.sh" "$build"
else
  echo "== This machine's Emscripten is older than 3.1.69: building in a Debian 13 root"
  run_in_debian trixie scripts/web-build.sh "$build"
fi
ls -l "$build/site"
[ "${1:-}" = --no-tests ] && exit 0

echo "== build-web: the page in three browsers"
# The browsers and their drivers, an X server for WebKit, the locale sources for a German browser,
# and Node.js with npm for the pinned test drivers.
packages=(chromium firefox-esr webkit2gtk-driver xvfb xauth locales nodejs)
command -v npm >/dev/null || packages+=(npm)
bash "$root/scripts/setup.sh" --only "${packages[@]}"
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
ctest --test-dir "$build" --label-regex browser --output-on-failure
