// A surface showing the texture a camera has just rendered into, drawn as it
// lies: the camera's pass already wrote it the right way up.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/quad/VyrDirectQuad.h"

class CCameraRenderTargetSurface : public CSurfaceGui
{
public:
    void Render(bool bTop = false) override;
    const SVyrDirectQuad& GetQuad() const { return m_Quad; }

private:
    SVyrDirectQuad m_Quad;
};
