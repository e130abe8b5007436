// The game server's tournament replies and notices beside the matches: the
// state updates, joining and leaving as an individual or a team, the team
// points, the tournament areas, the join state, the progress messages, a
// fighter's social action and the prize winners' names. The team-point and
// area records go on to the tournament's dialogs as they came. The client's
// tournament requests live with the other requests.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrTolvarRecords.h"

// Lays out the tournament's server messages outside the matches: replies, which open with a result
// code, and notices, which have none. Each type lists its members for CVyrWirePacket through
// Fields, in wire order. Fixed fields come first and a counted list or an uncounted rest closes
// the body. Large records stay raw bytes here and are taken apart by whoever receives them, while
// the state records have their layouts in VyrTolvarRecords.h. The constants below set text widths
// and list limits for several messages at once, so changing one changes each message that uses it.
inline constexpr std::size_t kTolvarTeamNameUnits = 21;
// A member's name is shorter than a team's, 17 units against 21, and as template arguments the two
// sizes make two different text types.
inline constexpr std::size_t kTolvarMemberNameUnits = 17;
// The record lists' counts are one byte, capped nowhere else.
inline constexpr std::size_t kTolvarListRecords = 0xFF;
// A body's length has 15 bits: a rest holds at most this much.
inline constexpr std::size_t kTolvarRestBytes = kVyrWireBodyMost;

using STolvarTeamPointRecord = WireBytes<40>;
using STolvarTrevikRecord = WireBytes<68>;

struct sGU_TOLVAR_UPDATE_STATE_NFY : CVyrWirePacket<sGU_TOLVAR_UPDATE_STATE_NFY, GU_TOLVAR_UPDATE_STATE_NFY> {
    STolvarStateRecord sStateInfo;
    static auto Fields(auto& p) { return std::tie(p.sStateInfo); }
};

struct sGU_TOLVAR_UPDATE_MATCH_STATE_NFY
    : CVyrWirePacket<sGU_TOLVAR_UPDATE_MATCH_STATE_NFY, GU_TOLVAR_UPDATE_MATCH_STATE_NFY> {
    // The match kind travels in the body, ahead of the record, so one opcode serves for all kinds;
    // the match notices instead have an opcode for each.
    std::uint8_t byMatchType = 0;
    STolvarMatchStateRecord sMatchStateInfo;
    static auto Fields(auto& p) { return std::tie(p.byMatchType, p.sMatchStateInfo); }
};

// A reply that carries its result alone.
template <eVyrOpcode Opcode>
struct STolvarResultReply : CVyrWirePacket<STolvarResultReply<Opcode>, Opcode> {
    // These two bytes are the whole body for the four opcodes named below. A reply that needs one
    // more field needs a struct of its own, or the other three would change with it.
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
using sGU_TOLVAR_LEAVE_INDIVIDUAL_RES = STolvarResultReply<GU_TOLVAR_LEAVE_INDIVIDUAL_RES>;
using sGU_TOLVAR_LEAVE_TEAM_RES = STolvarResultReply<GU_TOLVAR_LEAVE_TEAM_RES>;
using sGU_TOLVAR_LEAVE_TEAM_MEMBER_RES = STolvarResultReply<GU_TOLVAR_LEAVE_TEAM_MEMBER_RES>;
using sGU_TOLVAR_TREVIK_TELEPORT_RES = STolvarResultReply<GU_TOLVAR_TREVIK_TELEPORT_RES>;

struct sGU_TOLVAR_JOIN_INDIVIDUAL_RES : CVyrWirePacket<sGU_TOLVAR_JOIN_INDIVIDUAL_RES, GU_TOLVAR_JOIN_INDIVIDUAL_RES> {
    std::uint16_t wResultCode = 0;
    std::uint16_t wValue = 0;
    std::uint8_t byFlag = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.wValue, p.byFlag); }
};

// The result, a count byte and 40 bytes for each record: three records make 2 + 1 + 120 = 123
// bytes. Even 255 of them come to 10203 bytes, which a 15-bit body length can hold.
struct sGU_TOLVAR_JOIN_TEAM_INFO_RES : CVyrWirePacket<sGU_TOLVAR_JOIN_TEAM_INFO_RES, GU_TOLVAR_JOIN_TEAM_INFO_RES> {
    std::uint16_t wResultCode = 0;
    WireList<std::uint8_t, STolvarTeamPointRecord, kTolvarListRecords> asMember;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.asMember); }
};

// Has the same tail as sGU_TOLVAR_JOIN_TEAM_NFY, from fPoint to the list, with the result and the
// team's id in front. A change to the shared part belongs in both.
struct sGU_TOLVAR_JOIN_TEAM_RES : CVyrWirePacket<sGU_TOLVAR_JOIN_TEAM_RES, GU_TOLVAR_JOIN_TEAM_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t teamId = 0;
    float fPoint = 0.0f;
    std::uint16_t wValue = 0;
    WireText<kTolvarTeamNameUnits> awchTeamName;
    WireList<std::uint8_t, STolvarTeamPointRecord, kTolvarListRecords> asMember;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.teamId, p.fPoint, p.wValue, p.awchTeamName, p.asMember);
    }
};

// Carries neither a result nor the team's id, so a receiver that needs the id cannot get it from
// here.
struct sGU_TOLVAR_JOIN_TEAM_NFY : CVyrWirePacket<sGU_TOLVAR_JOIN_TEAM_NFY, GU_TOLVAR_JOIN_TEAM_NFY> {
    float fPoint = 0.0f;
    std::uint16_t wValue = 0;
    WireText<kTolvarTeamNameUnits> awchTeamName;
    WireList<std::uint8_t, STolvarTeamPointRecord, kTolvarListRecords> asMember;
    static auto Fields(auto& p) { return std::tie(p.fPoint, p.wValue, p.awchTeamName, p.asMember); }
};

// The member who left is given by name alone, with no handle or id, so a receiver has to find the
// entry by its text.
struct sGU_TOLVAR_LEAVE_TEAM_MEMBER_NFY
    : CVyrWirePacket<sGU_TOLVAR_LEAVE_TEAM_MEMBER_NFY, GU_TOLVAR_LEAVE_TEAM_MEMBER_NFY> {
    WireText<kTolvarMemberNameUnits> awchMemberName;
    static auto Fields(auto& p) { return std::tie(p.awchMemberName); }
};

struct sGU_TOLVAR_JOIN_INFO_RES : CVyrWirePacket<sGU_TOLVAR_JOIN_INFO_RES, GU_TOLVAR_JOIN_INFO_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byJoinState = 0;
    // Has no count: its length is whatever the body has left after the three bytes before it,
    // which is why it comes last. kTolvarRestBytes is only the ceiling.
    WireRest<kTolvarRestBytes> sRegisterInfo;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byJoinState, p.sRegisterInfo); }
};

struct sGU_TOLVAR_JOIN_STATE_RES : CVyrWirePacket<sGU_TOLVAR_JOIN_STATE_RES, GU_TOLVAR_JOIN_STATE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byValue1 = 0;
    std::uint8_t byValue2 = 0;
    std::uint8_t byValue3 = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byValue1, p.byValue2, p.byValue3); }
};

// The same three values, in the same order, as sGU_TOLVAR_JOIN_STATE_RES has behind its result
// code; keep the two in step.
struct sGU_TOLVAR_JOIN_STATE_NFY : CVyrWirePacket<sGU_TOLVAR_JOIN_STATE_NFY, GU_TOLVAR_JOIN_STATE_NFY> {
    std::uint8_t byValue1 = 0;
    std::uint8_t byValue2 = 0;
    std::uint8_t byValue3 = 0;
    static auto Fields(auto& p) { return std::tie(p.byValue1, p.byValue2, p.byValue3); }
};

// Area records are 68 bytes each, so a full list makes 2 + 1 + 255 * 68 = 17343 bytes, still
// within a 15-bit length.
struct sGU_TOLVAR_TREVIK_INFO_RES : CVyrWirePacket<sGU_TOLVAR_TREVIK_INFO_RES, GU_TOLVAR_TREVIK_INFO_RES> {
    std::uint16_t wResultCode = 0;
    WireList<std::uint8_t, STolvarTrevikRecord, kTolvarListRecords> asArea;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.asArea); }
};

struct sGU_TOLVAR_PROGRESS_MESSAGE_NFY
    : CVyrWirePacket<sGU_TOLVAR_PROGRESS_MESSAGE_NFY, GU_TOLVAR_PROGRESS_MESSAGE_NFY> {
    // A code, not a text: the words of the message are not sent.
    std::uint8_t byMessage = 0;
    static auto Fields(auto& p) { return std::tie(p.byMessage); }
};

struct sGU_TOLVAR_SOCIAL_ACTION_NFY : CVyrWirePacket<sGU_TOLVAR_SOCIAL_ACTION_NFY, GU_TOLVAR_SOCIAL_ACTION_NFY> {
    std::uint32_t hSubject = 0;
    std::uint16_t wAnimId = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.wAnimId); }
};

// The prize winners' names, of the individuals or of the teams.
template <eVyrOpcode Opcode>
struct STolvarPrizeWinnerReply : CVyrWirePacket<STolvarPrizeWinnerReply<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint16_t wValue1 = 0;
    std::uint16_t wValue2 = 0;
    // The names stay undivided bytes here; the two values ahead of them are separate fields and
    // not part of the data.
    WireRest<kTolvarRestBytes> sNameData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.wValue1, p.wValue2, p.sNameData); }
};
using sGU_TOLVAR_PRIZEWINNER_NAME_RES = STolvarPrizeWinnerReply<GU_TOLVAR_PRIZEWINNER_NAME_RES>;
using sGU_TOLVAR_PRIZEWINNER_TEAM_NAME_RES = STolvarPrizeWinnerReply<GU_TOLVAR_PRIZEWINNER_TEAM_NAME_RES>;

// A notice that carries nothing but its opcode.
struct sGU_TOLVAR_LEAVE_TEAM_NFY : CVyrWirePacket<sGU_TOLVAR_LEAVE_TEAM_NFY, GU_TOLVAR_LEAVE_TEAM_NFY> {
    // An empty tie gives an empty tuple, so the type still has the Fields that the other packets
    // have while no body byte is described.
    static auto Fields(auto&) { return std::tie(); }
};
