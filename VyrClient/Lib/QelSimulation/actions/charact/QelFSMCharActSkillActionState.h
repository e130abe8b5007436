// The character state State_SkillAction: the skill played as the server
// reports it, its hits shown at the animation's hit times; dashing skills
// first run to the target. Orders given before the animation's cancel
// point wait for the next state.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelPLEntity;
struct sSKILL_TBLDAT;

class CQelFSMCharActSkillActionState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSkillActionState, 10)
public:
    CQelFSMCharActSkillActionState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSkillActionState; }
    void Enter() override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    void AddSpecialBehavior(const sSKILL_TBLDAT& skill);

    std::uint32_t m_hSummonPet = 0xFFFFFFFF;
    std::int32_t m_bCancelable = 0;
    std::uint32_t m_uiSkillId = 0;
    CQelPLEntity* m_pRangeEffect = nullptr;
};
