#!/usr/bin/env bash
# The kept Qt for Windows serves any checkout, not only the one that built it: this checkout's
# files, copied to a second one, configure for Windows with MinGW-w64 while this checkout is hidden,
# as if it had been removed.
#   $1 this checkout  $2 the kept Qt's prefix
# Exits 0 when the second checkout configures for Windows with MinGW-w64; 1 otherwise.
set -euo pipefail
first=$(cd "$1" && pwd) qt=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/second"
tar -C "$first" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/second" -xf -

# A mount namespace of the test's own, with an empty folder laid over this checkout; as a user, in
# a user namespace of its own too.
hide=(unshare --mount)
[ "$(id -u)" -eq 0 ] || hide=(unshare --map-root-user --mount)
"${hide[@]}" bash -s "$first" "$qt" "$work" <<'HIDDEN'
set -euo pipefail
first=$1 qt=$2 work=$3
mount -t tmpfs none "$first"
if [ -e "$first/CMakeLists.txt" ]; then
  echo "FAIL: $first is still there"
  exit 1
fi
if ! bash "$work/second/scripts/windows-configure.sh" "$qt" "$work/second" "$work/build" \
  >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  echo "FAIL: a second checkout does not configure for Windows against $qt"
  exit 1
fi
if ! grep -q '^set(CMAKE_CXX_COMPILER ".*mingw32' "$work"/build/CMakeFiles/*/CMakeCXXCompiler.cmake
then
  grep '^set(CMAKE_CXX_COMPILER ' "$work"/build/CMakeFiles/*/CMakeCXXCompiler.cmake
  echo "FAIL: the second checkout is not built with MinGW-w64"
  exit 1
fi
if grep -n -F "$first/" "$work/build/CMakeCache.txt"; then
  echo "FAIL: the second checkout's build names the first checkout"
  exit 1
fi
echo "a second checkout configures for Windows with the first one gone"
HIDDEN
