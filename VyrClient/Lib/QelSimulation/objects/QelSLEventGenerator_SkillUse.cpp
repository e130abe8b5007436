// The senders that read the object layer's records: the trigger system's
// skill-use and item-use reports and the marked target.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include <cstdint>
#include <cstring>

using qelsl_detail::Send;

// Reports target marks, skill uses and item uses as events, each from a payload built on the
// stack. The mark senders store the marked target before they send, so a handler that reads it
// back finds the new state. The skill senders go through Report, which refuses any serial but the
// avatar's and resets the payload; only then do they add their targets. TSItemUse makes the same
// ownership check with the serial it reads from the packet.
void CQelSLEventGenerator::SobTargetMarkSelect(std::uint32_t serial)
{
    Logic_SetTargetMarkingID(serial);
    SQelEventSobMarkSelect payload{serial};
    Send(g_EventSobTargetMarkSelect, payload);
}

void CQelSLEventGenerator::SobTargetMarkRelease(std::uint32_t serial)
{
    // Clears the stored mark whatever it was; the serial is not compared with it and only travels
    // in the event.
    Logic_SetTargetMarkingID(0xFFFFFFFF);
    SQelEventSobMarkRelease payload{serial};
    Send(g_EventSobTargetMarkRelease, payload);
}

namespace gsu_detail {

// A report of the avatar's own use (0 dash, 1 guard, 2 charging, 3 skill,
// 4 combo), its targets all unset; null for anyone else.
bool Report(std::uint32_t serial, std::uint32_t kind, std::uint32_t tblidx, std::uint8_t rpBonus,
            SQelEventTSSkillUse& payload)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || avatar->GetSerialID() != serial)
        return false;
    payload = SQelEventTSSkillUse{};
    payload.uiSkillType = kind;
    payload.uiSkillTblIdx = tblidx;
    payload.byRpBonusType = rpBonus;
    // Has to come after the reset above, which overwrites the whole payload, targets included.
    for (std::uint32_t& target : payload.ahTargets)
        target = 0xFFFFFFFF;
    return true;
}

void SkillUseWithoutTargets(std::uint32_t serial, std::uint32_t kind)
{
    // Left unfilled until Report succeeds, so it may be sent only when that returns true.
    SQelEventTSSkillUse payload;
    if (Report(serial, kind, 0xFFFFFFFF, 255, payload))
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
    SQelEventTSSkillUse payload;
    if (!gsu_detail::Report(serial, 4, combo, 255, payload))
        return;
    // Set after Report, which would wipe it; the other targets stay 0xFFFFFFFF.
    payload.ahTargets[0] = target;
    Send(g_EventTSSkillUse, payload);
}

void CQelSLEventGenerator::TSSkillUse_Skill(std::uint32_t serial, const SSkillStuff* skill,
                                            const CQelAttackData* attacks)
{
    SQelEventTSSkillUse payload;
    // The null tests must stand first: the arguments to Report already read from the skill, and
    // the short circuit keeps them from being evaluated on null.
    if (!skill || !attacks || !gsu_detail::Report(serial, 3, skill->uiSkillTblId, skill->byFlag1, payload))
        return;
    payload.byTargetCount = attacks->byAttackStuffCount;
    // Stops at the payload's capacity or at the last attack, whichever comes first. With one
    // attack, slot 0 gets its defender and the rest keep the 0xFFFFFFFF that Report put there.
    for (std::size_t slot = 0; slot < QEL_MAX_SKILL_RESULT && slot < attacks->byAttackStuffCount; ++slot)
        payload.ahTargets[slot] = attacks->sAttackStuff[slot].hDefenderSerialId;
    Send(g_EventTSSkillUse, payload);
}

// The user's serial follows the reply's opcode.
void CQelSLEventGenerator::TSItemUse(const void* actionPacket, std::uint8_t resultCount)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!actionPacket || !avatar)
        return;
    SPacketSerialHead head;
    Vyr_ReadRecord(head, actionPacket, SPacketSerialHead::kBytes);
    // A reply about someone else's item use ends here without an event.
    if (head.hSerial != avatar->GetSerialID())
        return;
    SQelEventTSItemUse payload{actionPacket, resultCount};
    Send(g_EventTSItemUse, payload);
}
