# shellcheck shell=bash
# Sourced by scripts that become root, or work in a minimal Debian root of another release:
#   source scripts/debian-root.sh
#   as_root COMMAND...               runs COMMAND as root: itself where this script runs as root,
#                                    else through sudo (which drops the environment: settings go
#                                    in as `env NAME=VALUE` before COMMAND)
#   here_or_in_debian_13 PACKAGE VERSION [--keep FOLDER]... SCRIPT [ARGUMENTS...]
#                                    runs SCRIPT of this checkout here where this machine's archive
#                                    offers PACKAGE at VERSION or newer, else with run_in_debian in
#                                    a Debian 13 root (needs root here: as_root); its exit status is
#                                    SCRIPT's
#   make_debian_root RELEASE CACHE   a fresh root, removed when the script exits
#   enter_debian_root RELEASE CACHE  the root that VELNOR_DEBIAN_ROOT names, where it is of
#                                    RELEASE (.ci/run makes one for all its stages), else a fresh one
#   run_in_debian RELEASE [--keep FOLDER]... SCRIPT [ARGUMENTS...]
#                                    runs a script of this checkout in such a root, as root
#   older_than PACKAGE VERSION       true where this machine's archive offers only an older PACKAGE
#   keep_compile_cache HOME [USER]   after entering a root: keeps what USER (root by default, its
#                                    home there HOME) compiles with ccache between runs, in CACHE
#                                    beside the packages
# Either leaves the root in $rootfs, with /proc, /sys, /dev and apt's download folder mounted, and
# `inside COMMAND...` to run a command in it with a clean environment; `mount_in TARGET ARGS...`
# mounts more. What the script started or mounted there is ended and unmounted when it exits; in a
# shared root, what another script runs there beside it is left to that one.
# make_debian_root and enter_debian_root need root on this machine (debootstrap, chroot, mounts),
# and end the script with exit status 2 without it or without an archive to make the root from, 1
# where debootstrap fails. The root comes from the Debian archive this machine's apt already uses,
# and is made anew every run; only the downloaded packages are kept between runs (in CACHE), as apt
# checks each against the archive's signed index before it installs it, and, where a script asks,
# ccache's compiles (known by their sources, flags and compiler).

make_debian_root() {
  local release=$1 cache=$2
  if [ "$(id -u)" -ne 0 ]; then
    echo "$(basename "$0"): run as root (it builds a Debian root with debootstrap)." >&2
    exit 2
  fi
  if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
  fi
  # The archive this machine installs from, whatever its sources' format.
  local mirror
  mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
    awk '$2 !~ /security|updates|backports/ { print $1; exit }')
  if [ -z "$mirror" ]; then
    echo "$(basename "$0"): found no Debian archive in this machine's apt sources." >&2
    exit 2
  fi

  rootfs=$(mktemp -d /var/tmp/velnor-debian-"$release".XXXXXX)
  chmod 0755 "$rootfs"  # the root's own /: everyone passes through it
  mounts=()
  trap remove_debian_root EXIT

  echo "== Debian $release from $mirror"
  mkdir -p "$cache/debootstrap" "$cache/apt"
  debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$release" "$rootfs" "$mirror" \
    >"$rootfs.log" 2>&1 || {
    tail -n 20 "$rootfs.log" >&2
    exit 1
  }
  rm -f "$rootfs.log"
  # The root is a mount point of its own, as / is, so that a test inside may give its processes
  # mounts of their own (unshare).
  mount --bind "$rootfs" "$rootfs"
  mounts+=("$rootfs")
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
}

enter_debian_root() {
  local release=$1 cache=$2 shared=${VELNOR_DEBIAN_ROOT:-}
  root_cache=$cache
  if [ -n "$shared" ] && grep -qx "VERSION_CODENAME=$release" "$shared/etc/os-release" 2>/dev/null
  then
    echo "== Debian $release in $shared, shared with the other stages"
    rootfs=$shared
    mounts=()
    trap 'leave_debian_root --but-others' EXIT
    return
  fi
  make_debian_root "$release" "$cache"
}

keep_compile_cache() {
  local home=$1 user=${2:-root}
  mkdir -p "$root_cache/ccache-$user"
  mount_in "$home/.cache/ccache" --bind "$root_cache/ccache-$user"
  inside chown "$user:" "$home/.cache"
  inside chown -R "$user:" "$home/.cache/ccache"
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

run_in_debian() {
  local settings=()
  mapfile -t settings < <(env | grep '^VELNOR_' || true)
  as_root env CI="${CI:-}" VELNOR_CACHE=/var/cache/velnor "${settings[@]}" \
    bash "$(dirname "${BASH_SOURCE[0]}")/in-debian.sh" "$@"
}

here_or_in_debian_13() {
  local package=$1 version=$2 kept=()
  shift 2
  while [ "${1:-}" = --keep ]; do
    kept+=("$1" "$2")
    shift 2
  done
  if older_than "$package" "$version"; then
    echo "== This machine's $package is older than $version: building in a Debian 13 root"
    run_in_debian trixie "${kept[@]}" "$@"
  else
    bash "$(dirname "${BASH_SOURCE[0]}")/../$1" "${@:2}"
  fi
}

remove_debian_root() {
  leave_debian_root
  if findmnt -rn -o TARGET | grep -q "^$rootfs"; then
    echo "$(basename "$0"): $rootfs is still mounted; left in place." >&2
  else
    rm -rf --one-file-system "$rootfs"
  fi
}

# Ends whatever runs inside the root (with --but-others, but what another script runs there beside
# this one: CI builds Qt for Windows beside its other stages), then unmounts what this script
# mounted, newest first.
leave_debian_root() {  # leave_debian_root [--but-others]
  local i
  end_processes_in_root "$@"
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
  done
}

# Each process `inside` starts, and what it starts in turn, carries the pid of the script that
# started it, so that a script ending ends its own processes and leaves another's.
end_processes_in_root() {  # end_processes_in_root [--but-others]
  local process job
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" = "$rootfs" ] || continue
    if [ "${1:-}" = --but-others ]; then
      job=$(tr '\0' '\n' <"$process/environ" 2>/dev/null | sed -n 's/^VELNOR_ROOT_JOB=//p')
      if [ -n "$job" ] && [ "$job" != $$ ] && kill -0 "$job" 2>/dev/null; then
        continue
      fi
    fi
    kill -9 "${process#/proc/}" 2>/dev/null || true
  done
}

mount_in() {  # mount_in TARGET MOUNT-ARGUMENTS...
  mkdir -p "$rootfs$1"
  mount "${@:2}" "$rootfs$1"
  mounts+=("$rootfs$1")
}

inside() {
  chroot "$rootfs" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 VELNOR_ROOT_JOB=$$ "$@"
}

offered_version() {  # offered_version PACKAGE: the version this machine's archive offers
  apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '^(none)$' || true
}

older_than() {  # older_than PACKAGE VERSION
  local offered
  offered=$(offered_version "$1")
  # A machine that has never read its archive's index knows of no version yet.
  if [ -z "$offered" ]; then
    as_root apt-get update -qq
    offered=$(offered_version "$1")
  fi
  ! dpkg --compare-versions "${offered:-0}" ge "$2"
}
