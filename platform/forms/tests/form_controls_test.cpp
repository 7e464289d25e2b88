// Controls built from a table: their Windows classes, contents, list view storage, pictures, shapes.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "platform/forms/tests/test_support.h"

namespace
{
std::string ClassOf(HWND hwnd)
{
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof(name));
    return name;
}

// The test framework builds a new fixture object for each test, so rows, fonts and pictures
// changed in one test do not carry over to the next. A failed assertion in SetUp keeps the test
// body from running.
class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartFormsOnce();
        ASSERT_TRUE(form_.Show());
    }

    Form form_{FormDef{"控件", 560, 400}, AllKindsTable()};
};

TEST_F(ControlsTest, EveryKindIsItsWindowsClassWithItsStyle)
{
    // One expectation: the class name is compared without regard to letter case, and the style
    // bits under styleMask must equal style. A mask of 0 checks the class alone.
    struct Case
    {
        const char *name;
        const char *windowClass;
        LONG_PTR styleMask;
        LONG_PTR style;
    };
    // Button types are numbers, not separate bits: BS_GROUPBOX (7) contains the bits of
    // BS_AUTOCHECKBOX (3). They are therefore compared under the whole BS_TYPEMASK, while
    // SS_NOTIFY and ES_MULTILINE are single bits and serve as their own mask.
    const Case cases[] = {
        {"标签1", "Static", SS_NOTIFY, SS_NOTIFY},
        {"透明标签1", "Static", SS_NOTIFY, SS_NOTIFY},
        {"按钮1", "Button", BS_TYPEMASK, BS_PUSHBUTTON},
        {"图片按钮1", "Button", BS_TYPEMASK, BS_PUSHBUTTON},
        {"选择框1", "Button", BS_TYPEMASK, BS_AUTOCHECKBOX},
        {"单选框1", "Button", BS_TYPEMASK, BS_AUTORADIOBUTTON},
        {"组合框1", "ComboBox", CBS_DROPDOWNLIST, CBS_DROPDOWNLIST},
        {"文本框1", "Edit", ES_MULTILINE, ES_MULTILINE},
        {"列表框1", "SysListView32", LVS_TYPEMASK, LVS_REPORT},
        {"选择夹1", "SysTabControl32", 0, 0},
        {"页1", "QuendleTabPage", 0, 0},
        {"进度条1", "msctls_progress32", 0, 0},
        {"滑块1", "msctls_trackbar32", 0, 0},
        {"微调1", "msctls_updown32", 0, 0},
        {"图片框1", "Static", SS_NOTIFY, SS_NOTIFY},
        {"外形框1", "Static", SS_NOTIFY, SS_NOTIFY},
        {"分组框1", "Button", BS_TYPEMASK, BS_GROUPBOX},
        {"宿主1", "QuendleHost", 0, 0},
    };
    for (const Case &c : cases)
    {
        HWND hwnd = form_[c.name].Handle();
        ASSERT_NE(hwnd, nullptr) << c.name;
        EXPECT_STRCASEEQ(ClassOf(hwnd).c_str(), c.windowClass) << c.name;
        EXPECT_EQ(GetWindowLongPtrA(hwnd, GWL_STYLE) & c.styleMask, c.style) << c.name;
    }
    HWND header = reinterpret_cast<HWND>(SendMessageA(form_["列表框1"].Handle(), LVM_GETHEADER, 0, 0));
    EXPECT_STREQ(ClassOf(header).c_str(), "SysHeader32");
    // A later row lies above an earlier one.
    EXPECT_EQ(GetWindow(form_.Handle(), GW_CHILD), form_["宿主1"].Handle());
    // GW_HWNDNEXT goes down the z-order, so having no next window means that this label lies at
    // the very bottom.
    EXPECT_EQ(GetWindow(form_["标签1"].Handle(), GW_HWNDNEXT), nullptr);
    // Children sit in their containers.
    EXPECT_EQ(GetParent(form_["分组按钮"].Handle()), form_["分组框1"].Handle());
    EXPECT_EQ(GetParent(form_["页按钮"].Handle()), form_["页2"].Handle());
    EXPECT_EQ(GetParent(form_["页2"].Handle()), form_["选择夹1"].Handle());
}

TEST_F(ControlsTest, UnknownNamesGiveANullControl)
{
    Control missing = form_["没有这个"];
    EXPECT_TRUE(missing.IsNull());
    EXPECT_FALSE(form_.Has("没有这个"));
    // Calls on a null control must be harmless: the setter has no effect and the getters give an
    // empty text or -1, so callers need not test for null first.
    missing.SetText("x");
    EXPECT_EQ(missing.Text(), "");
    EXPECT_EQ(missing.SelectedRow(), -1);
    EXPECT_FALSE(form_.OnClick("没有这个", [] {}));
}

TEST_F(ControlsTest, ListViewAsStorage)
{
    Control list = form_["列表框1"];
    list.SetVisible(false);
    ASSERT_EQ(list.ColumnCount(), 2);
    EXPECT_EQ(list.AddRow({"私", "我"}), 0);
    EXPECT_EQ(list.AddRow({"あなた"}), 1);
    // Inserting at 0 pushes the two earlier rows down, giving 彼, 私, あなた. The third text has no
    // column to go to, as the list has two, and is dropped.
    EXPECT_EQ(list.InsertRow(0, {"彼", "他", "dropped"}), 0);
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Cell(0, 0), "彼");
    EXPECT_EQ(list.Cell(1, 1), "我");
    EXPECT_EQ(list.Cell(2, 0), "あなた");
    EXPECT_EQ(list.Cell(2, 1), "");
    EXPECT_TRUE(list.SetCell(2, 1, "你"));
    EXPECT_EQ(list.Cell(2, 1), "你");
    // A list view cuts a text to the size of the buffer it is handed, without an error, so a long
    // text shows whether the whole cell is read back.
    const std::string longText(700, 'x');
    EXPECT_TRUE(list.SetCell(0, 1, longText));
    EXPECT_EQ(list.Cell(0, 1), longText);

    // With 3 rows and 2 columns the valid cells are rows 0 to 2 and columns 0 to 1. {3, 0} and {0,
    // 2} are the first positions past each end. A refused write must not add a row either, which
    // the count after the loop checks.
    const int outside[][2] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {100, 100}};
    for (const auto &cell : outside)
    {
        EXPECT_EQ(list.Cell(cell[0], cell[1]), "") << cell[0] << "," << cell[1];
        EXPECT_FALSE(list.SetCell(cell[0], cell[1], "x")) << cell[0] << "," << cell[1];
    }
    EXPECT_EQ(list.RowCount(), 3);

    list.DeleteRow(0);
    // 私 went from row 0 to row 1 when 彼 was inserted above it; deleting 彼 brings it back to 0.
    EXPECT_EQ(list.Cell(0, 0), "私");
    list.SelectRow(1);
    EXPECT_EQ(list.SelectedRow(), 1);
    // -1 clears the selection, and is also what SelectedRow gives when no row is selected.
    list.SelectRow(-1);
    EXPECT_EQ(list.SelectedRow(), -1);
    list.ClearRows();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.Cell(0, 0), "");
}

TEST_F(ControlsTest, RowsAddedInBulkFollowTheRowsThereWithTheirCellsLikeAddRow)
{
    Control list = form_["列表框1"];
    // With nothing to add there is no first new row, so the result is -1.
    EXPECT_EQ(list.AddRows({}), -1);
    list.AddRow({"前", "前"});
    // The result is the index of the first row added: one row is there already, so 1. The empty
    // third entry still makes a row, with blank cells, which brings the count to 4.
    EXPECT_EQ(list.AddRows({{"私", "我", "dropped"}, {"あなた"}, {}}), 1);
    ASSERT_EQ(list.RowCount(), 4);
    const char *const expected[4][2] = {{"前", "前"}, {"私", "我"}, {"あなた", ""}, {"", ""}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(list.Cell(row, column), expected[row][column]) << row << "," << column;

    EXPECT_EQ(list.ColumnTitle(0), "日文");
    EXPECT_EQ(list.ColumnTitle(1), "中文");
    EXPECT_EQ(list.ColumnTitle(2), "");
    EXPECT_EQ(list.ColumnTitle(-1), "");
}

// Rows added while redrawing is off show once it is back on.
TEST_F(ControlsTest, RowsAddedWithRedrawOffShowWhenItIsBackOn)
{
    Control list = form_["列表框1"];
    list.SetRedraw(false);
    for (int i = 0; i < 20; ++i)
        list.AddRow({"私私私私私私", "我我我我我我"});
    list.SetRedraw(true);
    Forms_PumpMessages(200);
    ASSERT_TRUE(IsWindowVisible(list.Handle()));
    // The first member of the rectangle carries the wanted part, LVIR_BOUNDS, into the message,
    // which then overwrites it with the row's left edge.
    RECT row{LVIR_BOUNDS, 0, 0, 0};
    ASSERT_TRUE(SendMessageA(list.Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row)));
    HDC dc = GetDC(list.Handle());
    int dark = 0;
    // Counts dark pixels in the row's first 80 columns, taking a red value below 128 as text. A
    // pixel that cannot be read comes back as CLR_INVALID, whose red byte is 255, so it is not
    // mistaken for text.
    for (int y = row.top; y < row.bottom; ++y)
        for (int x = row.left; x < row.left + 80; ++x)
            dark += GetRValue(GetPixel(dc, x, y)) < 128 ? 1 : 0;
    ReleaseDC(list.Handle(), dc);
    EXPECT_GT(dark, 10) << "the first row's text is drawn";
}

TEST_F(ControlsTest, ListViewColumnsAndCellMarks)
{
    Control list = form_["列表框1"];
    // Inserting at 1 moves 中文 from column 1 to column 2, and 结果 is then appended as column 3. The
    // row added below follows this order.
    list.InsertColumn(1, "发音", 40);
    list.AddColumn("结果", 45);
    ASSERT_EQ(list.ColumnCount(), 4);
    EXPECT_EQ(list.ColumnWidth(1), 40);
    // A width of 0 hides the column but does not remove it: it keeps its index and still takes a
    // cell text.
    list.SetColumnWidth(1, 0);
    EXPECT_EQ(list.ColumnWidth(1), 0);

    ASSERT_TRUE(list.SetCellImages(
        {MakeIco(16, RGB(255, 0, 0), RGB(255, 0, 0)), MakeIco(16, RGB(0, 255, 0), RGB(0, 255, 0))}, 16, 16));
    list.AddRow({"问题", "", "答案", ""});
    // A cell without a mark reads as -1, because 0 is already the index of the first image.
    EXPECT_EQ(list.CellImage(0, 0), -1);
    EXPECT_EQ(list.CellImage(0, 3), -1);
    EXPECT_TRUE(list.SetCellImage(0, 3, 1));
    EXPECT_EQ(list.CellImage(0, 3), 1);
    // Row 1 does not exist, as one row was added, so the mark is refused.
    EXPECT_FALSE(list.SetCellImage(1, 3, 0));
    // Three stray bytes are not a picture, and the call must report that.
    EXPECT_FALSE(list.SetCellImages({{1, 2, 3}}, 16, 16));

    list.ClearColumns();
    EXPECT_EQ(list.ColumnCount(), 0);
}

TEST_F(ControlsTest, ComboRangesChecksAndTexts)
{
    Control combo = form_["组合框1"];
    EXPECT_EQ(combo.ItemCount(), 3);
    EXPECT_EQ(combo.SelectedIndex(), 0);
    combo.SetSelectedIndex(2);
    EXPECT_EQ(combo.Text(), "3");
    combo.ClearItems();
    combo.AddItem("想日文");
    EXPECT_EQ(combo.ItemText(0), "想日文");
    EXPECT_EQ(combo.ItemText(1), "");
    // Adding an item after clearing selects nothing, so the index stays at -1 until something is
    // chosen.
    EXPECT_EQ(combo.SelectedIndex(), -1);

    // These are three different Windows controls with messages of their own, yet the same range
    // calls must give the same results on them. SetMaximum changes the upper end alone: 0 to 250
    // becomes 0 to 90.
    for (const char *name : {"进度条1", "滑块1", "微调1"})
    {
        Control bar = form_[name];
        bar.SetRange(0, 250);
        bar.SetPosition(120);
        EXPECT_EQ(bar.Maximum(), 250) << name;
        EXPECT_EQ(bar.Position(), 120) << name;
        bar.SetMaximum(90);
        EXPECT_EQ(bar.Minimum(), 0) << name;
        EXPECT_EQ(bar.Maximum(), 90) << name;
    }

    Control label = form_["标签1"];
    label.SetText("中文\\表");
    EXPECT_EQ(label.Text(), "中文\\表");
    label.SetEnabled(false);
    EXPECT_FALSE(label.Enabled());
    label.SetVisible(false);
    EXPECT_FALSE(label.Visible());
    label.Move(20, 30, 100, 40);
    EXPECT_EQ(label.Left(), 20);
    EXPECT_EQ(label.Top(), 30);
    EXPECT_EQ(label.Width(), 100);
    EXPECT_EQ(label.Height(), 40);
    // Geometry is relative to the parent container.
    EXPECT_EQ(form_["分组按钮"].Left(), 10);
    EXPECT_EQ(form_["分组按钮"].Top(), 20);
}

TEST_F(ControlsTest, RadioGroupsFollowTheirParent)
{
    // There are three groups here: 甲 and 乙 on the form itself, 丙 and 丁 in the frame, and 戊, which
    // is in the same frame but is split off by NewGroup. A check may clear other buttons within
    // its own group and nowhere else.
    Form radios(FormDef{"单选", 300, 200},
                {{ControlKind::RadioButton, "甲", "", 8, 8, 60, 20, "甲", CtlFlag::Checked},
                 {ControlKind::RadioButton, "乙", "", 8, 30, 60, 20, "乙"},
                 {ControlKind::Frame, "框", "", 100, 8, 150, 100},
                 {ControlKind::RadioButton, "丙", "框", 8, 8, 60, 20, "丙", CtlFlag::Checked},
                 {ControlKind::RadioButton, "丁", "框", 8, 30, 60, 20, "丁"},
                 {ControlKind::RadioButton, "戊", "框", 8, 52, 60, 20, "戊", CtlFlag::NewGroup | CtlFlag::Checked}});
    ASSERT_TRUE(radios.Show());
    SendMessageA(radios["乙"].Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(radios["甲"].Checked());
    EXPECT_TRUE(radios["乙"].Checked());
    EXPECT_TRUE(radios["丙"].Checked());
    EXPECT_TRUE(radios["戊"].Checked());

    // A click lets Windows clear the rest of the group, but setting the check state by message
    // does not. The change from code is therefore tested separately: it must clear 丙 and leave 戊
    // and 乙 alone.
    radios["丁"].SetChecked(true);
    EXPECT_FALSE(radios["丙"].Checked());
    EXPECT_TRUE(radios["戊"].Checked());
    EXPECT_TRUE(radios["乙"].Checked());
}

TEST_F(ControlsTest, PictureBoxShowsJpegAndIcoAndNothingForGarbage)
{
    Control box = form_["图片框1"];
    box.SetBackColour(RGB(0, 0, 255));
    const std::vector<uint8_t> jpeg = MakeJpeg(16, 16, RGB(255, 0, 0));
    ASSERT_FALSE(jpeg.empty());
    // The picture is 16 pixels wide and drawn unscaled from the top left corner, so (4, 4) lies on
    // it and (40, 40) shows the back colour. JPEG is lossy, hence the wider tolerance of 24 for
    // the red.
    ASSERT_TRUE(box.SetPicture(jpeg));
    EXPECT_EQ(box.PictureWidth(), 16);
    EXPECT_TRUE(NearColour(PaintedPixel(box, 4, 4), RGB(255, 0, 0), 24));
    EXPECT_TRUE(NearColour(PaintedPixel(box, 40, 40), RGB(0, 0, 255)));

    ASSERT_TRUE(box.SetPicture(MakeIco(32, RGB(0, 255, 0), RGB(0, 255, 0))));
    EXPECT_TRUE(NearColour(PaintedPixel(box, 4, 4), RGB(0, 255, 0)));

    // No bytes at all, bytes of no picture format, and a JPEG cut off after its first two bytes.
    // The green icon is still set when the loop starts, so a failed load must also remove the old
    // picture and let the blue background show again.
    const std::vector<std::vector<uint8_t>> bad = {
        {}, {0x12, 0x34, 0x56}, std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 2)};
    for (const auto &bytes : bad)
    {
        EXPECT_FALSE(box.SetPicture(bytes)) << bytes.size();
        EXPECT_FALSE(box.HasPicture());
        EXPECT_TRUE(NearColour(PaintedPixel(box, 4, 4), RGB(0, 0, 255))) << bytes.size();
    }
    EXPECT_FALSE(box.LoadPictureFile("Z:\\no\\such\\picture.jpg"));

    Control button = form_["图片按钮1"];
    EXPECT_TRUE(button.SetPicture(jpeg));
    // The button itself must hold the bitmap, since a standard button draws the image it was given
    // by message.
    EXPECT_NE(SendMessageA(button.Handle(), BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

// Pixels of the control's window DC in the rectangle that stand out from the background.
int StrokePixels(HWND window, RECT r, COLORREF background)
{
    // A window DC has its origin at the window's outer corner, so the rectangle is counted from
    // there and not from the client area.
    HDC dc = GetWindowDC(window);
    int strokes = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            strokes += NearColour(GetPixel(dc, x, y), background, 40) ? 0 : 1;
    ReleaseDC(window, dc);
    return strokes;
}

// Without a picture a picture box shows its caption; a picture covers it, also when the caption changes.
TEST_F(ControlsTest, PictureBoxWithoutAPictureShowsItsCaption)
{
    Form form(FormDef{"标记", 200, 120, FormBorder::Fixed, FormStart::Manual, 40, 40},
              {{ControlKind::PictureBox, "标记框", "", 10, 10, 40, 40, "", CtlFlag::StretchPicture}});
    ASSERT_TRUE(form.Show());
    Control box = form["标记框"];
    // Leaves out a rim of 2 pixels around the 40 by 40 box, so that an edge is not counted as
    // strokes.
    const RECT inside{2, 2, 38, 38};
    const COLORREF plain = Forms_WindowColour();
    const COLORREF yellow = RGB(250, 250, 0);
    // RDW_UPDATENOW paints before the call returns, so the pixels can be read straight afterwards.
    auto redraw = [&] {
        RedrawWindow(box.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    };
    redraw();
    EXPECT_EQ(StrokePixels(box.Handle(), inside, plain), 0) << "no caption, no picture: nothing";

    box.SetText("正确");
    redraw();
    EXPECT_GT(StrokePixels(box.Handle(), inside, plain), 20) << "the caption";

    const std::vector<uint8_t> jpeg = MakeJpeg(16, 16, yellow);
    ASSERT_TRUE(box.SetPicture(jpeg));
    redraw();
    EXPECT_EQ(StrokePixels(box.Handle(), inside, yellow), 0) << "the picture covers the caption";
    // There is no forced redraw after this change on purpose of the check: a full repaint would
    // put the picture back over a caption drawn by mistake. Pumping messages shows what the text
    // change alone leaves on the screen.
    box.SetText("错误");
    Forms_PumpMessages(50);
    EXPECT_EQ(StrokePixels(box.Handle(), inside, yellow), 0) << "a new caption under the picture";
    EXPECT_TRUE(NearColour(PaintedPixel(box, 20, 20), yellow, 24));

    box.ClearPicture();
    redraw();
    EXPECT_GT(StrokePixels(box.Handle(), inside, plain), 20) << "the caption again";
}

TEST_F(ControlsTest, ShapeFromPictureKeepsThePixelsUnlikeTheKey)
{
    Form notice(FormDef{"", 100, 80, FormBorder::None, FormStart::Manual, 10, 10},
                {{ControlKind::PictureBox, "面", "", 0, 0, 100, 80}});
    ASSERT_TRUE(notice.Show());
    // Without a picture there is nothing to take a shape from, so the call fails.
    EXPECT_FALSE(notice.SetShapeFromPicture(notice["面"], RGB(255, 0, 255)));
    ASSERT_TRUE(notice["面"].SetPicture(MakeIco(32, RGB(255, 0, 255), RGB(10, 120, 10))));
    ASSERT_TRUE(notice.SetShapeFromPicture(notice["面"], RGB(255, 0, 255)));
    // GetWindowRgn copies into a region that must already exist, so an empty one is made first.
    // The copy belongs to the test, which deletes it.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(notice.Handle(), region), ERROR);
    RECT box{};
    GetRgnBox(region, &box);
    DeleteObject(region);
    // The left half of the icon has the key colour and is cut away, leaving columns 16 to 31. The
    // right and bottom edges of a region's box are exclusive, hence 32.
    EXPECT_EQ(box.left, 16);
    EXPECT_EQ(box.right, 32);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.bottom, 32);
}

TEST_F(ControlsTest, TabPagesSwitchFromCode)
{
    Control tab = form_["选择夹1"];
    EXPECT_EQ(tab.ItemCount(), 2);
    EXPECT_EQ(tab.ItemText(1), "第二页");
    EXPECT_TRUE(IsWindowVisible(form_["页1"].Handle()));
    EXPECT_FALSE(IsWindowVisible(form_["页2"].Handle()));
    // A tab control sends no selection notice when its selection is set by message, so the pages
    // have to be switched by the call itself.
    tab.SetSelectedIndex(1);
    EXPECT_EQ(tab.SelectedIndex(), 1);
    EXPECT_FALSE(IsWindowVisible(form_["页1"].Handle()));
    // IsWindowVisible is true when the window and its parents are visible, so this also proves
    // that 页2 is showing.
    EXPECT_TRUE(IsWindowVisible(form_["页按钮"].Handle()));

    // Without headers the pages cover the whole control, also after a resize.
    Form bare(FormDef{"", 300, 200}, {{ControlKind::TabControl, "夹", "", 0, 0, 200, 100, "", CtlFlag::NoTabHeaders},
                                      {ControlKind::TabPage, "页", "夹", 0, 0, 0, 0, "页"}});
    ASSERT_TRUE(bare.Show());
    // The page was given a size of 0 by 0 in the table, so its size has to come from the tab
    // control and follow it to 250 by 150.
    bare["夹"].Move(0, 0, 250, 150);
    EXPECT_EQ(bare["页"].Left(), 0);
    EXPECT_EQ(bare["页"].Top(), 0);
    EXPECT_EQ(bare["页"].Width(), 250);
    EXPECT_EQ(bare["页"].Height(), 150);
}

TEST_F(ControlsTest, FontsByFaceAndSize)
{
    Control label = form_["标签1"];
    EXPECT_EQ(label.Font().face, "宋体");
    EXPECT_EQ(label.Font().pointSize, 9);
    label.SetFont(FontSpec{"宋体", 22, true});
    LOGFONTA log{};
    // Asks the window for the font it really uses, so the check does not rest on what the control
    // object remembers.
    auto font = reinterpret_cast<HFONT>(SendMessageA(label.Handle(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    GetObjectA(font, sizeof(log), &log);
    EXPECT_STREQ(log.lfFaceName, "宋体");
    EXPECT_EQ(log.lfWeight, FW_BOLD);
    EXPECT_EQ(label.Font().pointSize, 22);
    // A new specification replaces the old one as a whole: bold was set by the previous call and
    // is off again here.
    label.SetFont(FontSpec{"", 12});
    EXPECT_EQ(label.Font().pointSize, 12);
    EXPECT_TRUE(label.Font().bold == false);
    EXPECT_EQ(label.Font().face, "宋体");
}
} // namespace
