/*
 * Fills and draws screen-space quads for the widgets. Positions, UVs and colour are written
 * separately, so a caller can keep its UVs and change just the corners, or take everything from a
 * plane snapshot. Drawing goes straight to the engine device's function pointers.
 */
#include "VyrClient/Client/Main/ui/framework/quad/VyrDirectQuad.h"

#include "engine/RwEngine.h"
#include "gui/core/UiScale.h"
#include "gui/core/PlaneSnapShot.h"

namespace vyrdirectquad_detail {
constexpr std::int32_t kTriStrip = 4;
constexpr std::int32_t kTextureRasterState = 1;
} // namespace vyrdirectquad_detail

std::uint32_t Vyr_QuadColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    // For example, white with alpha 128 gives 0x80FFFFFF.
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

void Vyr_QuadPositions(SVyrDirectQuad& quad, const CRectangle& rect)
{
    const float xs[4] = {float(rect.left), float(rect.left), float(rect.right), float(rect.right)};
    const float ys[4] = {float(rect.top), float(rect.bottom), float(rect.top), float(rect.bottom)};
    for (int i = 0; i < 4; ++i) {
        RwIm2DVertex& v = quad.aVertex[i];
        // The half pixel comes off before the UI scaling, so it is scaled along with the position:
        // a left edge of 100 goes in as 99.5.
        v.x = gui::escala_ui::Escalar(xs[i] - 0.5f);
        v.y = gui::escala_ui::Escalar(ys[i] - 0.5f);
        v.z = 0.0f;
        v.rhw = 1.0f;
    }
}

void Vyr_QuadFromPlane(SVyrDirectQuad& quad, const PlaneSnapShot& plane, bool flipV)
{
    Vyr_QuadPositions(quad, plane.rtRect);
    const float us[4] = {plane.uvLeft, plane.uvLeft, plane.uvRight, plane.uvRight};
    const float vs[4] = {plane.uvTop, plane.uvBottom, plane.uvTop, plane.uvBottom};
    const std::uint32_t colour = Vyr_QuadColour(plane.uRed, plane.uGreen, plane.uBlue, plane.uAlpha);
    for (int i = 0; i < 4; ++i) {
        quad.aVertex[i].u = us[i];
        // A plane with v from 0 to 0.75 is sampled from 1 to 0.25 when flipped.
        quad.aVertex[i].v = flipV ? 1.0f - vs[i] : vs[i];
        quad.aVertex[i].emissiveColor = colour;
    }
}

void Vyr_DrawQuad(const SVyrDirectQuad& quad, void* raster)
{
    using namespace vyrdirectquad_detail;
    if (!RwEngineInstance || !RwEngineInstance->device.im2DRenderPrimitive)
        return;
    // A null raster is set too, so that the quad doesn't pick up the one from the previous draw.
    if (RwEngineInstance->device.renderStateSet)
        RwEngineInstance->device.renderStateSet(kTextureRasterState, raster);
    RwEngineInstance->device.im2DRenderPrimitive(kTriStrip, const_cast<RwIm2DVertex*>(quad.aVertex), 4);
}
