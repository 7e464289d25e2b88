#!/usr/bin/env bash
# sample_course_test.sh RUN_DIR NOTICE_FACE: checks the sample course as laid out in the run directory (databases,
# recordings, pictures, settings files) and that the build refuses faulty course text.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/.." && pwd)
course="$data/course"
run=$1
face=$2
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expect_eq() { # expect_eq WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}

study_db="$run/pic/lianxi/dc.bmp"
exercise_db="$run/pic/lianxi/lianxi.bmp"
q() { sqlite3 -readonly -batch -separator $'\t' "$@"; }

expect_query() { # expect_query WHAT EXPECTED DB SQL: a query that fails is a failed check, whatever it was to give
  local out
  if ! out=$(q "$3" "$4" 2>&1); then
    fail "$1: the query failed: $out"
    return
  fi
  expect_eq "$1" "$2" "$out"
}

# --- Databases: exact columns, no index or key, every row of the course files in file order.
expect_query "study columns" "id biaoshi jp cn fy sound shengciben cihui" \
  "$study_db" "SELECT group_concat(name, ' ') FROM pragma_table_info('study')"
expect_query "kecheng columns" "kecheng kb" \
  "$study_db" "SELECT group_concat(name, ' ') FROM pragma_table_info('kecheng')"
expect_query "lianxi columns" "id biaoshi timu a b c d daan xuanxiang sound nin shuru" \
  "$exercise_db" "SELECT group_concat(name, ' ') FROM pragma_table_info('lianxi')"
for db in "$study_db" "$exercise_db"; do
  expect_query "indexes and keys in $db" "0" \
    "$db" "SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'index')
                 + (SELECT count(*) FROM sqlite_master m, pragma_table_info(m.name) p WHERE p.pk > 0)"
  expect_query "column types in $db" "TEXT" \
    "$db" "SELECT group_concat(DISTINCT p.type) FROM sqlite_master m, pragma_table_info(m.name) p"
done
expect_query "kecheng rows" "$(tail -n +2 "$course/kecheng.tsv" | cut -f2 | paste -sd ' ')" \
  "$study_db" "SELECT group_concat(kb, ' ') FROM (SELECT kb FROM kecheng ORDER BY rowid)"
expect_query "first course" $'Lesson1  家庭问候\tLesson1' "$study_db" "SELECT kecheng, kb FROM kecheng LIMIT 1"
expect_query "study rows" "$(tail -n +2 "$course/study.tsv" | cut -f2 | paste -sd ' ')" \
  "$study_db" "SELECT group_concat(biaoshi, ' ') FROM (SELECT biaoshi FROM study ORDER BY rowid)"
expect_query "lianxi rows" "$(tail -n +2 "$course/questions.tsv" | cut -f2 | paste -sd ' ')" \
  "$exercise_db" "SELECT group_concat(biaoshi, ' ') FROM (SELECT biaoshi FROM lianxi ORDER BY rowid)"
expect_query "study texts stored as UTF-8" "お母さん、おはようございます。|妈妈，早上好。" \
  "$study_db" "SELECT jp || '|' || cn FROM study WHERE biaoshi = 'L1HH01'"

# What a question shows follows its mode: sound -> Japanese, Japanese -> Chinese, Chinese -> Japanese.
expect_query "questions whose texts do not fit their mode" "" "$exercise_db" "ATTACH '$study_db' AS dc;
  SELECT l.biaoshi FROM lianxi l
  JOIN dc.study s ON s.sound = l.sound AND substr(s.id, 1, length(s.id) - 2) = substr(l.id, 1, length(l.id) - 5)
                 AND (substr(s.id, -2) = '单词') = (substr(l.id, -2) = '单词')
  WHERE (instr(l.id, '音选日') AND (l.daan <> s.jp OR l.timu IN (s.jp, s.cn)))
     OR (instr(l.id, '日选中') AND (l.daan <> s.cn OR l.timu <> s.jp))
     OR (instr(l.id, '中选日') AND (l.daan <> s.jp OR l.timu <> s.cn))
     OR l.daan <> CASE l.xuanxiang WHEN 'A' THEN l.a WHEN 'B' THEN l.b WHEN 'C' THEN l.c WHEN 'D' THEN l.d END"
expect_query "questions in an unknown set" "0" "$exercise_db" "SELECT count(*) FROM lianxi
  WHERE substr(id, -5) NOT IN ('音选日句子', '日选中句子', '中选日句子', '音选日单词', '日选中单词', '中选日单词')"

# --- Recordings: every sound of both tables has an mp3 where the programs look for it.
is_mp3() { # ID3 tag or an MPEG audio frame header at the start
  local head
  head=$(head -c 3 "$1" | od -An -tx1 | tr -d ' \n')
  [[ $head == 494433 || $head == ff[ef]* ]]
}
recordings() { # one path a line, for every row of both tables; fails when either query fails
  q "$study_db" "SELECT 'music/' || substr(id, 1, length(id) - 2) || '/'
                   || CASE substr(id, -2) WHEN '单词' THEN 'sc' ELSE 'kewen' END || '/' || sound || '.mp3'
                 FROM study" &&
    q "$exercise_db" "SELECT 'music/' || substr(id, 1, length(id) - 5) || '/'
                        || CASE substr(id, -2) WHEN '单词' THEN 'sc' ELSE 'kewen' END || '/' || sound || '.mp3'
                      FROM lianxi"
}
if ! paths=$(recordings 2>&1); then
  fail "recordings: the query failed: $paths"
  paths=
fi
while IFS= read -r path; do
  if ! [ -s "$run/$path" ] || ! is_mp3 "$run/$path"; then fail "recording $path is missing or not an mp3"; fi
done < <([ -n "$paths" ] && printf '%s\n' "$paths")

# --- Pictures.
picture() { identify -format '%m %w %h' "$1" 2>/dev/null; }
for level in 1 2 3; do expect_eq "pic/${level}x.jpg" "JPEG 75 20" "$(picture "$run/pic/${level}x.jpg")"; done
expect_eq "distinct level pictures" "3" "$(md5sum "$run"/pic/[123]x.jpg | cut -d' ' -f1 | sort -u | wc -l)"
expect_eq "right mark" "JPEG 40 40" "$(picture "$run/图片/输入正确.jpg")"
expect_eq "wrong mark" "JPEG 40 40" "$(picture "$run/图片/输入错误.jpg")"
expect_eq "notice face" "BMP3 250 170" "$(picture "$face")"
# Magenta marks what lies outside the window: at the corner, never on the card.
expect_eq "notice face magenta at (0,0), (5,5), (125,85), (230,12)" "1 0 0 0" \
  "$(identify -format '%[fx:p{0,0}==#FF00FF] %[fx:p{5,5}==#FF00FF] %[fx:p{125,85}==#FF00FF] %[fx:p{230,12}==#FF00FF]' "$face")"

# --- Settings files: code page 936, CRLF line ends, the keys the programs read.
ini_text() { iconv -f CP936 -t UTF-8 "$1" | tr -d '\r'; }
for ini in setting gonggao; do
  file="$run/setting/$ini.ini"
  expect_eq "$ini.ini lines without CRLF" "0" "$(grep -c -v $'\r$' "$file")"
  iconv -f CP936 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$ini.ini is not code page 936 text"
done
expect_eq "setting.ini" $'[课程选择]\n课程名称=Lesson1  家庭问候\n课程索引=Lesson1' "$(ini_text "$run/setting/setting.ini")"
expect_eq "gonggao.ini keys" "[公告] 公告标题 公告内容 公告网址" \
  "$(ini_text "$run/setting/gonggao.ini" | sed 's/=.*//' | paste -sd ' ')"
ini_text "$run/setting/gonggao.ini" | grep -q '^公告网址=https://[^ ]\+$' || fail "公告网址 is not an https address"

[ -d "$run/temp" ] || fail "temp/ is missing"

# --- The build refuses faulty course text and leaves the last good databases in place.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$course" "$scratch/good"
bash "$data/build_databases.sh" "$scratch/good" "$scratch/out" 2>"$scratch/log" || fail "the committed course is refused: $(cat "$scratch/log")"
cp "$scratch/out/dc.bmp" "$scratch/dc.before"

expect_refused() { # expect_refused WHAT FILE SED_SCRIPT MESSAGE_PART
  rm -rf "$scratch/bad"
  cp -r "$course" "$scratch/bad"
  sed -i "$3" "$scratch/bad/$2"
  if bash "$data/build_databases.sh" "$scratch/bad" "$scratch/out" 2>"$scratch/log"; then
    fail "$1: accepted"
  elif ! grep -qF "$4" "$scratch/log"; then
    fail "$1: refused without naming the fault: $(cat "$scratch/log")"
  fi
  cmp -s "$scratch/out/dc.bmp" "$scratch/dc.before" || fail "$1: the last good study database was replaced"
}
expect_refused "wave dash" study.tsv '2s/お母さん/お母さん〜/' "study.tsv:2: text has no code page 936 form"
expect_refused "half-width kana" study.tsv '3s/早上好/ｱ早上好/' "study.tsv:3: text has no code page 936 form"
expect_refused "katakana middle dot" study.tsv '4s/はい/は・い/' "study.tsv:4: text has no code page 936 form"
expect_refused "CRLF line" kecheng.tsv '2s/$/\r/' "carriage return"
expect_refused "missing field" study.tsv '5s/\t[^\t]*$//' "study.tsv:5: 6 fields"
expect_refused "duplicate item key" study.tsv '3s/L1HH02/L1HH01/' "biaoshi L1HH01 appears 2 times"
expect_refused "sound leaving its folder" study.tsv '2s/\tl1hh01\t/\t..\\l1hh01\t/' "is not a plain file name"
expect_refused "course folder with a slash" kecheng.tsv '3s/\tLesson2$/\tLesson2\/x/' "is not a plain folder name"
expect_refused "unknown course in id" study.tsv '2s/^Lesson1会话/Lesson9会话/' "is not a course index"
expect_refused "word list too short" study.tsv '/^Lesson2单词\tL2DC106/d' "Lesson2 单词 生词表1 has 5 items"
expect_refused "answer letter" questions.tsv '2s/\t[A-D]$/\tE/' "is not A, B, C or D"
expect_refused "option of another course" questions.tsv '2s/\tL1KW05\t/\tL2KW05\t/' "option L2KW05 is not a 句子 item of Lesson1"
expect_refused "word offered in a sentence set" questions.tsv '2s/\tL1KW05\t/\tL1DC101\t/' "option L1DC101 is not a 句子 item"
expect_refused "option offered twice" questions.tsv '2s/\tL1HH03\t/\tL1KW05\t/' "an item is offered twice"
expect_refused "set too short" questions.tsv '/^Lesson2日选中单词\tL2RD05\t/d' "Lesson2日选中单词 has 4 questions"

cp -r "$course" "$scratch/bad-ini"
sed -i '3s/$/〜/' "$scratch/bad-ini/gonggao.ini"
if bash "$data/write_settings.sh" "$scratch/bad-ini" "$scratch/setting" 2>"$scratch/log"; then
  fail "settings text without a code page 936 form accepted"
fi
grep -qF "gonggao.ini:3: text has no code page 936 form" "$scratch/log" || fail "bad gonggao.ini not named: $(cat "$scratch/log")"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "sample course: all checks passed"
