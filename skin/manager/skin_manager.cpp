/*
 * Creates the one skin engine object and runs the engine's start and end. The constructor, which
 * runs during static initialisation, only binds the thunks and reads a system colour; GDI+ and the
 * icon wait for Skin_Startup. Shutdown clears the icon and the token as it releases them, so the
 * destructor's later call does not release them twice.
 */
#include "skin/manager/skin_manager.h"

#include "gfx/gfx_object.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/form/skin_form_teardown.h"

// Priority 102: right after the two registries and the window-property table (101), which it uses at exit,
// and before every other global object of ours.
SkinManager g_skinManager __attribute__((init_priority(102)));

namespace
{
ULONG_PTR (*g_gdiplusStartup)(int version) = nullptr;
} // namespace

// Members are initialised in declaration order, so captionClickThunk must stay declared before
// captionClickEntry, which is computed from it.
SkinManager::SkinManager()
    : formProcThunk(Skin_BuildMethodThunk(this, &SkinMemberMethod<&SkinManager::FormWindowProc>::Call, 4)),
      captionClickThunk(Skin_BuildMethodThunk(this, &SkinMemberMethod<&SkinManager::OnCaptionButtonClick>::Call, 2)),
      captionClickEntry(Skin_GetThunkEntry(captionClickThunk))
{
    g_baseColour = GetSysColor(COLOR_BTNFACE);
}

SkinManager::~SkinManager()
{
    Shutdown();
}

void SkinManager::Shutdown()
{
    Skin_ReleaseSkinnedForms();
    if (g_appIcon != nullptr)
        DestroyIcon(g_appIcon);
    g_appIcon = nullptr;
    SkinDraw_ReleaseCache();
    // Comes after the form and cache releases, because GDI+ objects must be gone before GDI+
    // itself shuts down.
    Gfx_Shutdown(g_gdiplusToken);
    g_gdiplusToken = 0;
}

void SkinManager::SetTransparency(bool skinChildControls, std::optional<int> veilAlpha,
                                  std::optional<bool> trackBarFrame)
{
    g_skinChildControls = skinChildControls;
    // Passing 160 and passing nothing store the same veil; only g_transparentChildren below tells
    // the two calls apart.
    g_veilAlpha = veilAlpha.value_or(160);
    g_transparentChildren = veilAlpha.has_value();
    g_trackBarFrame = trackBarFrame.value_or(true);
}

HICON Skin_LoadAppIcon(HINSTANCE module)
{
    // Loaded unshared, so that the icon is the caller's to destroy.
    auto load = [module](const char *name) {
        return static_cast<HICON>(LoadImageA(module, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    };
    HICON icon = load(MAKEINTRESOURCEA(129));
    return icon != nullptr ? icon : load("DEFAULT_ICON");
}

bool Skin_Startup()
{
    g_gdiplusToken = g_gdiplusStartup != nullptr ? g_gdiplusStartup(1) : Gfx_Startup(1);
    if (g_gdiplusToken == 0)
        return false;
    g_appIcon = Skin_LoadAppIcon(GetModuleHandleA(nullptr));
    g_firstSizePending = true;
    g_skinChildControls = true;
    g_veilAlpha = 160;
    g_themeColour = 0xDDCA22;
    g_trackBarFrame = true;
    return true;
}

void Skin_OverrideGdiplusStartup(ULONG_PTR (*startup)(int version))
{
    g_gdiplusStartup = startup;
}
