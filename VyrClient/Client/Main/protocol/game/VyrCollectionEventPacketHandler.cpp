// The game server's collection-event notices: the season's schedule, kept in
// the global object before it is announced.
// Raises simulation messages only.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"

void PacketHandler_GUZRXSchedule(void* data, int length)
{
    sGU_WISHGEM_SCHEDULE_INFO p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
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
