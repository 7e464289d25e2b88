#!/usr/bin/env bash
# setup-i686.sh: makes this machine run the 32-bit build's tests: wine32 from Debian's i386 packages, run natively
# where the kernel runs 32-bit code, else through qemu-user from the release's backports suite, registered with
# binfmt_misc for i386 ELF files. QUENDLE_I686_QEMU=1 takes the qemu road even where native code runs.
# Prints one line saying how the i686 suite runs; exits 1, with one line saying why, when it cannot run here.
# Quick on a second run: the packages are checked through dpkg and the downloads are kept in $cache.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/apt-sources.sh"
cache=/var/cache/quendle
binfmt=/proc/sys/fs/binfmt_misc
entry=quendle-i386
mkdir -p "$cache"

cannot_run() {
  echo "The i686 test suite cannot run here: $*" >&2
  exit 1
}

export DEBIAN_FRONTEND=noninteractive
i386_packages=(wine32:i386 gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386)
missing=()
for p in "${i386_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -q >/dev/null || cannot_run "apt-get update failed after adding the i386 architecture"
  apt-get install -y -q --no-install-recommends "${missing[@]}" >"$cache/install-i386.log" 2>&1 ||
    cannot_run "installing ${missing[*]} failed (see $cache/install-i386.log)"
fi

# The probe: a static i386 program. An emulator entry of an earlier run would make it pass through qemu.
probe="$cache/busybox-i386"
if [ ! -x "$probe" ]; then
  work=$(mktemp -d)
  (cd "$work" && apt-get download -q busybox-static:i386 >/dev/null 2>&1 && dpkg -x busybox-static_*.deb root) ||
    cannot_run "the probe program busybox-static:i386 could not be fetched"
  cp "$work/root/bin/busybox" "$probe"
  rm -rf "$work"
fi
if [ -d "$binfmt" ] && [ -f "$binfmt/status" ]; then
  [ -e "$binfmt/$entry" ] && echo -1 > "$binfmt/$entry"
  for e in "$binfmt"/qemu-i386*; do [ -e "$e" ] && echo 0 > "$e"; done
fi
native=
timeout 20 "$probe" true >/dev/null 2>&1 && native=1

if [ -n "$native" ] && [ "${QUENDLE_I686_QEMU:-}" != 1 ]; then
  echo "i686 suite: the kernel runs 32-bit code natively"
  exit 0
fi

# qemu-user of the backports suite (the release's own is too old to run wine32), fetched through a private
# source list derived from the machine's deb entries; the machine's apt sources stay as they are.
qemu="$cache/qemu-i386"
if [ ! -x "$qemu" ]; then
  apt_dir="$cache/apt-backports"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/parts"
  apt_derived_lines deb -backports > "$apt_dir/sources.list"
  [ -s "$apt_dir/sources.list" ] || cannot_run "no deb entry of this release to derive the backports suite from"
  apt_private=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/parts" \
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::archives=$apt_dir/archives" \
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
  apt-get "${apt_private[@]}" update -q >"$apt_dir/update.log" 2>&1 ||
    cannot_run "the backports suite could not be read (see $apt_dir/update.log)"
  work=$(mktemp -d)
  (cd "$work" && apt-get "${apt_private[@]}" download -q qemu-user >"$apt_dir/download.log" 2>&1 &&
    dpkg -x qemu-user_*.deb root) || cannot_run "qemu-user could not be fetched from the backports suite"
  [ -x "$work/root/usr/bin/qemu-i386" ] || cannot_run "the backports suite's qemu-user has no qemu-i386"
  cp "$work/root/usr/bin/qemu-i386" "$qemu.part" && mv "$qemu.part" "$qemu"
  rm -rf "$work"
fi

if [ ! -f "$binfmt/status" ]; then
  mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null || cannot_run "binfmt_misc cannot be mounted"
fi
# M: match the i386 ELF header (executables and shared objects); F: the emulator is opened now, so it also
# serves programs in other mount namespaces.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
echo ":$entry:M::$magic:$mask:$qemu:F" > "$binfmt/register" 2>/dev/null ||
  cannot_run "qemu-i386 could not be registered with binfmt_misc"
timeout 60 "$probe" true >/dev/null 2>&1 || cannot_run "the probe program does not run through qemu-i386 either"
echo "i686 suite: 32-bit code runs through qemu-i386 ($("$qemu" --version | head -n 1))"
