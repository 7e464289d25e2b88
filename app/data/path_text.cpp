/*
 * Both public functions step through a text with CharLength, so the two bytes of a double-byte
 * character are passed over together and not compared with separators or dots.
 */
#include "app/data/path_text.h"

#include <windows.h>

namespace
{

constexpr UINT kAnsiCodePage = 936;

// Length in bytes of the character at `at`: 2 for a lead byte with its trail, else 1.
size_t CharLength(const std::string &text, size_t at)
{
    // A lead byte at the very end counts as one byte, which keeps the callers' index within the
    // text.
    if (IsDBCSLeadByteEx(kAnsiCodePage, static_cast<BYTE>(text[at])) && at + 1 < text.size())
        return 2;
    return 1;
}

} // namespace

std::string PathText_Parent(const std::string &path)
{
    size_t separator = std::string::npos;
    for (size_t at = 0; at < path.size();)
    {
        size_t length = CharLength(path, at);
        if (length == 1 && (path[at] == '\\' || path[at] == '/'))
            separator = at;
        at += length;
    }
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

bool PathText_IsSafePart(const std::string &value)
{
    bool afterDot = false;
    for (size_t at = 0; at < value.size();)
    {
        size_t length = CharLength(value, at);
        const char c = length == 1 ? value[at] : '\0';
        if (c == '\\' || c == '/' || c == ':' || (c == '.' && afterDot))
            return false;
        // "a.b" passes because 'b' clears the flag; "a..b" is refused at its second dot.
        afterDot = c == '.';
        at += length;
    }
    return true;
}
