// The table of skinned forms and its records: placeholders of a new record, the placeholder rule,
// records that keep their addresses, the lookups of forms and containers, the caption strip's edges and
// pointer-sized property values.
#include <limits>

#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// A placeholder is a record whose window is null. The count is asserted, not just expected,
// because At(1) of an empty list gives a null pointer that the next check would dereference.
template <class Record> void ExpectOnlyPlaceholder(const SkinList<Record> &list, const char *name)
{
    ASSERT_EQ(list.Count(), 1) << name;
    EXPECT_EQ(list.At(1)->window, nullptr) << name;
}

TEST(SkinFormRecord, EveryListButCaptionButtonsStartsWithItsPlaceholder)
{
    SkinFormRecord record;
    EXPECT_EQ(record.captionButtons.Count(), 0);
    // The status item lists also start with one record each, but only their counts are checked
    // here.
    EXPECT_EQ(record.statusItems.Count(), 1);
    EXPECT_EQ(record.statusItemRects.Count(), 1);
    ExpectOnlyPlaceholder(record.buttons, "buttons");
    ExpectOnlyPlaceholder(record.edits, "edits");
    ExpectOnlyPlaceholder(record.listControls, "listControls");
    ExpectOnlyPlaceholder(record.trackBars, "trackBars");
    ExpectOnlyPlaceholder(record.progressBars, "progressBars");
    ExpectOnlyPlaceholder(record.comboBoxes, "comboBoxes");
    ExpectOnlyPlaceholder(record.upDowns, "upDowns");
    ExpectOnlyPlaceholder(record.headers, "headers");
    ExpectOnlyPlaceholder(record.keyedContainers, "keyedContainers");
    ExpectOnlyPlaceholder(record.containers, "containers");
    ExpectOnlyPlaceholder(record.dockedChildren, "dockedChildren");
    // A container record owns a docked list of its own, so even the placeholder container comes
    // with a placeholder inside it.
    ExpectOnlyPlaceholder(record.containers.At(1)->dockedChildren, "the placeholder container's docked list");
    EXPECT_EQ(record.hotChildPainted, 0);
    EXPECT_EQ(record.hotChildWindow, 0);
    EXPECT_EQ(record.hotChildKind, HotChildKind::HotButton);
}

TEST(SkinList, PlaceholderIsTakenOnceThenRecordsAreAppended)
{
    SkinList<SkinChildRecord> containers;
    containers.Append();
    // TakeOrAppend hands out record 1 while its window is null and does not mark it as taken. The
    // caller takes it by storing a window, so two calls without a store both give 1.
    EXPECT_EQ(containers.TakeOrAppend(), 1) << "an untaken placeholder is reused, not doubled";
    EXPECT_EQ(containers.TakeOrAppend(), 1);
    // A made-up handle will do: the list only compares it and never passes it to Windows.
    containers.At(1)->window = reinterpret_cast<HWND>(0x10);
    EXPECT_EQ(containers.TakeOrAppend(), 2);
    ASSERT_EQ(containers.Count(), 2);
    EXPECT_EQ(containers.At(2)->dockedChildren.Count(), 1) << "every new container brings its docked placeholder";
    EXPECT_EQ(containers.At(2)->dockedChildren.At(1)->window, nullptr);
    // Record 2 still has a null window, so a plain comparison would return 2 here.
    EXPECT_EQ(containers.Find(nullptr), 0) << "a lookup never matches a placeholder";
    EXPECT_EQ(containers.Find(reinterpret_cast<HWND>(0x10)), 1);
    // Indexes run from 1 to Count(); the values just outside that range give a null pointer
    // instead of a record.
    EXPECT_EQ(containers.At(0), nullptr);
    EXPECT_EQ(containers.At(3), nullptr);
}

// Callers hold pointers and references to records while forms and controls are added or removed,
// so a record must not move in memory when its list grows or shrinks.
TEST(SkinList, RecordsKeepTheirAddressesWhileTheListChanges)
{
    SkinList<SkinFormRecord> table;
    table.Append();
    table.Append();
    SkinFormRecord *second = table.At(2);
    SkinButtonRecord *button = second->buttons.At(1);
    // 64 additions to both the table and the inner list are enough to make a growing array
    // reallocate more than once.
    for (int i = 0; i < 64; ++i)
    {
        table.Append();
        second->buttons.Append();
    }
    // The second form now has index 1, so a stored index goes stale here where a stored pointer
    // does not.
    table.RemoveAt(1);
    EXPECT_EQ(table.At(1), second) << "removing an earlier form moves the later ones down, not their records";
    EXPECT_EQ(second->buttons.At(1), button);
}

class SkinLookupTest : public SkinWindowTest
{
};

TEST_F(SkinLookupTest, OwnerFormIsFoundThroughNestedContainers)
{
    HWND first = AddForm(40, 40, 200, 150);
    HWND second = AddForm(300, 40, 300, 200);
    HWND outerPanel = Test_CreateChild(second, nullptr, 0, 10, 10, 250, 150);
    HWND innerPanel = Test_CreateChild(outerPanel, nullptr, 0, 10, 10, 200, 100);
    // Three levels below the form: the owner lookup has to climb through both panels to reach it.
    HWND control = Test_CreateChild(innerPanel, "BUTTON", BS_PUSHBUTTON, 5, 5, 60, 20);
    HWND plain = AddWindow(40, 260, 200, 100);
    // Nested in the same manner under a window that is not in the table, so the climb ends without
    // a match.
    HWND plainControl = Test_CreateChild(Test_CreateChild(plain, nullptr, 0, 0, 0, 100, 50), "Edit", 0, 0, 0, 50, 20);

    EXPECT_EQ(Skin_FindFormIndex(first), 1);
    EXPECT_EQ(Skin_FindFormIndex(second), 2);
    // Skin_FindFormIndex matches the handle itself and does not climb, so a control inside a form
    // gives 0.
    EXPECT_EQ(Skin_FindFormIndex(control), 0);
    EXPECT_EQ(Skin_FindFormIndex(nullptr), 0);
    EXPECT_EQ(Skin_FindOwnerFormIndex(control), 2);
    EXPECT_EQ(Skin_FindOwnerFormIndex(innerPanel), 2);
    EXPECT_EQ(Skin_FindOwnerFormIndex(plainControl), 0) << "a window that is not skinned owns nothing";
    // The search starts at the parent of the window it is given, so a form in the table does not
    // find itself.
    EXPECT_EQ(Skin_FindOwnerFormIndex(second), 0) << "a form is not its own owner";

    SkinFormRecord &form = *Skin_FormRecord(2);
    // The first container takes over the placeholder and so has index 1; the next line appends the
    // second one at index 2.
    form.containers.At(1)->window = outerPanel;
    form.containers.At(form.containers.Append())->window = innerPanel;
    EXPECT_EQ(Skin_FindChildIndex(2, outerPanel), 1);
    EXPECT_EQ(Skin_FindChildIndex(2, innerPanel), 2);
    // The button is inside both panels but is not in the form's container list, and that list is
    // what the lookup reads.
    EXPECT_EQ(Skin_FindChildIndex(2, control), 0);
    // The search is limited to the given form: form 1 has only its placeholder, although the panel
    // is listed under form 2.
    EXPECT_EQ(Skin_FindChildIndex(1, innerPanel), 0);
    EXPECT_EQ(Skin_FindChildIndex(3, innerPanel), 0) << "a form index beyond the table";
    EXPECT_EQ(Skin_FormRecord(0), nullptr);
    EXPECT_EQ(Skin_FormRecord(3), nullptr);
}

struct StripCase
{
    int x;
    int y;
    bool inside;
};

class CaptionStripTest : public SkinWindowTest, public ::testing::WithParamInterface<StripCase>
{
};

TEST_P(CaptionStripTest, EdgesOfTheStrip)
{
    AddForm(40, 40, 900, 200);
    // The strip starts at x = 700 and is 128 wide and 22 high. The cases put the accepted area at
    // x from 698 to 828 and y from 0 to 22, all inclusive: two pixels more on the left, and the
    // right and bottom edges count as inside.
    Skin_FormRecord(1)->captionStrip = SkinStripRect{700, 0, 128, 22};
    const StripCase &c = GetParam();
    // MAKELPARAM keeps 16 bits of each coordinate, so -1 travels as 0xFFFF; it is outside the
    // strip whether it is read back as -1 or as 65535.
    EXPECT_EQ(Skin_IsInCaptionStrip(1, MAKELPARAM(c.x, c.y)), c.inside) << c.x << ", " << c.y;
    EXPECT_FALSE(Skin_IsInCaptionStrip(2, MAKELPARAM(c.x, c.y))) << "no such form";
}

INSTANTIATE_TEST_SUITE_P(Boundaries, CaptionStripTest,
                         ::testing::Values(StripCase{698, 0, true}, StripCase{697, 0, false}, StripCase{828, 22, true},
                                           StripCase{829, 10, false}, StripCase{760, 23, false},
                                           StripCase{760, -1, false}, StripCase{-1, 10, false},
                                           StripCase{760, 11, true}));

TEST_F(SkinLookupTest, PropertiesHoldPointerSizedValues)
{
    HWND window = AddWindow(40, 40, 50, 50);
    // Window procedures and object addresses are kept in properties. In a 64-bit process a value
    // cut to 32 bits would show here: the largest would read as -1 and the smallest as 0.
    const INT_PTR values[] = {std::numeric_limits<INT_PTR>::max(), std::numeric_limits<INT_PTR>::min(), -1,
                              reinterpret_cast<INT_PTR>(&values)};
    for (INT_PTR value : values)
    {
        Skin_SetProp(window, SkinProp::Hw_hProc, value);
        EXPECT_EQ(Skin_GetProp(window, SkinProp::Hw_hProc), value);
    }
    // A stored 0 therefore cannot be told from a missing property by its value.
    EXPECT_EQ(Skin_GetProp(window, SkinProp::Kj_Ztys), 0) << "an absent property reads 0";
    Skin_RemoveProp(window, SkinProp::Hw_hProc);
}
} // namespace

// Reads come from the process's own table: it must agree with the window's properties after a removal and
// after the window has gone.
TEST_F(SkinLookupTest, PropertiesGoWithTheirRemovalAndTheirWindow)
{
    HWND window = AddWindow(40, 40, 50, 50);
    Skin_SetProp(window, SkinProp::Kj_Ztys, 0x123456);
    Skin_SetProp(window, SkinProp::Hw_lbID, 7);
    Skin_RemoveProp(window, SkinProp::Kj_Ztys);
    EXPECT_EQ(Skin_GetProp(window, SkinProp::Kj_Ztys), 0);
    // Skin_GetProp answers from the table, GetPropA from the window itself; a removal has to reach
    // both.
    EXPECT_EQ(GetPropA(window, SkinProp::Kj_Ztys), nullptr);
    EXPECT_EQ(Skin_GetProp(window, SkinProp::Hw_lbID), 7) << "another property stays";
    EXPECT_EQ(GetPropA(window, SkinProp::Hw_lbID), reinterpret_cast<HANDLE>(7));

    // The entries must go with the window, because Windows can give the same handle value to a
    // later window, which would then appear to have them.
    DestroyWindow(window);
    EXPECT_EQ(Skin_GetProp(window, SkinProp::Hw_lbID), 0) << "a destroyed window has no properties";
    // A write to a dead handle must not create a table entry that no window's destruction would
    // ever clear.
    Skin_SetProp(window, SkinProp::Hw_lbID, 9);
    EXPECT_EQ(Skin_GetProp(window, SkinProp::Hw_lbID), 0) << "nor gets any";
}
