# Sourced with BUILD_DIR set: the environment every Wine start of this project uses.
# Everything lives under the build folder, so the user's own Wine prefix and ALSA set-up stay untouched.
: "${BUILD_DIR:?BUILD_DIR must name the build folder}"
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
export WINEPREFIX="$BUILD_DIR/wineprefix"
export HOME="$BUILD_DIR/winehome"
export LANG=zh_CN.UTF-8
export LC_ALL=zh_CN.UTF-8
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset WINELOADER
mkdir -p "$HOME"
# A null PCM as the default device: MCI plays and records without a sound card.
[ -f "$HOME/.asoundrc" ] || printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"
