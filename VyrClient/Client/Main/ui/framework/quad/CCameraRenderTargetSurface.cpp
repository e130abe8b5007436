#include "VyrClient/Client/Main/ui/framework/quad/CCameraRenderTargetSurface.h"

#include "gui/core/CTexture.h"
#include "port/gpu/rwgpu.h"

void CCameraRenderTargetSurface::Render(bool)
{
    gui::CTexture* texture = GetTexture();
    // Another camera's picture is stored bottom row first where render targets start at the bottom left: read
    // upside down it would mirror whatever was drawn into it.
    const bool flipV = texture && texture->IsCameraTexture() && rwgpuRtOriginBottomLeft();
    Vyr_QuadFromPlane(m_Quad, GetDrawPlane(), flipV);
    Vyr_DrawQuad(m_Quad, texture ? texture->GetRaster() : nullptr);
}
