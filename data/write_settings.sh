#!/usr/bin/env bash
# write_settings.sh COURSE_DIR SETTING_DIR: writes setting.ini and gonggao.ini into SETTING_DIR in code page 936 with
# CRLF line ends, as the programs read them, from the UTF-8 copies in COURSE_DIR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/course_text_checks.sh"
course=$1
out=$2

mkdir -p "$out"
for name in setting.ini gonggao.ini; do
  require_course_text "$course/$name"
  sed 's/$/\r/' "$course/$name" | iconv -f UTF-8 -t CP936 >"$out/$name.part"
  mv -f "$out/$name.part" "$out/$name"
done
