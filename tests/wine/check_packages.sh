#!/usr/bin/env bash
# Makes the zip and the installer with CPack, then checks what the zip carries: velnor.exe as a GUI
# program with its icon and version, every DLL it or Qt loads that Windows itself does not bring,
# the platform and style plugins, and the licences.
#   $1 build folder  $2 cpack  $3 version  $4 the built velnor.exe  $5 the style plugin's file
# Exits 0 when both packages are made and the zip holds all of it; 1 otherwise.
set -euo pipefail
build=$1 cpack=$2 version=$3 built=$4 style=$5
cd "$build"
zip=velnor-$version-win64.zip
setup=velnor-$version-win64-setup.exe
rm -f "$zip" "$setup"
"$cpack" --config CPackConfig.cmake >cpack.log 2>&1 || {
  cat cpack.log
  exit 1
}
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
[ "$(head -c 2 "$setup")" = MZ ] || fail "$setup is not a Windows program"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
top=$unpacked/velnor-$version-win64
for file in velnor.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  "styles/$style" libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
  LICENSE.txt licenses/qt/LGPL-3.0-only.txt licenses/qt/SOURCE.txt \
  licenses/mingw-w64-runtime.txt licenses/gcc-runtime.txt; do
  [ -f "$top/$file" ] || fail "the zip lacks $file"
done
[ -f "$top/velnor.exe" ] || exit 1
cmp -s "$built" "$top/velnor.exe" && fail "the shipped velnor.exe is not stripped"

# A GUI program: no console window opens beside it.
headers=$(x86_64-w64-mingw32-objdump -p "$top/velnor.exe")
grep -q 'Subsystem.*Windows GUI' <<<"$headers" || fail "velnor.exe is not a GUI program"
# Its icon and its version, as Explorer shows them.
resources=$(wrestool --list "$top/velnor.exe")
grep -q 'type=14' <<<"$resources" || fail "velnor.exe carries no icon"
wrestool --extract --raw --type=16 "$top/velnor.exe" | iconv -f UTF-16LE -t UTF-8 -c |
  tr -c '[:print:]' '\n' | grep -qx "$version" || fail "velnor.exe does not carry version $version"
grep -q "qt6-base, version" "$top/licenses/qt/SOURCE.txt" || fail "SOURCE.txt names no Qt source"

# Every DLL that the program and the DLLs beside it import is beside it, or is one of Windows' own:
# one that Wine, which stands in for Windows, brings, or one of Windows 10's API sets.
kernel32=$(find /usr/lib -path '*/wine/x86_64-windows/kernel32.dll' -print -quit)
[ -n "$kernel32" ] || fail "found no Wine to tell Windows' own DLLs by"
windows_own=$(dirname "$kernel32")
while read -r dll; do
  name=$(basename "$dll")
  imports=$(x86_64-w64-mingw32-objdump -p "$dll" | sed -n 's/^\s*DLL Name: //p')
  for import in $imports; do
    lower=$(tr '[:upper:]' '[:lower:]' <<<"$import")
    if [ ! -f "$top/$import" ] && [ ! -f "$windows_own/$lower" ] && [[ $lower != api-ms-win-* ]]; then
      echo "FAIL: $name imports $import, which is not in the zip"
    fi
  done
done < <(find "$top" -name '*.exe' -o -name '*.dll') | tee "$unpacked/missing"
[ -s "$unpacked/missing" ] && failed=1
[ "$failed" -eq 0 ] && echo "both packages made; the zip holds what the program needs"
exit "$failed"
