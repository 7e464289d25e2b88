/*
 * Gives the drawing methods the GDI+ form of their arguments, with single records converted by
 * value and vectors copied into a new block. An array call builds its block with ToBlock and then
 * passes Data and Count of that same block, which must stay alive until GDI+ returns. No state is
 * kept here: QueryValue and Refuse report through Gfx_StoreStatus, as the drawing methods do.
 */
#pragma once
// Conversions shared by the graphics context's source files: the layer's records into GDI+ blocks,
// value queries and argument refusals.
#include <vector>

#include "gfx/gfx_image.h"
#include "gfx/gfx_object.h"

namespace gfx_blocks
{

// Copies field by field, so the result does not depend on GfxPointF and PointF sharing a memory
// layout. Order and duplicates are kept, and an empty vector gives an empty block.
inline std::vector<Gdiplus::PointF> ToBlock(const std::vector<GfxPointF> &points)
{
    std::vector<Gdiplus::PointF> block;
    block.reserve(points.size());
    for (const GfxPointF &p : points)
        block.emplace_back(p.x, p.y);
    return block;
}

inline std::vector<Gdiplus::Point> ToBlock(const std::vector<GfxPoint> &points)
{
    std::vector<Gdiplus::Point> block;
    block.reserve(points.size());
    for (const GfxPoint &p : points)
        block.emplace_back(p.x, p.y);
    return block;
}

// Width and height are carried over as sizes, not turned into right and bottom edges: 10, 20, 30,
// 40 stays a 30 by 40 rectangle at 10, 20.
inline std::vector<Gdiplus::RectF> ToBlock(const std::vector<GfxRectF> &rects)
{
    std::vector<Gdiplus::RectF> block;
    block.reserve(rects.size());
    for (const GfxRectF &r : rects)
        block.emplace_back(r.x, r.y, r.width, r.height);
    return block;
}

inline std::vector<Gdiplus::Rect> ToBlock(const std::vector<GfxRect> &rects)
{
    std::vector<Gdiplus::Rect> block;
    block.reserve(rects.size());
    for (const GfxRect &r : rects)
        block.emplace_back(r.x, r.y, r.width, r.height);
    return block;
}

// An empty array passes no block.
template <class T> inline const T *Data(const std::vector<T> &block)
{
    // data() of an empty vector need not be null, hence the test. The pointer leads into the
    // caller's vector and dies with it.
    return block.empty() ? nullptr : block.data();
}

// GDI+ counts are signed 32-bit, so the vector must hold no more than 2147483647 elements.
template <class T> inline INT Count(const std::vector<T> &block)
{
    return static_cast<INT>(block.size());
}

inline Gdiplus::RectF ToRectF(const GfxRectF &r)
{
    return Gdiplus::RectF(r.x, r.y, r.width, r.height);
}
inline Gdiplus::Rect ToRect(const GfxRect &r)
{
    return Gdiplus::Rect(r.x, r.y, r.width, r.height);
}
inline Gdiplus::PointF ToPointF(const GfxPointF &p)
{
    return Gdiplus::PointF(p.x, p.y);
}
inline Gdiplus::Point ToPoint(const GfxPoint &p)
{
    return Gdiplus::Point(p.x, p.y);
}

// Value getters: the value GDI+ delivered, or a zero value when the call fails.
template <class T, class Call> inline T QueryValue(Call call)
{
    T value{};
    // The status is stored either way. A fresh T{} is returned on failure, so anything the call
    // wrote before failing does not reach the caller.
    if (!Gfx_StoreStatus(call(&value)))
        return T{};
    return value;
}

// Rejects an argument before GDI+ is reached: stores status 2 as GDI+ itself would and returns
// false, so callers can return the result directly.
inline bool Refuse()
{
    return Gfx_StoreStatus(Gdiplus::InvalidParameter);
}

// The downcast is unchecked, so the image has to hold a metafile. A null handle stays null.
inline Gdiplus::GpMetafile *MetafileOf(const GfxImage &image)
{
    return static_cast<Gdiplus::GpMetafile *>(image.Handle());
}

// Lets callers pass an optional object straight through; null means drawing without colour
// adjustment. The cast trusts the object to hold image attributes.
inline const Gdiplus::GpImageAttributes *AttributesOf(const GfxObject *attributes)
{
    if (attributes == nullptr)
        return nullptr;
    return static_cast<const Gdiplus::GpImageAttributes *>(attributes->GetNativeHandle());
}

} // namespace gfx_blocks
