#!/usr/bin/env bash
# build_databases.sh COURSE_DIR OUT_DIR: writes the study database dc.bmp (tables study, kecheng) and the exercise
# database lianxi.bmp (table lianxi) into OUT_DIR from the course text files. Plain rowid tables, rows in file order.
# Fails with a message naming the fault when a check does not hold; OUT_DIR keeps its old files then.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/course_text_checks.sh"
course=$1
out=$2

for table in kecheng study questions; do
  require_table_file "$course/$table.tsv"
  # The files are read without quoting rules, so a double quote would be kept as is; keep them out.
  if grep -q '"' "$course/$table.tsv"; then course_fail "$course/$table.tsv: ASCII double quote found"; fi
done

mkdir -p "$out"
work=$(mktemp -d "$out/.build.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Each question shows the item of its answer letter: the prompt and the options depend on the mode of its set.
sqlite3 -bail "$work/staging.db" <<SQL
.mode ascii
.separator "\t" "\n"
.import "$course/kecheng.tsv" src_kecheng
.import "$course/study.tsv" src_study
.import "$course/questions.tsv" src_questions
ATTACH '$work/dc.bmp' AS dc;
ATTACH '$work/lianxi.bmp' AS lx;
BEGIN;
CREATE TABLE dc.kecheng (kecheng TEXT, kb TEXT);
CREATE TABLE dc.study (id TEXT, biaoshi TEXT, jp TEXT, cn TEXT, fy TEXT, sound TEXT, shengciben TEXT, cihui TEXT);
CREATE TABLE lx.lianxi (id TEXT, biaoshi TEXT, timu TEXT, a TEXT, b TEXT, c TEXT, d TEXT, daan TEXT,
                        xuanxiang TEXT, sound TEXT, nin TEXT, shuru TEXT);
INSERT INTO dc.kecheng SELECT kecheng, kb FROM src_kecheng ORDER BY rowid;
INSERT INTO dc.study SELECT id, biaoshi, jp, cn, fy, sound, '', cihui FROM src_study ORDER BY rowid;
CREATE TEMP VIEW plan AS
  SELECT q.rowid AS n, q.*,
         CASE WHEN instr(q.id, '日选中') THEN 'cn' ELSE 'jp' END AS side,
         CASE q.answer WHEN 'A' THEN q.a WHEN 'B' THEN q.b WHEN 'C' THEN q.c WHEN 'D' THEN q.d END AS item
  FROM src_questions q;
INSERT INTO lx.lianxi
  SELECT p.id, p.biaoshi,
         CASE WHEN instr(p.id, '音选日') THEN '请听录音，选出听到的日文。'
              WHEN instr(p.id, '日选中') THEN s.jp ELSE s.cn END,
         CASE p.side WHEN 'cn' THEN sa.cn ELSE sa.jp END,
         CASE p.side WHEN 'cn' THEN sb.cn ELSE sb.jp END,
         CASE p.side WHEN 'cn' THEN sc.cn ELSE sc.jp END,
         CASE p.side WHEN 'cn' THEN sd.cn ELSE sd.jp END,
         CASE p.side WHEN 'cn' THEN s.cn ELSE s.jp END,
         p.answer, s.sound, '您未做此题', ''
  FROM plan p
  LEFT JOIN dc.study s ON s.biaoshi = p.item
  LEFT JOIN dc.study sa ON sa.biaoshi = p.a
  LEFT JOIN dc.study sb ON sb.biaoshi = p.b
  LEFT JOIN dc.study sc ON sc.biaoshi = p.c
  LEFT JOIN dc.study sd ON sd.biaoshi = p.d
  ORDER BY p.n;
COMMIT;
SQL

errors=$( (echo "ATTACH '$work/dc.bmp' AS dc; ATTACH '$work/lianxi.bmp' AS lx;"; cat "$here/course_checks.sql") |
  sqlite3 -bail "$work/staging.db")
if [ -n "$errors" ]; then
  while IFS= read -r error; do echo "course data: $error"; done <<<"$errors" >&2
  exit 1
fi

mv -f "$work/dc.bmp" "$out/dc.bmp"
mv -f "$work/lianxi.bmp" "$out/lianxi.bmp"
