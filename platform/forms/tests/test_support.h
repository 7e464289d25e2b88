#pragma once
// Helpers of the forms tests: the run time started once, pictures made in memory, pixels read back.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form_def.h"

// Starts the run time once for the whole test program.
void StartFormsOnce();
// A JPEG of width × height in one colour (0x00BBGGRR). Empty when the encoder is missing.
std::vector<uint8_t> MakeJpeg(int width, int height, COLORREF colour);
// An ICO holding one opaque 32-bit image of size × size: its left half in `left`, its right half in `right`.
std::vector<uint8_t> MakeIco(int size, COLORREF left, COLORREF right);
// A pixel of what the control paints for WM_PRINTCLIENT.
COLORREF PaintedPixel(const Control &control, int x, int y);
// True when two colours differ by at most `tolerance` in every channel.
bool NearColour(COLORREF a, COLORREF b, int tolerance = 12);

// A table with one control of every kind, and children inside the containers:
// "分组按钮" in group box "分组框1", "页按钮" on tab page "页2", "图片标签" in picture box "图片框1",
// "外形框标签" in frame "外形框1".
std::vector<ControlDef> AllKindsTable();
