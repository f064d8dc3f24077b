#!/usr/bin/env bash
# Builds optimised and runs every benchmark: the calculations against their floors, a click on
# each button, and opening the window against a bare widget, off screen and under Xvfb.
# Exits 0 when it built and every benchmark ran; otherwise non-zero.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELNOR_BENCH_DIR:-$checkout/build-bench}

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bash "$checkout/scripts/setup.sh" xvfb
VELNOR_BUILD_DIR="$build" bash "$checkout/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release

echo "== calculations"
"$build/bench/velnor_calc_bench" "$@"
echo "== clicks"
"$build/bench/velnor_click_bench" "$@"
echo "== opening the window"
"$build/bench/velnor_startup_bench" offscreen
bash "$checkout/scripts/xvfb.sh" "$build/bench/velnor_startup_bench" xcb
