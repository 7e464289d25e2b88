#!/usr/bin/env bash
# draw_test_icons.sh CONVERT FOLDER: the skin tests' icons, 32 x 32: green.ico (129) and red.ico ("DEFAULT_ICON").
set -euo pipefail
convert=$1
folder=$2
mkdir -p "$folder"
"$convert" -size 32x32 "xc:#00C000" "ICO:$folder/green.ico"
"$convert" -size 32x32 "xc:#E00000" "ICO:$folder/red.ico"
