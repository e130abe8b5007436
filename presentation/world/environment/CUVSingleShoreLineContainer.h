// CUVSingleShoreLineContainer (kind 1): one texture sliding along v between
// -uvrange and +uvrange at mps units a second, starting downwards.
#pragma once

#include "engine/types/RwMatrix.h"
#include "presentation/world/environment/CShoreLineContainer.h"

struct RwTexture;

// One sliding texture: its speed, range, offset, direction and transform.
struct SShoreLineSlide {
    float fMps = 0.0f;
    float fUVRange = 0.0f;
    RwTexture* pTexture = nullptr;
    float fOffset = 0.0f;
    int bDown = 1;
    RwMatrix matTexture{};

    SShoreLineSlide();
    void Step(float fElapsed);
};

class CUVSingleShoreLineContainer : public CShoreLineContainer
{
public:
    ~CUVSingleShoreLineContainer() override;
    void Update(float fElapsed) override { m_Slide.Step(fElapsed); }

    SShoreLineSlide m_Slide;
};
