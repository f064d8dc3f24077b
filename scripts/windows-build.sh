#!/usr/bin/env bash
# Builds the Windows release with this machine's Qt 6.8 or newer (for its host tools) and tests it
# under Wine: scripts/windows.sh calls it, here or in a Debian 13 root.
#   bash scripts/windows-build.sh [--no-tests | --qt-only]
# The build folder is $VELNOR_WINDOWS_BUILD_DIR (else build-windows/), the kept Qt for Windows
# comes from scripts/windows-qt.sh. Exits 0 when the release is built (and its tests pass);
# otherwise with the status of the step that failed.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_WINDOWS_BUILD_DIR:-$checkout/build-windows}
source "$checkout/scripts/windows-qt.sh"

# The cross compiler and Ninja; this machine's Qt for its host tools (moc, rcc, uic) and the
# GoogleTest sources; Wine with the fonts Windows programs expect, in an X server with a keyboard
# and a clipboard reader for the tests; NSIS for the installer; icoutils to read the program's
# resources back; ccache, for the unchanged files of a build made again.
bash "$checkout/scripts/setup.sh" ccache g++-mingw-w64-x86-64-posix ninja-build googletest wine \
  wine64 fonts-wine xvfb xauth xdotool xclip nsis zip unzip icoutils

windows_qt
[ "${1:-}" != --qt-only ] || exit 0

echo "== build-windows"
status=0
bash "$checkout/scripts/windows-configure.sh" "$qt" "$checkout" "$build" || status=$?
if [ $status -eq 3 ]; then
  # A kept Qt that does not configure for Windows is built again, and the build configured anew.
  echo "Building Qt for Windows again." >&2
  rm -rf "$build"
  windows_qt --again
  bash "$checkout/scripts/windows-configure.sh" "$qt" "$checkout" "$build"
elif [ $status -ne 0 ]; then
  exit $status
fi
cmake --build "$build"
if [ "${1:-}" = --no-tests ]; then
  (cd "$build" && cpack --config CPackConfig.cmake >/dev/null)
else
  # The tests make the two packages and use them as a person would.
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
fi
ls -l "$build"/velnor-*-win64.zip "$build"/velnor-*-win64-setup.exe
