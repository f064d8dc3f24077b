#!/usr/bin/env bash
# Runs the test command on a fresh minimal Debian root of another release, from a clean clone of
# this repository's committed HEAD, as a newcomer would on that release:
#   bash scripts/test-debian.sh trixie          as an ordinary user with sudo and umask 0002
#   bash scripts/test-debian.sh trixie root     as root
# Needs root on this machine (debootstrap, chroot, mounts). The root comes from the Debian archive
# this machine's apt already uses, and is made anew every run; only the downloaded packages are
# kept between runs (in /var/cache/velnor, or $VELNOR_CACHE), as apt checks each against the
# archive's signed index before it installs it.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release=${1:?which Debian release, e.g. trixie}
as=${2:-user}
cache=${VELNOR_CACHE:-/var/cache/velnor}/debian-$release
if [ "$(id -u)" -ne 0 ]; then
  echo "test-debian.sh: run as root (it builds a Debian root with debootstrap)." >&2
  exit 2
fi

if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi
# The archive this machine installs from, whatever its sources' format.
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
  awk '$2 !~ /security|updates|backports/ { print $1; exit }')
if [ -z "$mirror" ]; then
  echo "test-debian.sh: found no Debian archive in this machine's apt sources." >&2
  exit 2
fi

rootfs=$(mktemp -d /var/tmp/velnor-debian-"$release".XXXXXX)
chmod 0755 "$rootfs"  # the root's own /: everyone passes through it
mounts=()
cleanup() {
  # Whatever the tests left running inside the root, then the mounts, newest first.
  for process in /proc/[0-9]*; do
    if [ "$(readlink "$process/root" 2>/dev/null)" = "$rootfs" ]; then
      kill -9 "${process#/proc/}" 2>/dev/null || true
    fi
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
  done
  if findmnt -rn -o TARGET | grep -q "^$rootfs"; then
    echo "test-debian.sh: $rootfs is still mounted; left in place." >&2
  else
    rm -rf --one-file-system "$rootfs"
  fi
}
trap cleanup EXIT
mount_in() {  # mount_in TARGET MOUNT-ARGUMENTS...
  mkdir -p "$rootfs$1"
  mount "${@:2}" "$rootfs$1"
  mounts+=("$rootfs$1")
}

echo "== Debian $release from $mirror, as $as"
mkdir -p "$cache/debootstrap" "$cache/apt"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$release" "$rootfs" "$mirror" \
  >"$rootfs.log" 2>&1 || {
  tail -n 20 "$rootfs.log" >&2
  exit 1
}
rm -f "$rootfs.log"
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs tmpfs
mount_in /var/cache/apt/archives --bind "$cache/apt"
cp /etc/resolv.conf "$rootfs/etc/resolv.conf" 2>/dev/null || true
# apt downloads as its own user, into the kept cache.
mkdir -p "$cache/apt/partial"
chroot "$rootfs" chown _apt:root /var/cache/apt/archives/partial

inside() {
  chroot "$rootfs" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 "$@"
}

home=/root
if [ "$as" = user ]; then
  home=/home/builder
  inside bash -c 'export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends sudo >/dev/null
    useradd --create-home --shell /bin/bash builder
    echo "builder ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/builder'
fi
git clone -q "$repo" "$rootfs$home/velnor"
if [ "$as" = user ]; then
  inside chown -R builder:builder "$home/velnor"
  inside runuser -u builder -- env HOME="$home" CI="${CI:-}" \
    bash -c 'umask 0002 && cd ~/velnor && bash scripts/test.sh'
else
  inside env HOME="$home" CI="${CI:-}" bash -c 'cd ~/velnor && bash scripts/test.sh'
fi
echo "== Debian $release: the test command passed"
