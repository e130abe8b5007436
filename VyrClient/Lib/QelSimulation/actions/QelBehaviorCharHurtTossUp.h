// The target of a combo thrown 12 units up in 0.733 s, floating there
// until its state ends it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelDistTimeSequence;

class CQelBehaviorCharHurtTossUp : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharHurtTossUp)
public:
    CQelBehaviorCharHurtTossUp();
    ~CQelBehaviorCharHurtTossUp() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharHurtTossUp; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    // Set when the curve's time is used up; from then on Update leaves the height alone.
    std::uint8_t m_bTop = 0;
    // Owned from Enter on; given back in Exit, or in the destructor if Exit did not run.
    CQelDistTimeSequence* m_pCurve = nullptr;
    float m_fElapsed = 0.0f;
    // Last curve reading, before doubling; it starts at 0 so that the first step counts in full.
    float m_fPrevValue = 0.0f;
};
