-- Consistency checks over the freshly built course databases, attached as dc (study, kecheng) and lx (lianxi),
-- with the question plan src_questions beside them. Every result row is one error message; none means the data hold.

CREATE TEMP VIEW study_rows AS
  SELECT rowid AS n, *, substr(id, 1, length(id) - 2) AS kb, substr(id, -2) AS part,
         CASE substr(id, -2) WHEN '单词' THEN 'sc' ELSE 'kewen' END AS folder
  FROM dc.study;
CREATE TEMP VIEW courses_with_items AS
  SELECT DISTINCT k.kb FROM dc.kecheng k JOIN study_rows s ON s.kb = k.kb;
CREATE TEMP VIEW plan_rows AS
  SELECT rowid AS n, *, substr(id, 1, length(id) - 5) AS kb, substr(id, -5, 3) AS mode, substr(id, -2) AS kind
  FROM src_questions;
CREATE TEMP VIEW required_parts(part, cihui) AS
  VALUES ('会话', ''), ('课文', ''), ('单词', '生词表1'), ('单词', '生词表2'), ('单词', '生词表3'), ('单词', '生词表4');
CREATE TEMP VIEW required_sets(suffix) AS
  VALUES ('音选日句子'), ('日选中句子'), ('中选日句子'), ('音选日单词'), ('日选中单词'), ('中选日单词');

-- Courses.
SELECT 'kecheng: the first course must be "Lesson1  家庭问候" with kb "Lesson1"'
  WHERE NOT EXISTS (SELECT 1 FROM dc.kecheng WHERE rowid = (SELECT min(rowid) FROM dc.kecheng)
                    AND kecheng = 'Lesson1  家庭问候' AND kb = 'Lesson1');
SELECT 'kecheng: at least three courses are needed' WHERE (SELECT count(*) FROM dc.kecheng) < 3;
SELECT 'kecheng: kb "' || kb || '" appears ' || count(*) || ' times' FROM dc.kecheng GROUP BY kb HAVING count(*) > 1;
SELECT 'kecheng: kb "' || kb || '" is not a plain folder name (letters, digits, _)'
  FROM dc.kecheng WHERE kb = '' OR kb GLOB '*[^A-Za-z0-9_]*';
SELECT 'kecheng: course ' || kb || ' has an empty name' FROM dc.kecheng WHERE kecheng = '';

-- Study items.
SELECT 'study: biaoshi ' || biaoshi || ' appears ' || count(*) || ' times' FROM dc.study GROUP BY biaoshi HAVING count(*) > 1;
SELECT 'study: ' || biaoshi || ': id "' || id || '" is not a course index followed by 会话, 课文 or 单词'
  FROM study_rows WHERE part NOT IN ('会话', '课文', '单词') OR kb NOT IN (SELECT kb FROM dc.kecheng);
SELECT 'study: ' || biaoshi || ': jp, cn, fy and sound must all be filled'
  FROM dc.study WHERE biaoshi = '' OR jp = '' OR cn = '' OR fy = '' OR sound = '';
SELECT 'study: ' || biaoshi || ': cihui "' || cihui || '" does not fit part ' || part
  FROM study_rows WHERE (part = '单词') <> (cihui IN ('生词表1', '生词表2', '生词表3', '生词表4'))
                     OR (part <> '单词' AND cihui <> '');
SELECT 'study: ' || biaoshi || ': sound "' || sound || '" is not a plain file name (letters, digits, _)'
  FROM dc.study WHERE sound GLOB '*[^A-Za-z0-9_]*';
SELECT 'study: sound ' || sound || ' is used ' || count(*) || ' times in ' || kb || '/' || folder
  FROM study_rows GROUP BY kb, folder, sound HAVING count(*) > 1;
SELECT 'study: ' || biaoshi || ': shengciben must start empty' FROM dc.study WHERE shengciben <> '';
SELECT 'study: ' || c.kb || ' ' || r.part || ' ' || r.cihui || ' has ' || count(s.n) || ' items, at least 6 are needed'
  FROM courses_with_items c CROSS JOIN required_parts r
  LEFT JOIN study_rows s ON s.kb = c.kb AND s.part = r.part AND s.cihui = r.cihui
  GROUP BY c.kb, r.part, r.cihui HAVING count(s.n) < 6;

-- Question plan: each question names four study items as its options and the letter of the right one.
SELECT 'questions: biaoshi ' || biaoshi || ' appears ' || count(*) || ' times'
  FROM src_questions GROUP BY biaoshi HAVING count(*) > 1;
SELECT 'questions: ' || biaoshi || ': set "' || id || '" is not a course with items followed by a mode and a kind'
  FROM plan_rows WHERE kb NOT IN (SELECT kb FROM courses_with_items)
                    OR mode NOT IN ('音选日', '日选中', '中选日') OR kind NOT IN ('句子', '单词');
SELECT 'questions: ' || biaoshi || ': answer "' || answer || '" is not A, B, C or D'
  FROM src_questions WHERE answer NOT IN ('A', 'B', 'C', 'D');
SELECT 'questions: ' || q.biaoshi || ': option ' || o.key || ' is not a ' || q.kind || ' item of ' || q.kb
  FROM plan_rows q
  JOIN (SELECT n, a AS key FROM plan_rows UNION ALL SELECT n, b FROM plan_rows
        UNION ALL SELECT n, c FROM plan_rows UNION ALL SELECT n, d FROM plan_rows) o ON o.n = q.n
  WHERE NOT EXISTS (SELECT 1 FROM study_rows s WHERE s.biaoshi = o.key AND s.kb = q.kb
                    AND (s.part = '单词') = (q.kind = '单词'));
SELECT 'questions: ' || biaoshi || ': an item is offered twice' FROM src_questions
  WHERE a IN (b, c, d) OR b IN (c, d) OR c = d;

-- Exercise table as built.
SELECT 'lianxi: ' || biaoshi || ': a column came out empty'
  FROM lx.lianxi WHERE coalesce(timu, '') = '' OR coalesce(a, '') = '' OR coalesce(b, '') = ''
                    OR coalesce(c, '') = '' OR coalesce(d, '') = '' OR coalesce(daan, '') = ''
                    OR coalesce(sound, '') = '';
SELECT 'lianxi: ' || biaoshi || ': daan is none of the options' FROM lx.lianxi WHERE daan NOT IN (a, b, c, d);
SELECT 'lianxi: ' || biaoshi || ': two options read the same' FROM lx.lianxi
  WHERE a IN (b, c, d) OR b IN (c, d) OR c = d;
SELECT 'lianxi: ' || biaoshi || ': nin and shuru must start as "您未做此题" and empty'
  FROM lx.lianxi WHERE nin IS NOT '您未做此题' OR shuru IS NOT '';
SELECT 'lianxi: set ' || c.kb || r.suffix || ' has ' || count(l.biaoshi) || ' questions, at least 5 are needed'
  FROM courses_with_items c CROSS JOIN required_sets r LEFT JOIN lx.lianxi l ON l.id = c.kb || r.suffix
  GROUP BY c.kb, r.suffix HAVING count(l.biaoshi) < 5;
