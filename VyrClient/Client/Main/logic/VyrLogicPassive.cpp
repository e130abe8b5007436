#include "VyrClient/Client/Main/logic/VyrLogicPassive.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "shared/rules/VyrCharState.h"

#include <algorithm>
#include <initializer_list>

namespace vyrlogicpassive_detail {

constexpr std::uint32_t kFightingPose = 19;
// Stunned, sleeping, paralysed and the like: no passive skill then.
constexpr std::uint64_t kBlockingConditions = 0x8 | 0x80 | 0x1000 | 0x2000 | 0x40000 | 0x20000000;
constexpr std::uint64_t kChargingAlsoBlockedBy = 0x20000;

constexpr std::uint32_t kPassiveStates[] = {
    CHARACT_STATE_IDLE,     CHARACT_STATE_MOVE,           CHARACT_STATE_ADJUSTMOVE, CHARACT_STATE_CHARGING,
    CHARACT_STATE_SIT,      CHARACT_STATE_FOLLOW,         CHARACT_STATE_FIGHTINGFOLLOW, kFightingPose,
    CHARACT_STATE_FIGHTING, CHARACT_STATE_HURT,           CHARACT_STATE_SKILLFOLLOW, CHARACT_STATE_QZBFOLLOW,
};

bool InPassiveState(CQelSobActor* avatar)
{
    const std::uint32_t state = Logic_GetActorStateId(avatar);
    return std::find(std::begin(kPassiveStates), std::end(kPassiveStates), state) != std::end(kPassiveStates);
}

std::uint8_t Aspect(CQelSobActor* avatar)
{
    return avatar->GetServerFullState()->sAspectState.byAspectStateId;
}

bool FreeToAct(CQelSobAvatar* avatar, std::uint64_t conditions)
{
    return !Logic_IsDirectMode(avatar) && !Logic_IsTransformSpinAttack(avatar) &&
           !Logic_IsTransformRollingAttack(avatar) && !Logic_IsCondition(avatar, conditions) &&
           !Logic_IsAirMode(avatar);
}

// Charging and blocking share every rule but their flag and one condition.
bool PassiveGuardPossible(bool learned, std::uint64_t conditions)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar && learned && InPassiveState(avatar) && Aspect(avatar) != ASPECTSTATE_VEHICLE &&
           FreeToAct(avatar, conditions);
}

CQelAvatarSkillContainer* Skills(CQelSobAvatar* avatar)
{
    return avatar ? avatar->GetSkillContainer() : nullptr;
}

} // namespace vyrlogicpassive_detail

using namespace vyrlogicpassive_detail;

std::uint32_t Logic_IsPassiveDashUsePossible()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelAvatarSkillContainer* skills = Skills(avatar);
    if (!skills || Logic_IsTransformGreatVurevo(avatar) || Aspect(avatar) == ASPECTSTATE_PURE_GUMERI ||
        Aspect(avatar) == ASPECTSTATE_VEHICLE)
        return 0;
    const std::uint32_t state = Logic_GetActorStateId(avatar);
    if (state != CHARACT_STATE_JUMP && !InPassiveState(avatar))
        return 0;
    if (!FreeToAct(avatar, kBlockingConditions) || !skills->IsPassiveDash())
        return 0;
    if (Logic_GetLp(avatar) < skills->GetPassiveDashLpCost()) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "GAME_SKILL_NOT_ENOUGH_LP", 1);
        return 0;
    }
    if (Logic_GetEp(avatar) < skills->GetPassiveDashEpCost()) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "GAME_SKILL_NOT_ENOUGH_EP", 1);
        return 0;
    }
    return static_cast<std::uint32_t>(skills->IsPassiveDash());
}

bool Logic_IsPassiveChargingUsePossible()
{
    CQelAvatarSkillContainer* skills = Skills(CQelSLGlobal::FindAvatar());
    return skills && PassiveGuardPossible(skills->IsPassiveCharging() != 0,
                                          kBlockingConditions | kChargingAlsoBlockedBy);
}

bool Logic_IsPassiveBlockingUsePossible()
{
    CQelAvatarSkillContainer* skills = Skills(CQelSLGlobal::FindAvatar());
    return skills && PassiveGuardPossible(skills->IsPassiveBlocking() != 0, kBlockingConditions);
}

bool Logic_IsAirPossible()
{
    return Logic_IsPassiveAirPossible();
}

bool Logic_IsAirDashPossible()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar && !Logic_IsDirectMode(avatar);
}
