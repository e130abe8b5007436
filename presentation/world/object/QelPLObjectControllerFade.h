// CQelPLObjectControllerFade: moves one object's alpha from a start to an end
// over a duration; one that owns its object deletes it once the fade is over.
#pragma once

#include "presentation/world/object/QelPLObjectController.h"

class CQelPLObjectControllerFade : public CQelPLObjectController
{
public:
    CQelPLObjectControllerFade() = default;
    ~CQelPLObjectControllerFade() override;

    // The fade to run on the object taken with Init.
    void Start(float fDuration, float fStartAlpha, float fEndAlpha, int bDeleteAtEnd);
    int Update(float fElapsed) override;
    // An owned object is deleted through the scene manager.
    void Free() override;

    int m_bDeleteAtEnd = 0;
    float m_fDuration = 0.0f;
    float m_fRemainTime = 0.0f;
    float m_fStartAlpha = 0.0f;
    float m_fEndAlpha = 0.0f;
};
