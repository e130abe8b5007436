// The skill senders that read the object layer's records: the trigger
// system's skill-use report and the release of the marked target.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"

using qelsl_detail::Send;

void CQelSLEventGenerator::SobTargetMarkRelease(std::uint32_t serial)
{
    Logic_SetTargetMarkingID(0xFFFFFFFF);
    SQelEventSobTargetMark payload{serial};
    Send(g_EventSobTargetMarkRelease, payload);
}

namespace gsu_detail {

// The avatar's use of a kind without targets: 0 dash, 1 guard, 2 charging.
void SkillUseWithoutTargets(std::uint32_t serial, std::uint32_t kind)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || avatar->GetSerialID() != serial)
        return;
    SQelEventTSSkillUse payload{};
    payload.uiSkillType = kind;
    payload.uiSkillTblIdx = 0xFFFFFFFF;
    payload.byRpBonusType = 255;
    for (std::uint32_t& target : payload.ahTargets)
        target = 0xFFFFFFFF;
    Send(g_EventTSSkillUse, payload);
}

} // namespace gsu_detail

void CQelSLEventGenerator::TSSkillUse_Dash(std::uint32_t serial)
{
    gsu_detail::SkillUseWithoutTargets(serial, 0);
}

void CQelSLEventGenerator::TSSkillUse_Guard(std::uint32_t serial)
{
    gsu_detail::SkillUseWithoutTargets(serial, 1);
}

void CQelSLEventGenerator::TSSkillUse_Charging(std::uint32_t serial)
{
    gsu_detail::SkillUseWithoutTargets(serial, 2);
}

void CQelSLEventGenerator::TSSkillUse_QZB(std::uint32_t serial, std::uint32_t target, std::uint32_t combo)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || avatar->GetSerialID() != serial)
        return;
    SQelEventTSSkillUse payload{};
    payload.uiSkillType = 4;
    payload.uiSkillTblIdx = combo;
    payload.byRpBonusType = 255;
    for (std::uint32_t& each : payload.ahTargets)
        each = 0xFFFFFFFF;
    payload.ahTargets[0] = target;
    Send(g_EventTSSkillUse, payload);
}

void CQelSLEventGenerator::TSSkillUse_Skill(std::uint32_t serial, const SSkillStuff* skill,
                                            const CQelAttackData* attacks)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || avatar->GetSerialID() != serial || !skill || !attacks)
        return;
    SQelEventTSSkillUse payload{};
    payload.uiSkillType = 3;
    payload.uiSkillTblIdx = skill->uiSkillTblId;
    payload.byRpBonusType = skill->byFlag1;
    payload.byTargetCount = attacks->byAttackStuffCount;
    for (std::size_t slot = 0; slot < QEL_MAX_SKILL_RESULT; ++slot)
        payload.ahTargets[slot] = slot < attacks->byAttackStuffCount ? attacks->sAttackStuff[slot].hDefenderSerialId
                                                                     : 0xFFFFFFFF;
    Send(g_EventTSSkillUse, payload);
}
