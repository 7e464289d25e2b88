/*
 * Windows converts only between UTF-16 and one code page at a time, so each public function chains
 * ToWide for the source with FromWide for the target.
 */
#include "platform/db/ansi_utf8.h"

#include <windows.h>

namespace
{

constexpr UINT kAnsiCodePage = 936;

std::wstring ToWide(UINT codePage, const std::string &text)
{
    // The Windows call fails for a length of 0, so empty text returns early.
    if (text.empty())
        return std::wstring();
    // The first call only measures; explicit lengths keep a terminator out of the count.
    int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

std::string FromWide(UINT codePage, const std::wstring &wide)
{
    if (wide.empty())
        return std::string();
    int length =
        WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), &text[0], length, nullptr, nullptr);
    return text;
}

} // namespace

std::string AnsiToUtf8(const std::string &ansi)
{
    return FromWide(CP_UTF8, ToWide(kAnsiCodePage, ansi));
}

std::string Utf8ToAnsi(const std::string &utf8)
{
    return FromWide(kAnsiCodePage, ToWide(CP_UTF8, utf8));
}
