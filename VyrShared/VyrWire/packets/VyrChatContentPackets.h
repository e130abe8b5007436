// The chat server's rank-battle board, the tournament's brackets and the
// dojo's seed and notice: the client's requests and the bracket replies.
#pragma once
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

// The largest body a connection carries: a reply's variable block is kept
// whole, however long it is.
constexpr std::size_t kChatContentLargestBody = 0x7FFF;

struct sUT_RANKBATTLE_RANK_LIST_REQ : CVyrWirePacket<sUT_RANKBATTLE_RANK_LIST_REQ, UT_RANKBATTLE_RANK_LIST_REQ> {
    std::int32_t dwPage = 0;
    std::int8_t byCompareDay = 0;
    static auto Fields(auto& p) { return std::tie(p.dwPage, p.byCompareDay); }
};

struct sUT_RANKBATTLE_RANK_FIND_CHARACTER_REQ
    : CVyrWirePacket<sUT_RANKBATTLE_RANK_FIND_CHARACTER_REQ, UT_RANKBATTLE_RANK_FIND_CHARACTER_REQ> {
    std::int32_t dwPage = 0;
    std::int8_t byCompareDay = 0;
    WireText<17> wszCharName;
    static auto Fields(auto& p) { return std::tie(p.dwPage, p.byCompareDay, p.wszCharName); }
};

// The bracket's page as the tournament dialog keeps it.
template <eVyrOpcode Opcode>
struct STolvarListReq : CVyrWirePacket<STolvarListReq<Opcode>, Opcode> {
    std::uint8_t byValue = 0;
    static auto Fields(auto& p) { return std::tie(p.byValue); }
};
using sUT_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_REQ = STolvarListReq<UT_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_REQ>;
using sUT_TOLVAR_TOURNAMENT_TEAM_LIST_REQ = STolvarListReq<UT_TOLVAR_TOURNAMENT_TEAM_LIST_REQ>;

// The two entries of one match; 0xFFFF is no entry.
template <eVyrOpcode Opcode>
struct STolvarInfoReq : CVyrWirePacket<STolvarInfoReq<Opcode>, Opcode> {
    std::uint16_t wFirstEntry = 0;
    std::uint16_t wSecondEntry = 0;
    static auto Fields(auto& p) { return std::tie(p.wFirstEntry, p.wSecondEntry); }
};
using sUT_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_REQ = STolvarInfoReq<UT_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_REQ>;
using sUT_TOLVAR_TOURNAMENT_TEAM_INFO_REQ = STolvarInfoReq<UT_TOLVAR_TOURNAMENT_TEAM_INFO_REQ>;

struct sUT_DOJO_TOLVAR_SEED_ADD_REQ : CVyrWirePacket<sUT_DOJO_TOLVAR_SEED_ADD_REQ, UT_DOJO_TOLVAR_SEED_ADD_REQ> {
    WireText<17> awchCharName;
    static auto Fields(auto& p) { return std::tie(p.awchCharName); }
};

// The length counts the notice's characters, at most the 64 units the notice holds.
struct sUT_DOJO_NOTICE_CHANGE_REQ : CVyrWirePacket<sUT_DOJO_NOTICE_CHANGE_REQ, UT_DOJO_NOTICE_CHANGE_REQ> {
    std::uint16_t wNoticeLength = 0;
    WireText<65> awchNotice;
    static auto Fields(auto& p) { return std::tie(p.wNoticeLength, p.awchNotice); }
};

// A bracket list: its result, three values the tournament dialog reads, and
// the variable block the dialog decodes.
template <eVyrOpcode Opcode>
struct STolvarListRes : CVyrWirePacket<STolvarListRes<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint16_t wListValue = 0;
    std::uint8_t byValue = 0;
    std::uint16_t wValue = 0;
    WireRest<kChatContentLargestBody> sData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.wListValue, p.byValue, p.wValue, p.sData); }
};
using sTU_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_RES = STolvarListRes<TU_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_RES>;
using sTU_TOLVAR_TOURNAMENT_TEAM_LIST_RES = STolvarListRes<TU_TOLVAR_TOURNAMENT_TEAM_LIST_RES>;

// A match's information: its result, the two entries asked for, the block.
template <eVyrOpcode Opcode>
struct STolvarInfoRes : CVyrWirePacket<STolvarInfoRes<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    WireArray<std::uint16_t, 2> awValue;
    WireRest<kChatContentLargestBody> sData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.awValue, p.sData); }
};
using sTU_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_RES = STolvarInfoRes<TU_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_RES>;
using sTU_TOLVAR_TOURNAMENT_TEAM_INFO_RES = STolvarInfoRes<TU_TOLVAR_TOURNAMENT_TEAM_INFO_RES>;

// One row of a rank-battle board page, as the records lie back to back in
// one entry of the variable block; the two texts are entries of that block.
#pragma pack(push, 1)
struct sRANKBATTLE_RANK_ENTRY {
    std::uint16_t wCharName;
    std::uint8_t byLevel;
    std::uint8_t byClass;
    std::uint16_t wGuildName;
    std::int32_t nPoint;
    std::uint16_t wStraightWinCount;
    std::uint32_t dwCompareRank;
};
#pragma pack(pop)
static_assert(sizeof(sRANKBATTLE_RANK_ENTRY) == 16);

// The rank-battle board's pages: the page and compare day asked for, the
// number of records and where their entry lies in the variable block.
struct sTU_RANKBATTLE_RANK_LIST_RES : CVyrWirePacket<sTU_RANKBATTLE_RANK_LIST_RES, TU_RANK_BATTLE_RANK_LIST_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t dwPage = 0;
    std::uint8_t byCompareDay = 0;
    std::uint8_t byInfoCount = 0;
    std::uint16_t wRankInfo = 0;
    WireRest<kChatContentLargestBody> sData;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.dwPage, p.byCompareDay, p.byInfoCount, p.wRankInfo, p.sData);
    }
};

struct sTU_RANKBATTLE_RANK_FIND_CHARACTER_RES
    : CVyrWirePacket<sTU_RANKBATTLE_RANK_FIND_CHARACTER_RES, TU_RANK_BATTLE_RANK_FIND_CHARACTER_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t dwPage = 0;
    std::uint8_t byCompareDay = 0;
    WireText<17> wszCharName;
    std::uint8_t byInfoCount = 0;
    std::uint16_t wRankInfo = 0;
    WireRest<kChatContentLargestBody> sData;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.dwPage, p.byCompareDay, p.wszCharName, p.byInfoCount, p.wRankInfo, p.sData);
    }
};

// The compare day's ranks: whole records when the flag is set, else one u32
// compare rank per record of the last page.
struct sTU_RANKBATTLE_RANK_COMPARE_DAY_RES
    : CVyrWirePacket<sTU_RANKBATTLE_RANK_COMPARE_DAY_RES, TU_RANK_BATTLE_RANK_COMPARE_DAY_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t dwPage = 0;
    std::uint8_t byCompareDay = 0;
    std::uint8_t bIsFullList = 0;
    std::uint8_t byInfoCount = 0;
    std::uint16_t wRankInfo = 0;
    WireRest<kChatContentLargestBody> sData;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.dwPage, p.byCompareDay, p.bIsFullList, p.byInfoCount, p.wRankInfo, p.sData);
    }
};

// The time-machine quest records and their members: three values the board
// reads and the variable block.
template <eVyrOpcode Opcode>
struct STmqListRes : CVyrWirePacket<STmqListRes<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint32_t dwValue = 0;
    std::uint8_t byFirst = 0;
    std::uint8_t bySecond = 0;
    WireRest<kChatContentLargestBody> sData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.dwValue, p.byFirst, p.bySecond, p.sData); }
};
using sTU_TMQ_RECORD_LIST_RES = STmqListRes<TU_TMQ_RECORD_LIST_RES>;
using sTU_TMQ_MEMBER_LIST_RES = STmqListRes<TU_TMQ_MEMBER_LIST_RES>;
