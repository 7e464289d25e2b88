/*
 * Saves painters from building the same drawing objects again: text styles are found by their six
 * settings, decoded images by their full bytes and pictures by a key the caller chooses. A single
 * context on a memory DC serves text measuring. All of it hangs on one pointer, filled at the
 * first request and cleared by SkinDraw_ReleaseCache. Results stay owned by the cache, so a caller
 * should use them at once and not hold them across later cache calls.
 */
#include "skin/draw/skin_draw_cache.h"

#include <map>
#include <tuple>

namespace
{
// Each table is emptied when it reaches this size, so that changing texts and pictures cannot make it grow
// without end; the frame draws far fewer distinct ones.
constexpr size_t kMostCached = 64;

using StyleKey = std::tuple<std::string, float, int, int, int, int>;

struct DrawCache
{
    std::map<StyleKey, std::unique_ptr<SkinTextStyle>> styles;
    std::map<std::vector<uint8_t>, std::unique_ptr<GfxImage>> images;
    std::map<std::string, std::unique_ptr<GfxBitmap>> pictures;
    HDC measuringDc = nullptr;
    std::unique_ptr<GfxGraphics> measuring;

    // Resetting the context here puts its end before that of the DC it draws on; left to the
    // member destructors, it would outlive the DC.
    ~DrawCache()
    {
        measuring.reset();
        if (measuringDc != nullptr)
            DeleteDC(measuringDc);
    }
};

// Made on first use and deleted by SkinDraw_ReleaseCache only: no destructor of a global runs at exit,
// where the skin's own shutdown releases them, possibly after other globals are gone.
DrawCache *g_drawCache = nullptr;

DrawCache &Cache()
{
    if (g_drawCache == nullptr)
        g_drawCache = new DrawCache;
    return *g_drawCache;
}

// Empties the table instead of evicting single entries. The 65th distinct entry therefore finds an
// empty table and becomes its only one.
template <class Table> void MakeRoom(Table &table)
{
    if (table.size() >= kMostCached)
        table.clear();
}
} // namespace

const SkinTextStyle &SkinDraw_CachedTextStyle(const std::string &fontName, float fontSize, int fontStyle, int alignment,
                                              int lineAlignment, int unit)
{
    StyleKey key{fontName, fontSize, fontStyle, alignment, lineAlignment, unit};
    auto &styles = Cache().styles;
    auto found = styles.find(key);
    // A hit counts only if the font has a native handle; otherwise the style is made anew and
    // takes over the existing slot.
    if (found != styles.end() && found->second->font.GetNativeHandle() != nullptr)
        return *found->second;
    auto style = std::make_unique<SkinTextStyle>(fontName, fontSize, fontStyle, alignment, lineAlignment, unit);
    if (found != styles.end())
    {
        found->second = std::move(style);
        return *found->second;
    }
    MakeRoom(styles);
    return *styles.emplace(std::move(key), std::move(style)).first->second;
}

// Null means that the bytes could not be loaded. Failures are not remembered, so each later call
// with them decodes again.
const GfxImage *SkinDraw_CachedImage(const std::vector<uint8_t> &bytes)
{
    auto &images = Cache().images;
    const auto found = images.find(bytes);
    if (found != images.end())
        return found->second.get();
    auto image = std::make_unique<GfxImage>();
    if (!image->LoadFromBytes(bytes) || image->GetNativeHandle() == nullptr)
        return nullptr;
    MakeRoom(images);
    return images.emplace(bytes, std::move(image)).first->second.get();
}

// Null tells the caller to draw the picture and hand it to SkinDraw_CachePicture under the same
// key.
const GfxBitmap *SkinDraw_FindCachedPicture(const std::string &key)
{
    const auto &pictures = Cache().pictures;
    const auto found = pictures.find(key);
    return found == pictures.end() ? nullptr : found->second.get();
}

const GfxBitmap &SkinDraw_CachePicture(const std::string &key, std::unique_ptr<GfxBitmap> picture)
{
    auto &pictures = Cache().pictures;
    // Runs even if the key is present, so at 64 entries replacing one picture drops the others
    // too.
    MakeRoom(pictures);
    auto &slot = pictures[key];
    slot = std::move(picture);
    return *slot;
}

const GfxGraphics &SkinDraw_MeasuringGraphics()
{
    DrawCache &cache = Cache();
    // The DC is made once and reused when only the context has to be rebuilt.
    if (cache.measuring == nullptr || cache.measuring->GetNativeHandle() == nullptr)
    {
        if (cache.measuringDc == nullptr)
            cache.measuringDc = CreateCompatibleDC(nullptr);
        cache.measuring = std::make_unique<GfxGraphics>();
        cache.measuring->CreateFromHdc(cache.measuringDc);
    }
    return *cache.measuring;
}

// Ends every borrowed reference. A second call does nothing, and a later request starts a new
// cache.
void SkinDraw_ReleaseCache()
{
    delete g_drawCache;
    g_drawCache = nullptr;
}

// Reads the pointer directly, as Cache() would create the very thing being counted; after a
// release the answer is 0.
int SkinDraw_CachedCount()
{
    if (g_drawCache == nullptr)
        return 0;
    return static_cast<int>(g_drawCache->styles.size() + g_drawCache->images.size() + g_drawCache->pictures.size()) +
           (g_drawCache->measuring != nullptr ? 1 : 0);
}
