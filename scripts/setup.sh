#!/usr/bin/env bash
# Installs the Debian packages the calculator needs to build, test and run, when any is missing.
# Extra package names may be given as arguments.
set -euo pipefail

packages=(cmake make g++ libgtest-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
