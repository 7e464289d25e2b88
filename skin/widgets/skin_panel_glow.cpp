// The skinned panel's soft edge glow and its two-colour gradient overlay.
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_brush_path_gradient.h"
#include "skin/widgets/skin_panel.h"

// Fills the panel's whole outline with a path gradient and relies on a clip to cut that fill down
// to the wanted band, so the fade is the same whichever side is chosen. Render calls this first,
// which puts the glow beneath the other layers.
void SkinPanel::DrawEdgeGlow(GfxGraphics &canvas, int side)
{
    RECT client{};
    GetClientRect(host, &client);
    const float w = static_cast<float>(client.right);
    const float h = static_cast<float>(client.bottom);
    const float s = static_cast<float>(edgeSize);
    canvas.SetSmoothingMode(4);
    canvas.SetCompositingQuality(3);
    canvas.SetInterpolationMode(2);
    GfxPath glow;
    glow.Create();
    if (shape == PanelShape_Ellipse)
        glow.AddEllipse(0.0f, 0.0f, w, h);
    else
        SkinDraw_AddRoundRectPath(glow, 0.0f, 0.0f, w, h, static_cast<int>(2.0f * s));
    GfxPathGradientBrush brush;
    brush.CreateFromPath(glow);
    brush.SetCenterPoint(GfxPointF{w * 0.5f, h * 0.6f});
    // The centre colour holds over this share of the shape before it starts to fade: a width of
    // 200 gives 180 / 200 = 0.9.
    brush.SetFocusScales((w - 20.0f) / w, (h - 20.0f) / h);
    brush.SetCenterColor(SkinDraw_RgbToArgb(edgeColour, edgeAlpha));
    // Zero alpha at the outline makes the glow run out to nothing there.
    brush.SetSurroundColors({0x00000000});
    bool fill = true;
    switch (side)
    {
    case PanelEdgeSide_All: {
        GfxPath inner;
        inner.Create();
        if (shape == PanelShape_Ellipse)
        {
            canvas.SetClipPath(glow);
            inner.AddEllipse(s, s, w - 2.0f * s, h - 2.0f * s);
        }
        else
        {
            canvas.SetClipRect(0.0f, 0.0f, w, h);
            SkinDraw_AddRoundRectPath(inner, s, s, w - 2.0f * s, h - 2.0f * s, static_cast<int>(s + 1.0f));
        }
        // The inner figure lies inside the first clip, so Xor removes it and leaves a ring
        // edgeSize thick.
        canvas.SetClipPath(inner, kGfxCombineXor);
        break;
    }
    case PanelEdgeSide_Top:
        canvas.SetClipRect(0.0f, 0.0f, w, s);
        break;
    case PanelEdgeSide_Bottom:
        canvas.SetClipRect(0.0f, h - s, w, s);
        break;
    case PanelEdgeSide_Left:
        canvas.SetClipRect(0.0f, 0.0f, s, h);
        break;
    case PanelEdgeSide_Right:
        canvas.SetClipRect(w - s, 0.0f, s, h);
        break;
    default:
        // No clip has been set for an unknown side, so filling here would cover the whole panel.
        fill = false;
        break;
    }
    if (fill)
        canvas.FillPath(brush, glow);
    canvas.ResetClip();
}

// Stretches the gradient over the bounds of the path, so it fits a full shape as well as the thin
// strip left by DrawEtchedLine. Modes outside 1 to 6 draw nothing.
void SkinPanel::DrawGradientOverlay(GfxGraphics &canvas, const GfxPath &path)
{
    const GfxRectF b = path.GetBounds();
    GfxPointF from{};
    GfxPointF to{};
    bool triangular = false;
    switch (gradientMode)
    {
    case 1:
        from = {0.0f, b.y};
        to = {0.0f, b.y + b.height};
        break;
    case 2:
        // Mode 2 is mode 1 with the ends swapped: bounds from y 10 with height 100 run from 110 up
        // to 10.
        from = {0.0f, b.y + b.height};
        to = {0.0f, b.y};
        break;
    case 3:
        from = {b.x, 0.0f};
        to = {b.x + b.width, 0.0f};
        break;
    case 4:
        from = {b.x + b.width, 0.0f};
        to = {b.x, 0.0f};
        break;
    case 5:
        from = {b.x, 0.0f};
        to = {b.x + b.width, 0.0f};
        triangular = true;
        break;
    case 6:
        from = {0.0f, b.y};
        to = {0.0f, b.y + b.height};
        triangular = true;
        break;
    default:
        return;
    }
    GfxLinearGradientBrush brush;
    brush.Create(from, to, SkinDraw_RgbToArgb(gradientColour1, gradientAlpha1),
                 SkinDraw_RgbToArgb(gradientColour2, gradientAlpha2));
    // Modes 5 and 6 peak halfway along and return to the first colour at both ends, instead of
    // running from one colour to the other.
    if (triangular)
        brush.SetLinearBlend(0.5f, 0.5f);
    canvas.FillPath(brush, path);
}
