// Rule functions over an actor's state layer and the skill records: the
// current state, the agent's flags and the skills' kinds of cast and effect.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"

namespace {

constexpr unsigned int kNoSerial = 0xFFFFFFFF;
constexpr std::uint8_t kServerStateDirectPlay = 28;
constexpr std::uint8_t kAspectVehicle = 5;
constexpr std::uint32_t kObjectFlagSkillUse = 0x10;
constexpr std::uint32_t kFunctionStrongCast = 0x10;
constexpr std::uint32_t kFunctionCastingTarget = 0x40;

// A null object gives false, so the result of a lookup may be passed in unchecked.
bool IsAvatarOrPlayer(const CQelSob* sob)
{
    return sob && (sob->GetClassID() == 1 || sob->GetClassID() == 2);
}

// A skill id with no record in the table gives false, just like a record whose flag lacks the bit,
// so callers cannot tell the two apart.
bool HasFunctionBit(unsigned int skillId, std::uint32_t bit)
{
    const sSKILL_TBLDAT* record = Logic_GetSkillDataFromTable(skillId);
    return record && (record->dwFunction_Bit_Flag & bit) != 0;
}

} // namespace

bool Logic_IsActorBattleMode(CQelSobActor* actor)
{
    if (!actor || !actor->GetCurrentState())
        return false;
    const unsigned int id = Logic_GetActorStateId(actor);
    // The range includes both ends and has one hole: 19 and 32 count as battle, 29 does not.
    return id >= 19 && id <= 32 && id != 29;
}

bool Logic_CanSkillUse(CQelSobActor* actor)
{
    // An actor without the 0x10 flag or without a state layer is refused before its current state
    // is put to the state rule.
    if (!actor || !(actor->GetFlags() & kObjectFlagSkillUse) || !actor->GetFSMLayer())
        return false;
    return FSMUtil_CanSkillUse(actor->GetCurrentState());
}

bool Logic_CanTranslateIdleState(CQelSobActor* actor)
{
    if (!actor)
        return false;
    // An actor that has no state yet may go to idle, while a missing actor may not. After that
    // only states 23, 49 and 50 hold it back.
    if (!actor->GetCurrentState())
        return true;
    const unsigned int id = Logic_GetActorStateId(actor);
    return id != 23 && id != 49 && id != 50;
}

bool Logic_IsDirectMode(CQelSobActor* actor)
{
    if (!actor)
        return false;
    // A rider is judged by the agent of its vehicle. When the vehicle id finds no actor, the
    // actor's own agent decides.
    CQelSobActor* driver = actor;
    if (auto* vehicle = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(actor->GetVehicleID())))
        driver = vehicle;
    CQelFSMCharActAgent* agent = driver->GetCharActAgent();
    return agent && (agent->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE) != 0;
}

bool Logic_IsClickDisable()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelFSMCharActAgent* agent = avatar ? avatar->GetCharActAgent() : nullptr;
    return agent && agent->IsClickDisable();
}

void Logic_SetAutoRun(int on)
{
    CQelSobActor* target = CQelSLGlobal::FindAvatar();
    if (!target)
        return;
    // In the vehicle aspect the flag belongs on the vehicle's agent. Unlike Logic_IsDirectMode
    // there is no falling back to the rider: if the vehicle is not found, nothing changes.
    if (IsAvatarOrPlayer(target) && target->GetServerFullState()->sAspectState.byAspectStateId == kAspectVehicle) {
        target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(target->GetVehicleID()));
        if (!target)
            return;
    }
    CQelFSMCharActAgent* agent = target->GetCharActAgent();
    if (!agent)
        return;
    // The bit is cleared first and set again only from the lowest bit of the argument, so 1 and 3
    // switch auto run on, 0 and 2 switch it off, and the agent's other flags stay as they were.
    std::uint16_t flags = agent->GetAgentFlags() & ~FSMAGENTFLAG_AUTO_RUN;
    if (on & 1)
        flags |= FSMAGENTFLAG_AUTO_RUN;
    agent->SetAgentFlags(flags);
}

bool Logic_IsCastingTargetSkill(unsigned int skillId)
{
    return HasFunctionBit(skillId, kFunctionCastingTarget);
}

bool Logic_IsStrongCastSkill(unsigned int skillId)
{
    return HasFunctionBit(skillId, kFunctionStrongCast);
}

// Takes the serial of a live skill object, not a table id as Logic_IsCastingTargetSkill does. A
// serial that finds no skill, or a skill without skill attributes, gives false.
bool Logic_IsSkillUseAfterAttack(unsigned int handle)
{
    auto* skill = dynamic_cast<CQelSobSkill*>(CQelSobManager::Find(handle));
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    if (!attr)
        return false;
    const std::uint8_t type = attr->GetSkillTbl()->bySkill_Active_Type;
    return type == 0 || type == 1 || type == 6 || type == 7;
}

// The handle is an object serial here too; one that finds no skill counts as not a master skill.
bool Logic_IsMasterSkill(unsigned int handle)
{
    auto* skill = dynamic_cast<CQelSobSkill*>(CQelSobManager::Find(handle));
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    return attr && attr->IsMasterSkill();
}

namespace {
constexpr unsigned int kEffectActiveVisit = 62;

// The avatar must not be null. An empty slot gives null, so each caller has to test the result.
CQelSobSkillAttr* AvatarSkillAttr(CQelSobAvatar* avatar, unsigned int slot)
{
    CQelSob* skill = avatar->GetSkillContainer()->GetSkill(static_cast<int>(slot));
    return skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
}
} // namespace

bool Logic_IsNotFollowMoveSkill(CQelSobActor* actor, unsigned char slot)
{
    auto* avatar = dynamic_cast<CQelSobAvatar*>(actor);
    // The cast alone is not enough: the object must also carry class id 1, or the slot is not
    // looked up at all.
    if (!avatar || avatar->GetClassID() != 1)
        return false;
    CQelSobSkillAttr* attr = AvatarSkillAttr(avatar, slot);
    return attr && Logic_IsSkillSystemEffectCode(attr->m_uiTblidx, kEffectActiveVisit);
}

void Logic_SetSkillExp(unsigned int slot, unsigned short exp)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    CQelSobSkillAttr* attr = AvatarSkillAttr(avatar, slot);
    if (!attr) {
        // The return after the assert keeps a slot without a skill from being written through a
        // null pointer if execution goes on.
        RWS_ASSERT(false, "Logic_SetSkillExp => slot id (" << slot << ") is invalid table vale ");
        return;
    }
    attr->m_wExp = exp;
}
