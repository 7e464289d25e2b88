/*
 * Keeps drawing objects alive between paints, so that equal requests share one text style, decoded
 * image or finished picture, and text is measured on one lasting context. The first request
 * creates the common store, and SkinDraw_ReleaseKept deletes it. Callers only borrow what they
 * get: it lasts until it is replaced, its table is emptied by a later insertion, or the store is
 * released. Nothing here locks, so calls from several threads must not overlap.
 */
#include "skin/core/skin_draw_kept.h"

#include <map>
#include <tuple>

namespace
{
// Each table is emptied when it reaches this size, so that changing texts and pictures cannot make it grow
// without end; the frame draws far fewer distinct ones.
constexpr size_t kMostKept = 64;

using StyleKey = std::tuple<std::string, float, int, int, int, int>;

struct KeptObjects
{
    std::map<StyleKey, std::unique_ptr<SkinTextStyle>> styles;
    std::map<std::vector<uint8_t>, std::unique_ptr<GfxImage>> images;
    std::map<std::string, std::unique_ptr<GfxBitmap>> pictures;
    HDC measuringDc = nullptr;
    std::unique_ptr<GfxGraphics> measuring;

    // The context was created from the DC, so it goes first. Members are destroyed only after this
    // body, which would be too late without the reset.
    ~KeptObjects()
    {
        measuring.reset();
        if (measuringDc != nullptr)
            DeleteDC(measuringDc);
    }
};

// Made on first use and deleted by SkinDraw_ReleaseKept only: no destructor of a global runs at exit,
// where the skin's own shutdown releases them, possibly after other globals are gone.
KeptObjects *g_kept = nullptr;

KeptObjects &Kept()
{
    if (g_kept == nullptr)
        g_kept = new KeptObjects;
    return *g_kept;
}

// Call it before inserting: at 64 entries the whole table goes, and with it every object borrowed
// from that table.
template <class Table>
void MakeRoom(Table &table)
{
    if (table.size() >= kMostKept)
        table.clear();
}
} // namespace

const SkinTextStyle &SkinDraw_KeptTextStyle(const std::string &fontName, float fontSize, int fontStyle,
                                            int alignment, int lineAlignment, int unit)
{
    StyleKey key{fontName, fontSize, fontStyle, alignment, lineAlignment, unit};
    auto &styles = Kept().styles;
    auto found = styles.find(key);
    if (found != styles.end() && found->second->font.GetNativeHandle() != nullptr)
        return *found->second;
    auto style = std::make_unique<SkinTextStyle>(fontName, fontSize, fontStyle, alignment, lineAlignment, unit);
    // A style whose font has no native handle is replaced in its own slot. The table does not
    // grow, so nothing else is dropped.
    if (found != styles.end())
    {
        found->second = std::move(style);
        return *found->second;
    }
    MakeRoom(styles);
    return *styles.emplace(std::move(key), std::move(style)).first->second;
}

const GfxImage *SkinDraw_KeptImage(const std::vector<uint8_t> &bytes)
{
    auto &images = Kept().images;
    const auto found = images.find(bytes);
    if (found != images.end())
        return found->second.get();
    auto image = std::make_unique<GfxImage>();
    // A failed load is not stored; the same bytes are tried again at the next call.
    if (!image->LoadFromBytes(bytes) || image->GetNativeHandle() == nullptr)
        return nullptr;
    MakeRoom(images);
    return images.emplace(bytes, std::move(image)).first->second.get();
}

const GfxBitmap *SkinDraw_FindKeptPicture(const std::string &key)
{
    const auto &pictures = Kept().pictures;
    const auto found = pictures.find(key);
    return found == pictures.end() ? nullptr : found->second.get();
}

// Takes ownership of the picture, which must not be null because the slot is dereferenced on
// return. An older picture under the same key is destroyed.
const GfxBitmap &SkinDraw_KeepPicture(const std::string &key, std::unique_ptr<GfxBitmap> picture)
{
    auto &pictures = Kept().pictures;
    MakeRoom(pictures);
    auto &slot = pictures[key];
    slot = std::move(picture);
    return *slot;
}

const GfxGraphics &SkinDraw_MeasuringGraphics()
{
    KeptObjects &kept = Kept();
    // A context without a native handle is built again on the DC already held.
    if (kept.measuring == nullptr || kept.measuring->GetNativeHandle() == nullptr)
    {
        if (kept.measuringDc == nullptr)
            kept.measuringDc = CreateCompatibleDC(nullptr);
        kept.measuring = std::make_unique<GfxGraphics>();
        kept.measuring->CreateFromHdc(kept.measuringDc);
    }
    return *kept.measuring;
}

void SkinDraw_ReleaseKept()
{
    delete g_kept;
    g_kept = nullptr;
}

// Counting does not create the store. Two styles, one image and the measuring context give 4.
int SkinDraw_KeptCount()
{
    if (g_kept == nullptr)
        return 0;
    return static_cast<int>(g_kept->styles.size() + g_kept->images.size() + g_kept->pictures.size()) +
           (g_kept->measuring != nullptr ? 1 : 0);
}
