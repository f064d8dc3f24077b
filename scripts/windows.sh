#!/usr/bin/env bash
# Builds the Windows release on Debian and tests it under Wine, leaving in build-windows/:
#   velnor-<version>-win64.zip        unzip and run velnor.exe, nothing to install;
#   velnor-<version>-win64-setup.exe  the installer (Start-menu entry, uninstaller).
# Qt for Windows is built once from Debian's own source and kept (scripts/windows-qt.sh).
# Qt 6.8 is the first to announce results to Windows screen readers; where this machine's Qt is
# older (Debian 12's), all of it runs in a Debian 13 root, which needs root here (sudo is used
# where the script runs as a user). With --no-tests it only builds and packs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_WINDOWS_BUILD_DIR:-$root/build-windows}

source "$root/scripts/debian-root.sh"
if older_than qt6-base-dev 6.8; then
  echo "== This machine's Qt is older than 6.8: building in a Debian 13 root"
  # The Qt for Windows built there is kept where this user keeps it.
  qt_cache=$(bash "$root/scripts/windows-qt.sh" --cache)
  mkdir -p "$qt_cache"
  VELNOR_QT_CACHE="$qt_cache" VELNOR_WINDOWS_BUILD_DIR="$build" \
    run_in_debian trixie --keep "$qt_cache" scripts/windows.sh "$@"
  exit
fi

# The cross compiler and Ninja; this machine's Qt for its host tools (moc, rcc, uic) and the
# GoogleTest sources; Wine with the fonts Windows programs expect, in an X server with a keyboard
# and a clipboard reader for the tests; NSIS for the installer; icoutils to read the program's
# resources back.
bash "$root/scripts/setup.sh" g++-mingw-w64-x86-64-posix ninja-build googletest wine wine64 \
  fonts-wine xvfb xauth xdotool xclip nsis zip unzip icoutils

qt=$(bash "$root/scripts/windows-qt.sh" | tail -n 1)

echo "== build-windows"
status=0
bash "$root/scripts/windows-configure.sh" "$qt" "$root" "$build" || status=$?
if [ $status -eq 3 ]; then
  # A kept Qt that does not configure for Windows is built again, and the build configured anew.
  echo "Building Qt for Windows again." >&2
  rm -rf "$build"
  qt=$(VELNOR_QT_REBUILD=1 bash "$root/scripts/windows-qt.sh" | tail -n 1)
  bash "$root/scripts/windows-configure.sh" "$qt" "$root" "$build"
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
