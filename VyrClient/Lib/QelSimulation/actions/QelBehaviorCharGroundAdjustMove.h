// The last stretch to where the server says a move ended: the actor runs
// there when it is less than two seconds of running away, keeping its
// heading, and is put there at once otherwise.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

class CQelSobActor;

// Puts the actor on the position at the ground's height there (in the air, at the position's own).
void Behavior_AdjustPositionJumping(CQelSobActor* actor, const RwV3d& position);

class CQelBehaviorCharGroundAdjustMove : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharGroundAdjustMove)
public:
    CQelBehaviorCharGroundAdjustMove();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharGroundAdjustMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    virtual void SetAnim();

    bool IsRunningThere() const { return m_bRunThere != 0; }

private:
    SMoveStuff m_sMoveStuff;
    std::uint32_t m_bRunThere = 0;
    RwV3d m_vDir{};
};
