#!/usr/bin/env bash
# wine-run.sh BUILD_DIR PROGRAM [ARGS...]: runs a Windows program in the build's Wine environment.
# CTest uses it as the cross-compiling emulator. The program's output goes through a file, so Wine's
# background services, which inherit the descriptors, never hold the caller's pipes open.
set -uo pipefail
BUILD_DIR=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
[ -f "$WINEPREFIX/.quendle-ready" ] || bash "$here/wine-prefix.sh" "$BUILD_DIR" || exit 1
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$out"' EXIT
"$QUENDLE_WINE" "$@" </dev/null >"$out" 2>&1
status=$?
cat "$out"
exit $status
