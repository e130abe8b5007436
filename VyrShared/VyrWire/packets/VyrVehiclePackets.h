// The game server's vehicle notices and replies, and the client's vehicle
// requests.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

// Lays out the bodies of a ride's start, a stunt, a ride's end result and a refuelling result,
// each Fields tying the members in the order they stand on the wire.
struct sGU_VEHICLE_START_NFY : CVyrWirePacket<sGU_VEHICLE_START_NFY, GU_VEHICLE_START_NFY> {
    std::uint32_t hRider = 0;
    // Holds the place of four bytes between the handles: hVehicle starts at byte 8 and
    // tblidxVehicle at 12, and without it in Fields both would be read four bytes early.
    WireSkip<4> unread;
    std::uint32_t hVehicle = 0;
    std::uint32_t tblidxVehicle = 0;
    static auto Fields(auto& p) { return std::tie(p.hRider, p.unread, p.hVehicle, p.tblidxVehicle); }
};

struct sGU_VEHICLE_STUNT_NFY : CVyrWirePacket<sGU_VEHICLE_STUNT_NFY, GU_VEHICLE_STUNT_NFY> {
    std::uint32_t hRider = 0;
    static auto Fields(auto& p) { return std::tie(p.hRider); }
};

struct sGU_VEHICLE_END_RES : CVyrWirePacket<sGU_VEHICLE_END_RES, GU_VEHICLE_END_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_VEHICLE_FUEL_INSERT_RES : CVyrWirePacket<sGU_VEHICLE_FUEL_INSERT_RES, GU_VEHICLE_FUEL_INSERT_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t tblidxFuel = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.tblidxFuel); }
};
