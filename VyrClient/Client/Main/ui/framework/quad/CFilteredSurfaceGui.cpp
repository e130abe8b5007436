// The texture stage states use their Direct3D 9 numbers; the GPU layer
// translates them.
#include "VyrClient/Client/Main/ui/framework/quad/CFilteredSurfaceGui.h"

#include <cstdint>

#include "gui/core/CTexture.h"
#include "port/gpu/rwgpu.h"
#include "presentation/world/QelPLRenderState.h"

namespace cfilteredsurface_detail {

enum : std::uint32_t {
    TSS_COLOROP = 1,
    TSS_COLORARG1 = 2,
    TSS_COLORARG2 = 3,
    TSS_ALPHAOP = 4,
    TSS_ALPHAARG1 = 5,
    TSS_ALPHAARG2 = 6,
    TSS_TEXCOORDINDEX = 11,
    TOP_DISABLE = 1,
    TOP_SELECTARG1 = 2,
    TOP_MODULATE = 4,
    TA_CURRENT = 1,
    TA_TEXTURE = 2,
};

struct SStage {
    std::uint32_t stage, state, value;
};

// Stage 0 takes the first texture's colour. Stage 1 passes that colour on through TA_CURRENT, so
// the mask's own colour is ignored, and multiplies the alpha by the mask's. Both stages read
// coordinate set 0 because a quad vertex carries a single UV pair.
constexpr SStage kBegin[] = {
    {0, TSS_TEXCOORDINDEX, 0},      {0, TSS_COLOROP, TOP_SELECTARG1}, {0, TSS_COLORARG1, TA_TEXTURE},
    {0, TSS_ALPHAOP, TOP_DISABLE},  {1, TSS_TEXCOORDINDEX, 0},        {1, TSS_COLOROP, TOP_SELECTARG1},
    {1, TSS_COLORARG1, TA_CURRENT}, {1, TSS_ALPHAOP, TOP_MODULATE},   {1, TSS_ALPHAARG1, TA_CURRENT},
    {1, TSS_ALPHAARG2, TA_TEXTURE},
};

// Fixed values, not ones saved before the draw: stage settings a caller made earlier are
// overwritten. Stage 1 ends disabled, so later draws use one texture again.
constexpr SStage kEnd[] = {
    {0, TSS_COLOROP, TOP_MODULATE},   {0, TSS_COLORARG1, TA_TEXTURE}, {0, TSS_COLORARG2, TA_CURRENT},
    {0, TSS_ALPHAOP, TOP_SELECTARG1}, {0, TSS_ALPHAARG1, TA_TEXTURE}, {0, TSS_ALPHAARG2, TA_CURRENT},
    {1, TSS_TEXCOORDINDEX, 1},        {1, TSS_COLOROP, TOP_DISABLE},  {1, TSS_COLORARG1, TA_TEXTURE},
    {1, TSS_COLORARG2, TA_CURRENT},   {1, TSS_ALPHAOP, TOP_DISABLE},  {1, TSS_ALPHAARG1, TA_TEXTURE},
    {1, TSS_ALPHAARG2, TA_CURRENT},
};

bool IsCameraTexture(const gui::CTexture* texture)
{
    return texture && texture->IsCameraTexture();
}

} // namespace cfilteredsurface_detail

CFilteredSurfaceGui::~CFilteredSurfaceGui()
{
    // Drops the pointer and releases nothing: the mask belongs to whoever set it and must outlive
    // its use here.
    UnsetFilterTexture();
}

void CFilteredSurfaceGui::BeginFilterRenderState()
{
    for (const auto& s : cfilteredsurface_detail::kBegin)
        QelRenderStateSetTextureStage(s.stage, s.state, s.value);
}

void CFilteredSurfaceGui::EndFilterRenderState()
{
    // Takes the mask off stage 1 so that it doesn't stay bound after this surface.
    QelRenderStateSetTexture(nullptr, 1);
    for (const auto& s : cfilteredsurface_detail::kEnd)
        QelRenderStateSetTextureStage(s.stage, s.state, s.value);
}

void CFilteredSurfaceGui::Render(bool)
{
    if (!IsShow())
        return;
    gui::CTexture* texture = GetTexture();
    const bool flip = cfilteredsurface_detail::IsCameraTexture(texture) && rwgpuRtOriginBottomLeft();
    Vyr_QuadFromPlane(m_Quad, GetDrawPlane(), flip);
    void* raster = texture ? texture->GetRaster() : nullptr;
    // Masking needs both textures; with one missing the quad is drawn plainly, or without a raster
    // if the surface has no texture. Begin and End must stay paired around the draw, or the
    // masking stages would leak into whatever is drawn next.
    if (texture && m_pFilterTexture) {
        BeginFilterRenderState();
        QelRenderStateSetTexture(texture->GetTexture(), 0);
        QelRenderStateSetTexture(m_pFilterTexture->GetTexture(), 1);
        Vyr_DrawQuad(m_Quad, raster);
        EndFilterRenderState();
        return;
    }
    Vyr_DrawQuad(m_Quad, raster);
}
