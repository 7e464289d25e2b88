#pragma once
// The caption button's hover look, as the form's fade timer draws it.
#include <windows.h>

// The pointer moved onto the close button of the skinned form and off it again, each tick of the fade in and
// out sent as the form's timer message and timed; checks that every tick changed the button's pixels in the
// window. Returns the median tick.
double BenchHover_FadeTick(HWND form);
