// The rank-battle arena: the arena state the rank-battle record passes on,
// which actions and skills each state allows, and the arena's borders.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

#include <cstdint>

class CQelWorldConceptRB : public CQelWorldConceptController
{
public:
    static constexpr unsigned int kSkillOutOfArea = 1083;
    static constexpr unsigned int kSkillInvalidTarget = 603;

    void Update(float dt) override;
    bool IsEnableAction(EAvatarAction action) override;
    void ChangeState(int state) override;
    bool IsMoveableArea(CQelSobActor* actor, const RwV3d* from, const RwV3d* to) override;
    bool CanUseSkill(unsigned int target, unsigned int& resultCode) override;

    void ChangeRBState(int state);
    int GetRBState() const { return m_iRBState; }
    bool IsRingOut(std::uint32_t serial);

    // The rank-battle notice lets the fighters act once the first stage is ready.
    void SetActionEnable(bool enable) { m_bActionEnable = enable; }
    bool IsActionEnable() const { return m_bActionEnable; }

private:
    using UpdateStep = void (CQelWorldConceptRB::*)(float);

    void CameraBehindAvatar();
    void ArenaDirection();

    void UpdateState_None(float) {}
    void UpdateState_Wait(float) {}
    void UpdateState_Direction(float) {}
    void UpdateState_Stage_Ready(float) {}
    void UpdateState_Stage_Run(float) {}
    void UpdateState_Stage_Finish(float) {}
    void UpdateState_Boss_Direction(float) {}
    void UpdateState_Boss_Ready(float) {}
    void UpdateState_Boss_Run(float) {}
    void UpdateState_Boss_Finish(float) {}
    void UpdateState_End(float) {}

    int m_iRBState = 0;
    UpdateStep m_pUpdateState = &CQelWorldConceptRB::UpdateState_None;
    bool m_bActionEnable = false;
};
