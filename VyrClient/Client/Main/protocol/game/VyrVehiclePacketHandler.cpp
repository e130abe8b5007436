// The game server's vehicle notices and replies: a rider's vehicle starts,
// a stunt, the end of a ride the avatar asked for, the fuel it put in.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"

void PacketHandler_GUVehicleStartNfy(void* data, int)
{
    CQelSLEventGenerator::SobVehicleStart(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 10),
                                          Vyr_Read<std::uint32_t>(data, 14));
}

void PacketHandler_GUVehicleEndRes(void* data, int)
{
    Vyr_ReplyFailed(data, 5406, "GU_VEHICLE_END_RES");
}

void PacketHandler_GUVehicleStuntNfy(void* data, int)
{
    CQelSLEventGenerator::SobVehicleStunt(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GUVehicleFuelInsertRes(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5633, "GU_VEHICLE_FUEL_INSERT_RES"))
        return;
    CQelSLEventGenerator::SobVehicleEngine(CQelSLGlobal::FindAvatarSerial(), 2,
                                           Vyr_Read<std::uint32_t>(data, 4));
}
