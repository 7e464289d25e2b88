#pragma once
// GfxBitmap: a GDI+ bitmap, an image whose pixels the program makes or reads. Everything an image can
// do it does through the inherited operations; a bitmap made from bytes keeps them in its own member
// stream until it is disposed.
#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_image.h"

class GfxGraphics;

// The locked-bits description filled by LockBits and handed back to UnlockBits.
using GfxBitmapData = Gdiplus::BitmapData;

// An effect for ApplyEffect: the native effect handle, whether auxiliary data is wanted, and the data
// GDI+ returned last (freed with GdipFree before the next application).
struct GfxEffect
{
    Gdiplus::CGpEffect *handle = nullptr;
    bool wantAuxData = false;
    void *auxData = nullptr;
    int auxDataSize = 0;
};

class GfxBitmap : public GfxImage
{
public:
    GfxBitmap() = default;
    ~GfxBitmap() override
    {
        GfxBitmap::Dispose();
    }

    Gdiplus::GpBitmap *BitmapHandle() const
    {
        return HandleAs<Gdiplus::GpBitmap>();
    }
    const GfxMemoryStream &BitmapStream() const
    {
        return bitmapStream_;
    }

    // Disposes the bitmap, then releases its member stream. False without a handle (no call).
    bool Dispose() override;
    // The image loads of a bitmap make bitmaps.
    bool LoadFromFile(const std::string &fileName, bool useIcm = false) override;
    bool LoadFromFileW(const std::wstring &fileName, bool useIcm = false) override;
    bool LoadFromBytes(const std::vector<uint8_t> &bytes, bool useIcm = false) override;

    // Every create replaces a held bitmap without releasing it: dispose first.
    bool CreateFromFile(const std::string &fileName, bool useIcm = false);
    bool CreateFromFileW(const std::wstring &fileName, bool useIcm = false);
    bool CreateFromBytes(const std::vector<uint8_t> &bytes, bool useIcm = false);
    // `scan0` nullptr lets GDI+ allocate the pixels; otherwise the rows must outlive the bitmap.
    bool CreateFromScan0(int width, int height, int stride, int pixelFormat, void *scan0);
    bool Create(int width, int height, int pixelFormat = kGfxPixelFormat32bppArgb);
    // Takes the resolution of the graphics context.
    bool CreateFromGraphics(int width, int height, const GfxGraphics &graphics);
    bool CreateFromGdiDib(const BITMAPINFO *info, void *bits);
    bool CreateFromHbitmap(HBITMAP bitmap, HPALETTE palette = nullptr);
    // The icon stays the caller's.
    bool CreateFromHicon(HICON icon);
    bool CreateFromResource(HINSTANCE instance, const wchar_t *resourceName);
    // New GDI objects owned by the caller (DeleteObject / DestroyIcon); 0 on failure.
    HBITMAP GetHbitmap(GfxArgb background = 0) const;
    HICON GetHicon() const;
    // The copy replaces what `target` held, without releasing it.
    bool CloneArea(const GfxRectF &area, int pixelFormat, GfxBitmap &target) const;
    bool CloneAreaI(const GfxRect &area, int pixelFormat, GfxBitmap &target) const;
    bool LockBits(const GfxRect &area, int flags, int pixelFormat, GfxBitmapData &data);
    bool UnlockBits(GfxBitmapData &data);
    // 0 on failure, for example outside the bitmap.
    GfxArgb GetPixel(int x, int y) const;
    bool SetPixel(int x, int y, GfxArgb colour);
    bool SetResolution(float horizontal, float vertical);
    // NotImplemented (6) when this GDI+ has no effects.
    bool ApplyEffect(GfxEffect &effect, const std::optional<RECT> &area = std::nullopt);
    // Draws this bitmap rotated by `angle` degrees about its centre into a new 32-bit ARGB bitmap of
    // `size` (default: the rotated size) that replaces what `target` held, without releasing it.
    // Once the new bitmap exists it goes to `target` even when the drawing fails (result false).
    bool Rotate(float angle, GfxBitmap &target, std::optional<GfxArgb> background = std::nullopt,
                std::optional<int> interpolation = std::nullopt, std::optional<GfxSizeF> size = std::nullopt) const;
    // The bounding size of a w x h bitmap rotated by whole degrees; (w-1) x (h-1) at 0 degrees.
    static void GetRotatedSize(float width, float height, int angle, float &rotatedWidth, float &rotatedHeight);

private:
    bool CreateFromFileName(const wchar_t *fileName, bool useIcm);
    bool TakeCreated(Gdiplus::GpBitmap *bitmap, Gdiplus::GpStatus status);

    GfxMemoryStream bitmapStream_;
};
