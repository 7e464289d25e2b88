# Sourced: derives extra apt source lines from the machine's own deb entries, so no script names an archive.
# Reads both formats: one-line entries (sources.list, *.list) and deb822 stanzas (*.sources).

# The release's code name (bookworm, ...), which the derived suites are based on.
apt_etc=${QUENDLE_APT_ETC:-/etc/apt}

apt_codename() { . /etc/os-release && printf '%s\n' "${VERSION_CODENAME:?}"; }

# Prints "URI<TAB>SUITE<TAB>COMPONENTS<TAB>SIGNED-BY" for every enabled entry of type deb.
apt_deb_entries() {
  local f
  for f in "$apt_etc"/sources.list "$apt_etc"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '
      /^[ \t]*deb[ \t]/ {
        signed = ""; i = 2
        if ($2 ~ /^\[/) {
          opts = ""
          for (; i <= NF; i++) { opts = opts " " $i; if ($i ~ /\]$/) { i++; break } }
          if (match(opts, /signed-by=[^] ]+/)) signed = substr(opts, RSTART + 10, RLENGTH - 10)
        }
        uri = $i; suite = $(i + 1); comps = ""
        for (j = i + 2; j <= NF && $j !~ /^#/; j++) comps = comps (comps == "" ? "" : " ") $j
        print uri "\t" suite "\t" comps "\t" signed
      }' "$f"
  done
  for f in "$apt_etc"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush(   n, u, s, uris, suites, a, b) {
        if (types ~ /(^| )deb( |$)/ && enabled !~ /^(no|false)$/) {
          n = split(uri, uris, " "); s = split(suite, suites, " ")
          for (a = 1; a <= n; a++) for (b = 1; b <= s; b++) print uris[a] "\t" suites[b] "\t" comps "\t" signed
        }
        types = uri = suite = comps = signed = enabled = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^#/ { next }
      /^[ \t]/ {
        # A continued field: more URIs, suites or components; an embedded key has no one-line form.
        sub(/^[ \t]+/, "")
        if (key == "uris") uri = uri " " $0
        else if (key == "suites") suite = suite " " $0
        else if (key == "components") comps = comps " " $0
        else if (key == "signed-by") signed = ""
        next
      }
      { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, ""); value = $0 }
      key == "types" { types = value }
      key == "uris" { uri = value }
      key == "suites" { suite = value }
      key == "components" { comps = value }
      key == "signed-by" { signed = value }
      key == "enabled" { enabled = tolower(value) }
      END { flush() }' "$f"
  done
}

# apt_derived_lines TYPE SUFFIX: one-line entries of TYPE from the deb entries of this release.
# SUFFIX empty: every suite of the release (bookworm, bookworm-updates, ...), as it is.
# SUFFIX given (-backports): only the release's own suite, renamed to release+SUFFIX.
apt_derived_lines() {
  local type=$1 suffix=$2 codename uri suite comps signed opt
  codename=$(apt_codename)
  apt_deb_entries | sort -u | while IFS=$'\t' read -r uri suite comps signed; do
    if [ -n "$suffix" ]; then
      [ "$suite" = "$codename" ] || continue
      suite=$codename$suffix
    else
      case "$suite" in "$codename"|"$codename"-*) ;; *) continue ;; esac
    fi
    opt=
    [ -n "$signed" ] && opt="[signed-by=$signed] "
    printf '%s %s%s %s %s\n' "$type" "$opt" "$uri" "$suite" "$comps"
  done | sort -u
}

apt_have_deb_src() {
  grep -qsE '^[ \t]*deb-src[ \t]' "$apt_etc"/sources.list "$apt_etc"/sources.list.d/*.list ||
    grep -qsiE '^Types:.*deb-src' "$apt_etc"/sources.list.d/*.sources
}
