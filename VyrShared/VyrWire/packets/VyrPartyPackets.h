// The game server's party replies and notices: creation, invitations, the
// members and their values, the loot rules, what members gain, the shared
// targets and the party dungeon's difficulty. The client's party requests
// live with the other requests.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrCompressRecords.h"

inline constexpr std::size_t kPartyNameUnits = 9;
inline constexpr std::size_t kPartyCharNameUnits = 17;
// The member list's count is one byte and the client caps it nowhere else.
inline constexpr std::size_t kPartyInfoMembers = 0xFF;

// A member as the party's packets carry it, 77 bytes.
struct sPARTY_MEMBER_INFO : CVyrWireRecord<sPARTY_MEMBER_INFO> {
    std::uint32_t hHandle = 0;
    WireText<kPartyCharNameUnits> awchMemberName;
    std::uint8_t byRace = 0;
    std::uint8_t byClass = 0;
    std::uint8_t byLevel = 0;
    std::int32_t nCurLP = 0;
    std::int32_t nMaxLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint16_t wMaxEP = 0;
    WireSkip<4> unread;
    std::uint32_t worldTblidx = 0;
    std::uint32_t worldId = 0;
    float fX = 0.0f;
    float fY = 0.0f;
    float fZ = 0.0f;
    static auto Fields(auto& p)
    {
        return std::tie(p.hHandle, p.awchMemberName, p.byRace, p.byClass, p.byLevel, p.nCurLP, p.nMaxLP, p.wCurEP,
                        p.wMaxEP, p.unread, p.worldTblidx, p.worldId, p.fX, p.fY, p.fZ);
    }
};

// The five shared-target marks, one handle per slot, all bits set for none.
struct sSHARETARGET_RECORD : CVyrWireRecord<sSHARETARGET_RECORD> {
    WireArray<std::uint32_t, 5> ahTarget;
    static auto Fields(auto& p) { return std::tie(p.ahTarget); }
};

struct sGU_PARTY_CREATE_RES : CVyrWirePacket<sGU_PARTY_CREATE_RES, GU_PARTY_CREATE_RES> {
    std::uint16_t wResultCode = 0;
    WireText<kPartyNameUnits> awchPartyName;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.awchPartyName); }
};

struct sGU_PARTY_INVITE_RES : CVyrWirePacket<sGU_PARTY_INVITE_RES, GU_PARTY_INVITE_RES> {
    std::uint16_t wResultCode = 0;
    WireText<kPartyCharNameUnits> awchTargetName;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.awchTargetName); }
};

// A notice that names one character: the inviter, or the one invited who
// declined or let the invitation expire.
template <eVyrOpcode Opcode>
struct SPartyNameNotice : CVyrWirePacket<SPartyNameNotice<Opcode>, Opcode> {
    WireText<kPartyCharNameUnits> awchName;
    static auto Fields(auto& p) { return std::tie(p.awchName); }
};
using sGU_PARTY_INVITE_NFY = SPartyNameNotice<GU_PARTY_INVITE_NFY>;
using sGU_PARTY_INVITATION_DECLINED_NFY = SPartyNameNotice<GU_PARTY_INVITATION_DECLINED_NFY>;
using sGU_PARTY_INVITATION_EXPIRED_NFY = SPartyNameNotice<GU_PARTY_INVITATION_EXPIRED_NFY>;

struct sGU_PARTY_MEMBER_JOINED_NFY : CVyrWirePacket<sGU_PARTY_MEMBER_JOINED_NFY, GU_PARTY_MEMBER_JOINED_NFY> {
    sPARTY_MEMBER_INFO memberInfo;
    static auto Fields(auto& p) { return std::tie(p.memberInfo); }
};

struct sGU_PARTY_INFO : CVyrWirePacket<sGU_PARTY_INFO, GU_PARTY_INFO> {
    WireText<kPartyNameUnits> awchPartyName;
    WireSkip<4> unread;
    std::uint32_t hLeader = 0;
    std::uint8_t byItemLootingMethod = 0;
    std::uint8_t byKoldaLootingMethod = 0;
    sSHARETARGET_RECORD sharetargetInfo;
    std::uint32_t eDiff = 0;
    WireSkip<1> unread2;
    WireList<std::uint8_t, sPARTY_MEMBER_INFO, kPartyInfoMembers> members;
    static auto Fields(auto& p)
    {
        return std::tie(p.awchPartyName, p.unread, p.hLeader, p.byItemLootingMethod, p.byKoldaLootingMethod,
                        p.sharetargetInfo, p.eDiff, p.unread2, p.members);
    }
};

// A notice about one member by its handle: it left, it was kicked out, it
// leads now.
template <eVyrOpcode Opcode>
struct SPartyMemberNotice : CVyrWirePacket<SPartyMemberNotice<Opcode>, Opcode> {
    std::uint32_t hMember = 0;
    static auto Fields(auto& p) { return std::tie(p.hMember); }
};
using sGU_PARTY_MEMBER_LEFT_NFY = SPartyMemberNotice<GU_PARTY_MEMBER_LEFT_NFY>;
using sGU_PARTY_MEMBER_KICKED_OUT_NFY = SPartyMemberNotice<GU_PARTY_MEMBER_KICKED_OUT_NFY>;
using sGU_PARTY_LEADER_CHANGED_NFY = SPartyMemberNotice<GU_PARTY_LEADER_CHANGED_NFY>;

// The reply to a request about one member: the member kicked out, the new
// leader.
template <eVyrOpcode Opcode>
struct SPartyMemberReply : CVyrWirePacket<SPartyMemberReply<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint32_t hMember = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.hMember); }
};
using sGU_PARTY_KICK_OUT_RES = SPartyMemberReply<GU_PARTY_KICK_OUT_RES>;
using sGU_PARTY_CHANGE_LEADER_RES = SPartyMemberReply<GU_PARTY_CHANGE_LEADER_RES>;

struct sGU_PARTY_MEMBER_LEVELED_UP_NFY
    : CVyrWirePacket<sGU_PARTY_MEMBER_LEVELED_UP_NFY, GU_PARTY_MEMBER_LEVELED_UP_NFY> {
    std::uint32_t hMember = 0;
    std::uint8_t byLevel = 0;
    std::int32_t nMaxLP = 0;
    std::uint16_t wMaxEP = 0;
    static auto Fields(auto& p) { return std::tie(p.hMember, p.byLevel, p.nMaxLP, p.wMaxEP); }
};

struct sGU_PARTY_MEMBER_CLASS_CHANGED_NFY
    : CVyrWirePacket<sGU_PARTY_MEMBER_CLASS_CHANGED_NFY, GU_PARTY_MEMBER_CLASS_CHANGED_NFY> {
    std::uint32_t hMember = 0;
    std::uint8_t byNewClass = 0;
    static auto Fields(auto& p) { return std::tie(p.hMember, p.byNewClass); }
};

struct sGU_PARTY_MEMBER_LOCATION_NFY : CVyrWirePacket<sGU_PARTY_MEMBER_LOCATION_NFY, GU_PARTY_MEMBER_LOCATION_NFY> {
    std::uint32_t hMember = 0;
    std::uint32_t worldTblidx = 0;
    std::uint32_t worldId = 0;
    SCompressedLocationRecord vCurLoc;
    static auto Fields(auto& p) { return std::tie(p.hMember, p.worldTblidx, p.worldId, p.vCurLoc); }
};

struct sGU_PARTY_MEMBER_GAINED_ITEM_NFY
    : CVyrWirePacket<sGU_PARTY_MEMBER_GAINED_ITEM_NFY, GU_PARTY_MEMBER_GAINED_ITEM_NFY> {
    std::uint32_t hMember = 0;
    std::uint32_t itemTblidx = 0; // all bits set: not yet identified
    static auto Fields(auto& p) { return std::tie(p.hMember, p.itemTblidx); }
};

struct sGU_PARTY_MEMBER_GAINED_KOLDA_NFY
    : CVyrWirePacket<sGU_PARTY_MEMBER_GAINED_KOLDA_NFY, GU_PARTY_MEMBER_GAINED_KOLDA_NFY> {
    std::uint32_t hMember = 0;
    std::uint8_t bIsAvatar = 0; // 1: the notice is the avatar's own
    std::uint32_t dwShare = 0;
    std::uint32_t dwGained = 0;
    std::uint32_t dwBonus = 0; // 0 without one
    std::uint32_t dwTotal = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hMember, p.bIsAvatar, p.dwShare, p.dwGained, p.dwBonus, p.dwTotal);
    }
};

// A looting method changed at the avatar's request (a reply, with its
// result) or by the leader's (a notice).
template <eVyrOpcode Opcode>
struct SPartyLootingReply : CVyrWirePacket<SPartyLootingReply<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byLootingMethod = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byLootingMethod); }
};
template <eVyrOpcode Opcode>
struct SPartyLootingNotice : CVyrWirePacket<SPartyLootingNotice<Opcode>, Opcode> {
    std::uint8_t byLootingMethod = 0;
    static auto Fields(auto& p) { return std::tie(p.byLootingMethod); }
};
using sGU_PARTY_CHANGE_KOLDA_LOOTING_METHOD_RES = SPartyLootingReply<GU_PARTY_CHANGE_KOLDA_LOOTING_METHOD_RES>;
using sGU_PARTY_CHANGE_ITEM_LOOTING_METHOD_RES = SPartyLootingReply<GU_PARTY_CHANGE_ITEM_LOOTING_METHOD_RES>;
using sGU_PARTY_KOLDA_LOOTING_METHOD_CHANGED_NFY = SPartyLootingNotice<GU_PARTY_KOLDA_LOOTING_METHOD_CHANGED_NFY>;
using sGU_PARTY_ITEM_LOOTING_METHOD_CHANGED_NFY = SPartyLootingNotice<GU_PARTY_ITEM_LOOTING_METHOD_CHANGED_NFY>;

struct sGU_PARTY_SHARETARGET_RES : CVyrWirePacket<sGU_PARTY_SHARETARGET_RES, GU_PARTY_SHARETARGET_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_PARTY_SHARETARGET_NFY : CVyrWirePacket<sGU_PARTY_SHARETARGET_NFY, GU_PARTY_SHARETARGET_NFY> {
    sSHARETARGET_RECORD sharetargetInfo;
    static auto Fields(auto& p) { return std::tie(p.sharetargetInfo); }
};

struct sGU_PARTY_DUNGEON_DIFF_RES : CVyrWirePacket<sGU_PARTY_DUNGEON_DIFF_RES, GU_PARTY_DUNGEON_DIFF_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t eDiff = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.eDiff); }
};

struct sGU_PARTY_DUNGEON_DIFF_NFY : CVyrWirePacket<sGU_PARTY_DUNGEON_DIFF_NFY, GU_PARTY_DUNGEON_DIFF_NFY> {
    std::uint32_t eDiff = 0;
    static auto Fields(auto& p) { return std::tie(p.eDiff); }
};

// ---- the requests the game-server builder writes

struct sUG_PARTY_RESPONSE_INVITATION : CVyrWirePacket<sUG_PARTY_RESPONSE_INVITATION, UG_PARTY_RESPONSE_INVITATION> {
    std::uint8_t byResponse = 0; // 0 accepted, 1 declined
    static auto Fields(auto& p) { return std::tie(p.byResponse); }
};

struct sUG_PARTY_CREATE_REQ : CVyrWirePacket<sUG_PARTY_CREATE_REQ, UG_PARTY_CREATE_REQ> {
    WireText<9> awchPartyName;
    static auto Fields(auto& p) { return std::tie(p.awchPartyName); }
};

// A field of 26 units that carries a name of at most 16.
struct sUG_PARTY_INVITE_CHAR_NAME_REQ : CVyrWirePacket<sUG_PARTY_INVITE_CHAR_NAME_REQ, UG_PARTY_INVITE_CHAR_NAME_REQ> {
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

// Notices that carry nothing but their opcode.
struct sGU_PARTY_DISBANDED_NFY : CVyrWirePacket<sGU_PARTY_DISBANDED_NFY, GU_PARTY_DISBANDED_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
struct sGU_PARTY_DUNGEON_INIT_NFY : CVyrWirePacket<sGU_PARTY_DUNGEON_INIT_NFY, GU_PARTY_DUNGEON_INIT_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
