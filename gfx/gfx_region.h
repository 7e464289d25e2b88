#pragma once
// GfxRegion: a GDI+ region. Combine modes: replace 0, intersect 1, union 2, xor 3, exclude 4,
// complement 5; intersect when omitted.
#include <cstdint>
#include <vector>

#include "gfx/gfx_object.h"

class GfxGraphics;
class GfxMatrix;
class GfxPath;

class GfxRegion : public GfxObject
{
public:
    GfxRegion() = default;
    ~GfxRegion() override
    {
        Delete();
    }

    Gdiplus::GpRegion *Handle() const
    {
        return HandleAs<Gdiplus::GpRegion>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // Creates replace a held region without releasing it. Create makes the infinite region.
    bool Create();
    bool CreateFromRect(const GfxRectF &rect);
    bool CreateFromRectI(const GfxRect &rect);
    bool CreateFromPath(const GfxPath &path);
    // The GDI region stays the caller's.
    bool CreateFromHrgn(HRGN region);
    // `data` as GetData returns it; refused with status 2 (no call) when `size` is negative or exceeds it.
    bool CreateFromData(const std::vector<uint8_t> &data, int size);
    bool Clone(GfxRegion &target) const;
    bool MakeInfinite();
    bool MakeEmpty();
    bool CombineRect(const GfxRectF &rect, int mode = kGfxCombineIntersect);
    bool CombineRectI(const GfxRect &rect, int mode = kGfxCombineIntersect);
    bool CombineRegion(const GfxRegion &region, int mode = kGfxCombineIntersect);
    bool CombinePath(const GfxPath &path, int mode = kGfxCombineIntersect);
    bool Translate(float dx, float dy);
    bool TranslateI(int dx, int dy);
    bool Transform(const GfxMatrix &matrix);
    // All zero on failure.
    GfxRectF GetBounds(const GfxGraphics &graphics) const;
    GfxRect GetBoundsI(const GfxGraphics &graphics) const;
    unsigned GetDataSize() const;
    // `bufferSize` bytes, zero-filled, then filled by GDI+; refused with status 2 (empty result, no call)
    // when `bufferSize` is negative. `sizeFilled` receives the bytes GDI+ wrote.
    std::vector<uint8_t> GetData(int bufferSize) const;
    std::vector<uint8_t> GetData(int bufferSize, unsigned &sizeFilled) const;
    // Caller owns the returned GDI region (DeleteObject); 0 on failure.
    HRGN GetHrgn(const GfxGraphics &graphics) const;
    // GDI+'s answers; false when the call fails.
    bool IsEmpty(const GfxGraphics &graphics) const;
    bool IsInfinite(const GfxGraphics &graphics) const;
    bool Equals(const GfxRegion &region, const GfxGraphics &graphics) const;
    bool IsVisiblePoint(const GfxPointF &point, const GfxGraphics &graphics) const;
    bool IsVisiblePointI(const GfxPoint &point, const GfxGraphics &graphics) const;
    bool IsVisibleRect(const GfxRectF &rect, const GfxGraphics &graphics) const;
    bool IsVisibleRectI(const GfxRect &rect, const GfxGraphics &graphics) const;
    int GetScansCount(const GfxMatrix &matrix) const;
    // Replaces `rects` by the scan rectangles and returns their count; 0 with `rects` unchanged when the
    // count cannot be read.
    int GetScans(const GfxMatrix &matrix, std::vector<GfxRectF> &rects) const;
    int GetScansI(const GfxMatrix &matrix, std::vector<GfxRect> &rects) const;
};
