#!/usr/bin/env bash
# make_recordings.sh STUDY_DB MUSIC_DIR SPEECH_DIR: one mp3 per study item at MUSIC_DIR/<course>/<kewen|sc>/<sound>.mp3,
# spoken from its reading. SPEECH_DIR keeps the text each recording was made from; a recording is made again only
# when it is missing or its text changed, several at a time.
set -euo pipefail

if [ "${1:-}" = --one ]; then
  # --one TEXT_FILE MP3: speak one reading and encode it; the mp3 appears only when both steps worked.
  text=$2 mp3=$3
  mkdir -p "$(dirname "$mp3")"
  espeak-ng -v ja -f "$text" -w "$mp3.wav"
  lame --quiet -b 32 "$mp3.wav" "$mp3.part"
  rm -f "$mp3.wav"
  mv -f "$mp3.part" "$mp3"
  exit 0
fi

db=$1
music=$2
speech=$3

# Sound names are checked to be plain file names when the database is built; the course index names a folder.
sqlite3 -readonly -batch -separator $'\t' "$db" \
  "SELECT substr(id, 1, length(id) - 2), CASE substr(id, -2) WHEN '单词' THEN 'sc' ELSE 'kewen' END, sound, fy
   FROM study ORDER BY rowid" |
while IFS=$'\t' read -r course folder sound reading; do
  text="$speech/$course/$folder/$sound.txt"
  mp3="$music/$course/$folder/$sound.mp3"
  if [ ! -f "$text" ] || [ "$(cat "$text")" != "$reading" ]; then
    mkdir -p "$(dirname "$text")"
    printf '%s\n' "$reading" >"$text"
  fi
  if [ ! -f "$mp3" ] || [ "$text" -nt "$mp3" ]; then
    printf '%s\0%s\0' "$text" "$mp3"
  fi
done | xargs -0 -r -n 2 -P "$(nproc)" bash "$0" --one
