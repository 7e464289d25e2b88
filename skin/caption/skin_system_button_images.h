#pragma once
// Replacing the glyphs of a skinned form's system caption buttons. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

// The system buttons end the caption button list (minimize, maximize/restore, close) as the window's
// style says now. Each image given replaces that button's glyph (maximize also takes the restore image as
// its alternate glyph); a button number outside the list is passed over. Every button is redrawn. Returns
// 1, or 0 for a window that is not a skinned form or has no caption buttons.
int SkinManager_SetSystemButtonImages(HWND form, const std::optional<std::vector<uint8_t>> &minimize = std::nullopt,
                                      const std::optional<std::vector<uint8_t>> &maximize = std::nullopt,
                                      const std::optional<std::vector<uint8_t>> &restore = std::nullopt,
                                      const std::optional<std::vector<uint8_t>> &close = std::nullopt);
