#!/usr/bin/env bash
# Installs the Debian packages the build, the sample course and the Wine test run need.
# Quick when everything is present: it only checks dpkg's status.
set -euo pipefail

packages=(
  cmake make g++ tcl dpkg-dev sqlite3
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine wine64 xvfb x11-utils x11-apps xdotool imagemagick
  locales fonts-wqy-zenhei fonts-noto-cjk
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  espeak-ng lame sox
  googletest clang-format-14
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

. "$(dirname "$0")/apt-sources.sh"

# The SQLite amalgamation is made from Debian's source package: without a deb-src entry, one is derived from the
# machine's deb entries (same archives, suites and components) into a file of our own.
if ! apt_have_deb_src; then
  apt_derived_lines deb-src "" > /etc/apt/sources.list.d/quendle-src.list
  [ -s /etc/apt/sources.list.d/quendle-src.list ] ||
    { echo "setup: no deb entry of this release to derive a deb-src entry from" >&2; exit 1; }
  lists_stale=1
fi

if ((${#missing[@]})) || [ -n "${lists_stale:-}" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  ((${#missing[@]})) && apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# zh_CN.UTF-8 gives Wine the ANSI code page 936.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
