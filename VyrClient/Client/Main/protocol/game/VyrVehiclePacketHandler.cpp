// The game server's vehicle notices and replies: a rider's vehicle starts,
// a stunt, the end of a ride the avatar asked for, the fuel it put in.
// Raises simulation messages only.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrShared/VyrWire/packets/VyrVehiclePackets.h"

void PacketHandler_GUVehicleStartNfy(const sGU_VEHICLE_START_NFY& p)
{
    CQelSLEventGenerator::SobVehicleStart(p.hRider, p.hVehicle, p.tblidxVehicle);
}

void PacketHandler_GUVehicleEndRes(const sGU_VEHICLE_END_RES&) {}

void PacketHandler_GUVehicleStuntNfy(const sGU_VEHICLE_STUNT_NFY& p)
{
    CQelSLEventGenerator::SobVehicleStunt(p.hRider);
}

void PacketHandler_GUVehicleFuelInsertRes(const sGU_VEHICLE_FUEL_INSERT_RES& p)
{
    CQelSLEventGenerator::SobVehicleEngine(CQelSLGlobal::FindAvatarSerial(), 2, p.tblidxFuel);
}
