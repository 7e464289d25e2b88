#pragma once
// Recognises the query shapes whose rows can be written back: "SELECT * FROM table" alone or followed
// by a WHERE clause. Works on UTF-8 text, where every byte below 0x80 is an ASCII character.
#include <string>

struct WritableSelect
{
    std::string table; // the table the rows come from
    std::string sql;   // the same query with the rowid brought along as its first column
};

// Returns false, leaving out unchanged, for every other shape.
bool WritableSelect_Parse(const std::string &sql, WritableSelect &out);
