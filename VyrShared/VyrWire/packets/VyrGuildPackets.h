// The chat server's guild: the client's requests of the guild master and the
// members, and the guild record, its members and their notices.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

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

struct sUG_GUILD_GIVE_ZENNY : CVyrWirePacket<sUG_GUILD_GIVE_ZENNY, UG_GUILD_GIVE_ZENNY> {
    std::uint32_t hGuildManagerNpc = 0;
    std::uint32_t dwKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.hGuildManagerNpc, p.dwKolda); }
};

struct sUG_GUILD_BANK_START_REQ : CVyrWirePacket<sUG_GUILD_BANK_START_REQ, UG_GUILD_BANK_START_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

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
