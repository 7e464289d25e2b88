// Average colour and faded edges of a skin picture.
#include "skin/draw/skin_image_analysis.h"

#include <algorithm>
#include <cstring>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_encoders.h"
#include "gfx/gfx_graphics.h"
#include "skin/draw/skin_draw.h"

namespace
{
std::optional<long> g_dayOverride;

// Days from 1 January 1601, the file-time origin, to 30 December 1899.
constexpr long long kDaysFrom1601To1899 = 109205;
constexpr long long kFileTimeUnitsPerDay = 864000000000LL;
// Gamma-corrected compositing.
constexpr int kCompositingQualityGammaCorrected = 3;

// The sampling's own generator (SplitMix64, whose first number after seeding is already well mixed, so
// that neighbouring seeds give unrelated samples). Reseeded before every draw; nothing else in the process
// sees its numbers or moves them.
class SampleGenerator
{
public:
    // A number in low .. high, both included.
    static int Draw(unsigned seed, int low, int high)
    {
        uint64_t z = static_cast<uint64_t>(seed) + 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        const uint64_t range = static_cast<uint64_t>(high - low) + 1;
        return low + static_cast<int>(((z >> 32) * range) >> 32);
    }
};

// A picture's pixels: `height` rows of `width` ARGB values; none when it did not decode.
struct PicturePixels
{
    int width = 0;
    int height = 0;
    std::vector<GfxArgb> argb;
};

PicturePixels Decode(const std::vector<uint8_t> &image, const std::string &file)
{
    GfxBitmap bitmap;
    if (!(file.empty() ? bitmap.CreateFromBytes(image) : bitmap.CreateFromFile(file)))
        return {};
    const GfxRect area{0, 0, static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight())};
    GfxBitmapData data{};
    if (area.width < 1 || area.height < 1 ||
        !bitmap.LockBits(area, Gdiplus::ImageLockModeRead, kGfxPixelFormat32bppArgb, data))
        return {};
    PicturePixels pixels{area.width, area.height,
                         std::vector<GfxArgb>(static_cast<size_t>(area.width) * static_cast<size_t>(area.height))};
    for (int y = 0; y < area.height; ++y)
        std::memcpy(&pixels.argb[static_cast<size_t>(y) * static_cast<size_t>(area.width)],
                    static_cast<const uint8_t *>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                    static_cast<size_t>(area.width) * sizeof(GfxArgb));
    bitmap.UnlockBits(data);
    return pixels;
}

// The picture's pixels. The last bytes decoded are kept with their pixels, so that the average colour and
// the faded copy of one skin picture decode it once; a file is read every time, as it may have changed.
PicturePixels ReadPixels(const std::vector<uint8_t> &image, const std::string &file)
{
    static std::vector<uint8_t> lastBytes;
    static PicturePixels lastPixels;
    if (!file.empty())
        return Decode(image, file);
    if (lastPixels.width == 0 || image != lastBytes)
    {
        lastPixels = Decode(image, file);
        lastBytes = lastPixels.width == 0 ? std::vector<uint8_t>() : image;
    }
    return lastPixels;
}

// First column (or row) sampled: size - limit for a limit inside the picture, else 1; never past the last.
int FirstSampled(int size, int limit)
{
    const int first = limit > 0 && limit <= size ? size - limit : 1;
    return std::min(first, size - 1);
}
} // namespace

long Skin_AnalysisDay()
{
    if (g_dayOverride.has_value())
        return *g_dayOverride;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    FILETIME fileTime{};
    SystemTimeToFileTime(&now, &fileTime);
    const long long units = (static_cast<long long>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
    return static_cast<long>(units / kFileTimeUnitsPerDay - kDaysFrom1601To1899);
}

void Skin_OverrideAnalysisDay(std::optional<long> day)
{
    g_dayOverride = day;
}

COLORREF Skin_ColourFromArgb(GfxArgb argb, uint8_t &alpha)
{
    alpha = static_cast<uint8_t>(argb >> 24);
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

COLORREF Skin_AverageColour(const std::vector<uint8_t> &image, int samples, int rightColumns, int bottomRows,
                            const std::string &file)
{
    constexpr COLORREF kOpaqueTop = 0xFF000000;
    const PicturePixels pixels = ReadPixels(image, file);
    const int width = pixels.width;
    const int height = pixels.height;
    if (width < 1 || height < 1 || samples < 1)
        return kOpaqueTop;

    const int xMin = FirstSampled(width, rightColumns);
    const int yMin = FirstSampled(height, bottomRows);
    const unsigned day = static_cast<unsigned>(Skin_AnalysisDay());
    long long red = 0, green = 0, blue = 0;
    for (int i = 1; i <= samples; ++i)
    {
        const int x = SampleGenerator::Draw(day + 3u * static_cast<unsigned>(i), xMin, width - 1);
        const int y = SampleGenerator::Draw(day + static_cast<unsigned>(i), yMin, height - 1);
        uint8_t alpha = 0;
        const GfxArgb pixel = pixels.argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        const COLORREF colour = Skin_ColourFromArgb(pixel, alpha);
        red += GetRValue(colour);
        green += GetGValue(colour);
        blue += GetBValue(colour);
    }
    return kOpaqueTop | RGB(red / samples, green / samples, blue / samples);
}

std::vector<uint8_t> Skin_FadeImageEdges(const std::vector<uint8_t> &image, std::optional<int> fadeWidth,
                                         COLORREF colour, bool rightEdge, const std::string &file)
{
    // The fades are drawn over a copy of the picture's pixels.
    PicturePixels canvas = ReadPixels(image, file);
    const int width = canvas.width;
    const int height = canvas.height;
    if (width < 1 || height < 1)
        return {};

    const int stride = width * static_cast<int>(sizeof(GfxArgb));
    GfxBitmap faded;
    faded.CreateFromScan0(width, height, stride, kGfxPixelFormat32bppArgb, canvas.argb.data());
    {
        GfxGraphics graphics;
        graphics.CreateFromImage(faded);
        graphics.SetCompositingQuality(kCompositingQualityGammaCorrected);
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);

        const float f = static_cast<float>(fadeWidth.value_or(static_cast<int>(width * 0.3)));
        const GfxArgb opaque = SkinDraw_RgbToArgb(colour, 255);
        const GfxArgb clear = SkinDraw_RgbToArgb(colour, 0);
        const GfxArgb clearWhite = SkinDraw_RgbToArgb(RGB(255, 255, 255), 0);
        GfxLinearGradientBrush side;
        if (rightEdge)
        {
            const float x0 = w - f;
            side.Create(GfxPointF{x0, 0.0f}, GfxPointF{w, 0.0f}, clearWhite, opaque);
            graphics.FillRectangle(side, x0 + 1.0f, 0.0f, f, h);
        }
        else
        {
            side.Create(GfxPointF{0.0f, 0.0f}, GfxPointF{f, 0.0f}, opaque, clearWhite);
            graphics.FillRectangle(side, 0.0f, 0.0f, f, h);
        }
        const float y0 = h - f;
        GfxLinearGradientBrush bottom;
        bottom.Create(GfxPointF{0.0f, y0}, GfxPointF{0.0f, h}, clear, opaque);
        graphics.FillRectangle(bottom, 0.0f, y0 + 1.0f, w, f);
    }
    return faded.SaveToBytes(std::string(kGfxImageFormatPng));
}
