/*
 * Holds the state and helpers the wrappers share: the last GDI+ status, text and GUID conversion,
 * and GDI+ startup and shutdown. Startup must come before other GDI+ calls, and shutdown after the
 * last GDI+ object is released.
 */
#include "gfx/gfx_object.h"

std::atomic<int> g_gfxLastStatus{0};
ULONG_PTR g_lastGdiplusToken = 0;

namespace
{

// Used in both directions, so conversions do not vary with the system's ANSI code page.
constexpr UINT kTextCodePage = 936;

} // namespace

bool Gfx_StoreStatus(Gdiplus::GpStatus status)
{
    return Gfx_StoreStatus(static_cast<int>(status));
}

bool Gfx_StoreStatus(int status)
{
    // Relaxed order makes the store itself atomic but orders no other memory between threads.
    g_gfxLastStatus.store(status, std::memory_order_relaxed);
    return status == kGfxStatusOk;
}

void *GfxObject::Alloc(int size)
{
    return Gdiplus::DllExports::GdipAlloc(static_cast<size_t>(size));
}

void GfxObject::Free(void *block)
{
    Gdiplus::DllExports::GdipFree(block);
}

std::wstring Gfx_AnsiToWideBytes(const std::string &text)
{
    if (text.empty())
        return std::wstring();
    // The first call only measures. Passing the explicit length converts embedded nulls too and
    // leaves the terminator out of the count.
    int length = MultiByteToWideChar(kTextCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(kTextCodePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

std::string Gfx_WideToText(const wchar_t *text)
{
    if (text == nullptr || text[0] == L'\0')
        return std::string();
    // Counts up to the first null, so the std::wstring overload also drops whatever follows an
    // embedded null.
    int wideLength = lstrlenW(text);
    int length = WideCharToMultiByte(kTextCodePage, 0, text, wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(kTextCodePage, 0, text, wideLength, &result[0], length, nullptr, nullptr);
    return result;
}

std::string Gfx_WideToText(const std::wstring &text)
{
    return Gfx_WideToText(text.c_str());
}

std::string Gfx_GuidToText(const GUID &guid)
{
    // Braces, 32 hex digits and 4 hyphens make 38 characters, plus the terminator.
    wchar_t buffer[39] = {};
    StringFromGUID2(guid, buffer, 39);
    return Gfx_WideToText(buffer);
}

GUID Gfx_TextToGuidBytes(const std::string &text)
{
    GUID guid{};
    std::wstring wide = Gfx_AnsiToWideBytes(text);
    // A text that is no GUID yields all zeros, whatever CLSIDFromString left behind.
    if (FAILED(CLSIDFromString(const_cast<LPOLESTR>(wide.c_str()), &guid)))
        guid = GUID{};
    return guid;
}

ULONG_PTR Gfx_Startup(int version)
{
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = static_cast<UINT32>(version);
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = FALSE;
    input.SuppressExternalCodecs = FALSE;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // Only the latest token is remembered; after a second startup, the earlier one must be passed
    // to Gfx_Shutdown explicitly.
    g_lastGdiplusToken = token;
    return token;
}

void Gfx_Shutdown(std::optional<ULONG_PTR> token)
{
    ULONG_PTR value = 0;
    if (token)
    {
        value = *token;
    }
    else
    {
        value = g_lastGdiplusToken;
        // Cleared so that a repeated call without a token does nothing. An explicit token leaves
        // the remembered one in place.
        g_lastGdiplusToken = 0;
    }
    if (value != 0)
        Gdiplus::GdiplusShutdown(value);
}
