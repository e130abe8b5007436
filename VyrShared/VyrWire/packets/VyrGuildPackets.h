// The guild: the client's requests of the guild master and the members, the
// chat server's guild record, its members, its notices and its replies, and
// the game server's replies about creation, functions, money, the emblem and
// the guild warehouse.
#pragma once
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"

template <eVyrOpcode Opcode>
struct SGuildOpcodeOnly : CVyrWirePacket<SGuildOpcodeOnly<Opcode>, Opcode> {
    static auto Fields(auto&) { return std::tie(); }
};
using sUT_GUILD_DISBAND_REQ = SGuildOpcodeOnly<UT_GUILD_DISBAND_REQ>;
using sUT_GUILD_LEAVE_REQ = SGuildOpcodeOnly<UT_GUILD_LEAVE_REQ>;
using sTU_GUILD_DISBAND_NFY = SGuildOpcodeOnly<TU_GUILD_DISBAND_NFY>;

// 0 accepts the invitation, 1 declines it.
struct sUT_GUILD_RESPONSE_INVITATION : CVyrWirePacket<sUT_GUILD_RESPONSE_INVITATION, UT_GUILD_RESPONSE_INVITATION> {
    std::uint8_t byResponse = 0;
    static auto Fields(auto& p) { return std::tie(p.byResponse); }
};

// A request or notice about one member: its character id.
template <eVyrOpcode Opcode>
struct SGuildMemberId : CVyrWirePacket<SGuildMemberId<Opcode>, Opcode> {
    std::uint32_t targetMemberCharId = 0;
    static auto Fields(auto& p) { return std::tie(p.targetMemberCharId); }
};
using sUT_GUILD_KICK_OUT_REQ = SGuildMemberId<UT_GUILD_KICK_OUT_REQ>;
using sUT_GUILD_APPOINT_SECOND_MASTER_REQ = SGuildMemberId<UT_GUILD_APPOINT_SECOND_MASTER_REQ>;
using sUT_GUILD_DISMISS_SECOND_MASTER_REQ = SGuildMemberId<UT_GUILD_DISMISS_SECOND_MASTER_REQ>;
using sUT_GUILD_CHANGE_GUILD_MASTER_REQ = SGuildMemberId<UT_GUILD_CHANGE_GUILD_MASTER_REQ>;
using sTU_GUILD_MEMBER_LEFT_NFY = SGuildMemberId<TU_GUILD_MEMBER_LEFT_NFY>;
using sTU_GUILD_MEMBER_KICKED_OUT_NFY = SGuildMemberId<TU_GUILD_MEMBER_KICKED_OUT_NFY>;
using sTU_GUILD_MEMBER_OFFLINE_NFY = SGuildMemberId<TU_GUILD_MEMBER_OFFLINE_NFY>;

// The length is the caller's count of characters, sent as it is.
struct sUT_GUILD_CHANGE_NOTICE_REQ : CVyrWirePacket<sUT_GUILD_CHANGE_NOTICE_REQ, UT_GUILD_CHANGE_NOTICE_REQ> {
    std::uint16_t wNoticeLengthInUnicode = 0;
    WireText<257> awchNotice;
    static auto Fields(auto& p) { return std::tie(p.wNoticeLengthInUnicode, p.awchNotice); }
};

// The guild's record as the guild object reads it: the bytes it does not
// read are kept as they came.
struct sGUILD_INFO : CVyrWireRecord<sGUILD_INFO> {
    std::uint32_t guildId = 0;
    WireText<17> wszName;
    WireBytes<2> abyUnread0;
    std::uint32_t guildMaster = 0;
    WireArray<std::uint32_t, 4> guildSecondMaster;
    std::uint32_t dwGuildReputation = 0;
    std::uint32_t dwMaxGuildPointEver = 0;
    WireBytes<4> abyUnread1;
    std::uint64_t qwGuildFunctionFlag = 0;
    std::uint64_t timeToDisband = 0;
    WireBytes<6> sMark; // layer and colour of each of the emblem's three parts
    WireText<17> awchNoticeWriter;
    WireText<257> awchNotice;
    WireBytes<7> abyUnread2;
    std::uint8_t byGuildDogiColorIndex = 0;
    std::uint8_t byDojoDogiColorIndex = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.guildId, p.wszName, p.abyUnread0, p.guildMaster, p.guildSecondMaster, p.dwGuildReputation,
                        p.dwMaxGuildPointEver, p.abyUnread1, p.qwGuildFunctionFlag, p.timeToDisband, p.sMark,
                        p.awchNoticeWriter, p.awchNotice, p.abyUnread2, p.byGuildDogiColorIndex,
                        p.byDojoDogiColorIndex);
    }
};

struct sTU_GUILD_INFO : CVyrWirePacket<sTU_GUILD_INFO, TU_GUILD_INFO> {
    sGUILD_INFO guildInfo;
    static auto Fields(auto& p) { return std::tie(p.guildInfo); }
};

struct sGUILD_MEMBER_INFO : CVyrWireRecord<sGUILD_MEMBER_INFO> {
    std::uint32_t charId = 0;
    WireText<17> wszMemberName;
    std::uint8_t byUnread0 = 0;
    std::uint8_t byClass = 0;
    std::uint8_t byLevel = 0;
    WireBytes<3> abyUnread1;
    std::uint32_t dwReputation = 0;
    std::uint8_t bIsOnline = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.charId, p.wszMemberName, p.byUnread0, p.byClass, p.byLevel, p.abyUnread1, p.dwReputation,
                        p.bIsOnline);
    }
};

// A member's record: the member list's and a new member's.
template <eVyrOpcode Opcode>
struct SGuildMemberRecord : CVyrWirePacket<SGuildMemberRecord<Opcode>, Opcode> {
    sGUILD_MEMBER_INFO guildMemberInfo;
    static auto Fields(auto& p) { return std::tie(p.guildMemberInfo); }
};
using sTU_GUILD_MEMBER_INFO = SGuildMemberRecord<TU_GUILD_MEMBER_INFO>;
using sTU_GUILD_MEMBER_JOINED_NFY = SGuildMemberRecord<TU_GUILD_MEMBER_JOINED_NFY>;

struct sTU_GUILD_MEMBER_ONLINE_NFY : CVyrWirePacket<sTU_GUILD_MEMBER_ONLINE_NFY, TU_GUILD_MEMBER_ONLINE_NFY> {
    std::uint32_t memberCharId = 0;
    std::uint32_t newMapNameTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.memberCharId, p.newMapNameTblidx); }
};

// The writer's name, then the notice's units: at most 256, as many as came.
struct sTU_GUILD_CHANGE_NOTICE_NFY : CVyrWirePacket<sTU_GUILD_CHANGE_NOTICE_NFY, TU_GUILD_CHANGE_NOTICE_NFY> {
    WireText<17> awchCharName;
    WireList<std::uint16_t, char16_t, 256> awchNotice;
    static auto Fields(auto& p) { return std::tie(p.awchCharName, p.awchNotice); }
};

// ---- the requests the game-server builder writes

struct sUG_GUILD_CREATE_REQ : CVyrWirePacket<sUG_GUILD_CREATE_REQ, UG_GUILD_CREATE_REQ> {
    std::uint32_t hGuildManagerNpc = 0;
    WireText<17> wszGuildName;
    static auto Fields(auto& p) { return std::tie(p.hGuildManagerNpc, p.wszGuildName); }
};

struct sUG_GUILD_INVITE_REQ : CVyrWirePacket<sUG_GUILD_INVITE_REQ, UG_GUILD_INVITE_REQ> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

struct sUG_GUILD_FUNCTION_ADD_REQ : CVyrWirePacket<sUG_GUILD_FUNCTION_ADD_REQ, UG_GUILD_FUNCTION_ADD_REQ> {
    std::uint32_t hGuildManagerNpc = 0;
    std::uint8_t byFunction = 0;
    static auto Fields(auto& p) { return std::tie(p.hGuildManagerNpc, p.byFunction); }
};

struct sUG_GUILD_GIVE_KOLDA : CVyrWirePacket<sUG_GUILD_GIVE_KOLDA, UG_GUILD_GIVE_KOLDA> {
    std::uint32_t hGuildManagerNpc = 0;
    std::uint32_t dwKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.hGuildManagerNpc, p.dwKolda); }
};

struct sUG_GUILD_BANK_START_REQ : CVyrWirePacket<sUG_GUILD_BANK_START_REQ, UG_GUILD_BANK_START_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

using sUG_GUILD_BANK_END_REQ = SGuildOpcodeOnly<UG_GUILD_BANK_END_REQ>;

// Layer and colour of each of the emblem's three parts.
template <eVyrOpcode Opcode>
struct SGuildEmblemReq : CVyrWirePacket<SGuildEmblemReq<Opcode>, Opcode> {
    WireBytes<6> sMark;
    static auto Fields(auto& p) { return std::tie(p.sMark); }
};
using sUG_GUILD_CREATE_MARK_REQ = SGuildEmblemReq<UG_GUILD_CREATE_MARK_REQ>;
using sUG_GUILD_CHANGE_MARK_REQ = SGuildEmblemReq<UG_GUILD_CHANGE_MARK_REQ>;

// The avatar's own warehouse records, asked for at an NPC before the warehouse opens.
struct sUG_BANK_LOAD_REQ : CVyrWirePacket<sUG_BANK_LOAD_REQ, UG_BANK_LOAD_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

// The new name, and the rename item's place and position.
struct sUG_GUILD_CHANGE_NAME_REQ : CVyrWirePacket<sUG_GUILD_CHANGE_NAME_REQ, UG_GUILD_CHANGE_NAME_REQ> {
    WireText<17> wszGuildName;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.wszGuildName, p.byPlace, p.byPos); }
};

// ---- the chat server's guild replies and notices

// A reply's result alone.
template <eVyrOpcode Opcode>
struct SGuildResult : CVyrWirePacket<SGuildResult<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
using sTU_GUILD_DISBAND_CANCEL_RES = SGuildResult<TU_GUILD_DISBAND_CANCEL_RES>;
using sTU_GUILD_RESPONSE_INVITATION_RES = SGuildResult<TU_GUILD_RESPONSE_INVITATION_RES>;
using sTU_GUILD_LEAVE_RES = SGuildResult<TU_GUILD_LEAVE_RES>;
using sTU_GUILD_CHANGE_NOTICE_RES = SGuildResult<TU_GUILD_CHANGE_NOTICE_RES>;

// A result about one member: the result, then its character id.
template <eVyrOpcode Opcode>
struct SGuildMemberResult : CVyrWirePacket<SGuildMemberResult<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint32_t targetMemberCharId = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.targetMemberCharId); }
};
using sTU_GUILD_KICK_OUT_RES = SGuildMemberResult<TU_GUILD_KICK_OUT_RES>;
using sTU_GUILD_APPOINT_SECOND_MASTER_RES = SGuildMemberResult<TU_GUILD_APPOINT_SECOND_MASTER_RES>;
using sTU_GUILD_DISMISS_SECOND_MASTER_RES = SGuildMemberResult<TU_GUILD_DISMISS_SECOND_MASTER_RES>;
using sTU_GUILD_CHANGE_GUILD_MASTER_RES = SGuildMemberResult<TU_GUILD_CHANGE_GUILD_MASTER_RES>;

using sTU_GUILD_SECOND_MASTER_APPOINTED_NFY = SGuildMemberId<TU_GUILD_SECOND_MASTER_APPOINTED_NFY>;
using sTU_GUILD_SECOND_MASTER_DISMISSED_NFY = SGuildMemberId<TU_GUILD_SECOND_MASTER_DISMISSED_NFY>;
using sTU_GUILD_GUILD_MASTER_CHANGED_NFY = SGuildMemberId<TU_GUILD_GUILD_MASTER_CHANGED_NFY>;

// A notice carrying one name: the new guild's, the inviting guild's, or a player's.
template <eVyrOpcode Opcode>
struct SGuildName : CVyrWirePacket<SGuildName<Opcode>, Opcode> {
    WireText<17> wszName;
    static auto Fields(auto& p) { return std::tie(p.wszName); }
};
using sTU_GUILD_CREATE_NFY = SGuildName<TU_GUILD_CREATE_NFY>;
using sTU_GUILD_INVITED_NFY = SGuildName<TU_GUILD_INVITED_NFY>;
using sTU_GUILD_INVITATION_DECLINED_NFY = SGuildName<TU_GUILD_INVITATION_DECLINED_NFY>;
using sTU_GUILD_INVITATION_EXPIRED_NFY = SGuildName<TU_GUILD_INVITATION_EXPIRED_NFY>;

struct sTU_GUILD_DISBAND_RES : CVyrWirePacket<sTU_GUILD_DISBAND_RES, TU_GUILD_DISBAND_RES> {
    std::uint16_t wResultCode = 0;
    std::uint64_t timeToDisband = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.timeToDisband); }
};

struct sTU_GUILD_BEING_DISBANDED_NFY : CVyrWirePacket<sTU_GUILD_BEING_DISBANDED_NFY, TU_GUILD_BEING_DISBANDED_NFY> {
    std::uint64_t timeToDisband = 0;
    static auto Fields(auto& p) { return std::tie(p.timeToDisband); }
};

using sTU_GUILD_DISBAND_CANCELED_NFY = SGuildOpcodeOnly<TU_GUILD_DISBAND_CANCELED_NFY>;

// A member and a 32-bit value: its new area, or the money it gave.
template <eVyrOpcode Opcode>
struct SGuildMemberValue32 : CVyrWirePacket<SGuildMemberValue32<Opcode>, Opcode> {
    std::uint32_t memberCharId = 0;
    std::uint32_t dwValue = 0;
    static auto Fields(auto& p) { return std::tie(p.memberCharId, p.dwValue); }
};
using sTU_GUILD_MEMBER_POSITION_CHANGED_NFY = SGuildMemberValue32<TU_GUILD_MEMBER_POSITION_CHANGED_NFY>;
using sTU_GUILD_GIVE_KOLDA_NFY = SGuildMemberValue32<TU_GUILD_GIVE_KOLDA_NFY>;

// A member and one byte: its class, its level or its reputation value.
template <eVyrOpcode Opcode>
struct SGuildMemberValue8 : CVyrWirePacket<SGuildMemberValue8<Opcode>, Opcode> {
    std::uint32_t memberCharId = 0;
    std::uint8_t byValue = 0;
    static auto Fields(auto& p) { return std::tie(p.memberCharId, p.byValue); }
};
using sTU_GUILD_MEMBER_CLASS_CHANGED_NFY = SGuildMemberValue8<TU_GUILD_MEMBER_CLASS_CHANGED_NFY>;
using sTU_GUILD_MEMBER_LEVEL_CHANGED_NFY = SGuildMemberValue8<TU_GUILD_MEMBER_LEVEL_CHANGED_NFY>;
using sTU_GUILD_REPUTATION_CHANGED_NFY = SGuildMemberValue8<TU_GUILD_REPUTATION_CHANGED_NFY>;

struct sTU_GUILD_REPUTATION_CHANGE_NFY
    : CVyrWirePacket<sTU_GUILD_REPUTATION_CHANGE_NFY, TU_GUILD_REPUTATION_CHANGE_NFY> {
    std::uint32_t dwReputation = 0;
    std::uint32_t dwMaxGuildPointEver = 0;
    static auto Fields(auto& p) { return std::tie(p.dwReputation, p.dwMaxGuildPointEver); }
};

// byNewFunc 255: no function was added, only the flags changed.
struct sTU_GUILD_FUNCTION_CHANGE_NFY : CVyrWirePacket<sTU_GUILD_FUNCTION_CHANGE_NFY, TU_GUILD_FUNCTION_CHANGE_NFY> {
    std::uint64_t qwGuildFunctionFlag = 0;
    std::uint8_t byNewFunc = 0;
    static auto Fields(auto& p) { return std::tie(p.qwGuildFunctionFlag, p.byNewFunc); }
};

// ---- the game server's guild replies and notices

template <eVyrOpcode Opcode>
struct SGuildGameResult : CVyrWirePacket<SGuildGameResult<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
using sGU_GUILD_CREATE_RES = SGuildGameResult<GU_GUILD_CREATE_RES>;
using sGU_GUILD_FUNCTION_ADD_RES = SGuildGameResult<GU_GUILD_FUNCTION_ADD_RES>;
using sGU_GUILD_GIVE_KOLDA_RES = SGuildGameResult<GU_GUILD_GIVE_KOLDA_RES>;
using sGU_GUILD_BANK_END_RES = SGuildGameResult<GU_GUILD_BANK_END_RES>;
using sGU_GUILD_CREATE_MARK_RES = SGuildGameResult<GU_GUILD_CREATE_MARK_RES>;
using sGU_GUILD_CHANGE_MARK_RES = SGuildGameResult<GU_GUILD_CHANGE_MARK_RES>;
using sGU_GUILD_CHANGE_NAME_RES = SGuildGameResult<GU_GUILD_CHANGE_NAME_RES>;
using sGU_GUILD_DOGI_CREATE_RES = SGuildGameResult<GU_GUILD_DOGI_CREATE_RES>;
using sGU_GUILD_DOGI_CHANGE_RES = SGuildGameResult<GU_GUILD_DOGI_CHANGE_RES>;

// The character whose guild took the new name.
struct sGU_GUILD_NAME_CHANGED_NFY : CVyrWirePacket<sGU_GUILD_NAME_CHANGED_NFY, GU_GUILD_NAME_CHANGED_NFY> {
    std::uint32_t hSubject = 0;
    WireText<17> wszGuildName;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.wszGuildName); }
};

struct sGU_GUILD_INVITE_RES : CVyrWirePacket<sGU_GUILD_INVITE_RES, GU_GUILD_INVITE_RES> {
    std::uint16_t wResultCode = 0;
    WireText<17> wszTargetName;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.wszTargetName); }
};

struct sGU_GUILD_BANK_START_RES : CVyrWirePacket<sGU_GUILD_BANK_START_RES, GU_GUILD_BANK_START_RES> {
    std::uint32_t hNpcHandle = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.wResultCode); }
};

// The NPC, then the two items and where each was and goes.
struct sGU_GUILD_BANK_MOVE_RES : CVyrWirePacket<sGU_GUILD_BANK_MOVE_RES, GU_GUILD_BANK_MOVE_RES> {
    std::uint32_t hNpcHandle = 0;
    SItemMove sMove;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.sMove, p.wResultCode); }
};

struct sGU_GUILD_BANK_MOVE_STACK_RES : CVyrWirePacket<sGU_GUILD_BANK_MOVE_STACK_RES, GU_GUILD_BANK_MOVE_STACK_RES> {
    std::uint32_t hNpcHandle = 0;
    SItemMove sMove;
    std::uint8_t bySrcStackCount = 0;
    std::uint8_t byDestStackCount = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hNpcHandle, p.sMove, p.bySrcStackCount, p.byDestStackCount, p.wResultCode);
    }
};

struct sGU_GUILD_BANK_KOLDA_INFO : CVyrWirePacket<sGU_GUILD_BANK_KOLDA_INFO, GU_GUILD_BANK_KOLDA_INFO> {
    std::uint32_t dwKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.dwKolda); }
};

// The warehouse place of the page (12 + page), then as many item records as
// the count and the body both hold.
struct sGU_GUILD_BANK_ITEM_INFO : CVyrWirePacket<sGU_GUILD_BANK_ITEM_INFO, GU_GUILD_BANK_ITEM_INFO> {
    std::uint8_t byPlace = 0;
    WireList<std::uint8_t, SItemProfile, kVyrWireByteCountMost> aItemProfile;
    static auto Fields(auto& p) { return std::tie(p.byPlace, p.aItemProfile); }
};

// bIsSave 1: the money went into the guild warehouse; anything else: out of it.
struct sGU_GUILD_BANK_KOLDA_RES : CVyrWirePacket<sGU_GUILD_BANK_KOLDA_RES, GU_GUILD_BANK_KOLDA_RES> {
    std::uint32_t hNpcHandle = 0;
    std::uint16_t wResultCode = 0;
    std::uint32_t dwKolda = 0;
    std::uint8_t bIsSave = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.wResultCode, p.dwKolda, p.bIsSave); }
};

// Layer and colour of each of the emblem's three parts.
struct sGU_GUILD_MARK_CHANGED_NFY : CVyrWirePacket<sGU_GUILD_MARK_CHANGED_NFY, GU_GUILD_MARK_CHANGED_NFY> {
    std::uint32_t guildId = 0;
    WireBytes<6> sMark;
    static auto Fields(auto& p) { return std::tie(p.guildId, p.sMark); }
};
