/*
 * Draws and measures text through GDI+, with narrow and wide entry points that meet in one wide
 * worker for each task. Narrow text is converted by Gfx_AnsiToWideBytes() first, and the workers
 * then find the length themselves with lstrlenW(). Statuses go through Gfx_StoreStatus(), and the
 * measuring workers write to the caller's output only after GDI+ has succeeded. The
 * character-range and driver-string workers also check their arguments and may call Refuse()
 * before GDI+ is reached.
 */
#include "gfx/gfx_graphics.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_graphics_blocks.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_region.h"
#include "gfx/gfx_string_format.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using namespace gfx_blocks;

// The length is counted up to the first null character, so a std::wstring with an embedded null is
// drawn only up to there. A null format pointer makes GDI+ use its default layout.
bool GfxGraphics::DrawStringWide(const wchar_t *text, const GfxFont &font, const GfxBrush &brush,
                                 const GfxRectF &layout, const GfxStringFormat *format)
{
    RectF box = ToRectF(layout);
    return Gfx_StoreStatus(GdipDrawString(Handle(), text, lstrlenW(text), font.Handle(), &box,
                                          format != nullptr ? format->Handle() : nullptr, brush.Handle()));
}

bool GfxGraphics::DrawString(const std::string &text, const GfxFont &font, const GfxBrush &brush,
                             const GfxRectF &layout)
{
    // The converted temporary lives until the end of this full expression, which keeps the c_str()
    // pointer valid for the whole nested call. Storing that pointer and using it in a later
    // statement would leave it dangling.
    return DrawStringWide(Gfx_AnsiToWideBytes(text).c_str(), font, brush, layout, nullptr);
}

bool GfxGraphics::DrawString(const std::string &text, const GfxFont &font, const GfxBrush &brush,
                             const GfxRectF &layout, const GfxStringFormat &format)
{
    return DrawStringWide(Gfx_AnsiToWideBytes(text).c_str(), font, brush, layout, &format);
}

bool GfxGraphics::DrawStringW(const std::wstring &text, const GfxFont &font, const GfxBrush &brush,
                              const GfxRectF &layout)
{
    return DrawStringWide(text.c_str(), font, brush, layout, nullptr);
}

bool GfxGraphics::DrawStringW(const std::wstring &text, const GfxFont &font, const GfxBrush &brush,
                              const GfxRectF &layout, const GfxStringFormat &format)
{
    return DrawStringWide(text.c_str(), font, brush, layout, &format);
}

bool GfxGraphics::MeasureStringWide(const wchar_t *text, const GfxFont &font, const GfxRectF &layout,
                                    const GfxStringFormat *format, GfxRectF &bounds) const
{
    RectF box = ToRectF(layout);
    // The result starts from the caller's values, but bounds is assigned only on success, so a
    // failed measurement leaves it unchanged.
    RectF measured = ToRectF(bounds);
    // The last two arguments would receive the number of characters fitted and lines filled; null
    // tells GDI+ that they aren't wanted.
    if (!Gfx_StoreStatus(GdipMeasureString(Handle(), text, lstrlenW(text), font.Handle(), &box,
                                           format != nullptr ? format->Handle() : nullptr, &measured, nullptr,
                                           nullptr)))
        return false;
    bounds = GfxRectF{measured.X, measured.Y, measured.Width, measured.Height};
    return true;
}

bool GfxGraphics::MeasureString(const std::string &text, const GfxFont &font, const GfxRectF &layout,
                                GfxRectF &bounds) const
{
    return MeasureStringWide(Gfx_AnsiToWideBytes(text).c_str(), font, layout, nullptr, bounds);
}

bool GfxGraphics::MeasureString(const std::string &text, const GfxFont &font, const GfxRectF &layout,
                                const GfxStringFormat &format, GfxRectF &bounds) const
{
    return MeasureStringWide(Gfx_AnsiToWideBytes(text).c_str(), font, layout, &format, bounds);
}

bool GfxGraphics::MeasureStringW(const std::wstring &text, const GfxFont &font, const GfxRectF &layout,
                                 GfxRectF &bounds) const
{
    return MeasureStringWide(text.c_str(), font, layout, nullptr, bounds);
}

bool GfxGraphics::MeasureStringW(const std::wstring &text, const GfxFont &font, const GfxRectF &layout,
                                 const GfxStringFormat &format, GfxRectF &bounds) const
{
    return MeasureStringWide(text.c_str(), font, layout, &format, bounds);
}

// Gives back one region for each of the count character ranges set on the format. GDI+ fills
// regions that already exist, so they are created first as raw handles and moved into wrappers at
// the end.
bool GfxGraphics::MeasureRangesWide(const wchar_t *text, const GfxFont &font, const GfxRectF &layout,
                                    const GfxStringFormat &format, int count, std::vector<GfxRegion> &regions) const
{
    if (count < 1)
        return Refuse();
    std::vector<GpRegion *> made;
    // Until the wrappers take over, these raw handles belong to this function, so both failure
    // exits have to run this. If creating the third region fails, the first two are deleted.
    auto releaseMade = [&made]() {
        for (GpRegion *region : made)
            GdipDeleteRegion(region);
    };
    for (int i = 0; i < count; ++i)
    {
        GpRegion *region = nullptr;
        if (!Gfx_StoreStatus(GdipCreateRegion(&region)))
        {
            releaseMade();
            return false;
        }
        made.push_back(region);
    }
    RectF box = ToRectF(layout);
    if (!Gfx_StoreStatus(GdipMeasureCharacterRanges(Handle(), text, lstrlenW(text), font.Handle(), box, format.Handle(),
                                                    count, made.data())))
    {
        releaseMade();
        return false;
    }
    // From here on the handles go to the wrappers, and releaseMade() must not run any more, or
    // they would be deleted twice.
    std::vector<GfxRegion> fresh(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        fresh[static_cast<size_t>(i)].SetNativeHandle(made[static_cast<size_t>(i)]);
    // Swapping last means that the caller's vector changes only on success. Its former regions end
    // up in fresh and are destroyed on return.
    regions.swap(fresh);
    return true;
}

bool GfxGraphics::MeasureCharacterRanges(const std::string &text, const GfxFont &font, const GfxRectF &layout,
                                         const GfxStringFormat &format, int count,
                                         std::vector<GfxRegion> &regions) const
{
    return MeasureRangesWide(Gfx_AnsiToWideBytes(text).c_str(), font, layout, format, count, regions);
}

bool GfxGraphics::MeasureCharacterRangesW(const std::wstring &text, const GfxFont &font, const GfxRectF &layout,
                                          const GfxStringFormat &format, int count,
                                          std::vector<GfxRegion> &regions) const
{
    return MeasureRangesWide(text.c_str(), font, layout, format, count, regions);
}

// Draws 16-bit units at explicit positions, without the layout that DrawStringWide() gets. The
// flags decide, among other things, whether the units are read as characters or as glyph indexes.
bool GfxGraphics::DrawDriverStringWide(const wchar_t *text, const GfxFont &font, const GfxBrush &brush,
                                       const std::vector<GfxPointF> &positions, int flags, const GfxMatrix *matrix)
{
    int length = lstrlenW(text);
    // GdipDrawDriverString() isn't told how many positions there are, so a short list would make
    // it read past the end. Normally one point per unit is needed: "abc" takes three. With the
    // realized-advance flag GDI+ works out the rest from the first point, so one is enough. Empty
    // text needs none, and surplus points are accepted.
    size_t needed = static_cast<size_t>(length);
    if ((flags & DriverStringOptionsRealizedAdvance) != 0 && length > 0)
        needed = 1;
    if (positions.size() < needed)
        return Refuse();
    std::vector<PointF> block = ToBlock(positions);
    // The cast relies on wchar_t being 16 bits wide, as it is on Windows.
    return Gfx_StoreStatus(GdipDrawDriverString(Handle(), reinterpret_cast<const UINT16 *>(text), length, font.Handle(),
                                                brush.Handle(), Data(block), flags,
                                                matrix != nullptr ? matrix->Handle() : nullptr));
}

bool GfxGraphics::DrawDriverString(const std::string &text, const GfxFont &font, const GfxBrush &brush,
                                   const std::vector<GfxPointF> &positions, int flags, const GfxMatrix *matrix)
{
    return DrawDriverStringWide(Gfx_AnsiToWideBytes(text).c_str(), font, brush, positions, flags, matrix);
}

bool GfxGraphics::DrawDriverStringW(const std::wstring &text, const GfxFont &font, const GfxBrush &brush,
                                    const std::vector<GfxPointF> &positions, int flags, const GfxMatrix *matrix)
{
    return DrawDriverStringWide(text.c_str(), font, brush, positions, flags, matrix);
}
