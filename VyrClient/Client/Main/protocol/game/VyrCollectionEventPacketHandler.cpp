// The game server's collection-event notices: the season's schedule, kept in
// the global object before it is announced.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"

void PacketHandler_GUZRXSchedule(void* data, int)
{
    SVyrZRXSchedule schedule{};
    schedule.wSeason = Vyr_Read<std::uint16_t>(data, 2);
    schedule.tmStart = Vyr_Read<std::int64_t>(data, 4);
    schedule.tmEnd = Vyr_Read<std::int64_t>(data, 12);
    schedule.uiValue1 = Vyr_Read<std::uint32_t>(data, 20);
    schedule.uiValue2 = Vyr_Read<std::uint32_t>(data, 24);
    schedule.byValue3 = Vyr_Read<std::uint8_t>(data, 28);
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_sZRXSchedule = schedule;
    CQelSLEventGenerator::ZRXSchedule_Info(Vyr_Read<std::uint8_t>(data, 2), Vyr_Read<std::uint8_t>(data, 3),
                                           schedule.tmStart, schedule.tmEnd, schedule.uiValue1, schedule.uiValue2,
                                           schedule.byValue3);
}
