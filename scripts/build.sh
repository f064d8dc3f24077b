#!/usr/bin/env bash
# Configures and builds the calculator and its tests in build/ (or $VELNOR_BUILD_DIR).
# Extra arguments go to CMake's configure step.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" "$@"
cmake --build "$build" --parallel "$(nproc)"
