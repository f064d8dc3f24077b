#!/usr/bin/env bash
# Configures the calculator's Windows build against a kept Qt for Windows, and makes sure it is a
# Windows build: configured with MinGW-w64, never the host's compiler.
#   bash scripts/windows-configure.sh QT-PREFIX CHECKOUT BUILD-FOLDER [CMAKE-ARGUMENTS...]
# The toolchain comes from the checkout at hand. The kept Qt remembers the toolchain file of
# the checkout that built it, by that checkout's path; once that checkout is gone, CMake only
# warns and would build with the host's g++ against the Windows headers.
# Exit status: 0 configured for Windows; 3 configured, but with another compiler than MinGW-w64:
# the kept Qt does not serve, and is to be built again (scripts/windows-build.sh does); 1 any other
# failure (CMake's output is shown).
set -euo pipefail
qt=$1 checkout=$2 build=$3
shift 3
toolchain=$checkout/cmake/mingw-w64-x86_64.cmake
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# A build folder configured against another Qt (an older version, or one built again) is
# configured anew: CMake would keep the Qt it first found.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$build/CMakeCache.txt"; then
  echo "windows-configure.sh: $build was configured against another Qt: configured anew" >&2
  rm -rf "$build"
fi
if ! "$qt/bin/qt-cmake" -G Ninja -S "$checkout" -B "$build" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" "$@" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
cat "$log"
# The compiler CMake found, as it records it for the build; the one the toolchain names.
compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' \
  "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n 1)
wanted=$(sed -n 's/^set(CMAKE_CXX_COMPILER \(.*\))$/\1/p' "$toolchain")
if [ -z "$compiler" ] || [ -z "$wanted" ]; then
  echo "windows-configure.sh: cannot tell which compiler $build was configured with" >&2
  exit 1
fi
if [ "$(basename "$compiler")" != "$wanted" ]; then
  echo "windows-configure.sh: the build in $build was configured with '$compiler', not $wanted" \
    "from $toolchain: the Qt in $qt does not serve." >&2
  exit 3
fi
