// Pages of a navigation bar docked on an attached skinned form and in a registered container: the first
// fills the list's empty entry, the second is appended, and both follow the owner's WM_SIZE.
#include <windows.h>

#include "skin/controls/skin_container.h"
#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_form_table.h"
#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/tests/widget_test_hosts.h"

namespace
{
// GetWindowRect gives screen coordinates. Mapping from a null window with a count of 2 converts
// the rectangle's two corners into the parent's client coordinates.
RECT RectInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

class NavBarPagesTest : public SkinWindowTest
{
protected:
    // Outlives its hosts: the fixture's windows go in TearDown, before the members.
    NavBar bar;
};

TEST_F(NavBarPagesTest, PagesFollowWmSizeOnASkinnedFormAndInARegisteredContainer)
{
    // Both rounds use the same bar, and a bar refuses to attach while it has a host. The second
    // round therefore depends on the first form's end having released it.
    for (const bool inContainer : {false, true})
    {
        SCOPED_TRACE(inContainer ? "container" : "form");
        HWND form = AddWindow(40, 40, 600, 400);
        SkinManager_AttachForm(form);
        const int formIndex = Skin_FindFormIndex(form);
        // Checked before the record of this index is dereferenced below.
        ASSERT_GT(formIndex, 0);
        HWND parent = form;
        if (inContainer)
        {
            parent = Test_CreateChild(form, nullptr, 0, 20, 30, 500, 300);
            SkinContainer_Register(parent, 1, 0);
        }
        // The host starts at y 10 and is 65 high, so the pages begin at 75.
        HWND host = Test_CreateChild(parent, nullptr, 0, 0, 10, 400, 65);
        bar.Attach(host, 85, 65, 0, 0, 1);
        HWND first = Test_CreateChild(parent, nullptr, 0, 0, 200, 50, 50);
        HWND second = Test_CreateChild(parent, nullptr, 0, 0, 200, 50, 50);
        const std::vector<uint8_t> icon = Test_IconPng(48, RGB(0, 0, 200));
        bar.AddItem(icon, "a", 0, "", 0, 0, 1, std::nullopt, std::nullopt, first);
        bar.AddItem(icon, "b", 0, "", 0, 0, 0, std::nullopt, std::nullopt, second);

        SkinFormRecord &record = *Skin_FormRecord(formIndex);
        const SkinList<DockedChildEntry> &docked =
            inContainer ? record.containers.At(Skin_FindChildIndex(formIndex, parent))->dockedChildren
                        : record.dockedChildren;
        ASSERT_EQ(docked.Count(), 2) << "the empty entry is filled, then one appended";
        EXPECT_EQ(docked.At(1)->window, first);
        EXPECT_EQ(docked.At(2)->window, second);
        EXPECT_EQ(docked.At(1)->top, 75) << "the bottom of the bar's host";
        EXPECT_EQ(docked.At(2)->top, 75);

        // No layout call follows: the resize sends WM_SIZE to the parent before it returns, and
        // that alone must place the pages.
        SetWindowPos(parent, nullptr, 0, 0, 460, 280, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // On the form the pages stop above the status area and 3 more pixels; in the container
        // they reach its full height.
        const int bottom = inContainer ? 280 : 280 - record.statusHeight - 3;
        for (HWND page : {first, second})
        {
            const RECT placed = RectInParent(page);
            EXPECT_EQ(placed.left, 2);
            EXPECT_EQ(placed.top, 75);
            // Margins of 2 on both sides leave 456 of the 460 pixels, so the right edge is at 458.
            EXPECT_EQ(placed.right, 2 + 460 - 4);
            EXPECT_EQ(placed.bottom, bottom);
        }
        // The host and both pages are children below the form and end with it.
        DestroyWindow(form);
        EXPECT_EQ(bar.host, nullptr) << "the bar lets its host go with the form";
    }
}
} // namespace
