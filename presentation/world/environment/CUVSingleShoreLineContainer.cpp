// CUVSingleShoreLineContainer: the slide of one texture, back and forth.
#include "presentation/world/environment/CUVSingleShoreLineContainer.h"

#include "engine/RwMatrixOps.h"
#include "presentation/core/QelPLResourceManager.h"

SShoreLineSlide::SShoreLineSlide()
{
    rwMatrixSetIdentity(&matTexture);
}

void SShoreLineSlide::Step(float fElapsed)
{
    const float step = fMps * fElapsed;
    if (bDown) {
        fOffset -= step;
        if (fOffset < -fUVRange) {
            fOffset = -fUVRange;
            bDown = 0;
        }
    } else {
        fOffset += step;
        if (fOffset > fUVRange) {
            fOffset = fUVRange;
            bDown = 1;
        }
    }
    // A two-component texture transform translates by its third row.
    matTexture.at.y = fOffset;
}

CUVSingleShoreLineContainer::~CUVSingleShoreLineContainer()
{
    if (m_Slide.pTexture != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(m_Slide.pTexture);
}
