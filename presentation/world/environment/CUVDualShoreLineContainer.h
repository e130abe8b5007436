// CUVDualShoreLineContainer (kind 2): two textures, each sliding on its own.
#pragma once

#include "presentation/world/environment/CUVSingleShoreLineContainer.h"

class CUVDualShoreLineContainer : public CShoreLineContainer
{
public:
    ~CUVDualShoreLineContainer() override;
    void Update(float fElapsed) override
    {
        m_aSlide[0].Step(fElapsed);
        m_aSlide[1].Step(fElapsed);
    }

    SShoreLineSlide m_aSlide[2];
};
