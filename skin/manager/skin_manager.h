#pragma once
// SkinManager: the one skin engine object, g_skinManager. The application sets the skin and the
// transparency options through it and attaches its windows; the engine's own parts reach each other
// through it. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "skin/manager/skin_settings.h"
#include "skin/thunk/skin_thunk.h"

class SkinManager
{
public:
    // Binds the form window procedure (4 arguments) and the caption-click method (2 arguments) and sets
    // g_baseColour to the window background colour of the platform.
    SkinManager();
    // Runs Shutdown; the two thunks go with the object.
    ~SkinManager();
    SkinManager(const SkinManager &) = delete;
    SkinManager &operator=(const SkinManager &) = delete;

    // Hands every form still skinned its own procedure back (Skin_ReleaseSkinnedForms), releases the
    // application icon and the drawing cache and shuts GDI+ down unless that happened already (token 0).
    void Shutdown();
    // Child skinning as given; a given veil alpha turns see-through children on with that veil,
    // none turns them off with the veil 160. Track-bar frames default to on. Nothing is repainted.
    void SetTransparency(bool skinChildControls, std::optional<int> veilAlpha = std::nullopt,
                         std::optional<bool> trackBarFrame = std::nullopt);

    // The window procedure of every skinned form, reached through formProcThunk.
    LRESULT FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The action of caption button `button` of a form, reached through captionClickEntry.
    INT_PTR OnCaptionButtonClick(INT_PTR formIndex, INT_PTR button);
    // Registers a colour-key container of a skinned form in its form's keyedContainers, sets Kj_lbID,
    // Kj_FuID and Kj_hProc and subclasses it with SkinContainer_KeyedWindowProc; a window with children is
    // also registered as a container that does not paint itself, with the fill given. A key colour not
    // given is the window background colour g_baseColour starts with, an omitted fill counts as 0. A
    // window already registered, or on no skinned form, is left alone.
    void SkinKeyedContainer(HWND window, std::optional<COLORREF> keyColour = std::nullopt, COLORREF fillColour = 0,
                            int fillAlpha = 0);

    MethodThunk formProcThunk;
    // Width of the skinned frame's margin: 0 until a form is attached.
    int32_t frameMargin = 0;
    // Caption button found by the last hit test, one value for all forms.
    int32_t hitCaptionButton = 0;
    MethodThunk captionClickThunk;
    // Entry address of captionClickThunk.
    INT_PTR captionClickEntry = 0;
};

// Built before and released after every other global object of the program but the two registries and the
// window-property table, so that GDI+ is shut down only once no global object holds graphics objects any
// more, and the forms still attached are given back through a live property table.
extern SkinManager g_skinManager;

// Starts GDI+, loads the application icon and sets the skin settings' start values. Run once, before the
// first window is loaded. Returns false, having done nothing more, when GDI+ does not start: no window
// could then be drawn.
bool Skin_Startup();
// Test seam: the routine Skin_Startup starts GDI+ with instead of Gfx_Startup (nullptr: Gfx_Startup).
void Skin_OverrideGdiplusStartup(ULONG_PTR (*startup)(int version));
// The module's icon resource 129, else its icon "DEFAULT_ICON", else 0. Caller owns it (DestroyIcon).
HICON Skin_LoadAppIcon(HINSTANCE module);
