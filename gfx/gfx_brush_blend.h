#pragma once
// Reading the blends of the two gradient brushes.
#include <vector>

#include "gfx/gfx_array_args.h"

// Reads a blend of two parallel arrays: `count(INT *)` queries the count; on failure returns 0 and leaves
// both arrays as they were, else replaces both by zero-filled arrays of that count, calls
// `get(values, positions, count)`, stores its status and returns the count.
template <class Value, class Count, class Get>
int Gfx_ReadBlend(std::vector<Value> &values, std::vector<float> &positions, Count count, Get get)
{
    INT n = 0;
    if (!Gfx_StoreStatus(count(&n)))
        return 0;
    values.assign(static_cast<size_t>(n > 0 ? n : 0), Value());
    positions.assign(values.size(), 0.0f);
    Gfx_StoreStatus(get(values.data(), positions.data(), n));
    return n;
}
