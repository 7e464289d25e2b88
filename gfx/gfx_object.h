#pragma once
// Object model of the graphics layer: every class holds one native GDI+ handle (0 = uncreated),
// reports each GDI+ call's status in g_gfxLastStatus and returns true when it is Ok.
// Texts are code page 936 at the layer's surface and UTF-16 inside.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <atomic>
#include <optional>
#include <string>

#include "gfx/gfx_types.h"

// Status of the most recent wrapper call of either thread (0 Ok). Written by the layer only.
extern std::atomic<int> g_gfxLastStatus;
// Token of the last Gfx_Startup, 0 when none.
extern ULONG_PTR g_lastGdiplusToken;

// Stores a GDI+ status in g_gfxLastStatus and returns whether it is Ok. Every wrapper forms its result
// from its own status through this, never by reading the global back.
bool Gfx_StoreStatus(Gdiplus::GpStatus status);
bool Gfx_StoreStatus(int status);

// Base of every graphics class except GfxMemoryStream. Holds the native handle; each class reads it
// through its typed Handle() accessor. Not copyable: a copy would release one handle twice.
class GfxObject
{
public:
    GfxObject(const GfxObject &) = delete;
    GfxObject &operator=(const GfxObject &) = delete;
    virtual ~GfxObject() = default;

    // The native handle, nullptr when uncreated. Object arguments reach GDI+ through it.
    void *GetNativeHandle() const
    {
        return nativeHandle_;
    }
    // Every create, delete and out-object hand-over goes through here; a held handle is replaced
    // without being released.
    void SetNativeHandle(void *handle)
    {
        nativeHandle_ = handle;
    }

    // GdipAlloc / GdipFree of a scratch block that GDI+ fills; Alloc returns nullptr without memory.
    static void *Alloc(int size);
    static void Free(void *block);

protected:
    GfxObject() = default;

    template <class T> T *HandleAs() const
    {
        return static_cast<T *>(nativeHandle_);
    }

private:
    void *nativeHandle_ = nullptr;
};

// Code page 936 text to NUL-terminated UTF-16; an empty text gives an empty buffer.
std::wstring Gfx_AnsiToWideBytes(const std::string &text);
// UTF-16 text up to its first NUL to code page 936.
std::string Gfx_WideToText(const wchar_t *text);
std::string Gfx_WideToText(const std::wstring &text);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hexadecimal.
std::string Gfx_GuidToText(const GUID &guid);
// The GUID of a text in the form above; a text that is no GUID (an empty text, say) gives all zeros.
GUID Gfx_TextToGuidBytes(const std::string &text);

// Starts GDI+ (version 1 unless given) and returns the token, 0 when start-up failed; the token is also
// kept in g_lastGdiplusToken.
ULONG_PTR Gfx_Startup(int version = 1);
// Shuts GDI+ down with the token; without one, with g_lastGdiplusToken, which is then cleared.
// A token of 0 does nothing.
void Gfx_Shutdown(std::optional<ULONG_PTR> token = std::nullopt);
