#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, of the same version as this
# machine's Qt (whose moc, rcc and uic serve as the host tools), once: the result is kept in
# ~/.cache/velnor (or $VELNOR_QT_CACHE), keyed by the version, the compiler, the toolchain, and
# the options and the edit to the source below.
#   source scripts/windows-qt.sh   names the folder it keeps Qt in: $qt_cache (nothing is built)
#   windows_qt [--again]           then builds Qt for Windows unless it is kept (--again, or
#                                  VELNOR_QT_REBUILD=1: built anew), and names its prefix in $qt
#   bash scripts/windows-qt.sh [--again]   the same on its own, saying where it is
# Exits (ends the script that sourced it) with status 1 where Qt does not build or its source is
# not as the edit below expects, 2 where this machine's apt sources name no Debian archive to fetch
# the source from.
qt_cache=${VELNOR_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velnor}
qt_toolchain=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/mingw-w64-x86_64.cmake

# Only what the calculator and its tests use, in one unity build (Qt 6.8 compiles each module's
# sources in batches, a third of the steps). Kept: accessibility (UI Automation), the Windows
# styles, PNG for the icons, high-DPI scaling, the clipboard, input methods and translations.
# Left out: the modules nothing links (SQL, network, D-Bus, printing, XML, concurrency), OpenGL and
# Vulkan (the window paints with the raster engine), FreeType (Windows draws text through
# DirectWrite; without it there is no offscreen platform, which only the Linux tests use), the
# image formats and text writers no window opens, and widgets and dialogs the window has none of.
# Kept although the window does not use them: Direct2D, which Qt's DirectWrite text needs; the item
# views, which the style sheet support draws; and the graphics view, whose drop shadow the Windows
# 11 style draws. Debian's source leaves out the Wintab header that tablet support needs.
# Compiled for size (-Os) where Qt would take Core and Gui to -O3: a window of a few controls draws
# no faster for it, and the DLLs are smaller. Direct 2D 1.1 (direct2d1_1, not direct2d) only adds a
# second Windows platform plugin, which nothing loads.
qt_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF -DQT_UNITY_BUILD=ON -DFEATURE_optimize_size=ON -DFEATURE_direct2d1_1=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_freetype=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF -DFEATURE_movie=OFF -DFEATURE_pdf=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_wizard=OFF -DFEATURE_colordialog=OFF -DFEATURE_undostack=OFF)

# Debian's Qt source with one edit, to the HarfBuzz bundled with it: built without its font
# subsetter (src/hb-subset*), which nothing in Qt calls and whose sources took a tenth of the
# build; and in unity batches like Qt's own modules (Qt compiles no bundled library so, but
# HarfBuzz is written to be compiled as one file, src/harfbuzz.cc): its sources took a sixth.
edit_qt_source() {
  local harfbuzz=$1/src/3rdparty/harfbuzz-ng/CMakeLists.txt
  sed -i '/src\/hb-subset/d' "$harfbuzz"
  cat >>"$harfbuzz" <<'EOF'
get_target_property(sources BundledHarfbuzz SOURCES)
set_source_files_properties(${sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION OFF)
set_property(TARGET BundledHarfbuzz PROPERTY UNITY_BUILD ON)
EOF
}

windows_qt() {
  local again=${VELNOR_QT_REBUILD:-0} version compiler key prefix work source_dir apt_private
  [ "${1:-}" != --again ] || again=1
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
  key=$( (echo "$version $compiler" && printf '%s\n' "${qt_options[@]}" && declare -f edit_qt_source &&
    cat "$qt_toolchain") |
    sha256sum | cut -c1-12)
  prefix="$qt_cache/qt-${version%%+*}-win64-$key"
  if [ -f "$prefix/.complete" ]; then
    if [ "$again" = 1 ]; then
      echo "== Qt for Windows in $prefix: built again, as asked"
    elif [ ! -x "$prefix/bin/qt-cmake" ]; then
      echo "== Qt for Windows in $prefix lacks bin/qt-cmake: built again"
    else
      echo "== Qt for Windows in $prefix, kept"
      qt=$prefix
      return
    fi
  fi

  work="$qt_cache/qt-build-$key"
  rm -rf "$work" "$prefix"
  mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/source"

  # A private apt: the machine's own archive and release, with its source packages, so nothing
  # changes in the machine's apt sources and no archive is named here.
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' |
    awk '$2 !~ /security|updates|backports/ && !seen[$0]++ { print "deb-src " $1 " " $2 " " $3 }' \
      >"$work/apt/sources.list"
  if [ ! -s "$work/apt/sources.list" ]; then
    echo "windows-qt.sh: found no Debian archive in this machine's apt sources." >&2
    exit 2
  fi
  apt_private=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::Archives="$work/apt/archives"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User="$(id -un)")
  echo "== Qt ${version} source, from Debian"
  apt-get "${apt_private[@]}" -qq update
  # apt checks each file against the archive's signed index; dpkg-source unpacks and applies
  # Debian's patches.
  (cd "$work/source" && apt-get "${apt_private[@]}" -qq source "qt6-base=$version")
  source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  # The edit is checked to have found the subsetter's sources and the library it sets, and to
  # have left no subsetter source.
  local harfbuzz="$source_dir/src/3rdparty/harfbuzz-ng/CMakeLists.txt"
  if ! grep -q 'src/hb-subset' "$harfbuzz" ||
    ! grep -qx 'qt_internal_add_3rdparty_library(BundledHarfbuzz' "$harfbuzz" ||
    ! edit_qt_source "$source_dir" || grep -q 'hb-subset' "$harfbuzz"; then
    echo "windows-qt.sh: Qt's bundled HarfBuzz is not as expected in $harfbuzz." >&2
    exit 1
  fi

  # At the lowest priority: a build of many minutes takes only what other work leaves of the
  # machine (CI builds it beside its test stages), and on its own goes as fast.
  echo "== Qt for Windows: configure and build (10 to 20 minutes on two cores, once)"
  local began=$SECONDS
  nice -n 19 cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" >"$work/configure.log" 2>&1 || {
    tail -n 30 "$work/configure.log" >&2
    exit 1
  }
  nice -n 19 cmake --build "$work/build" >"$work/build.log" 2>&1 || {
    grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
    exit 1
  }
  echo "Qt for Windows built in $(((SECONDS - began) / 60)) min $(((SECONDS - began) % 60)) s"
  cmake --install "$work/build" >"$work/install.log" 2>&1
  # The licences and the exact source travel with the shipped DLLs, as the LGPL asks.
  mkdir -p "$prefix/licenses"
  cp "$source_dir"/LICENSES/* "$prefix/licenses/"
  # And those of the libraries Qt's source bundles (zlib, libpng, FreeType, HarfBuzz, PCRE2, ...).
  mkdir -p "$prefix/licenses/3rdparty"
  (cd "$source_dir/src/3rdparty" &&
    find . -maxdepth 2 -type f \( -iname 'LICEN[CS]E*' -o -iname 'COPYING*' -o -iname '*-LICENSE.txt' \) |
    while read -r file; do
      library=${file#./}
      cp "$file" "$prefix/licenses/3rdparty/${library//\//-}"
    done)
  {
    echo "Qt ${version%%+*}, built from Debian's source package qt6-base, version $version."
    echo "Get that source with:  apt-get source qt6-base=$version"
    echo "or from https://snapshot.debian.org/package/qt6-base/$version/"
    echo "Built for x86_64-w64-mingw32 with MinGW-w64 GCC $compiler (POSIX threads), configured with:"
    printf '  %s\n' "${qt_options[@]}"
    echo "after this edit to its build files (a shell function, run in the unpacked source as \$1):"
    declare -f edit_qt_source | sed 's/^/  /'
  } >"$prefix/licenses/SOURCE.txt"
  touch "$prefix/.complete"
  rm -rf "$work"
  qt=$prefix
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  windows_qt "$@"
  echo "Qt for Windows is in $qt"
fi
