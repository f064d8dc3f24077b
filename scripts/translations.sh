#!/usr/bin/env bash
# Writes the catalogues' template, po/velnor.pot, from every text of the face (the control table,
# the reports, the page), of the launcher and the metainfo, and of the Windows installer
# (packaging/windows/installer.pot), and merges it into each language's
# catalogue, where a translator finds the new texts untranslated and the changed ones fuzzy.
#   bash scripts/translations.sh [--check] [BUILD_DIR]
# --check writes nothing: it exits 1 where po/velnor.pot is not the template the code gives.
# BUILD_DIR is a native build (default build/), in which the template's writer is built.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
build=${1:-$checkout/build}

cmake --build "$build" --target velnor_catalogue_writer >/dev/null
writer=$(find "$build" -name velnor_catalogue_writer -type f -perm -u+x | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$writer" template >"$work/face.pot"
# Relative names, and files without line numbers, so that the template changes only when words do.
(cd "$checkout" && grep -v '^#' po/POTFILES | xargs xgettext --from-code=UTF-8 --add-location=file \
  --package-name="Velnor Calculator" -o "$work/packaging.pot")
msgcat --use-first "$work/face.pot" "$work/packaging.pot" \
  "$checkout/packaging/windows/installer.pot" |
  grep -v '^"POT-Creation-Date: ' >"$work/velnor.pot"

if $check; then
  if ! diff -u "$checkout/po/velnor.pot" "$work/velnor.pot"; then
    echo "po/velnor.pot is not the template of these texts: run bash scripts/translations.sh" >&2
    exit 1
  fi
  exit 0
fi
cp "$work/velnor.pot" "$checkout/po/velnor.pot"
for language in $(grep -v '^#' "$checkout/po/LINGUAS"); do
  catalogue=$checkout/po/$language.po
  if [ -f "$catalogue" ]; then
    msgmerge --quiet --update --backup=none --previous "$catalogue" "$checkout/po/velnor.pot"
  else
    msginit --no-translator --locale="$language" --input="$checkout/po/velnor.pot" \
      --output-file="$catalogue"
  fi
done
