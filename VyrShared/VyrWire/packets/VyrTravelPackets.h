// The ways of getting about: the avatar's teleport, its registered portals
// and travel through them, boarding and leaving buses and where the buses
// are, teleport proposals from others and the answers to them, the state of
// the world's dynamic objects, and the war fog.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

struct sGU_CHAR_TELEPORT_RES : CVyrWirePacket<sGU_CHAR_TELEPORT_RES, GU_CHAR_TELEPORT_RES> {
    std::uint16_t wResultCode = 0;
    WireArray<float, 3> vNewLoc;
    WireArray<float, 3> vNewDir;
    WireSkip<5> unread;
    std::uint8_t bOtherServer = 0; // 1: the destination is on another game server
    std::uint32_t worldId = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.vNewLoc, p.vNewDir, p.unread, p.bOtherServer, p.worldId);
    }
};

// The count is a byte: the list holds what it can say.
inline constexpr std::size_t kPortalListMost = 0xFF;

struct sGU_PORTAL_INFO : CVyrWirePacket<sGU_PORTAL_INFO, GU_PORTAL_INFO> {
    WireList<std::uint8_t, std::uint8_t, kPortalListMost> aPortalID;
    static auto Fields(auto& p) { return std::tie(p.aPortalID); }
};

struct sGU_PORTAL_ADD_RES : CVyrWirePacket<sGU_PORTAL_ADD_RES, GU_PORTAL_ADD_RES> {
    std::uint16_t wResultCode = 0;
    WireSkip<4> unread;
    std::uint8_t portalID = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.unread, p.portalID); }
};

struct sGU_PORTAL_RES : CVyrWirePacket<sGU_PORTAL_RES, GU_PORTAL_RES> {
    std::uint16_t wResultCode = 0;
    WireSkip<4> unread;
    std::uint8_t portalID = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.unread, p.portalID); }
};

// The result comes after the bus, not at 2.
struct sGU_RIDE_ON_BUS_RES : CVyrWirePacket<sGU_RIDE_ON_BUS_RES, GU_RIDE_ON_BUS_RES> {
    std::uint32_t hTarget = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.wResultCode); }
};

struct sGU_RIDE_OFF_BUS_RES : CVyrWirePacket<sGU_RIDE_OFF_BUS_RES, GU_RIDE_OFF_BUS_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// The world map's bus: x and z of two vectors, the ground's height unsaid.
struct sGU_BUS_LOCATION_NFY : CVyrWirePacket<sGU_BUS_LOCATION_NFY, GU_BUS_LOCATION_NFY> {
    std::uint32_t hSubject = 0;
    std::uint32_t tblidxBus = 0;
    float fCurLocX = 0.0f;
    float fCurLocZ = 0.0f;
    float fCurDirX = 0.0f;
    float fCurDirZ = 0.0f;
    static auto Fields(auto& p)
    {
        return std::tie(p.hSubject, p.tblidxBus, p.fCurLocX, p.fCurLocZ, p.fCurDirX, p.fCurDirZ);
    }
};

struct sGU_BUS_LOCATION_ERASED_NFY : CVyrWirePacket<sGU_BUS_LOCATION_ERASED_NFY, GU_BUS_LOCATION_ERASED_NFY> {
    std::uint32_t hSubject = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject); }
};

struct sGU_BUS_LOCATION_RESET_ALL_NFY : CVyrWirePacket<sGU_BUS_LOCATION_RESET_ALL_NFY, GU_BUS_LOCATION_RESET_ALL_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};

inline constexpr std::size_t kTeleportProposalNameUnits = 17;

struct sGU_TELEPORT_PROPOSAL_NFY : CVyrWirePacket<sGU_TELEPORT_PROPOSAL_NFY, GU_TELEPORT_PROPOSAL_NFY> {
    std::uint32_t dwValue1 = 0;
    std::uint32_t dwValue2 = 0;
    std::uint8_t byKind = 0;
    WireBytes<3> abyKindTail; // kept with the kind
    WireText<kTeleportProposalNameUnits> awchName;
    static auto Fields(auto& p) { return std::tie(p.dwValue1, p.dwValue2, p.byKind, p.abyKindTail, p.awchName); }
};

struct sGU_TELEPORT_CONFIRM_RES : CVyrWirePacket<sGU_TELEPORT_CONFIRM_RES, GU_TELEPORT_CONFIRM_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byValue = 0;
    WireBytes<2> abyReplyTail;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byValue, p.abyReplyTail); }
};

// The dynamic object reads its brief and the state's bytes as they came.
inline constexpr std::size_t kDynamicObjectBriefBytes = 9;
inline constexpr std::size_t kDynamicObjectStateMost = 0x100;

struct sGU_DYNAMIC_OBJECT_UPDATE_STATE
    : CVyrWirePacket<sGU_DYNAMIC_OBJECT_UPDATE_STATE, GU_DYNAMIC_OBJECT_UPDATE_STATE> {
    std::uint32_t handle = 0;
    WireBytes<kDynamicObjectBriefBytes> dynamicObjBrief;
    WireRest<kDynamicObjectStateMost> dynamicObjState;
    static auto Fields(auto& p) { return std::tie(p.handle, p.dynamicObjBrief, p.dynamicObjState); }
};

// Registers the portal of an NPC near the avatar.
struct sUG_PORTAL_ADD_REQ : CVyrWirePacket<sUG_PORTAL_ADD_REQ, UG_PORTAL_ADD_REQ> {
    std::uint32_t handle = 0;
    static auto Fields(auto& p) { return std::tie(p.handle); }
};

// The world map opened (1) or closed (0): the server sends the buses' places only while it is open.
struct sUG_WORLD_MAP_STATUS : CVyrWirePacket<sUG_WORLD_MAP_STATUS, UG_WORLD_MAP_STATUS> {
    std::uint8_t bOpen = 0;
    std::uint32_t dwReserved = 0;
    static auto Fields(auto& p) { return std::tie(p.bOpen, p.dwReserved); }
};

// Travel by the portal of an NPC to one of its destinations.
struct sUG_PORTAL_REQ : CVyrWirePacket<sUG_PORTAL_REQ, UG_PORTAL_REQ> {
    std::uint32_t handle = 0;
    std::uint8_t byPoint = 0;
    static auto Fields(auto& p) { return std::tie(p.handle, p.byPoint); }
};

// The answer to a teleport proposal, naming it by the byte its notice carried.
struct sUG_TELEPORT_CONFIRM_REQ : CVyrWirePacket<sUG_TELEPORT_CONFIRM_REQ, UG_TELEPORT_CONFIRM_REQ> {
    std::uint8_t bTeleport = 0; // 1 accepts
    std::uint8_t byTeleportIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.bTeleport, p.byTeleportIndex); }
};
