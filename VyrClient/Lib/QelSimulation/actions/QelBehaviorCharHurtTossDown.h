// The target of a combo dropped back at 46 units a second; it lies until the
// server lets it stand, and ends with the stand-up.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelBehaviorCharHurtTossDown : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharHurtTossDown)
public:
    CQelBehaviorCharHurtTossDown();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharHurtTossDown; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::uint8_t m_bLanded = 0;
};
