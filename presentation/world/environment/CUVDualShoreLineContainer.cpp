// CUVDualShoreLineContainer: its two textures go with it.
#include "presentation/world/environment/CUVDualShoreLineContainer.h"

#include "presentation/core/QelPLResourceManager.h"

// Gives the textures of both slides back to the resource manager, skipping a slide that holds
// none.
CUVDualShoreLineContainer::~CUVDualShoreLineContainer()
{
    for (SShoreLineSlide& slide : m_aSlide)
        if (slide.pTexture != nullptr)
            CQelPLResourceManager::GetInstance()->UnLoadTexture(slide.pTexture);
}
