/*
 * Wraps the flat GDI+ bitmap functions, which need GDI+ to be started first, and turns their
 * status into a bool while storing it. The loads lead into the creates, and these hand their
 * result to TakeCreated, which makes it this object's handle. Cloning and rotating leave this
 * bitmap as it is and place a new one in a target. Handles are replaced without being released, so
 * the caller must dispose of a held bitmap before reusing its object.
 */
#include "gfx/gfx_bitmap.h"

#include <algorithm>
#include <cmath>

#include "gfx/gfx_graphics.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// The handle is set before the status is looked at, and also on failure. Each create passes the
// held handle in as the starting value, so whatever GDI+ leaves in that variable becomes the
// handle.
bool GfxBitmap::TakeCreated(GpBitmap *bitmap, GpStatus status)
{
    SetNativeHandle(bitmap);
    return Gfx_StoreStatus(status);
}

bool GfxBitmap::Dispose()
{
    // The stored status is left alone here, so an earlier error can still be read after a needless
    // Dispose.
    if (BitmapHandle() == nullptr)
        return false;
    GpStatus status = GdipDisposeImage(BitmapHandle());
    // The bitmap goes before the stream it may read from.
    bitmapStream_.Release();
    // Cleared even when GDI+ reports an error, so that the destructor or a second call cannot
    // dispose of the same handle again.
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxBitmap::LoadFromFile(const std::string &fileName, bool useIcm)
{
    return CreateFromFile(fileName, useIcm);
}

bool GfxBitmap::LoadFromFileW(const std::wstring &fileName, bool useIcm)
{
    return CreateFromFileW(fileName, useIcm);
}

bool GfxBitmap::LoadFromBytes(const std::vector<uint8_t> &bytes, bool useIcm)
{
    return CreateFromBytes(bytes, useIcm);
}

// The ICM variant applies the colour profile embedded in the file. Either way, GDI+ keeps the file
// locked until the bitmap is disposed.
bool GfxBitmap::CreateFromFileName(const wchar_t *fileName, bool useIcm)
{
    GpBitmap *bitmap = BitmapHandle();
    GpStatus status =
        useIcm ? GdipCreateBitmapFromFileICM(fileName, &bitmap) : GdipCreateBitmapFromFile(fileName, &bitmap);
    return TakeCreated(bitmap, status);
}

bool GfxBitmap::CreateFromFile(const std::string &fileName, bool useIcm)
{
    // The temporary wide string lives until the whole call has returned, so the pointer stays
    // valid while GDI+ reads it.
    return CreateFromFileName(Gfx_AnsiToWideBytes(fileName).c_str(), useIcm);
}

bool GfxBitmap::CreateFromFileW(const std::wstring &fileName, bool useIcm)
{
    return CreateFromFileName(fileName.c_str(), useIcm);
}

bool GfxBitmap::CreateFromBytes(const std::vector<uint8_t> &bytes, bool useIcm)
{
    // The stream is a member and not a local because GDI+ may read the pixels from it long after
    // the bitmap was made.
    IStream *stream = bitmapStream_.CreateFromBytes(bytes);
    GpBitmap *bitmap = BitmapHandle();
    GpStatus status =
        useIcm ? GdipCreateBitmapFromStreamICM(stream, &bitmap) : GdipCreateBitmapFromStream(stream, &bitmap);
    return TakeCreated(bitmap, status);
}

bool GfxBitmap::CreateFromScan0(int width, int height, int stride, int pixelFormat, void *scan0)
{
    GpBitmap *bitmap = BitmapHandle();
    GpStatus status = GdipCreateBitmapFromScan0(width, height, stride, static_cast<PixelFormat>(pixelFormat),
                                                static_cast<BYTE *>(scan0), &bitmap);
    return TakeCreated(bitmap, status);
}

bool GfxBitmap::Create(int width, int height, int pixelFormat)
{
    // With no pixel memory given, GDI+ works out the row length itself, so the stride is 0.
    return CreateFromScan0(width, height, 0, pixelFormat, nullptr);
}

bool GfxBitmap::CreateFromGraphics(int width, int height, const GfxGraphics &graphics)
{
    GpBitmap *bitmap = BitmapHandle();
    GpStatus status = GdipCreateBitmapFromGraphics(width, height, graphics.Handle(), &bitmap);
    return TakeCreated(bitmap, status);
}

bool GfxBitmap::CreateFromGdiDib(const BITMAPINFO *info, void *bits)
{
    GpBitmap *bitmap = BitmapHandle();
    GpStatus status = GdipCreateBitmapFromGdiDib(info, bits, &bitmap);
    return TakeCreated(bitmap, status);
}

bool GfxBitmap::CreateFromHbitmap(HBITMAP source, HPALETTE palette)
{
    GpBitmap *bitmap = BitmapHandle();
    GpStatus status = GdipCreateBitmapFromHBITMAP(source, palette, &bitmap);
    return TakeCreated(bitmap, status);
}

bool GfxBitmap::CreateFromHicon(HICON icon)
{
    GpBitmap *bitmap = BitmapHandle();
    GpStatus status = GdipCreateBitmapFromHICON(icon, &bitmap);
    return TakeCreated(bitmap, status);
}

bool GfxBitmap::CreateFromResource(HINSTANCE instance, const wchar_t *resourceName)
{
    GpBitmap *bitmap = BitmapHandle();
    GpStatus status = GdipCreateBitmapFromResource(instance, resourceName, &bitmap);
    return TakeCreated(bitmap, status);
}

// Transparent parts are blended onto `background`, as a plain GDI bitmap is normally drawn without
// alpha.
HBITMAP GfxBitmap::GetHbitmap(GfxArgb background) const
{
    HBITMAP result = nullptr;
    if (!Gfx_StoreStatus(GdipCreateHBITMAPFromBitmap(BitmapHandle(), &result, background)))
        return nullptr;
    return result;
}

HICON GfxBitmap::GetHicon() const
{
    HICON result = nullptr;
    if (!Gfx_StoreStatus(GdipCreateHICONFromBitmap(BitmapHandle(), &result)))
        return nullptr;
    return result;
}

// Starts from an empty handle and returns early on failure, so `target` keeps its bitmap unless a
// copy was made. The area must lie within this bitmap.
bool GfxBitmap::CloneArea(const GfxRectF &area, int pixelFormat, GfxBitmap &target) const
{
    GpBitmap *clone = nullptr;
    if (!Gfx_StoreStatus(GdipCloneBitmapArea(area.x, area.y, area.width, area.height,
                                             static_cast<PixelFormat>(pixelFormat), BitmapHandle(), &clone)))
        return false;
    target.SetNativeHandle(clone);
    return true;
}

bool GfxBitmap::CloneAreaI(const GfxRect &area, int pixelFormat, GfxBitmap &target) const
{
    GpBitmap *clone = nullptr;
    if (!Gfx_StoreStatus(GdipCloneBitmapAreaI(area.x, area.y, area.width, area.height,
                                              static_cast<PixelFormat>(pixelFormat), BitmapHandle(), &clone)))
        return false;
    target.SetNativeHandle(clone);
    return true;
}

// On success `data` describes the rows: with 32-bit pixels and a stride of 40, pixel (3, 2) starts
// 2 * 40 + 3 * 4 = 92 bytes after Scan0. The bitmap stays locked until the same `data` goes to
// UnlockBits.
bool GfxBitmap::LockBits(const GfxRect &area, int flags, int pixelFormat, GfxBitmapData &data)
{
    GpRect rect(area.x, area.y, area.width, area.height);
    return Gfx_StoreStatus(GdipBitmapLockBits(BitmapHandle(), &rect, static_cast<UINT>(flags),
                                              static_cast<PixelFormat>(pixelFormat), &data));
}

// Pixels that were locked for writing in another format are converted back only here, so changes
// may not show in the bitmap before this call.
bool GfxBitmap::UnlockBits(GfxBitmapData &data)
{
    return Gfx_StoreStatus(GdipBitmapUnlockBits(BitmapHandle(), &data));
}

GfxArgb GfxBitmap::GetPixel(int x, int y) const
{
    ARGB colour = 0;
    // 0 is also the colour of a fully transparent black pixel, so only the stored status tells a
    // failure from such a pixel.
    if (!Gfx_StoreStatus(GdipBitmapGetPixel(BitmapHandle(), x, y, &colour)))
        return 0;
    return colour;
}

bool GfxBitmap::SetPixel(int x, int y, GfxArgb colour)
{
    return Gfx_StoreStatus(GdipBitmapSetPixel(BitmapHandle(), x, y, colour));
}

bool GfxBitmap::SetResolution(float horizontal, float vertical)
{
    return Gfx_StoreStatus(GdipBitmapSetResolution(BitmapHandle(), horizontal, vertical));
}

bool GfxBitmap::ApplyEffect(GfxEffect &effect, const std::optional<RECT> &area)
{
    // Bound at run time: not every GDI+ (nor every import library) has effects.
    using ApplyEffectProc = GpStatus(WINGDIPAPI *)(GpBitmap *, CGpEffect *, RECT *, BOOL, VOID **, INT *);
    // Finds the library only if it is already loaded and takes no reference, so there is nothing
    // to free afterwards.
    HMODULE module = GetModuleHandleA("gdiplus.dll");
    FARPROC proc = module != nullptr ? GetProcAddress(module, "GdipBitmapApplyEffect") : nullptr;
    // The old data goes before the check for support, so after a return with NotImplemented the
    // effect holds no stale pointer.
    if (effect.auxData != nullptr)
    {
        GdipFree(effect.auxData);
        effect.auxData = nullptr;
        effect.auxDataSize = 0;
    }
    if (proc == nullptr)
        return Gfx_StoreStatus(NotImplemented);
    ApplyEffectProc apply = reinterpret_cast<ApplyEffectProc>(reinterpret_cast<void *>(proc));
    // GDI+ takes a pointer it may write through, so it gets a copy and the caller's area stays
    // unchanged. Without an area it gets null, which means the whole bitmap.
    RECT rect = area ? *area : RECT{};
    void *auxData = nullptr;
    INT auxDataSize = 0;
    GpStatus status = apply(BitmapHandle(), effect.handle, area ? &rect : nullptr, effect.wantAuxData ? TRUE : FALSE,
                            &auxData, &auxDataSize);
    effect.auxData = auxData;
    effect.auxDataSize = auxDataSize;
    return Gfx_StoreStatus(status);
}

// Turns the four corners about the centre and takes the larger extent of the two diagonals in each
// direction. For 101 x 51 at 90 degrees the half sizes are 50 and 25, and the result is 50 x 100.
// For 101 x 101 at 45 degrees one diagonal lies flat and gives a width of about 141.4, while the
// other stands upright and gives the same height.
void GfxBitmap::GetRotatedSize(float width, float height, int angle, float &rotatedWidth, float &rotatedHeight)
{
    const float radians = static_cast<float>(angle * 3.1415926535 / 180.0);
    const float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    const float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    const float halfWidth = (width - 1.0f) / 2.0f;
    const float halfHeight = (height - 1.0f) / 2.0f;
    struct Corner
    {
        float x;
        float y;
    };
    auto rotate = [c, s](Corner p) {
        return Corner{c * p.x + s * p.y, -s * p.x + c * p.y};
    };
    const Corner p0 = rotate({-halfWidth, halfHeight});
    const Corner p1 = rotate({halfWidth, halfHeight});
    const Corner p2 = rotate({-halfWidth, -halfHeight});
    const Corner p3 = rotate({halfWidth, -halfHeight});
    rotatedWidth = std::max(std::fabs(p3.x - p0.x), std::fabs(p2.x - p1.x));
    rotatedHeight = std::max(std::fabs(p3.y - p0.y), std::fabs(p2.y - p1.y));
}

// Builds the new bitmap in steps, and a step that fails early frees what exists so far and leaves
// `target` untouched. Only after the drawing does the bitmap change hands.
bool GfxBitmap::Rotate(float angle, GfxBitmap &target, std::optional<GfxArgb> background,
                       std::optional<int> interpolation, std::optional<GfxSizeF> size) const
{
    UINT sourceWidth = 0;
    UINT sourceHeight = 0;
    GdipGetImageWidth(Handle(), &sourceWidth);
    GdipGetImageHeight(Handle(), &sourceHeight);
    float targetWidth = 0.0f;
    float targetHeight = 0.0f;
    if (size)
    {
        targetWidth = size->width;
        targetHeight = size->height;
    }
    else
    {
        GetRotatedSize(static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), static_cast<int>(angle),
                       targetWidth, targetHeight);
    }

    GpBitmap *rotated = nullptr;
    // The casts drop the fraction, so a computed width of 141.4 gives 141 pixels.
    if (!Gfx_StoreStatus(GdipCreateBitmapFromScan0(static_cast<INT>(targetWidth), static_cast<INT>(targetHeight), 0,
                                                   PixelFormat32bppARGB, nullptr, &rotated)))
        return false;
    REAL dpiX = 0.0f;
    REAL dpiY = 0.0f;
    GdipGetImageHorizontalResolution(Handle(), &dpiX);
    GdipGetImageVerticalResolution(Handle(), &dpiY);
    // GdipDrawImage without a size scales by the two resolutions. Unmatched, a 72 dpi source would
    // come out 96 / 72 = 1.33 times too large on a 96 dpi target. This comes before the graphics
    // context is made from the bitmap.
    GdipBitmapSetResolution(rotated, dpiX, dpiY);

    GpGraphics *graphics = nullptr;
    if (!Gfx_StoreStatus(GdipGetImageGraphicsContext(rotated, &graphics)))
    {
        GdipDisposeImage(rotated);
        return false;
    }
    // Without a background the new bitmap keeps its transparent pixels, so the corners around the
    // rotated picture stay see-through.
    if (background)
    {
        GpSolidFill *brush = nullptr;
        if (!Gfx_StoreStatus(GdipCreateSolidFill(*background, &brush)))
        {
            GdipDisposeImage(rotated);
            GdipDeleteGraphics(graphics);
            return false;
        }
        GdipFillRectangle(graphics, brush, 0.0f, 0.0f, targetWidth, targetHeight);
        GdipDeleteBrush(brush);
    }
    if (interpolation)
        GdipSetInterpolationMode(graphics, static_cast<InterpolationMode>(*interpolation));

    GpMatrix *matrix = nullptr;
    if (!Gfx_StoreStatus(GdipCreateMatrix(&matrix)))
    {
        GdipDisposeImage(rotated);
        GdipDeleteGraphics(graphics);
        return false;
    }
    const float centreX = targetWidth / 2.0f;
    const float centreY = targetHeight / 2.0f;
    GdipTranslateMatrix(matrix, centreX, centreY, MatrixOrderPrepend);
    GdipRotateMatrix(matrix, angle, MatrixOrderPrepend);
    GdipTranslateMatrix(matrix, -centreX, -centreY, MatrixOrderPrepend);
    // Prepended steps act on the points in reverse order, so this shift comes first: it centres
    // the source on the target, which is then turned about its centre. For 101 x 51 on a 50 x 100
    // target the shift is (-25.5, 24.5), which takes the source centre (50.5, 25.5) to the target
    // centre (25, 50).
    GdipTranslateMatrix(matrix, (targetWidth - static_cast<float>(sourceWidth)) / 2.0f,
                        (targetHeight - static_cast<float>(sourceHeight)) / 2.0f, MatrixOrderPrepend);

    GdipSetWorldTransform(graphics, matrix);
    GpStatus drawn = GdipDrawImage(graphics, Handle(), 0.0f, 0.0f);
    // The cleanup calls below do not store their status, so the drawing's result is what the
    // caller finds afterwards.
    Gfx_StoreStatus(drawn);
    GdipResetWorldTransform(graphics);
    GdipDeleteMatrix(matrix);
    GdipDeleteGraphics(graphics);

    target.SetNativeHandle(rotated);
    return drawn == Ok;
}
