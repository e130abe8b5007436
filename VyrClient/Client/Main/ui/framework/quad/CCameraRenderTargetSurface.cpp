#include "VyrClient/Client/Main/ui/framework/quad/CCameraRenderTargetSurface.h"

#include "gui/core/CTexture.h"
#include "port/gpu/rwgpu.h"

void CCameraRenderTargetSurface::Render(bool)
{
    gui::CTexture* texture = GetTexture();
    // Departure [camera-target-flip]: a camera's picture is turned the right way up where render targets start
    // at the bottom left, as the filtered surface does; stored bottom row first, it would otherwise show
    // whatever was drawn into it upside down.
    const bool flipV = texture && texture->IsCameraTexture() && rwgpuRtOriginBottomLeft();
    Vyr_QuadFromPlane(m_Quad, GetDrawPlane(), flipV);
    Vyr_DrawQuad(m_Quad, texture ? texture->GetRaster() : nullptr);
}
