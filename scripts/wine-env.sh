# Sourced with BUILD_DIR set: the environment every Wine start of this project uses.
# Everything lives under the build folder, so the user's own Wine prefix and ALSA set-up stay untouched.
# The build's architecture (written by build.sh) picks the prefix kind and the loader: a 32-bit prefix run by
# the 32-bit loader for i686, a 64-bit prefix run by the 64-bit loader directly for x86_64 (the wine script
# would start the 32-bit loader first).
: "${BUILD_DIR:?BUILD_DIR must name the build folder}"
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
QUENDLE_ARCH=$(cat "$BUILD_DIR/quendle-arch" 2>/dev/null || echo x86_64)
export WINEPREFIX="$BUILD_DIR/wineprefix"
export HOME="$BUILD_DIR/winehome"
export LANG=zh_CN.UTF-8
export LC_ALL=zh_CN.UTF-8
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINELOADER
if [ "$QUENDLE_ARCH" = i686 ]; then
  export WINEARCH=win32
  QUENDLE_WINE=/usr/lib/wine/wine
else
  export WINEARCH=win64
  QUENDLE_WINE=/usr/lib/wine/wine64
fi
[ -x "$QUENDLE_WINE" ] || QUENDLE_WINE=wine
mkdir -p "$HOME"
# A null PCM as the default device: MCI plays and records without a sound card.
[ -f "$HOME/.asoundrc" ] || printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"

# What the prefix is made from: its scripts, the architecture and the Wine packages (WoW64 when wine32 is in).
# The prefix's ready-stamp holds it, so a changed recipe rebuilds an old prefix.
wine_prefix_recipe() {
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  { cat "$here/wine-prefix.sh" "$here/wine-env.sh"
    echo "$QUENDLE_ARCH"
    dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' wine64 wine32:i386 2>/dev/null
    fc-list : family 2>/dev/null | grep -E 'Noto Serif CJK|Zen Hei' | sort
  } | sha256sum | cut -c1-16
}
