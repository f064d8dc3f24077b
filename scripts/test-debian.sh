#!/usr/bin/env bash
# Runs the test command on a fresh minimal Debian root of another release, from a clean clone of
# this repository's committed HEAD, as a newcomer would on that release (in the root .ci/run shares
# among its stages, which this stage meets first, still fresh):
#   bash scripts/test-debian.sh trixie          as an ordinary user with sudo and umask 0002
#   bash scripts/test-debian.sh trixie root     as root
# Needs root on this machine (scripts/debian-root.sh makes the root). Exits 0 when the test command
# passed there; otherwise non-zero.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release=${1:?which Debian release, e.g. trixie}
as=${2:-user}
cache=${VELNOR_CACHE:-/var/cache/velnor}/debian-$release
source "$checkout/scripts/debian-root.sh"
enter_debian_root "$release" "$cache"

home=/root
owner=root
if [ "$as" = user ]; then
  home=/home/builder
  owner=builder
  inside bash -c 'export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends sudo >/dev/null
    useradd --create-home --shell /bin/bash builder
    echo "builder ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/builder'
fi
keep_compile_cache "$home" "$owner"
git clone -q "$checkout" "$rootfs$home/velnor"
settings=(HOME="$home" CI="${CI:-}" VELNOR_FUZZ_SECONDS="${VELNOR_FUZZ_SECONDS:-}")
if [ "$as" = user ]; then
  inside chown -R builder:builder "$home/velnor"
  inside runuser -u builder -- env "${settings[@]}" \
    bash -c 'umask 0002 && cd ~/velnor && bash scripts/test.sh'
else
  inside env "${settings[@]}" bash -c 'cd ~/velnor && bash scripts/test.sh'
fi
echo "== Debian $release, as $as: the test command passed"
