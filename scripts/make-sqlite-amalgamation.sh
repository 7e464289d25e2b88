#!/usr/bin/env bash
# make-sqlite-amalgamation.sh OUTDIR: writes OUTDIR/sqlite3.c and sqlite3.h from Debian's sqlite3 sources.
set -euo pipefail
out=$1
work="$out.work"
rm -rf "$work"; mkdir -p "$work" "$out"
cd "$work"
apt-get source -q --download-only sqlite3 >/dev/null 2>&1 || apt-get source -q --download-only sqlite3
dpkg-source -x --no-check sqlite3_*.dsc src >/dev/null
cd src
env -u CFLAGS -u CXX CC=gcc ./configure --disable-tcl >/dev/null
make -s sqlite3.c sqlite3.h >/dev/null
# sqlite3.c last and whole: its presence tells the configure that both files are ready.
cp sqlite3.h "$out/"
cp sqlite3.c "$out/sqlite3.c.part" && mv "$out/sqlite3.c.part" "$out/sqlite3.c"
cd / && rm -rf "$work"
