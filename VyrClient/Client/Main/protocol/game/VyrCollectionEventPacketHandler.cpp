// The game server's collection-event notices: the season's schedule, kept in
// the global object before it is announced, and the altar's check, reward and
// collection answers; and the dice's rolls, the avatar's and another player's.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"

void PacketHandler_GUZRXSchedule(const sGU_WISHGEM_SCHEDULE_INFO& p)
{
    SVyrZRXSchedule schedule{};
    // The kept block holds the flag and the value as one little-endian word.
    schedule.wSeason = static_cast<std::uint16_t>(p.bySeason | p.byValue << 8);
    schedule.tmStart = p.tmStart;
    schedule.tmEnd = p.tmEnd;
    schedule.uiValue1 = p.uiValue1;
    schedule.uiValue2 = p.uiValue2;
    schedule.byValue3 = p.byValue3;
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_sZRXSchedule = schedule;
    CQelSLEventGenerator::ZRXSchedule_Info(p.bySeason, p.byValue, schedule.tmStart, schedule.tmEnd, schedule.uiValue1,
                                           schedule.uiValue2, schedule.byValue3);
}

// The altar's answers go to the collection concept and its dialogs, which judge the result.
void PacketHandler_GUZRXCheckRes(const sGU_WISHGEM_CHECK_RES& p)
{
    CQelSLEventGenerator::ZRXCheck_Res(p.wResultCode, p.hObject);
}

void PacketHandler_GUZRXRewardRes(const sGU_WISHGEM_REWARD_RES& p)
{
    CQelSLEventGenerator::ZRXReward_Res(p.wResultCode, p.hObject);
}

void PacketHandler_GUZRXCollectNfy(const sGU_WISHGEM_COLLECT_NFY& p)
{
    CQelSLEventGenerator::ZRXCollect_Nfy(p.wValue, p.hObject);
}

// ---- the dice

void PacketHandler_GUDiceRollRes(const sGU_DICE_ROLL_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, "GU_DICE_ROLL_RES");
        return;
    }
    CVyrEventGenerator::DiceResult(Logic_GetAvatarHandle(), 0, p.byDice);
}

void PacketHandler_GUDiceRolledNfy(const sGU_DICE_ROLLED_NFY& p)
{
    CVyrEventGenerator::DiceResult(p.hPlayer, 0, p.byDice);
}
