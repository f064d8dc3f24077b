#!/usr/bin/env bash
# Configures and builds the calculator and its tests in build/ (or $VELNOR_BUILD_DIR).
# Extra arguments go to CMake's configure step.
# Exits with CMake's status: 0 when configured and built.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_BUILD_DIR:-$checkout/build}

cmake -S "$checkout" -B "$build" "$@"
cmake --build "$build" --parallel "$(nproc)"
