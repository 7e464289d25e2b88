/*
 * Matches a query from left to right with one cursor that each step moves past what it accepted,
 * and gives up at the first mismatch. The result is written only after the whole shape has
 * matched, which keeps the caller's struct unchanged on failure.
 */
#include "platform/db/writable_select.h"

#include <cctype>

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsIdentifierStart(char c)
{
    // The cast matters: passing a negative char to the character functions is undefined.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierChar(char c)
{
    return IsIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

size_t SkipBlanks(const std::string &text, size_t at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

// Consumes keyword (any letter case) at `at` when a blank or the end follows it.
bool TakeKeyword(const std::string &text, size_t &at, const char *keyword)
{
    // Works on a copy of the cursor, so a mismatch leaves `at` where it was. The keyword must be
    // given in capitals, since only the text is converted.
    size_t i = at;
    for (const char *k = keyword; *k; ++k, ++i)
    {
        if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != *k)
            return false;
    }
    // Refuses a longer word that merely begins with the keyword, such as "FROMAGE" for FROM.
    if (i < text.size() && !IsBlank(text[i]))
        return false;
    at = i;
    return true;
}

} // namespace

bool WritableSelect_Parse(const std::string &sql, WritableSelect &out)
{
    size_t at = SkipBlanks(sql, 0);
    if (!TakeKeyword(sql, at, "SELECT"))
        return false;
    at = SkipBlanks(sql, at);
    const size_t star = at;
    if (at >= sql.size() || sql[at] != '*')
        return false;
    at = SkipBlanks(sql, at + 1);
    if (!TakeKeyword(sql, at, "FROM"))
        return false;
    at = SkipBlanks(sql, at);
    const size_t tableStart = at;
    if (at >= sql.size() || !IsIdentifierStart(sql[at]))
        return false;
    while (at < sql.size() && IsIdentifierChar(sql[at]))
        ++at;
    const size_t tableEnd = at;
    at = SkipBlanks(sql, at);
    // Trailing blanks alone are accepted. "t;" fails because no blank follows the name, and "t
    // ORDER BY a" fails because the next word is not WHERE.
    if (at < sql.size() && (at == tableEnd || !TakeKeyword(sql, at, "WHERE")))
        return false;
    out.table = sql.substr(tableStart, tableEnd - tableStart);
    // "SELECT * FROM t" becomes "SELECT rowid AS __rowid, * FROM t"; the text from the star on,
    // including any WHERE clause, is kept as it was.
    out.sql = sql.substr(0, star) + "rowid AS __rowid, " + sql.substr(star);
    return true;
}
