#pragma once
// Skin image analysis: the average colour of a skin picture from random pixel samples, and a copy of a
// picture whose inner edges fade into a colour. Pictures are bytes in any format the graphics layer
// decodes, or a file when `file` is not empty. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_types.h"

// The average of `samples` pixels drawn from columns W - rightColumns .. W - 1 and rows H - bottomRows ..
// H - 1 (a limit of 0, or one beyond the picture, means columns or rows 1 onwards; a picture 1 wide or high
// samples column or row 0). The samples are seeded from the day count alone, so a picture gives the same
// colour all day. Returns the colour with 0xFF in its top byte; black with 0xFF on top when the picture
// does not decode or no sample is asked for.
COLORREF Skin_AverageColour(const std::vector<uint8_t> &image, int samples, int rightColumns = 0, int bottomRows = 0,
                            const std::string &file = "");

// A PNG copy of the picture whose right (rightEdge) or left edge and bottom edge fade into `colour` over
// fadeWidth pixels (default 30 % of the width, fraction dropped). Empty when the picture does not decode.
std::vector<uint8_t> Skin_FadeImageEdges(const std::vector<uint8_t> &image, std::optional<int> fadeWidth,
                                         COLORREF colour, bool rightEdge = true, const std::string &file = "");

// The COLORREF of an ARGB pixel (red and blue exchanged, top byte cleared); its alpha goes to `alpha`.
COLORREF Skin_ColourFromArgb(GfxArgb argb, uint8_t &alpha);

// The day count the samples are seeded from: whole days since 30 December 1899, local time.
long Skin_AnalysisDay();
// Fixes the day count for tests; nullopt returns to the clock.
void Skin_OverrideAnalysisDay(std::optional<long> day);
