// The control-skin seam: the eight installers over one child per class (list, placeholder rule,
// subclassing, properties), the switch for child controls, container registration, the plain button
// painter and the procedures passing messages on.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_combo.h"
#include "skin/controls/skin_container.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_header.h"
#include "skin/controls/skin_installer.h"
#include "skin/controls/skin_list_control.h"
#include "skin/controls/skin_progress.h"
#include "skin/controls/skin_track_bar.h"
#include "skin/controls/skin_up_down.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// Counts the messages that reach the procedure below a skin procedure, then hands them to the window's
// own procedure.
std::map<UINT, int> g_seen;
// The window property that holds the procedure CountingProc replaced.
constexpr char kOwnProc[] = "TestOwnProc";

// The procedure to call is read from the window itself, so one function can serve windows of
// different classes. The counts are shared by all of them.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++g_seen[message];
    return CallWindowProcA(reinterpret_cast<WNDPROC>(GetPropA(window, kOwnProc)), window, message, wParam, lParam);
}

// SetWindowLongPtrA returns the procedure it replaces, and that goes into the property. Called
// before the skin is installed, this makes CountingProc the procedure the skin finds and keeps as
// the previous one.
void InsertCountingProc(HWND window)
{
    SetPropA(
        window, kOwnProc,
        reinterpret_cast<HANDLE>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc))));
}

// A property name can be an atom instead of a string, and comparing that as text would read an
// invalid address, hence the IS_INTRESOURCE test. A match is reported through the last error, and
// FALSE ends the enumeration.
BOOL CALLBACK NoteProperty(HWND, LPSTR name, HANDLE, ULONG_PTR wanted)
{
    if (!IS_INTRESOURCE(name) && lstrcmpA(name, reinterpret_cast<const char *>(wanted)) == 0)
    {
        SetLastError(0xC0DE);
        return FALSE;
    }
    return TRUE;
}

// Whether the window carries the property at all (a value of 0 reads like an absent one).
bool HasProperty(HWND window, const char *name)
{
    // Cleared first, so that a value left by an earlier call is not taken for a match.
    SetLastError(0);
    EnumPropsExA(window, NoteProperty, reinterpret_cast<LPARAM>(name));
    return GetLastError() == 0xC0DE;
}

// Reads with the A function, as InsertCountingProc does: the A and W forms can return different
// values for the same procedure, which would upset the comparisons.
WNDPROC ProcOf(HWND window)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

// The window and previous procedure of the record that a control's list holds at a position.
struct RecordView
{
    // The null defaults stand for a position without a record, so comparing them with a real child
    // fails instead of crashing.
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
};

// Reduces the lists' different record types to one view. The returned function looks up form 1
// when it is called, not when it is made, so the case table can be built before the installers
// fill the lists.
template <class Record> std::function<RecordView(int)> ListOf(SkinList<Record> SkinFormRecord::*list)
{
    return [list](int position) {
        const Record *record = (Skin_FormRecord(1)->*list).At(position);
        return record == nullptr ? RecordView{} : RecordView{record->window, record->previousProc};
    };
}

// One row per kind: how to make the child, which list should hold it, the procedure it should end
// up with and its expected position there, counted from 1.
struct KindCase
{
    const char *name;
    // The child to skin, made on the form.
    std::function<HWND(HWND form)> make;
    std::function<RecordView(int)> list;
    WNDPROC procedure;
    // Positions count within one list, so children of different kinds can share a number.
    int position;
};

// All rows share one size and left edge; y alone keeps them apart, in steps of 25 for a height of
// 22.
HWND Child(HWND form, const char *className, DWORD style, int y)
{
    return Test_CreateChild(form, className, style, 10, y, 120, 22);
}

// The first child of a class inside a control.
HWND Inner(HWND control, const char *className)
{
    // Searches direct children only and returns null if there is none of that class.
    return FindWindowExA(control, nullptr, className, nullptr);
}

// The order of the rows matters: the children are created in it, and the expected positions follow
// from it. A new row in the middle can shift the numbers of later rows in the same list.
std::vector<KindCase> KindCases()
{
    auto buttons = ListOf(&SkinFormRecord::buttons);
    auto lists = ListOf(&SkinFormRecord::listControls);
    auto headers = ListOf(&SkinFormRecord::headers);
    auto edits = ListOf(&SkinFormRecord::edits);
    return {
        {"push button",
         [](HWND f) {
             return Child(f, "BUTTON", BS_PUSHBUTTON, 0);
         },
         buttons, SkinButton_WindowProc, 1},
        {"default push button",
         [](HWND f) {
             return Child(f, "BUTTON", BS_DEFPUSHBUTTON, 25);
         },
         buttons, SkinButton_WindowProc, 2},
        {"check box",
         [](HWND f) {
             return Child(f, "BUTTON", BS_AUTOCHECKBOX, 50);
         },
         buttons, SkinButton_WindowProc, 3},
        {"auto radio",
         [](HWND f) {
             return Child(f, "BUTTON", BS_AUTORADIOBUTTON, 75);
         },
         buttons, SkinButton_WindowProc, 4},
        {"edit",
         [](HWND f) {
             return Child(f, "Edit", 0, 100);
         },
         edits, SkinEdit_WindowProc, 1},
        {"combo box",
         [](HWND f) {
             return Child(f, "ComboBox", CBS_DROPDOWN, 125);
         },
         ListOf(&SkinFormRecord::comboBoxes), SkinCombo_WindowProc, 1},
        {"track bar",
         [](HWND f) {
             return Child(f, TRACKBAR_CLASSA, 0, 150);
         },
         ListOf(&SkinFormRecord::trackBars), SkinTrackBar_WindowProc, 1},
        {"progress bar",
         [](HWND f) {
             return Child(f, PROGRESS_CLASSA, 0, 175);
         },
         ListOf(&SkinFormRecord::progressBars), SkinProgress_WindowProc, 1},
        {"list box",
         [](HWND f) {
             return Child(f, "ListBox", 0, 200);
         },
         lists, SkinList_WindowProc, 1},
        {"simple combo's list",
         [](HWND f) {
             // The list of a simple combo box is a child window of the combo box, so Inner can
             // find it. The extra height leaves room for it. Its position is 2 because the plain
             // list box comes first.
             return Inner(Test_CreateChild(f, "ComboBox", CBS_SIMPLE, 150, 0, 120, 90), "ComboLBox");
         },
         lists, SkinList_WindowProc, 2},
        {"list view",
         [](HWND f) {
             return Child(f, WC_LISTVIEWA, LVS_REPORT, 225);
         },
         lists, SkinList_WindowProc, 3},
        {"tree view",
         [](HWND f) {
             return Child(f, WC_TREEVIEWA, 0, 250);
         },
         lists, SkinList_WindowProc, 4},
        {"IP address",
         [](HWND f) {
             return Child(f, WC_IPADDRESSA, 0, 275);
         },
         lists, SkinList_WindowProc, 5},
        {"date picker",
         [](HWND f) {
             return Child(f, DATETIMEPICK_CLASSA, 0, 300);
         },
         lists, SkinList_WindowProc, 6},
        {"up-down",
         [](HWND f) {
             return Child(f, UPDOWN_CLASSA, 0, 325);
         },
         ListOf(&SkinFormRecord::upDowns), SkinUpDown_WindowProc, 1},
        {"header",
         [](HWND f) {
             return Child(f, WC_HEADERA, 0, 350);
         },
         headers, SkinHeader_WindowProc, 1},
        // A sorted list view is no list-type control of the skin, but its header is skinned.
        {"list view's header",
         [](HWND f) {
             // The row's child is the header, not the list view around it. It comes third: the
             // direct header is 1 and the header of the unsorted list view above is 2.
             return Inner(Test_CreateChild(f, WC_LISTVIEWA, LVS_REPORT | LVS_SORTASCENDING, 150, 100, 120, 60),
                          WC_HEADERA);
         },
         headers, SkinHeader_WindowProc, 3},
    };
}

class SkinInstallerTest : public SkinWindowTest
{
protected:
    // Tests here change these global switches. Resetting them in TearDown also covers a test that
    // stops early at a failed ASSERT, so the next one starts from the same state.
    void TearDown() override
    {
        g_skinChildControls = true;
        g_transparentChildren = false;
        SkinWindowTest::TearDown();
    }
};

TEST_F(SkinInstallerTest, EachKindTakesItsListPlaceholderThenAppends)
{
    HWND form = AddForm(20, 20, 300, 400);
    const std::vector<KindCase> cases = KindCases();
    std::vector<HWND> children;
    std::vector<WNDPROC> originals;
    for (const KindCase &c : cases)
    {
        children.push_back(c.make(form));
        ASSERT_NE(children.back(), nullptr) << c.name;
        // Taken before the installers run, because afterwards the window reports the skin's
        // procedure.
        originals.push_back(ProcOf(children.back()));
    }
    // Not skinned: a plain radio button, an owner-drawn button, a group box.
    HWND radio = Child(form, "BUTTON", BS_RADIOBUTTON, 375);
    // Its type is already owner-drawn, which marks a button the program paints itself. A skinned
    // push button gets the same style only later, from the installer.
    HWND ownerDrawn = Child(form, "BUTTON", BS_OWNERDRAW, 375);
    HWND groupBox = Child(form, "BUTTON", BS_GROUPBOX, 375);

    SkinControl_RunInstallers(1, form);

    for (size_t i = 0; i < cases.size(); ++i)
    {
        const KindCase &c = cases[i];
        HWND child = children[i];
        // Each child is checked from both sides: its properties name the position, the form and
        // the old procedure, and the record at that position has to name the same window and
        // procedure.
        EXPECT_EQ(Skin_GetProp(child, SkinProp::Hw_lbID), c.position) << c.name;
        EXPECT_EQ(Skin_GetProp(child, SkinProp::Hw_FuID), 1) << c.name;
        EXPECT_EQ(Skin_GetPropHandle<WNDPROC>(child, SkinProp::Hw_hProc), originals[i]) << c.name;
        EXPECT_EQ(ProcOf(child), c.procedure) << c.name;
        const RecordView record = c.list(c.position);
        EXPECT_EQ(record.window, child) << c.name;
        EXPECT_EQ(record.previousProc, originals[i]) << c.name;
    }
    // Reading an absent property gives 0, which is no valid position.
    for (HWND left : {radio, ownerDrawn, groupBox})
        EXPECT_EQ(Skin_GetProp(left, SkinProp::Hw_lbID), 0);

    const SkinFormRecord &record = *Skin_FormRecord(1);
    EXPECT_EQ(record.buttons.Count(), 4) << "all button kinds share one list";
    EXPECT_EQ(record.buttons.At(1)->kind, SkinButtonKind::PushButton);
    EXPECT_EQ(record.buttons.At(3)->kind, SkinButtonKind::CheckBox);
    EXPECT_EQ(record.buttons.At(4)->kind, SkinButtonKind::AutoRadioButton);
    // The low four bits of the style hold the button type; the other style bits are left out of
    // the comparison.
    EXPECT_EQ(GetWindowLongA(children[0], GWL_STYLE) & 0xF, BS_OWNERDRAW) << "a push button becomes owner-drawn";
    EXPECT_EQ(GetWindowLongA(children[2], GWL_STYLE) & 0xF, BS_AUTOCHECKBOX) << "a check box keeps its logic";
    EXPECT_EQ(record.edits.Count(), 1) << "the drop-down's inner edit is skinned only in transparent mode";
    // Black is the value 0, which a plain read cannot tell from a missing property, so presence
    // and value are checked separately.
    EXPECT_TRUE(HasProperty(children[4], SkinProp::Kj_Ztys)) << "the edit's text colour is set";
    EXPECT_EQ(Skin_GetProp(children[4], SkinProp::Kj_Ztys), 0) << "to black";
    EXPECT_FALSE(HasProperty(children[0], SkinProp::Kj_Ztys));
    // List box, the simple combo's list, list view, tree view, IP address and date picker; the
    // sorted list view is not among them.
    EXPECT_EQ(record.listControls.Count(), 6);
    EXPECT_EQ(record.headers.Count(), 3) << "the direct header, then the headers of both list views";
    EXPECT_EQ(record.comboBoxes.Count(), 2) << "the drop-down and the simple combo box";
}

TEST_F(SkinInstallerTest, ButtonTypesMapToTheirKinds)
{
    // Rows run by button type, positions by installer. BS_USERBUTTON is the ninth row but takes
    // position 3, after the two other push types; BS_CHECKBOX is the third row but takes 4,
    // because the check boxes and radios are added later. For rows that are not skinned, the kind
    // is only a filler.
    struct Case
    {
        DWORD type;
        bool skinned;
        SkinButtonKind kind;
        int position;
        bool ownerDrawnAfter;
    } cases[] = {
        {BS_PUSHBUTTON, true, SkinButtonKind::PushButton, 1, true},
        {BS_DEFPUSHBUTTON, true, SkinButtonKind::PushButton, 2, true},
        {BS_CHECKBOX, true, SkinButtonKind::CheckBox, 4, false},
        {BS_AUTOCHECKBOX, true, SkinButtonKind::CheckBox, 5, false},
        {BS_RADIOBUTTON, false, {}, 0, false},
        {BS_3STATE, false, {}, 0, false},
        {BS_AUTO3STATE, false, {}, 0, false},
        {BS_GROUPBOX, false, {}, 0, false},
        {BS_USERBUTTON, true, SkinButtonKind::PushButton, 3, true},
        {BS_AUTORADIOBUTTON, true, SkinButtonKind::AutoRadioButton, 6, false},
        {BS_PUSHBOX, true, SkinButtonKind::CheckBox, 7, false},
        {BS_OWNERDRAW, false, {}, 0, true},
    };
    HWND form = AddForm(20, 20, 300, 400);
    std::vector<HWND> buttons;
    // The number of buttons made so far gives the height, so they land at 0, 30, 60 and so on.
    for (const Case &c : cases)
        buttons.push_back(Child(form, "BUTTON", c.type, 30 * static_cast<int>(buttons.size())));
    SkinControl_RunInstallers(1, form);
    const SkinFormRecord &record = *Skin_FormRecord(1);
    EXPECT_EQ(record.buttons.Count(), 7) << "push types first, then check boxes and radios";
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        const Case &c = cases[i];
        EXPECT_EQ(Skin_GetProp(buttons[i], SkinProp::Hw_lbID), c.position) << "type " << c.type;
        // Checked for unskinned rows too: BS_OWNERDRAW stays owner-drawn, and the others must not
        // become so.
        EXPECT_EQ((GetWindowLongA(buttons[i], GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW, c.ownerDrawnAfter)
            << "type " << c.type;
        // These buttons have no record, so there is nothing further to look up.
        if (!c.skinned)
            continue;
        EXPECT_EQ(Skin_GetProp(buttons[i], SkinProp::Hw_FuID), 1) << "type " << c.type;
        ASSERT_NE(record.buttons.At(c.position), nullptr);
        EXPECT_EQ(record.buttons.At(c.position)->window, buttons[i]) << "type " << c.type;
        EXPECT_EQ(record.buttons.At(c.position)->kind, c.kind) << "type " << c.type;
    }
}

TEST_F(SkinInstallerTest, InnerEditOfAComboBoxIsSkinnedInTransparentMode)
{
    HWND form = AddForm(20, 20, 200, 200);
    HWND combo = Child(form, "ComboBox", CBS_DROPDOWN, 0);
    // The switch is read when the installer runs, so it has to be set first. With it off, the
    // inner edit of a drop-down gets no record.
    g_transparentChildren = true;
    SkinEdit_AttachEditsAndCombos(1, form);
    HWND inner = Inner(combo, "Edit");
    ASSERT_NE(inner, nullptr);
    // Position 1, because the form has no edit of its own that would come first.
    EXPECT_EQ(Skin_GetProp(inner, SkinProp::Hw_lbID), 1);
    EXPECT_EQ(Skin_FormRecord(1)->edits.At(1)->window, inner);
    EXPECT_EQ(ProcOf(inner), SkinEdit_WindowProc);
}

TEST_F(SkinInstallerTest, RunningAgainSkinsNoPushButtonOrEditTwice)
{
    HWND form = AddForm(20, 20, 200, 200);
    HWND button = Child(form, "BUTTON", BS_PUSHBUTTON, 0);
    HWND edit = Child(form, "Edit", 0, 30);
    SkinButton_AttachPushButtons(1, form);
    SkinEdit_AttachEditsAndCombos(1, form);
    // The second round finds both controls skinned already and must add no record.
    SkinButton_AttachPushButtons(1, form);
    SkinEdit_AttachEditsAndCombos(1, form);
    EXPECT_EQ(Skin_FormRecord(1)->buttons.Count(), 1);
    EXPECT_EQ(Skin_FormRecord(1)->edits.Count(), 1);
    EXPECT_EQ(SkinButton_FindIndex(1, button), 1);
    // The edit does hold position 1, but in the list of edits; the lookup among the buttons must
    // not accept it.
    EXPECT_EQ(SkinButton_FindIndex(1, edit), 0);
    EXPECT_EQ(SkinButton_FindIndex(2, button), 0) << "no such form";
    // Subclassing twice would store the skin's own procedure as the previous one, and a message
    // passed on would come back to it without end.
    EXPECT_EQ(Skin_GetPropHandle<WNDPROC>(button, SkinProp::Hw_hProc), Skin_FormRecord(1)->buttons.At(1)->previousProc)
        << "the procedure kept is the button's own, not the skin's";
}

TEST_F(SkinInstallerTest, NothingIsSkinnedWhileChildSkinningIsOff)
{
    HWND form = AddForm(20, 20, 300, 400);
    std::vector<HWND> children;
    for (const KindCase &c : KindCases())
        children.push_back(c.make(form));
    std::vector<WNDPROC> originals;
    for (HWND child : children)
        originals.push_back(ProcOf(child));
    // Switched off only after the children exist and their procedures are noted, so a change below
    // can come only from the installers.
    g_skinChildControls = false;
    SkinControl_RunInstallers(1, form);
    for (size_t i = 0; i < children.size(); ++i)
    {
        EXPECT_EQ(GetPropA(children[i], SkinProp::Hw_lbID), nullptr);
        EXPECT_EQ(ProcOf(children[i]), originals[i]);
    }
    const SkinFormRecord &record = *Skin_FormRecord(1);
    // A list starts with one empty record, the placeholder that the first control normally takes
    // over. A count of 1 with a null window therefore means that nothing was added.
    EXPECT_EQ(record.buttons.Count(), 1);
    EXPECT_EQ(record.buttons.At(1)->window, nullptr);
    EXPECT_EQ(record.listControls.Count(), 1);
}

TEST_F(SkinInstallerTest, ProceduresPassMessagesOnToThePreviousOne)
{
    HWND form = AddForm(20, 20, 300, 400);
    const std::vector<KindCase> cases = KindCases();
    std::vector<HWND> children;
    for (const KindCase &c : cases)
    {
        children.push_back(c.make(form));
        // Has to happen before the installers run: the skin then keeps CountingProc as the
        // previous procedure, and each message it passes on is counted.
        InsertCountingProc(children.back());
    }
    SkinControl_RunInstallers(1, form);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // The map is shared by all children and has also counted the messages of the installation,
        // so it is emptied for each one.
        g_seen.clear();
        ASSERT_EQ(ProcOf(children[i]), cases[i].procedure) << cases[i].name;
        SendMessageA(children[i], WM_USER + 7, 0, 0);
        // Exactly 1: a message that is swallowed gives 0, one passed on twice gives 2.
        EXPECT_EQ(g_seen[WM_USER + 7], 1) << cases[i].name;
    }
}

class SkinContainerTest : public SkinInstallerTest
{
};

TEST_F(SkinContainerTest, RegisteringTwiceKeepsOneRecord)
{
    HWND form = AddForm(20, 20, 400, 300);
    HWND panelHost = Test_CreateChild(form, nullptr, 0, 0, 0, 380, 280);
    // This property marks the host, so the frame inside it is expected to carry the host's handle
    // in Mb_zpf. The group box lies directly on the form and gets 0.
    Skin_SetProp(panelHost, SkinProp::Wxk_Zpf, 1);
    HWND frame = Test_CreateChild(panelHost, nullptr, 0, 10, 10, 200, 100);
    HWND inside = Test_CreateChild(frame, "BUTTON", BS_PUSHBUTTON, 5, 5, 60, 20);
    HWND groupBox = Test_CreateChild(form, "Button", BS_GROUPBOX, 10, 150, 200, 100, 0, "分组");
    // Gives the group box a known font, so there is a name and a size for the record to take.
    SendMessageA(groupBox, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    const WNDPROC frameProc = ProcOf(frame);

    SkinContainer_Register(frame, 1, 0xECECEC, 300, 1);
    // Each value differs from the first call, so anything overwritten would show in the checks
    // below.
    SkinContainer_Register(frame, 0, 0x123456, 10, 0);
    SkinContainer_Register(groupBox, 1, 0xFFFFFF);

    const SkinFormRecord &record = *Skin_FormRecord(1);
    ASSERT_EQ(record.containers.Count(), 2) << "the first takes the placeholder, the second is appended";
    const SkinChildRecord &first = *record.containers.At(1);
    EXPECT_EQ(first.window, frame);
    EXPECT_EQ(first.fillColour, 0xECECECu) << "registering again keeps the first values";
    // 300 is 0x12C; its low byte is 0x2C, which is 44.
    EXPECT_EQ(first.fillAlpha, 44) << "only the alpha's low byte is kept";
    EXPECT_EQ(first.frameStyle, 1);
    EXPECT_EQ(first.paintsSelf, 1);
    EXPECT_EQ(first.dirty, 1);
    EXPECT_EQ(first.isGroupBox, 0);
    EXPECT_EQ(first.previousProc, frameProc);
    EXPECT_EQ(ProcOf(frame), SkinContainer_WindowProc);
    EXPECT_EQ(Skin_GetPropHandle<WNDPROC>(frame, SkinProp::Hw_hProc), frameProc);
    EXPECT_EQ(Skin_GetProp(frame, SkinProp::Hw_lbID), 1);
    EXPECT_EQ(Skin_GetProp(frame, SkinProp::Hw_FuID), 1);
    EXPECT_EQ(Skin_GetPropHandle<HWND>(frame, SkinProp::Mb_zpf), panelHost);
    EXPECT_EQ(Skin_GetProp(inside, SkinProp::Hw_FuID), 1) << "a control in a container belongs to its form";
    // The button was made before the registration and no installer was run by the test, so
    // registering the frame is what skinned it.
    EXPECT_EQ(Skin_GetProp(inside, SkinProp::Hw_lbID), 1);

    const SkinChildRecord &second = *record.containers.At(2);
    EXPECT_EQ(second.window, groupBox);
    // The call for the group box gave no alpha, so this is the default, fully opaque.
    EXPECT_EQ(second.fillAlpha, 255);
    EXPECT_EQ(second.isGroupBox, 1);
    EXPECT_FALSE(second.fontName.empty()) << "a group box keeps its caption font";
    EXPECT_GT(second.fontSize, 0);
    EXPECT_EQ(second.dockedChildren.Count(), 1);
    EXPECT_EQ(Skin_GetProp(groupBox, SkinProp::Mb_zpf), 0);
}

TEST_F(SkinContainerTest, AWindowOnNoSkinnedFormIsNotRegistered)
{
    // Made with AddWindow instead of AddForm, so there is no form record the frame could belong
    // to.
    HWND plain = AddWindow(20, 20, 200, 200);
    HWND frame = Test_CreateChild(plain, nullptr, 0, 0, 0, 100, 100);
    const WNDPROC before = ProcOf(frame);
    SkinContainer_Register(frame, 1, 0xFFFFFF);
    EXPECT_EQ(ProcOf(frame), before);
    EXPECT_EQ(GetPropA(frame, SkinProp::Hw_lbID), nullptr);
}

// A DRAWITEMSTRUCT of a button painting into a memory DC.
DRAWITEMSTRUCT DrawItemOf(HWND button, HDC dc, UINT type = ODT_BUTTON)
{
    DRAWITEMSTRUCT item{};
    item.CtlType = type;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = button;
    item.hDC = dc;
    // The rectangle matches the 80 by 24 memory DC, not the button's size on the form; the painter
    // has to go by the item's rectangle.
    item.rcItem = RECT{0, 0, 80, 24};
    return item;
}

TEST_F(SkinContainerTest, PlainButtonIsPaintedForPushKindsOnly)
{
    HWND form = AddForm(20, 20, 300, 200);
    HWND push = Child(form, "BUTTON", BS_PUSHBUTTON, 0);
    HWND check = Child(form, "BUTTON", BS_AUTOCHECKBOX, 30);
    // Owner-drawn before the installers run, so it gets no record, and the painter must leave it
    // to the program.
    HWND loose = Child(form, "BUTTON", BS_OWNERDRAW, 60);
    SkinControl_RunInstallers(1, form);
    const COLORREF magenta = RGB(255, 0, 255);

    // One push button appears with two control types: its handle alone is not enough, the item
    // also has to be of type ODT_BUTTON.
    struct Case
    {
        HWND button;
        UINT type;
        bool painted;
    } cases[] = {
        {push, ODT_BUTTON, true}, {push, ODT_LISTBOX, false}, {check, ODT_BUTTON, false}, {loose, ODT_BUTTON, false}};
    for (const Case &c : cases)
    {
        // A new DC for each case, filled with magenta: if the middle pixel keeps that colour,
        // nothing was painted.
        TestMemoryDc dc(80, 24, magenta);
        EXPECT_EQ(SkinButton_OnDrawItem(1, DrawItemOf(c.button, dc.Dc(), c.type)), c.painted);
        EXPECT_EQ(dc.Pixel(40, 12) != magenta, c.painted) << "the face is painted exactly when reported";
        if (c.painted)
        {
            // Magenta has no green, so an unpainted DC would give 0 on both sides and fail; the
            // face in the middle must be brighter than the top row.
            EXPECT_LT(GetGValue(dc.Pixel(40, 0)), GetGValue(dc.Pixel(40, 12))) << "the skin's dark outline";
        }
    }
    // The kind is changed in the record alone, to show that an image button is answered as well;
    // only the returned value is checked for it.
    Skin_FormRecord(1)->buttons.At(1)->kind = SkinButtonKind::ImageButton;
    TestMemoryDc dc(80, 24, magenta);
    EXPECT_TRUE(SkinButton_OnDrawItem(1, DrawItemOf(push, dc.Dc())));
    EXPECT_FALSE(SkinButton_OnDrawItem(2, DrawItemOf(push, dc.Dc()))) << "no such form";
}

TEST_F(SkinContainerTest, ContainerConsumesTheDrawItemItAnswers)
{
    HWND form = AddForm(20, 20, 300, 200);
    HWND frame = Test_CreateChild(form, nullptr, 0, 0, 0, 280, 180);
    // Inserted before the registration, so it sits below the container's procedure and counts what
    // the container lets through.
    InsertCountingProc(frame);
    HWND push = Test_CreateChild(frame, "BUTTON", BS_PUSHBUTTON, 5, 5, 80, 24);
    HWND check = Test_CreateChild(frame, "BUTTON", BS_AUTOCHECKBOX, 5, 40, 80, 24);
    SkinContainer_Register(frame, 1, 0);
    // Drops whatever the window received while it was being set up and registered.
    g_seen.clear();

    TestMemoryDc dc(80, 24);
    DRAWITEMSTRUCT pushItem = DrawItemOf(push, dc.Dc());
    // TRUE tells the sender that the item was drawn, and the count of 0 shows that the container
    // answered by itself.
    EXPECT_EQ(SendMessageA(frame, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&pushItem)), TRUE);
    EXPECT_EQ(g_seen[WM_DRAWITEM], 0) << "a painted button's WM_DRAWITEM does not reach the form again";
    DRAWITEMSTRUCT checkItem = DrawItemOf(check, dc.Dc());
    SendMessageA(frame, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&checkItem));
    // The count was 0 after the push button, so this single message is the check box's.
    EXPECT_EQ(g_seen[WM_DRAWITEM], 1) << "what it does not paint goes on";
    // A message with no special handling has to pass through the container once, as with the other
    // skin procedures.
    SendMessageA(frame, WM_USER + 3, 0, 0);
    EXPECT_EQ(g_seen[WM_USER + 3], 1);
}
} // namespace
