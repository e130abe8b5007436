// CSequenceShoreLineContainer (kind 3): a frame sequence played at fps frames a second.
#pragma once

#include <vector>

#include "presentation/world/environment/CShoreLineContainer.h"

struct RwTexture;

class CSequenceShoreLineContainer : public CShoreLineContainer
{
public:
    ~CSequenceShoreLineContainer() override;
    // Only the fraction of a second of each update counts, as the strips always played it.
    void Update(float fElapsed) override;

    char m_acTexName[32] = {};
    std::vector<RwTexture*> m_vecTexture; // one per frame; a frame that did not load is null
    int m_nFrameCount = 0;
    int m_nCurFrame = 0;
    int m_nFPS = 0;
    float m_fAccum = 0.0f;
};
