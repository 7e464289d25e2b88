// Cutting a form to the outline of a picture.
#include <cstdlib>
#include <vector>

#include "platform/forms/forms_internal.h"

namespace
{
// One channel beyond the tolerance is enough. With a key channel of 255 and tolerance 24, 231
// still matches and 230 differs.
bool Differs(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) > tolerance || std::abs(GetGValue(a) - GetGValue(b)) > tolerance ||
           std::abs(GetBValue(a) - GetBValue(b)) > tolerance;
}
} // namespace

bool Form::SetShapeFromPicture(const Control &pictureBox, COLORREF key, int tolerance)
{
    ControlRecord *record = Forms_RecordOf(pictureBox.Handle());
    if (!IsOpen() || record == nullptr || record->form != state_.get() || record->picture.IsEmpty())
        return false;
    const PictureBitmap &picture = record->picture;
    RECT window;
    GetWindowRect(hwnd_, &window);
    // Region coordinates start at the window's outer corner, picture pixels at the control's
    // client corner. A window at 100,100 with the control at 108,131 gives dx 8 and dy 31.
    POINT origin{0, 0};
    ClientToScreen(record->hwnd, &origin);
    const int dx = origin.x - window.left;
    const int dy = origin.y - window.top;

    std::vector<RECT> runs;
    for (int y = 0; y < picture.Height(); ++y)
    {
        int x = 0;
        while (x < picture.Width())
        {
            // Pixels less than about half opaque are cut away whatever their colour.
            auto kept = [&](int px) {
                return picture.PixelAlpha(px, y) >= 128 && Differs(picture.PixelColour(px, y), key, tolerance);
            };
            while (x < picture.Width() && !kept(x))
                ++x;
            int start = x;
            while (x < picture.Width() && kept(x))
                ++x;
            // Right and bottom are exclusive: kept pixels 3 to 6 give start 3 and x 7.
            if (x > start)
                runs.push_back({start + dx, y + dy, x + dx, y + 1 + dy});
        }
    }
    // One block holds the header followed by the rectangles, as ExtCreateRegion expects. With no
    // runs the region is empty.
    std::vector<char> buffer(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto *data = reinterpret_cast<RGNDATA *>(buffer.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(runs.size());
    data->rdh.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    data->rdh.rcBound = {dx, dy, dx + picture.Width(), dy + picture.Height()};
    if (!runs.empty())
        memcpy(data->Buffer, runs.data(), runs.size() * sizeof(RECT));
    HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
    if (region == nullptr)
        return false;
    // Ownership passes on here, so the region must not be deleted afterwards.
    SetShape(region);
    return true;
}
