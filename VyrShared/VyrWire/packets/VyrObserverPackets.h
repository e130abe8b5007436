// The game master's tournament tools: entering and leaving the tournament
// server, the list of matches in progress and entering or leaving a match's
// arena to watch it. A match's progress record goes to the observer popup as
// it came.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

// One match of the progress list: its index, its progress (0 ready, 1
// running, 2 finished) and what the popup does not read.
inline constexpr std::size_t kObserverMatchStateBytes = 91;
// The popup keeps this many; a longer list keeps its first ones.
inline constexpr std::size_t kObserverMatchStates = 32;
using SObserverMatchStateRecord = WireBytes<kObserverMatchStateBytes>;

template <class Derived, eVyrOpcode Opcode>
struct CObserverOpcodeOnly : CVyrWirePacket<Derived, Opcode> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_TOLVAR_GM_TOLVAR_SERVER_ENTER_REQ
    : CObserverOpcodeOnly<sUG_TOLVAR_GM_TOLVAR_SERVER_ENTER_REQ, UG_TOLVAR_GM_TOLVAR_SERVER_ENTER_REQ> {};
struct sUG_TOLVAR_GM_TOLVAR_SERVER_LEAVE_REQ
    : CObserverOpcodeOnly<sUG_TOLVAR_GM_TOLVAR_SERVER_LEAVE_REQ, UG_TOLVAR_GM_TOLVAR_SERVER_LEAVE_REQ> {};
struct sUG_TOLVAR_GM_MATCH_ARENA_LEAVE_REQ
    : CObserverOpcodeOnly<sUG_TOLVAR_GM_MATCH_ARENA_LEAVE_REQ, UG_TOLVAR_GM_MATCH_ARENA_LEAVE_REQ> {};

struct sUG_TOLVAR_GM_MATCH_PROGRESS_INFO_REQ
    : CVyrWirePacket<sUG_TOLVAR_GM_MATCH_PROGRESS_INFO_REQ, UG_TOLVAR_GM_MATCH_PROGRESS_INFO_REQ> {
    std::uint8_t byMatchType = 0;
    static auto Fields(auto& p) { return std::tie(p.byMatchType); }
};

// The match to watch, as the popup holds it: carried unchanged.
struct sUG_TOLVAR_GM_MATCH_ARENA_ENTER_REQ
    : CVyrWirePacket<sUG_TOLVAR_GM_MATCH_ARENA_ENTER_REQ, UG_TOLVAR_GM_MATCH_ARENA_ENTER_REQ> {
    std::uint8_t byMatchType = 0;
    std::uint8_t byStage1 = 0;
    std::uint8_t byStage2 = 0;
    std::uint8_t byMatchIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.byMatchType, p.byStage1, p.byStage2, p.byMatchIndex); }
};

template <eVyrOpcode Opcode>
struct SObserverResultReply : CVyrWirePacket<SObserverResultReply<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
using sGU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES = SObserverResultReply<GU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES>;
using sGU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES = SObserverResultReply<GU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES>;
using sGU_GM_TOLVAR_MATCH_ARENA_ENTER_REQ = SObserverResultReply<GU_GM_TOLVAR_MATCH_ARENA_ENTER_REQ>;
using sGU_GM_TOLVAR_MATCH_ARENA_LEAVE_REQ = SObserverResultReply<GU_GM_TOLVAR_MATCH_ARENA_LEAVE_REQ>;

// The reply to the progress request (its name is the server's).
struct sGU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ
    : CVyrWirePacket<sGU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ, GU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byMatchType = 0;
    std::uint8_t byStage1 = 0;
    std::uint8_t byStage2 = 0;
    WireList<std::uint8_t, SObserverMatchStateRecord, kObserverMatchStates> asState;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byMatchType, p.byStage1, p.byStage2, p.asState); }
};
