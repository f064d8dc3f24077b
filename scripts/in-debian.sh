#!/usr/bin/env bash
# Runs one of this checkout's scripts in a minimal Debian root of another release, for a build that
# needs that release's compilers: a fresh root, or the one .ci/run shares among its stages. The
# checkout is mounted in the root at its own path, so what the script builds there serves this
# machine's tests as it is; so is each folder given with --keep (a build kept between runs).
#   bash scripts/in-debian.sh <release> [--keep <folder>]... <script> [arguments...]
# The project's own settings (VELNOR_...) pass into the root with CI.
# Needs root on this machine. What the script leaves in the checkout or a kept folder belongs to
# whoever owns that folder. Exits with the script's status; 2 without root or an archive to make
# the root from, 1 where debootstrap fails.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release=${1:?which Debian release, e.g. trixie}
shift
kept=()
while [ "${1:-}" = --keep ]; do
  mkdir -p "$2"
  kept+=("$(cd "$2" && pwd)")
  shift 2
done
script=${1:?which script}
shift
source "$checkout/scripts/debian-root.sh"
enter_debian_root "$release" "${VELNOR_CACHE:-/var/cache/velnor}/debian-$release"
for folder in "$checkout" "${kept[@]}"; do
  mount_in "$folder" --bind "$folder"
done
keep_compile_cache /root
mapfile -t settings < <(env | grep '^VELNOR_' || true)
status=0
inside env HOME=/root CI="${CI:-}" "${settings[@]}" bash "$checkout/$script" "$@" || status=$?
for folder in "$checkout" "${kept[@]}"; do
  find "$folder" -uid 0 -exec chown -h --reference="$folder" {} +
done
exit $status
