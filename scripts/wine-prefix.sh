#!/usr/bin/env bash
# wine-prefix.sh BUILD_DIR: creates the build's Wine prefix once, with the CJK font replacements.
set -euo pipefail
BUILD_DIR=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
stamp="$WINEPREFIX/.quendle-ready"
[ -f "$stamp" ] && exit 0
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true
wineserver -w
# "宋体" and "SimSun" resolve to WenQuanYi Zen Hei. Windows are not left to a window manager (Xvfb has none,
# and hiding a managed window waits two seconds for one). The .reg file is UTF-16LE, as regedit reads it.
reg_utf8="$BUILD_DIR/winehome/fonts.reg.txt"
cat > "$reg_utf8" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="WenQuanYi Zen Hei"
"SimSun"="WenQuanYi Zen Hei"
"新宋体"="WenQuanYi Zen Hei"
"NSimSun"="WenQuanYi Zen Hei"
"微软雅黑"="WenQuanYi Zen Hei"
"Microsoft YaHei"="WenQuanYi Zen Hei"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
{ printf '\xff\xfe'; sed 's/$/\r/' "$reg_utf8" | iconv -f UTF-8 -t UTF-16LE; } > "$BUILD_DIR/winehome/fonts.reg"
wine regedit /S "$(winepath -w "$BUILD_DIR/winehome/fonts.reg")" >/dev/null 2>&1
wineserver -w
touch "$stamp"
