#!/usr/bin/env bash
# Builds the browser edition in a fresh minimal Debian root of another release, from this checkout,
# mounted in the root at its own path, so the build folder serves this machine's tests as it is.
#   bash scripts/web-in-debian.sh <release> <build folder inside this checkout>
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release=${1:?which Debian release, e.g. trixie}
build=${2:?the build folder}
source "$repo/scripts/debian-root.sh"
make_debian_root "$release" "${VELNOR_CACHE:-/var/cache/velnor}/debian-$release"
mount_in "$repo" --bind "$repo"
inside env HOME=/root CI="${CI:-}" bash "$repo/scripts/web-build.sh" "$build"
# The build belongs to whoever owns the checkout.
chown -R --reference="$repo" "$build"
