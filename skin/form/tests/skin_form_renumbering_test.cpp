// The renumbering after a teardown reaches every kind of skinned control: three forms carrying one
// control of each list (buttons, edits, combo boxes, list-type controls, headers, track bars, progress
// bars, up-downs, containers, keyed containers); destroying the first leaves the others numbered 1 and 2
// in every property that names their form.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_registration.h"
#include "skin/tests/skin_attached_form_fixture.h"

namespace
{
// Builds three forms from the same control set, then reads back the form index stored on each
// control, before and after two teardowns. The table kKinds pairs a list of the form record with
// the property to read, so the same loops serve simple controls and containers. AddForm registers
// the two container kinds itself, after the form and its children exist. Form numbers start at 1
// while the vector of forms starts at 0, which the expectations convert. Records are looked up
// again by window handle for each check, since a record's number shifts when an earlier form goes.
std::vector<ControlDef> OneOfEachKind()
{
    return {{ControlKind::Button, "按钮", "", 10, 40, 70, 24, "按钮"},
            {ControlKind::Edit, "文本框", "", 90, 40, 70, 24, "文字"},
            {ControlKind::ComboBox,
             "组合框",
             "",
             170,
             40,
             80,
             120,
             "",
             0,
             {},
             kDefaultColour,
             kDefaultColour,
             {"一", "二"}},
            {ControlKind::ListView, "列表", "", 10, 80, 150, 70},
            {ControlKind::TrackBar, "滑块", "", 170, 80, 100, 30},
            {ControlKind::ProgressBar, "进度条", "", 170, 115, 100, 16},
            {ControlKind::UpDown, "调节钮", "", 280, 40, 16, 24},
            {ControlKind::PictureBox, "图片框", "", 10, 160, 120, 50},
            {ControlKind::Label, "标签", "", 140, 160, 100, 20, "标签"}};
}

// One list of a form record: its name, the property its controls carry the form index in, and the
// windows of its entries, the placeholder left out.
struct KindList
{
    // Used in failure messages to tell which kind broke.
    const char *name;
    const char *property;
    // The lists hold different record types; wrapping the access in a function that returns plain
    // window handles lets them share one table.
    std::function<std::vector<HWND>(const SkinFormRecord &)> windows;
};

// Returns an empty vector when the list holds nothing but entries without a window, so callers
// must check before using front().
template <class Record> std::vector<HWND> WindowsOf(const SkinList<Record> &list)
{
    std::vector<HWND> windows;
    for (const auto &record : list)
        if (record->window != nullptr)
            windows.push_back(record->window);
    return windows;
}

// Record is deduced from the member pointer, so a table row names just the member. The name and
// property pointers are stored as they are and must outlive the table; literals and the property
// constants do.
template <class Record>
KindList Kind(const char *name, SkinList<Record> SkinFormRecord::*list, const char *property = SkinProp::Hw_FuID)
{
    return {name, property, [list](const SkinFormRecord &form) {
                return WindowsOf(form.*list);
            }};
}

const KindList kKinds[] = {
    Kind("buttons", &SkinFormRecord::buttons),
    Kind("edits", &SkinFormRecord::edits),
    Kind("combo boxes", &SkinFormRecord::comboBoxes),
    Kind("list-type controls", &SkinFormRecord::listControls),
    Kind("headers", &SkinFormRecord::headers),
    Kind("track bars", &SkinFormRecord::trackBars),
    Kind("progress bars", &SkinFormRecord::progressBars),
    Kind("up-downs", &SkinFormRecord::upDowns),
    Kind("containers", &SkinFormRecord::containers),
    Kind("keyed containers", &SkinFormRecord::keyedContainers, SkinProp::Kj_FuID),
};

class SkinFormRenumberingTest : public SkinAttachedFormTest
{
protected:
    // Forms are 310 wide and the test places them 320 apart, so they do not overlap: the one at 20
    // ends at 330, the next starts at 340.
    Form &AddForm(int x)
    {
        Form &form = AddSkinnedForm(x, 20, 310, 230, OneOfEachKind());
        SkinManager_SkinContainer(form["图片框"].Handle(), 1, RGB(0, 0, 255), 255);
        g_skinManager.SkinKeyedContainer(form["标签"].Handle(), RGB(255, 0, 255));
        return form;
    }
};

TEST_F(SkinFormRenumberingTest, EveryKindOfControlOfTheSurvivorsTakesTheFormsNewIndex)
{
    g_skinChildControls = true;
    // A braced list is evaluated from left to right, so the form at x 20 is attached first and
    // gets index 1.
    std::vector<Form *> forms = {&AddForm(20), &AddForm(340), &AddForm(660)};
    for (const KindList &kind : kKinds)
        for (size_t i = 0; i < forms.size(); ++i)
        {
            const std::vector<HWND> windows = kind.windows(*Test_RecordOf(forms[i]->Handle()));
            // Guards front() below, and keeps the later loops from passing merely because a list
            // was empty.
            ASSERT_FALSE(windows.empty()) << kind.name << " of form " << i + 1;
            EXPECT_EQ(Skin_GetPropIndex(windows.front(), kind.property), static_cast<int>(i) + 1) << kind.name;
        }

    forms[0]->Destroy();
    ASSERT_EQ(g_skinFormTable.Count(), 2);
    for (size_t i = 1; i < forms.size(); ++i)
    {
        // After the first form went, a survivor's number equals its position in the vector:
        // forms[1] drops from 2 to 1, forms[2] from 3 to 2.
        const int index = static_cast<int>(i);
        HWND window = forms[i]->Handle();
        EXPECT_EQ(Skin_GetPropIndex(window, SkinProp::Hw_lbID), index);
        for (const KindList &kind : kKinds)
            for (HWND control : kind.windows(*Test_RecordOf(window)))
                EXPECT_EQ(Skin_GetPropIndex(control, kind.property), index) << kind.name << " of form " << i + 1;
    }

    // Removing the highest number must shift nothing, so the remaining form stays at 1.
    forms[2]->Destroy();
    ASSERT_EQ(g_skinFormTable.Count(), 1);
    for (const KindList &kind : kKinds)
        for (HWND control : kind.windows(*Test_RecordOf(forms[1]->Handle())))
            EXPECT_EQ(Skin_GetPropIndex(control, kind.property), 1) << kind.name << ": the last form went";
}
} // namespace
