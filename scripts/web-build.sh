#!/usr/bin/env bash
# Builds the browser edition with this machine's Emscripten into a build folder, and runs the
# calculation tests compiled to WebAssembly under Node.js. scripts/web.sh calls it, here or in a
# Debian root whose Emscripten is new enough.
#   bash scripts/web-build.sh <build folder>
# Exits 0 when it built and the calculation tests passed; otherwise non-zero.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?the build folder}

# Emscripten, fast_float for reading numbers where its libc++ has no from_chars for double,
# GoogleTest's sources, and Node.js to run the tests and write the page; ccache, for the unchanged
# files of a build made again.
bash "$checkout/scripts/setup.sh" --only cmake make emscripten libfast-float-dev googletest nodejs \
  gettext ccache
echo "== $(basename "$build"): the calculations in WebAssembly"
emcmake cmake -S "$checkout" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel >"$build.configure.log" 2>&1 || {
  cat "$build.configure.log" >&2
  exit 1
}
rm -f "$build.configure.log"
cmake --build "$build" --parallel "$(nproc)"
# The page's tests in browsers, and heard by a screen reader, run after: scripts/web.sh.
ctest --test-dir "$build" --label-exclude 'browser|heard' --output-on-failure --parallel "$(nproc)"
