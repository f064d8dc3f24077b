#!/usr/bin/env bash
# Sets up, builds and runs every test, three times over:
#   build/           the ordinary build: calculations and window (no display needed);
#   build-sanitize/  the same tests under AddressSanitizer and UndefinedBehaviorSanitizer;
#   build-fuzz/      the fuzzers (clang, libFuzzer), each for a minute (or $VELNOR_FUZZ_SECONDS).
# Exits 0 when every stage built and its tests passed; otherwise with the failing step's status.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# clang for the fuzzers; an X server, a mouse, a session bus and the accessibility stack for the
# end-to-end test, with a screen reader, its speech server, a window manager and a reader of
# window properties; a headless Wayland compositor; Debian's package checker; fonts that write
# Japanese and Chinese, for the window in those languages; ccache, which the three builds take
# unchanged files from when they are built again (CMakeLists.txt).
bash "$checkout/scripts/setup.sh" ccache clang libclang-rt-dev xvfb xauth xdotool dbus-daemon \
  at-spi2-core python3-pyatspi orca speech-dispatcher openbox x11-utils weston lintian \
  fonts-ipafont-gothic fonts-wqy-zenhei

stage() {
  local folder=$1
  shift
  echo "== $folder"
  VELNOR_BUILD_DIR="$checkout/$folder" bash "$checkout/scripts/build.sh" "$@"
  ctest --test-dir "$checkout/$folder" --output-on-failure --parallel "$(nproc)"
}

stage build
stage build-sanitize -DVELNOR_SANITIZE=ON -DVELNOR_BENCH=OFF
# How long each fuzzer runs where it is set (CI sets it), else fuzz/CMakeLists.txt's minute.
fuzz_time=(-UVELNOR_FUZZ_SECONDS)
[ -z "${VELNOR_FUZZ_SECONDS:-}" ] || fuzz_time=(-DVELNOR_FUZZ_SECONDS="$VELNOR_FUZZ_SECONDS")
stage build-fuzz -DVELNOR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ "${fuzz_time[@]}"
