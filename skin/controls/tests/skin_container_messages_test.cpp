// The messages a registered container's children send it, seen from the container's previous procedure:
// notifications repaint see-through children and still go on; list boxes and buttons get the hollow brush
// and the previous procedure never sees those messages; the edit inside a combo box, owner-drawn list boxes
// and everything while the skin switches are off go on unchanged. On a form of the forms run time a click
// and a selection in a registered picture box still reach the form's handlers.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/controls/skin_container.h"
#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_registration.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// A window class that notes what it receives plays the container, so whatever the skin passes on
// lands in g_seen and whatever it answers itself does not. The fixture puts one child of each
// interesting kind into it and then registers it with the skin. The tests send the children's
// messages by hand and look at the answer, the child's update region, the brush property on the
// child and the recorded list. Both skin switches are globals that the fixture turns on and later
// restores. The last test leaves the recorder aside and follows a click and a selection through a
// real form.
constexpr char kRecorderClass[] = "SkinContainerRecorder";
// What the previous procedure answers a colour message with.
constexpr LRESULT kPassedOn = 0x5EED;

// The parameters are kept as raw values for comparison; a pointer in lParam is never followed, so
// it may outlive what it points to.
struct Seen
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Global because a window procedure has no access to the fixture. SetUp clears it before the
// windows exist, so messages sent during creation and painting may already be in it when a test
// starts.
std::vector<Seen> g_seen;

// The container's own procedure before the skin: notes every child message it is passed.
LRESULT CALLBACK Recorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
    case WM_NOTIFY:
        g_seen.push_back({message, wParam, lParam});
        return 0;
    // The listed colour messages get a recognisable answer instead of a brush, which shows the
    // caller that the skin passed them on.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        g_seen.push_back({message, wParam, lParam});
        return kPassedOn;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void RegisterRecorderOnce()
{
    // A class name can be registered only once in a module, so the static keeps the first result
    // for the later tests.
    static const bool registered = [] {
        WNDCLASSA type{};
        type.lpfnWndProc = Recorder;
        type.hInstance = GetModuleHandleA(nullptr);
        type.lpszClassName = kRecorderClass;
        type.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        return RegisterClassA(&type) != 0;
    }();
    ASSERT_TRUE(registered);
}

// Asks without erasing or validating, so the answer does not disturb the state it reports.
bool Invalidated(HWND window)
{
    return GetUpdateRect(window, nullptr, FALSE) != 0;
}

class SkinContainerMessagesTest : public SkinWindowTest
{
protected:
    void SetUp() override
    {
        SkinWindowTest::SetUp();
        // Both switches are saved before they are overwritten, so that TearDown can put back what
        // it found.
        skinChildControls_ = g_skinChildControls;
        transparentChildren_ = g_transparentChildren;
        g_skinChildControls = true;
        g_transparentChildren = true;
        g_seen.clear();
        RegisterRecorderOnce();
        form = AddForm(30, 30, 400, 300);
        // A plain coloured picture of the form's size, entered in the form's record as its
        // composed background. The fixture owns the DC, and the record only refers to it.
        composed_ = std::make_unique<TestMemoryDc>(400, 300, RGB(40, 60, 80));
        Skin_FormRecord(Skin_FindFormIndex(form))->composedDc = composed_->Dc();

        // The children belong to the recorder window, not the form, so their notifications and
        // colour messages go to it. All of them exist before the container is registered.
        container = Test_CreateChild(form, kRecorderClass, 0, 10, 10, 380, 280);
        edit = Test_CreateChild(container, "Edit", 0, 10, 10, 100, 24);
        listBox = Test_CreateChild(container, "ListBox", 0, 10, 40, 100, 60);
        ownerDrawn = Test_CreateChild(container, "ListBox", LBS_OWNERDRAWFIXED, 120, 40, 100, 60);
        button = Test_CreateChild(container, "Button", BS_PUSHBUTTON, 10, 110, 100, 24);
        combo = Test_CreateChild(container, "ComboBox", CBS_DROPDOWN, 120, 110, 100, 120);
        label = Test_CreateChild(container, "Static", SS_LEFT, 10, 150, 100, 20);
        // The combo box made this edit itself, so its parent is the combo box and not the
        // container.
        comboEdit = FindWindowExA(combo, nullptr, "Edit", nullptr);
        SkinContainer_Register(container, 1, RGB(255, 255, 255));
    }

    void TearDown() override
    {
        g_skinChildControls = skinChildControls_;
        g_transparentChildren = transparentChildren_;
        SkinWindowTest::TearDown();
        // Released last, so that the DC in the form's record stays valid through the base class's
        // clean-up.
        composed_.reset();
    }

    // A child's colour message sent to the container with a DC of the child.
    LRESULT ControlColour(UINT message, HWND child) const
    {
        // The message carries a real DC of the child, as it would during painting. It is released
        // only after the answer is in.
        HDC dc = GetDC(child);
        const LRESULT answer =
            SendMessageA(container, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child));
        ReleaseDC(child, dc);
        return answer;
    }

    // Sends a message about `child` to the container; whether it invalidated the child.
    bool InvalidatesChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam) const
    {
        // Paints everything pending and then validates the child, so an update region found
        // afterwards comes from this one message.
        RedrawWindow(container, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ValidateRect(child, nullptr);
        SendMessageA(container, message, wParam, lParam);
        return Invalidated(child);
    }

    // Looks at the newest entry only, so earlier messages do no harm. The empty check comes first
    // because back() on an empty vector is undefined.
    static bool LastSeenIs(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return !g_seen.empty() && g_seen.back().message == message && g_seen.back().wParam == wParam &&
               g_seen.back().lParam == lParam;
    }

public:
    // Public because the case table below takes &SkinContainerMessagesTest::edit: a test class
    // derived from the fixture may not form a pointer to a protected member through the fixture's
    // name.
    HWND form = nullptr, container = nullptr, edit = nullptr, listBox = nullptr, ownerDrawn = nullptr;
    HWND button = nullptr, combo = nullptr, comboEdit = nullptr, label = nullptr;

private:
    std::unique_ptr<TestMemoryDc> composed_;
    bool skinChildControls_ = true;
    bool transparentChildren_ = false;
};

TEST_F(SkinContainerMessagesTest, NotificationsRepaintSeeThroughChildrenAndGoOn)
{
    ASSERT_NE(Skin_FindChildIndex(Skin_FindFormIndex(form), container), 0);
    // Codes overlap between classes, LBN_SELCHANGE and CBN_SELCHANGE both being 1, so a code means
    // something only together with the child that sent it. EN_SETFOCUS and BN_CLICKED are the
    // counter-examples that must go on without a repaint.
    const struct
    {
        const char *what;
        // A pointer to member, resolved on the running test's own fixture by this->*c.child.
        HWND SkinContainerMessagesTest::*child;
        WORD code;
        bool repaints;
    } cases[] = {
        {"an edit's change", &SkinContainerMessagesTest::edit, EN_CHANGE, true},
        {"an edit's scroll", &SkinContainerMessagesTest::edit, EN_VSCROLL, true},
        {"an edit's focus", &SkinContainerMessagesTest::edit, EN_SETFOCUS, false},
        {"a list box's selection", &SkinContainerMessagesTest::listBox, LBN_SELCHANGE, true},
        {"a list box's cancelled selection", &SkinContainerMessagesTest::listBox, LBN_SELCANCEL, true},
        {"a combo box's selection", &SkinContainerMessagesTest::combo, CBN_SELCHANGE, true},
        {"a combo box losing the focus", &SkinContainerMessagesTest::combo, CBN_KILLFOCUS, true},
        {"a button's click", &SkinContainerMessagesTest::button, BN_CLICKED, false},
    };
    for (const auto &c : cases)
    {
        HWND child = this->*c.child;
        // The code sits in the high word: EN_CHANGE, 0x0300, gives 0x03000007. The id 7 is the
        // same in all cases, so lParam is what tells the children apart.
        const WPARAM wParam = MAKEWPARAM(7, c.code);
        const LPARAM lParam = reinterpret_cast<LPARAM>(child);
        EXPECT_EQ(InvalidatesChild(child, WM_COMMAND, wParam, lParam), c.repaints) << c.what;
        EXPECT_TRUE(LastSeenIs(WM_COMMAND, wParam, lParam)) << c.what << " goes on";
    }

    // A static control poses as the sender of tree view notifications, so the repaint must follow
    // from the notification code and not from the sender's class.
    NMHDR expanded{label, 7, static_cast<UINT>(TVN_ITEMEXPANDEDA)};
    NMHDR expanding{label, 7, static_cast<UINT>(TVN_ITEMEXPANDINGA)};
    NMHDR click{label, 7, static_cast<UINT>(NM_CLICK)};
    for (NMHDR *header : {&expanded, &expanding, &click})
    {
        const LPARAM lParam = reinterpret_cast<LPARAM>(header);
        EXPECT_EQ(InvalidatesChild(label, WM_NOTIFY, 7, lParam), header != &click) << header->code;
        EXPECT_TRUE(LastSeenIs(WM_NOTIFY, 7, lParam)) << header->code << " goes on";
    }
}

TEST_F(SkinContainerMessagesTest, ListBoxesAndButtonsGetTheHollowBrushAndTheOthersGoOn)
{
    const LRESULT hollow = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    // Drops what was noted while the windows were created, so that the empty and size checks below
    // count only this test's messages.
    g_seen.clear();
    EXPECT_EQ(ControlColour(WM_CTLCOLORLISTBOX, listBox), hollow);
    // The brush given out is also kept as a property of the child, which later tells a child the
    // skin answered for from one it passed on.
    EXPECT_EQ(Skin_GetProp(listBox, SkinProp::Kj_dxjb), hollow);
    EXPECT_EQ(ControlColour(WM_CTLCOLORBTN, button), hollow);
    EXPECT_EQ(Skin_GetProp(button, SkinProp::Kj_dxjb), hollow);
    // The edit gets a brush of its own rather than the stock one, so only the kind of object can
    // be checked.
    const LRESULT pattern = ControlColour(WM_CTLCOLOREDIT, edit);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(pattern)), static_cast<DWORD>(OBJ_BRUSH));
    // Has to stand before the next group, whose messages are meant to reach the recorder.
    EXPECT_TRUE(g_seen.empty()) << "answered by the skin alone";

    EXPECT_EQ(ControlColour(WM_CTLCOLORLISTBOX, ownerDrawn), kPassedOn) << "an owner-drawn list box";
    EXPECT_EQ(Skin_GetProp(ownerDrawn, SkinProp::Kj_dxjb), 0);
    // The dropped list is not a child of the combo box, so it is asked for here. GetComboBoxInfo
    // fails unless cbSize is set first.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    EXPECT_EQ(ControlColour(WM_CTLCOLORLISTBOX, info.hwndList), kPassedOn) << "a combo box's list is no ListBox";
    EXPECT_EQ(Skin_GetProp(info.hwndList, SkinProp::Kj_dxjb), 0);
    ASSERT_NE(comboEdit, nullptr);
    EXPECT_EQ(ControlColour(WM_CTLCOLOREDIT, comboEdit), kPassedOn) << "the edit inside a combo box";
    EXPECT_EQ(Skin_GetProp(comboEdit, SkinProp::Kj_dxjb), 0) << "the combo skin gives its background";
    // One entry each for the owner-drawn list box, the combo box's list and its inner edit.
    EXPECT_EQ(g_seen.size(), 3u);
}

TEST_F(SkinContainerMessagesTest, WithoutSeeThroughChildrenEverythingGoesOnUntouched)
{
    // Turned off after registration: the container keeps its skin procedure, which must now let
    // these messages through.
    g_transparentChildren = false;
    const WPARAM change = MAKEWPARAM(7, EN_CHANGE);
    EXPECT_FALSE(InvalidatesChild(edit, WM_COMMAND, change, reinterpret_cast<LPARAM>(edit)));
    EXPECT_TRUE(LastSeenIs(WM_COMMAND, change, reinterpret_cast<LPARAM>(edit)));
    NMHDR expanded{label, 7, static_cast<UINT>(TVN_ITEMEXPANDEDA)};
    EXPECT_TRUE(InvalidatesChild(label, WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&expanded))) << "whatever the switches";
    // Each message is paired with a child that would send it. Besides the recorder's answer, the
    // missing property shows that no brush was made on the way.
    for (const auto &[message, child] : {std::pair{WM_CTLCOLORLISTBOX, listBox}, std::pair{WM_CTLCOLORBTN, button},
                                         std::pair{WM_CTLCOLOREDIT, edit}, std::pair{WM_CTLCOLORSTATIC, label}})
    {
        EXPECT_EQ(ControlColour(message, child), kPassedOn) << message;
        EXPECT_EQ(Skin_GetProp(child, SkinProp::Kj_dxjb), 0) << message;
    }
    // The switches trade places, so each is shown to stop the handling by itself while the other
    // is on.
    g_transparentChildren = true;
    g_skinChildControls = false;
    EXPECT_EQ(ControlColour(WM_CTLCOLORLISTBOX, listBox), kPassedOn) << "child skinning off";
    EXPECT_FALSE(InvalidatesChild(edit, WM_COMMAND, change, reinterpret_cast<LPARAM>(edit)));
}
TEST_F(SkinContainerMessagesTest, AClickAndASelectionInARegisteredPictureBoxReachTheFormsHandlers)
{
    static const bool formsStarted = Forms_Startup();
    ASSERT_TRUE(formsStarted);
    Form window(FormDef{"容器", 300, 220, FormBorder::Skinned, FormStart::Manual, 60, 60, FormFlag::NoTaskbar},
                {{ControlKind::PictureBox, "图片框", "", 10, 40, 240, 140},
                 {ControlKind::Button, "按钮", "图片框", 10, 10, 80, 26, "确定"},
                 {ControlKind::ComboBox,
                  "组合框",
                  "图片框",
                  10,
                  50,
                  120,
                  120,
                  "",
                  0,
                  {},
                  kDefaultColour,
                  kDefaultColour,
                  {"一", "二", "三"}}});
    // The callback is set before Create runs it. The form is attached first and its picture box
    // registered second, the same order as in the fixture.
    window.OnCreated([&window] {
        SkinManager_AttachForm(window.Handle());
        SkinManager_SkinContainer(window["图片框"].Handle(), 1, RGB(255, 255, 255), 255, 1);
    });
    int clicks = 0;
    // No valid index, so the 2 expected below can only come from the handler.
    int chosen = -1;
    window.OnClick("按钮", [&clicks] {
        ++clicks;
    });
    window.OnSelectionChanged("组合框", [&chosen](int index) {
        chosen = index;
    });
    ASSERT_TRUE(window.Create());
    ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
    HWND box = window["图片框"].Handle();
    // Makes sure the skin's procedure really sits on the picture box; without it the handlers
    // would be reached anyway and the test would prove nothing.
    ASSERT_EQ(GetWindowLongPtrA(box, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(SkinContainer_WindowProc));

    // BM_CLICK makes the button notify its parent, the picture box, so the click has to pass
    // through the container's procedure to reach the form.
    SendMessageA(window["按钮"].Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    HWND comboBox = window["组合框"].Handle();
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification a user's choice would cause is sent
    // by hand below.
    SendMessageA(comboBox, CB_SETCURSEL, 2, 0);
    // Paints what the new selection left pending, so that the update region checked at the end
    // comes from the notification.
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(comboBox), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(comboBox));
    EXPECT_EQ(chosen, 2);
    EXPECT_TRUE(Invalidated(comboBox)) << "and the see-through combo box repaints";
    // Destroyed explicitly while the counters captured by the handlers still exist: they are
    // declared after the form and would otherwise go before it.
    window.Destroy();
}
} // namespace
