/*
 * Draws the surface's texture on its draw plane, rebuilding the quad at each Render; without a
 * texture the raster is null.
 */
#include "VyrClient/Client/Main/dialogs/quad/CCameraRenderTargetSurface.h"

#include "gui/core/CTexture.h"

void CCameraRenderTargetSurface::Render(bool)
{
    Vyr_QuadFromPlane(m_Quad, GetDrawPlane(), false);
    gui::CTexture* texture = GetTexture();
    Vyr_DrawQuad(m_Quad, texture ? texture->GetRaster() : nullptr);
}
