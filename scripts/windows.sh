#!/usr/bin/env bash
# Builds the Windows release on Debian and tests it under Wine, leaving in build-windows/ (or
# $VELNOR_WINDOWS_BUILD_DIR):
#   velnor-<version>-win64.zip        unzip and run velnor.exe, nothing to install;
#   velnor-<version>-win64-setup.exe  the installer (Start-menu entry, uninstaller).
#   bash scripts/windows.sh [--no-tests]   with --no-tests it only builds and packs
#   bash scripts/windows.sh --qt-only      only sets up and builds Qt for Windows (.ci/run, beside
#                                          its other stages)
# Qt for Windows is built once from Debian's own source and kept (scripts/windows-qt.sh).
# Qt 6.8 is the first to announce results to Windows screen readers; where this machine's Qt is
# older (Debian 12's), all of it runs in a Debian 13 root, which needs root here (sudo is used
# where the script runs as a user). The build itself is scripts/windows-build.sh.
# Exits 0 when the release is built (and its tests pass); otherwise non-zero.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$checkout/scripts/debian-root.sh"
source "$checkout/scripts/windows-qt.sh"

# The Qt for Windows built in a Debian root is kept where this user keeps it.
export VELNOR_QT_CACHE=$qt_cache
export VELNOR_WINDOWS_BUILD_DIR=${VELNOR_WINDOWS_BUILD_DIR:-$checkout/build-windows}
mkdir -p "$VELNOR_QT_CACHE"
here_or_in_debian_13 qt6-base-dev 6.8 --keep "$VELNOR_QT_CACHE" scripts/windows-build.sh "$@"
