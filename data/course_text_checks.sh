# shellcheck shell=bash
# Checks shared by the steps that turn the committed course text into run-directory files. Source it.
# Every failure names the file and line and ends the calling script with status 1.

course_fail() {
  echo "course data: $*" >&2
  exit 1
}

# require_course_text FILE: UTF-8 with LF line ends, every line unchanged by UTF-8 -> code page 936 -> UTF-8.
require_course_text() {
  local file=$1 n=0 line back
  [ -f "$file" ] || course_fail "$file: missing"
  if grep -q $'\r' "$file"; then course_fail "$file: carriage return found; keep LF line ends"; fi
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || course_fail "$file: not valid UTF-8"
  if iconv -f UTF-8 -t CP936 "$file" 2>/dev/null | iconv -f CP936 -t UTF-8 2>/dev/null | cmp -s - "$file"; then
    return 0
  fi
  while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    back=$(printf '%s' "$line" | iconv -f UTF-8 -t CP936 2>/dev/null | iconv -f CP936 -t UTF-8 2>/dev/null) || back=
    [ "$back" = "$line" ] || echo "course data: $file:$n: text has no code page 936 form: $line" >&2
  done <"$file"
  exit 1
}

# require_table_file FILE: a course text file whose lines all have as many tab-separated fields as its header.
require_table_file() {
  require_course_text "$1"
  awk -F'\t' 'NR == 1 { n = NF }
    NF != n { printf "course data: %s:%d: %d fields, the header has %d\n", FILENAME, NR, NF, n; bad = 1 }
    END { exit bad }' "$1" >&2 || exit 1
}
