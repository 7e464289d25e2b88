/*
 * Builds a one-image ICO file in memory from a bitmap painted with GDI, and sets up a list view
 * with fixed settings and such icons for the tests. The ICO bytes run in file order: directory,
 * its single entry, bitmap header, colour rows, mask rows. The attach helper feeds these bytes to
 * the list item by item, and the fixture's method gives it a fresh host and a noting click
 * handler. The themed fixture swaps a global colour around a test, so its set-up and tear-down
 * must stay paired.
 */
#include "skin/widgets/tests/skin_list_view_test_hosts.h"

#include <string>

#include "skin/manager/skin_settings.h"

namespace
{
// Copies the value as it lies in memory, so T must be a plain struct without padding. Its integers
// come out little-endian, as an ICO file stores them.
template <typename T> void Append(std::vector<uint8_t> &bytes, const T &value)
{
    const auto *raw = reinterpret_cast<const uint8_t *>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

#pragma pack(push, 1)
struct IconDirectory
{
    uint16_t reserved;
    uint16_t type;
    uint16_t count;
};
// Packed, the directory takes 6 bytes and this entry 16, so the image starts at offset 22.
struct IconDirectoryEntry
{
    uint8_t width;
    uint8_t height;
    uint8_t colours;
    uint8_t reserved;
    uint16_t planes;
    uint16_t bitsPerPixel;
    uint32_t bytes;
    uint32_t offset;
};
#pragma pack(pop)
} // namespace

std::vector<uint8_t> Test_IconIco(int size, COLORREF colour)
{
    // A bottom-up DIB: its rows are already in the order an icon image stores them.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, size, size};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // GDI may still hold the fill in its batch; the bits may be read directly after the flush.
    GdiFlush();
    const size_t pixelBytes = static_cast<size_t>(size) * static_cast<size_t>(size) * 4;
    // Copied out now, because the section's memory goes with the bitmap.
    std::vector<uint8_t> pixels(static_cast<const uint8_t *>(bits), static_cast<const uint8_t *>(bits) + pixelBytes);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    // GDI leaves the alpha bytes 0: the image is opaque.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 0xFF;
    // The mask has one bit per pixel and rows padded to 32 bits: for size 48, (48 + 31) / 32 = 2
    // words, or 8 bytes a row. Zero bits mask nothing out.
    const size_t maskRow = static_cast<size_t>((size + 31) / 32) * 4;
    const std::vector<uint8_t> mask(maskRow * static_cast<size_t>(size), 0);

    BITMAPINFOHEADER header = info.bmiHeader;
    // An icon's header counts the colour rows and the mask rows together, hence twice the height.
    header.biHeight = size * 2;
    header.biSizeImage = static_cast<DWORD>(pixels.size() + mask.size());
    std::vector<uint8_t> bytes;
    Append(bytes, IconDirectory{0, 1, 1});
    // The size fields are single bytes: 256 wraps to 0, which is how the format writes 256.
    Append(bytes, IconDirectoryEntry{static_cast<uint8_t>(size), static_cast<uint8_t>(size), 0, 0, 1, 32,
                                     static_cast<uint32_t>(sizeof(header) + header.biSizeImage),
                                     static_cast<uint32_t>(sizeof(IconDirectory) + sizeof(IconDirectoryEntry))});
    Append(bytes, header);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    bytes.insert(bytes.end(), mask.begin(), mask.end());
    return bytes;
}

void Test_AttachApplicationList(SkinListView &list, HWND host, int count, int iconSize, INT_PTR onItemClick)
{
    list.AttachReport(host, 35, 0, 0, 0, 0, 1, RGB(245, 245, 245), 250);
    list.SetHighlightAlphas(150, 155);
    for (int n = 1; n <= count; ++n)
        list.InsertItem(-1, Test_IconIco(iconSize, RGB(0, 0, 200)), "item " + std::to_string(n));
    list.SetItemClickHandler(onItemClick);
}

void ListViewTest::AttachApplicationList(int hostWidth, int hostHeight, int count, int iconSize)
{
    host = AddHost(Form(), 20, 20, hostWidth, hostHeight);
    Test_AttachApplicationList(list, host, count, iconSize, Test_NotingRoutine());
}

void ThemedListViewTest::SetUp()
{
    ListViewTest::SetUp();
    // Saved after the base set-up, so a colour set there would also be the one restored.
    savedTheme_ = g_themeColour;
    g_themeColour = kTestTheme;
}

void ThemedListViewTest::TearDown()
{
    g_themeColour = savedTheme_;
    ListViewTest::TearDown();
}
