// The character state State_FightingPose: the battle stance between blows,
// held while the target lives and stays an enemy, tested once a second.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFightingPoseState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFightingPoseState, 50)
public:
    CQelFSMCharActFightingPoseState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFightingPoseState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

    void SetPose2IdleAnim();

private:
    float m_fTime = 0.0f;
    std::int32_t m_bPoseEnd = 0;
};
