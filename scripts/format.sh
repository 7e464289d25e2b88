#!/usr/bin/env bash
# format.sh [--check]: formats every C++ file of the repository with .clang-format (clang-format-14).
# --check changes nothing: it lists the files that differ from their formatted form and exits 1 if any do.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
format=clang-format-14
command -v "$format" >/dev/null || { echo "format.sh: $format is missing (scripts/setup.sh installs it)" >&2; exit 2; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  differ=0
  for f in "${files[@]}"; do
    if ! "$format" "$f" | cmp -s - "$f"; then
      echo "$f"
      differ=1
    fi
  done
  ((differ == 0)) || echo "format.sh: the files above differ from the house style (bash scripts/format.sh formats them)" >&2
  exit $differ
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
