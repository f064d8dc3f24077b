#!/usr/bin/env bash
# Installs the Debian packages the calculator needs to build, test and run, when any is missing.
# Extra package names may be given as arguments; after --only, just those.
#   bash scripts/setup.sh [--only] [PACKAGE...]
# Exits 0 once all are installed; apt-get's status where it fails.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$checkout/scripts/debian-root.sh"

# Names that every current Debian release carries, so the same list serves Debian 12 and 13. Qt's
# Wayland plugin lets the calculator open natively on a Wayland desktop; gettext and Qt's
# translation tools compile the catalogues, which ship with Qt's own words of each language.
packages=(cmake make g++ libgtest-dev libbenchmark-dev qt6-base-dev qt6-wayland fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file gettext qt6-l10n-tools qt6-translations-l10n)
if [ "${1:-}" = --only ]; then
  shift
  packages=()
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# As root, or through sudo, which would drop DEBIAN_FRONTEND from the environment: env sets it
# for apt-get itself, so no question stops the install. Two setups at once (CI sets up for Windows
# beside another stage) take turns, holding dpkg's folder, where apt would stop the second.
echo "Installing: ${missing[*]}"
as_root flock /var/lib/dpkg env DEBIAN_FRONTEND=noninteractive sh -c \
  'apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@"' setup "${missing[@]}"
