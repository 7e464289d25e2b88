// A program that ends with a skinned form still attached: at exit the manager hands the form its own
// procedure back and releases its composed frame, both found through the window properties the engine keeps.
// The check below is built before the manager and so released after it; when the form is not left as it was
// before the skin, it ends the program with code 3.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_properties.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
struct FormLeftAttached
{
    ~FormLeftAttached()
    {
        if (window == nullptr)
            return;
        const char *fault = nullptr;
        if (GetWindowLongPtrA(window, GWLP_WNDPROC) != ownProc)
            fault = "the form kept the skin's procedure";
        else if (GetObjectType(composedBitmap) != 0)
            fault = "the form's composed frame was not released";
        else if (GetPropA(window, SkinProp::Hw_lbID) != nullptr || GetPropA(window, SkinProp::Ck_wtjbdx) != nullptr)
            fault = "the form kept the skin's properties";
        if (fault == nullptr)
            return;
        std::fprintf(stderr, "at exit %s\n", fault);
        std::fflush(stderr);
        _exit(3);
    }

    HWND window = nullptr;
    // The procedure the form had before the skin, as the engine keeps it.
    LONG_PTR ownProc = 0;
    HGDIOBJ composedBitmap = nullptr;
} g_formLeftAttached __attribute__((init_priority(101)));

TEST(SkinExitOrder, AFormLeftAttachedIsGivenBackAtExit)
{
    StartSkinOnce();
    HWND window = Test_CreateForm(40, 40, 300, 200);
    SkinManager_AttachForm(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const LONG_PTR ownProc = reinterpret_cast<LONG_PTR>(GetPropA(window, SkinProp::Hw_hProc));
    const HGDIOBJ composed = GetPropA(window, SkinProp::Ck_wtjbdx);
    ASSERT_NE(ownProc, 0);
    ASSERT_NE(GetWindowLongPtrA(window, GWLP_WNDPROC), ownProc) << "subclassed";
    ASSERT_EQ(GetObjectType(composed), static_cast<DWORD>(OBJ_BITMAP)) << "a composed frame";
    g_formLeftAttached = {window, ownProc, composed};
}
} // namespace
