// Texts the learner reads in the main and basics windows: the title clear of the navigation bar, captions
// whole and on their line, and the basics stand-in's text on the light part of the window's face.
#include "app/main/tests/main_test_fixture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/main/basics_window.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/study/read_aloud.h"
#include "gfx/gfx_brush.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_graphics.h"
#include "platform/forms/form.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_control_records.h"
#include "skin/form/skin_title.h"
#include "skin/manager/skin_form_record.h"
#include "skin/manager/skin_form_table.h"

namespace
{

// The pixels of a DC's rectangle, 0x00RRGGBB, row by row.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> bits;

    uint32_t At(int x, int y) const
    {
        return bits[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
    }
};

Pixels ReadPixels(HDC source, const RECT &area)
{
    Pixels pixels;
    pixels.width = area.right - area.left;
    pixels.height = area.bottom - area.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = -pixels.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.width, pixels.height, source, area.left, area.top, SRCCOPY);
    GdiFlush();
    const uint32_t *first = static_cast<const uint32_t *>(bits);
    pixels.bits.assign(first, first + static_cast<size_t>(pixels.width) * pixels.height);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return pixels;
}

// The points where two pictures of one area differ, offset by the area's origin.
std::vector<POINT> Differences(const Pixels &drawn, const Pixels &blank, POINT origin = POINT{0, 0})
{
    std::vector<POINT> points;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (drawn.At(x, y) != blank.At(x, y))
                points.push_back(POINT{origin.x + x, origin.y + y});
    return points;
}

// The smallest rectangle round the points; empty for none.
RECT BoundsOf(const std::vector<POINT> &points)
{
    if (points.empty())
        return RECT{};
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const POINT &p : points)
    {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
    }
    return box;
}

// The client area of a window as its own DC shows it.
Pixels ClientPixels(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    Pixels pixels = ReadPixels(dc, client);
    ReleaseDC(window, dc);
    return pixels;
}

// Paints the control again with what lies beneath it.
void Repaint(const Control &control)
{
    HWND parent = GetParent(control.Handle());
    RECT place{};
    GetWindowRect(control.Handle(), &place);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT *>(&place), 2);
    RedrawWindow(parent, &place, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A control drawn with a text and drawn without it (with a space: an image button centres its picture when
// it has no caption). The control gets its own text back.
struct TextPictures
{
    Pixels blank;
    Pixels drawn;
};

TextPictures DrawnWithAndWithout(Control control, const std::string &text)
{
    const std::string kept = control.Text();
    TextPictures pictures;
    control.SetText(" ");
    Repaint(control);
    pictures.blank = ClientPixels(control.Handle());
    control.SetText(text);
    Repaint(control);
    pictures.drawn = ClientPixels(control.Handle());
    control.SetText(kept);
    Repaint(control);
    return pictures;
}

// The ink of a text in a control: where the control drawn with the text differs from it drawn without.
RECT TextInk(const Control &control, const std::string &text)
{
    const TextPictures pictures = DrawnWithAndWithout(control, text);
    return BoundsOf(Differences(pictures.drawn, pictures.blank));
}

// Rec. 601 luma (0 to 255) of a colour 0x00RRGGBB.
double Luma(uint32_t colour)
{
    return 0.299 * ((colour >> 16) & 0xFF) + 0.587 * ((colour >> 8) & 0xFF) + 0.114 * (colour & 0xFF);
}

// A white canvas of memory for a reference drawing; its pixels are read after the drawing.
class Canvas
{
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 200;

    Canvas() : dc_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void *bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, kWidth, kHeight, WHITENESS);
        blank_ = ReadPixels(dc_, RECT{0, 0, kWidth, kHeight});
    }
    ~Canvas()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    HDC Dc() const
    {
        return dc_;
    }
    RECT Ink() const
    {
        return BoundsOf(Differences(ReadPixels(dc_, RECT{0, 0, kWidth, kHeight}), blank_));
    }

private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    Pixels blank_;
};

// The ink of a text drawn whole by GDI in the control's font: on one line, or broken into lines as wide as
// the control when `wrapped`.
RECT GdiReferenceInk(const Control &control, const std::string &text, bool wrapped)
{
    Canvas canvas;
    HGDIOBJ old =
        SelectObject(canvas.Dc(), reinterpret_cast<HGDIOBJ>(SendMessageA(control.Handle(), WM_GETFONT, 0, 0)));
    RECT layout{0, 0, wrapped ? control.Width() : Canvas::kWidth, Canvas::kHeight};
    DrawTextA(canvas.Dc(), text.c_str(), -1, &layout, DT_NOPREFIX | (wrapped ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(canvas.Dc(), old);
    return canvas.Ink();
}

// The ink of a text drawn whole on one line by GDI+ in the font the skin draws a button's caption with.
RECT SkinCaptionReferenceInk(const Control &button, const std::string &text)
{
    const SkinButtonRecord *record = SkinButton_FindRecord(button.Handle());
    if (record == nullptr)
        return RECT{};
    Canvas canvas;
    {
        GfxGraphics graphics;
        graphics.CreateFromHdc(canvas.Dc());
        GfxFont font;
        font.CreateFromName(record->fontName, static_cast<float>(record->fontSize), record->fontStyle, kGfxUnitPixel);
        GfxSolidBrush black;
        black.Create(0xFF000000);
        graphics.DrawString(
            text, font, black,
            GfxRectF{0.0f, 0.0f, static_cast<float>(Canvas::kWidth), static_cast<float>(Canvas::kHeight)});
        graphics.Flush(1);
    }
    return canvas.Ink();
}

int WidthOf(const RECT &r)
{
    return r.right - r.left;
}
int HeightOf(const RECT &r)
{
    return r.bottom - r.top;
}

// How a control draws its text: by GDI (labels and boxes), wrapped when it has several lines, or by the skin
// (buttons).
enum class Drawing
{
    Gdi,
    GdiWrapped,
    Skin
};

struct TextCase
{
    const char *control;
    const char *text; // nullptr: the control's own text
    Drawing drawing;
};

// A text reads whole when its ink in the control is as wide and as high as the text drawn whole: no
// character cut away, no line broken off or lost.
void ExpectWhole(const TextCase &c)
{
    SCOPED_TRACE(c.control);
    Control control = MainWindow_Form()[c.control];
    const std::string text = c.text != nullptr ? c.text : control.Text();
    const RECT shown = TextInk(control, text);
    const RECT whole = c.drawing == Drawing::Skin ? SkinCaptionReferenceInk(control, text)
                                                  : GdiReferenceInk(control, text, c.drawing == Drawing::GdiWrapped);
    ASSERT_GT(WidthOf(whole), 0) << "the reference draws " << text;
    // GDI draws the same glyphs on both; the skin's anti-aliased edges may differ by a pixel.
    const int tolerance = c.drawing == Drawing::Skin ? 1 : 0;
    EXPECT_NEAR(WidthOf(shown), WidthOf(whole), tolerance) << text;
    EXPECT_NEAR(HeightOf(shown), HeightOf(whole), tolerance) << text;
}

void ShowPainted(HWND window)
{
    ShowWindow(window, SW_SHOWNOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

using ReadableTextsTest = MainWindowTest;

TEST_F(ReadableTextsTest, TheTitleLiesAboveTheNavigationBar)
{
    StartMainWindow();
    Form &form = MainWindow_Form();
    ShowPainted(form.Handle());
    const int formIndex = Skin_FindFormIndex(form.Handle());
    const SkinFormRecord *record = Skin_FormRecord(formIndex);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->captionBandDc, nullptr);

    // The title's icon and text, told apart from the clean caption band they were drawn over.
    RECT area = Skin_TitleBox(formIndex);
    area.top = 0;
    const std::vector<POINT> title = Differences(ReadPixels(record->composedDc, area),
                                                 ReadPixels(record->captionBandDc, area), POINT{area.left, area.top});
    ASSERT_GT(title.size(), 100u) << "the frame draws the title";

    const Control host = form["图片框2"];
    const RECT bar{host.Left(), host.Top(), host.Left() + host.Width(), host.Top() + host.Height()};
    const auto covered = std::count_if(title.begin(), title.end(), [&bar](const POINT &p) {
        return PtInRect(&bar, p) != 0;
    });
    EXPECT_EQ(covered, 0) << "the title ends at y " << BoundsOf(title).bottom << ", the bar starts at y " << bar.top;
    EXPECT_EQ(host.Height(), 65);
    EXPECT_LE(bar.bottom, form["主选择夹"].Top()) << "the bar ends above the pages";
}

TEST_F(ReadableTextsTest, TheCourseStripsButtonsShowTheirCaptionsOnOneLine)
{
    StartMainWindow();
    ShowPainted(MainWindow_Form().Handle());
    for (const TextCase &c :
         {TextCase{"迷你学习模式按钮", nullptr, Drawing::Skin}, TextCase{"课程选择按钮", nullptr, Drawing::Skin}})
        ExpectWhole(c);
}

TEST_F(ReadableTextsTest, TheComparisonBarShowsItsTextsWholeBesideABookViewToo)
{
    StartMainWindow();
    Form &form = MainWindow_Form();
    ShowPainted(form.Handle());
    Comparison_Open();
    const TextCase texts[] = {{"总时间文字标签", nullptr, Drawing::Gdi},
                              {"总时间标签", "00:00.00", Drawing::Gdi},
                              {"时间标签", "00:00.00", Drawing::Gdi},
                              {"播放状态标签", "正在播放原音", Drawing::Gdi},
                              {"播放状态标签", "正在录音...已录制01:01.3", Drawing::Gdi}};
    for (int bookView : {0, 1})
    {
        SCOPED_TRACE(bookView);
        g_bookView = bookView;
        Comparison_Layout();
        ShowPainted(form.Handle());
        for (const TextCase &c : texts)
            ExpectWhole(c);
    }
}

TEST_F(ReadableTextsTest, TheBookPanelShowsItsWholeHint)
{
    StartMainWindow();
    Form &form = MainWindow_Form();
    form["学习大厅功能按钮外形框"].SetVisible(true);
    ShowPainted(form.Handle());
    ExpectWhole(TextCase{"透明标签2", nullptr, Drawing::GdiWrapped});
}

TEST_F(ReadableTextsTest, TheBasicsStandInsTextLiesOnTheLightPartOfTheFace)
{
    StartMainWindow();
    g_basicsTopic = BasicsWindow_TopicTitles()[0];
    Form &window = BasicsWindow_Form();
    ASSERT_TRUE(window.Show(MainWindow_Form().Handle()));
    // At the smallest size the text centred in the whole area would reach up into the band.
    for (const SIZE size : {SIZE{800, 600}, SIZE{640, 480}, SIZE{480, 240}})
    {
        SCOPED_TRACE(size.cx);
        window.Resize(size.cx, size.cy);
        ASSERT_EQ(window.ClientHeight(), size.cy);
        ShowPainted(window.Handle());
        Control area = window["swf播放器"];
        const TextPictures pictures = DrawnWithAndWithout(area, area.Text());
        const std::vector<POINT> ink = Differences(pictures.drawn, pictures.blank);
        ASSERT_GT(ink.size(), 500u) << "the stand-in shows its text";
        // The text is black: it reads on the light face, not on the dark caption band.
        const auto onDark = std::count_if(ink.begin(), ink.end(), [&pictures](const POINT &p) {
            return Luma(pictures.blank.At(p.x, p.y)) < 128.0;
        });
        EXPECT_EQ(onDark, 0) << "of " << ink.size() << " text pixels; the text starts at y " << BoundsOf(ink).top
                             << " in the area, which starts at y " << area.Top() << " in the window";
    }
}

} // namespace
