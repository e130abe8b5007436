/*
 * Decides whether the avatar may dash, charge, block or fly at this moment, from its local state,
 * the server's state, its conditions, skills and buffs. The helpers hold the rules that several
 * questions share, and the public functions combine them and add their own. Nothing is started or
 * changed here; the one visible effect is a system message for some refusals. The helpers that
 * take an avatar expect it to be non-null, so the null test has to come first in each chain.
 */
#include "VyrClient/Client/Main/logic/VyrLogicPassive.h"

#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "engine/types/RwV2d.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/UseItemTable.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "shared/rules/VyrCharState.h"

#include <algorithm>
#include <initializer_list>

namespace vyrlogicpassive_detail {

constexpr std::uint32_t kFightingPose = 19;
// Stunned, sleeping, paralysed and the like: no passive skill then.
constexpr std::uint64_t kBlockingConditions = 0x8 | 0x80 | 0x1000 | 0x2000 | 0x40000 | 0x20000000;
// Added for charging alone: an avatar with just this condition may still block.
constexpr std::uint64_t kChargingAlsoBlockedBy = 0x20000;

// CHARACT_STATE_JUMP is left out on purpose of the shared rule: dashing admits it separately, and
// taking off requires it.
constexpr std::uint32_t kPassiveStates[] = {
    CHARACT_STATE_IDLE,     CHARACT_STATE_MOVE,   CHARACT_STATE_ADJUSTMOVE,     CHARACT_STATE_CHARGING,
    CHARACT_STATE_SIT,      CHARACT_STATE_FOLLOW, CHARACT_STATE_FIGHTINGFOLLOW, kFightingPose,
    CHARACT_STATE_FIGHTING, CHARACT_STATE_HURT,   CHARACT_STATE_SKILLFOLLOW,    CHARACT_STATE_QZBFOLLOW,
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
    // The order matters, since each later test reads the avatar. The caller passes whether the
    // skill is learned and which condition bits forbid it.
    return avatar && learned && InPassiveState(avatar) && Aspect(avatar) != ASPECTSTATE_VEHICLE &&
           FreeToAct(avatar, conditions);
}

CQelAvatarSkillContainer* Skills(CQelSobAvatar* avatar)
{
    // A null result covers a missing avatar as well as a missing container, so callers that test
    // the result need no separate avatar test.
    return avatar ? avatar->GetSkillContainer() : nullptr;
}

// The system effects that lend flight.
constexpr std::uint32_t kFlightEffects[] = {211, 214};
constexpr std::uint8_t kItemBuff = 1;
constexpr std::uint64_t kNoFlightConditions = kBlockingConditions | 0x10000000;
constexpr std::uint8_t kFlyingServerStates[] = {2, 7, 8, 9, 13, 18};

bool LendsFlight(std::initializer_list<std::uint32_t> effects)
{
    // The ids are table indices; what is compared with 211 and 214 is the effect code in the
    // record found. Ids without a record are passed over.
    for (std::uint32_t id : effects)
        if (const auto* effect = Logic_GetSystemEffectDataFromTable(id))
            if (std::find(std::begin(kFlightEffects), std::end(kFlightEffects), effect->effectCode) !=
                std::end(kFlightEffects))
                return true;
    return false;
}

bool BuffLendsFlight(const CQelSobBuff& buff)
{
    // The source type tells which table the source index belongs to. An item leads through its
    // use-item record to two effects, a skill holds its two directly, and a missing record on the
    // way means no flight.
    if (buff.GetSourceType() == kItemBuff) {
        const sITEM_TBLDAT* item = Logic_GetItemDataFromTable(buff.GetSourceTblidx());
        const auto* use =
            item ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, item->dwUse_Item_Tblidx)
                 : nullptr;
        return use && LendsFlight({use->dwSystem_Effect_1, use->dwSystem_Effect_2});
    }
    const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(buff.GetSourceTblidx());
    return skill && LendsFlight({skill->dwSkill_Effect_1, skill->dwSkill_Effect_2});
}

// What every take-off needs before the reasons worth telling.
bool MayFly(CQelSobAvatar*& avatar)
{
    // The avatar is handed back through the reference for the caller's further tests. It may be
    // null when the result is false.
    avatar = CQelSLGlobal::FindAvatar();
    return avatar && Logic_IsAirPossible() && !Logic_IsDirectMode(avatar);
}

bool AspectMayFly(std::uint8_t aspect, bool pureGumeri)
{
    // ASPECTSTATE_INVALID is among the accepted values, so it does not bar flight. The flag lets
    // the caller decide about ASPECTSTATE_PURE_GUMERI.
    return aspect == ASPECTSTATE_SUPER_SOLVAN || aspect == ASPECTSTATE_FERVAX || aspect == ASPECTSTATE_INVALID ||
           (pureGumeri && aspect == ASPECTSTATE_PURE_GUMERI);
}

std::uint8_t CombatMode()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // Without the global object the mode is 0, which passes both flight checks.
    return global ? global->GetCombatMode() : 0;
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
    // The costs come last, so the player is told of missing LP or EP only when nothing else stands
    // in the way. Having exactly the cost is enough, and if both are short, just LP is reported.
    if (Logic_GetLp(avatar) < skills->GetPassiveDashLpCost()) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "GAME_SKILL_NOT_ENOUGH_LP", 1);
        return 0;
    }
    if (Logic_GetEp(avatar) < skills->GetPassiveDashEpCost()) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "GAME_SKILL_NOT_ENOUGH_EP", 1);
        return 0;
    }
    // The value of IsPassiveDash is returned as a number rather than reduced to true or false; 0
    // means no dash.
    return static_cast<std::uint32_t>(skills->IsPassiveDash());
}

bool Logic_IsPassiveChargingUsePossible()
{
    CQelAvatarSkillContainer* skills = Skills(CQelSLGlobal::FindAvatar());
    return skills &&
           PassiveGuardPossible(skills->IsPassiveCharging() != 0, kBlockingConditions | kChargingAlsoBlockedBy);
}

bool Logic_IsPassiveBlockingUsePossible()
{
    CQelAvatarSkillContainer* skills = Skills(CQelSLGlobal::FindAvatar());
    return skills && PassiveGuardPossible(skills->IsPassiveBlocking() != 0, kBlockingConditions);
}

bool Logic_IsPassiveBlockingUsePossibleCoolTime()
{
    return Vyr_GuardGaugeState() == 0;
}

bool Logic_IsAirMode()
{
    return Logic_IsAirMode(CQelSLGlobal::FindAvatar());
}

bool Logic_IsAirPossible()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // The avatar's own passive flight settles it without a look at the buffs; otherwise one buff
    // that lends flight is enough. Entries in the buff list may be null and are skipped.
    if (global && global->GetAvatarInfo()->bPassiveAir != 0)
        return true;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelBuffContainer* buffs = avatar ? avatar->GetBuffContainer() : nullptr;
    if (!buffs)
        return false;
    for (auto it = buffs->GetBeginBuff(); it != buffs->GetEndBuff(); ++it)
        if (*it && BuffLendsFlight(**it))
            return true;
    return false;
}

bool Logic_IsPassiveAirPossible()
{
    CQelSobAvatar* avatar = nullptr;
    if (!MayFly(avatar))
        return false;
    // Shows the message and yields false, so each refusal below is a single return. The first one
    // that applies is the one shown.
    const auto refuse = [](const char* key, int group) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, key, group);
        return false;
    };
    if (CombatMode() == 1)
        return refuse("DST_AIR_CAN_NOT_USE_BATTLE_MODE", 0);
    if (!Logic_CanRequestFreeBattle())
        return refuse("GAME_GAMERULE_REG_CANT_PLAY_IN_FREEBATTLE", 1);
    if (!Logic_GetActiveWorldAllowFlight())
        return refuse("GAME_MATCH_CAN_NOT_USE_SKILL_IN_THIS_WORLD", 1);
    // The server's state is checked here and the local actor state in the final test; both must
    // allow the take-off.
    const std::uint8_t server = avatar->GetServerFullState()->byStateID;
    if (std::find(std::begin(kFlyingServerStates), std::end(kFlyingServerStates), server) ==
        std::end(kFlyingServerStates))
        return refuse("DST_AIR_CAN_NOT_FLY", 0);
    // These last bars refuse without a message. The avatar must already be in a jump, so the same
    // request made while standing gives false.
    return Logic_GetActorStateId(avatar) == CHARACT_STATE_JUMP && AspectMayFly(Aspect(avatar), true) &&
           !Logic_IsCondition(avatar, kNoFlightConditions);
}

bool Logic_IsPassiveAirPossibleUi()
{
    CQelSobAvatar* avatar = nullptr;
    // Answers silently, and asks for neither the jump nor the server state, so it can be true
    // while the avatar stands still. ASPECTSTATE_PURE_GUMERI is not accepted here.
    return MayFly(avatar) && (CombatMode() & 1) == 0 && Logic_CanRequestFreeBattle() &&
           Logic_GetActiveWorldAllowFlight() && AspectMayFly(Aspect(avatar), false) &&
           !Logic_IsCondition(avatar, kNoFlightConditions);
}

bool IsV2MoreLength(const RwV2d* a, const RwV2d* b, float length)
{
    const float dx = a->x - b->x, dy = a->y - b->y;
    // Comparing squares avoids a square root. Points 3 and 4 apart on the two axes are 5 apart:
    // for a length of 5, 25 < 25 is false, so an equal distance is not more.
    return length * length < dx * dx + dy * dy;
}

bool Logic_IsAirDashPossible()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar && !Logic_IsDirectMode(avatar);
}
