// The character state State_SkillCasting: the casting animation and bar,
// facing the target and watching the line of sight, until the server's
// action or cancel.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelPLEntity;

class CQelFSMCharActSkillCastingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillCastingState, 10)
public:
    CQelFSMCharActSkillCastingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillCastingState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::uint8_t m_bCastLoop = 0;
    float m_fOcclusionTime = 0.0f;
    CQelPLEntity* m_pRangeEffect = nullptr;
};
