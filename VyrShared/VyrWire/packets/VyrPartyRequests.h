// The client's party requests that the game-server builder sends: the answer
// to an invitation, creating, inviting by name or character id, kicking out,
// handing over the lead, the looting methods, leaving and a shared target.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_PARTY_RESPONSE_INVITATION : CVyrWirePacket<sUG_PARTY_RESPONSE_INVITATION, UG_PARTY_RESPONSE_INVITATION> {
    std::uint8_t byResponse = 0; // 0 accepted, 1 declined
    static auto Fields(auto& p) { return std::tie(p.byResponse); }
};

struct sUG_PARTY_CREATE_REQ : CVyrWirePacket<sUG_PARTY_CREATE_REQ, UG_PARTY_CREATE_REQ> {
    WireText<9> awchPartyName;
    static auto Fields(auto& p) { return std::tie(p.awchPartyName); }
};

// A field of 26 units that carries a name of at most 16.
struct sUG_PARTY_INVITE_CHAR_NAME_REQ
    : CVyrWirePacket<sUG_PARTY_INVITE_CHAR_NAME_REQ, UG_PARTY_INVITE_CHAR_NAME_REQ> {
    WireText<26> awchTargetName;
    static auto Fields(auto& p) { return std::tie(p.awchTargetName); }
};

struct sUG_PARTY_INVITE_CHARID_REQ : CVyrWirePacket<sUG_PARTY_INVITE_CHARID_REQ, UG_PARTY_INVITE_CHARID_REQ> {
    std::uint32_t targetCharId = 0;
    WireSkip<18> reserved;
    static auto Fields(auto& p) { return std::tie(p.targetCharId, p.reserved); }
};

struct sUG_PARTY_KICK_OUT_REQ : CVyrWirePacket<sUG_PARTY_KICK_OUT_REQ, UG_PARTY_KICK_OUT_REQ> {
    std::uint32_t hTargetMember = 0;
    static auto Fields(auto& p) { return std::tie(p.hTargetMember); }
};

struct sUG_PARTY_CHANGE_LEADER_REQ : CVyrWirePacket<sUG_PARTY_CHANGE_LEADER_REQ, UG_PARTY_CHANGE_LEADER_REQ> {
    std::uint32_t hTargetMember = 0;
    static auto Fields(auto& p) { return std::tie(p.hTargetMember); }
};

struct sUG_PARTY_CHANGE_KOLDA_LOOTING_METHOD_REQ
    : CVyrWirePacket<sUG_PARTY_CHANGE_KOLDA_LOOTING_METHOD_REQ, UG_PARTY_CHANGE_KOLDA_LOOTING_METHOD_REQ> {
    std::uint8_t byLootingMethod = 0;
    static auto Fields(auto& p) { return std::tie(p.byLootingMethod); }
};

struct sUG_PARTY_CHANGE_ITEM_LOOTING_METHOD_REQ
    : CVyrWirePacket<sUG_PARTY_CHANGE_ITEM_LOOTING_METHOD_REQ, UG_PARTY_CHANGE_ITEM_LOOTING_METHOD_REQ> {
    std::uint8_t byLootingMethod = 0;
    static auto Fields(auto& p) { return std::tie(p.byLootingMethod); }
};

struct sUG_PARTY_LEAVE_REQ : CVyrWirePacket<sUG_PARTY_LEAVE_REQ, UG_PARTY_LEAVE_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_PARTY_SHARETARGET_REQ : CVyrWirePacket<sUG_PARTY_SHARETARGET_REQ, UG_PARTY_SHARETARGET_REQ> {
    std::uint8_t bySlot = 0; // the marker
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.bySlot, p.hTarget); }
};
