#!/usr/bin/env bash
# wine-prefix.sh BUILD_DIR: creates the build's Wine prefix, with the CJK font replacements, when it is missing or
# was made from another recipe.
set -euo pipefail
BUILD_DIR=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
stamp="$WINEPREFIX/.quendle-ready"
recipe=$(wine_prefix_recipe)
[ "$(cat "$stamp" 2>/dev/null)" = "$recipe" ] && exit 0
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
"$QUENDLE_WINE" wineboot -i >/dev/null 2>&1 || true
wineserver -w
# "宋体", "SimSun" and their fixed-pitch forms resolve to an outline Song face with Chinese and Japanese glyphs (the
# bitmap strikes of WenQuanYi Zen Hei lose strokes at 9 to 12 points); the sans faces to WenQuanYi Zen Hei.
# Windows are not left to a window manager (Xvfb has none, and hiding a managed window waits two seconds for one).
# The .reg file is UTF-16LE, as regedit reads it.
reg_utf8="$BUILD_DIR/winehome/fonts.reg.txt"
cat > "$reg_utf8" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="Noto Serif CJK SC"
"SimSun"="Noto Serif CJK SC"
"新宋体"="Noto Serif CJK SC"
"NSimSun"="Noto Serif CJK SC"
"微软雅黑"="WenQuanYi Zen Hei"
"Microsoft YaHei"="WenQuanYi Zen Hei"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
{ printf '\xff\xfe'; sed 's/$/\r/' "$reg_utf8" | iconv -f UTF-8 -t UTF-16LE; } > "$BUILD_DIR/winehome/fonts.reg"
"$QUENDLE_WINE" regedit /S "$("$QUENDLE_WINE" winepath -w "$BUILD_DIR/winehome/fonts.reg")" >/dev/null 2>&1
wineserver -w
echo "$recipe" > "$stamp"
