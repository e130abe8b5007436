// The tournament's records: its state and its competitions' states, the
// avatar's entry and the state block the world entry brings, and those its
// notices pass on whole and its windows read (one team member, one
// tournament area, the bracket board's blocks).
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

namespace vyr_tolvar {
inline constexpr std::size_t kTeamPointBytes = 40;
inline constexpr std::size_t kTrevikBytes = 68;
inline constexpr std::size_t kMemberNameUnits = 17;
} // namespace vyr_tolvar

// One team member: class, name, level and ranking points.
struct STolvarTeamMember : CVyrWireRecord<STolvarTeamMember> {
    std::uint8_t byClass = 0;
    WireText<vyr_tolvar::kMemberNameUnits> wszName;
    std::uint8_t byLevel = 0;
    float fPoints = 0.0f;
    static auto Fields(auto& r) { return std::tie(r.byClass, r.wszName, r.byLevel, r.fPoints); }
};

// One tournament area; the client reads only its player count, at its end.
struct STolvarTrevikArea : CVyrWireRecord<STolvarTrevikArea> {
    WireBytes<66> unread0;
    std::uint16_t wUsers = 0;
    static auto Fields(auto& r) { return std::tie(r.unread0, r.wUsers); }
};

// One member of a team entry in a bracket reply: its name is an element of
// the reply's block, at the position given.
struct STolvarBracketMemberRecord : CVyrWireRecord<STolvarBracketMemberRecord> {
    static constexpr std::size_t kBytes = 12;
    std::uint32_t dwUnshown = 0;
    std::uint16_t wNamePosition = 0;
    std::uint8_t byClass = 0;
    std::uint8_t byLevel = 0;
    std::uint32_t dwUnshownPoints = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.dwUnshown, r.wNamePosition, r.byClass, r.byLevel, r.dwUnshownPoints);
    }
};

// A bracket reply's records: its texts are elements of the reply's block, at
// the positions given.
struct STolvarBracketEntryRecord : CVyrWireRecord<STolvarBracketEntryRecord> {
    static constexpr std::size_t kBytes = 5;
    std::uint16_t wEntryId = 0;
    std::uint8_t byDojoRecommended = 0;
    std::uint16_t wNamePosition = 0;
    static auto Fields(auto& r) { return std::tie(r.wEntryId, r.byDojoRecommended, r.wNamePosition); }
};

struct STolvarBracketFightRecord : CVyrWireRecord<STolvarBracketFightRecord> {
    static constexpr std::size_t kBytes = 11;
    std::uint8_t byDepth = 0;
    std::uint8_t byNumber = 0;
    std::uint8_t byResult = 0;
    std::uint16_t wWinner = 0;
    std::uint16_t wSlot0 = 0;
    std::uint16_t wSlot1 = 0;
    std::uint8_t byScore0 = 0;
    std::uint8_t byScore1 = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.byDepth, r.byNumber, r.byResult, r.wWinner, r.wSlot0, r.wSlot1, r.byScore0, r.byScore1);
    }
};

struct STolvarBracketIndividualRecord : CVyrWireRecord<STolvarBracketIndividualRecord> {
    static constexpr std::size_t kBytes = 24;
    std::uint16_t wEntryId = 0;
    std::uint8_t byUnshown = 0;
    std::uint32_t dwUnshown = 0;
    std::uint16_t wNamePosition = 0;
    std::uint8_t byClass = 0;
    std::uint8_t byLevel = 0;
    float fRankPoint = 0.0f;
    std::uint8_t byDojoRecommended = 0;
    std::uint16_t wWinCount = 0;
    std::uint16_t wDrawCount = 0;
    std::uint16_t wLoseCount = 0;
    std::uint16_t wGuildNamePosition = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.wEntryId, r.byUnshown, r.dwUnshown, r.wNamePosition, r.byClass, r.byLevel, r.fRankPoint,
                        r.byDojoRecommended, r.wWinCount, r.wDrawCount, r.wLoseCount, r.wGuildNamePosition);
    }
};

struct STolvarBracketTeamRecord : CVyrWireRecord<STolvarBracketTeamRecord> {
    static constexpr std::size_t kBytes = 8;
    std::uint16_t wEntryId = 0;
    std::uint8_t byDojoRecommended = 0;
    std::uint16_t wNamePosition = 0;
    std::uint8_t byMemberCount = 0;
    std::uint16_t wMembersPosition = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.wEntryId, r.byDojoRecommended, r.wNamePosition, r.byMemberCount, r.wMembersPosition);
    }
};

// The tournament's state: what it is, four bytes kept as they came, the
// seconds left and the state's tag.
struct STolvarStateRecord : CVyrWireRecord<STolvarStateRecord> {
    static constexpr std::size_t kBytes = 11;
    std::uint8_t byState = 0;
    WireBytes<4> abyReserved;
    std::int32_t nCountDown = 0;
    std::uint16_t wStateTag = 0;
    static auto Fields(auto& p) { return std::tie(p.byState, p.abyReserved, p.nCountDown, p.wStateTag); }
};

// One competition's match state, as above without the tag.
struct STolvarMatchStateRecord : CVyrWireRecord<STolvarMatchStateRecord> {
    static constexpr std::size_t kBytes = 9;
    std::uint8_t byMatchState = 0;
    WireBytes<4> abyReserved;
    std::int32_t nCountDown = 0;
    static auto Fields(auto& p) { return std::tie(p.byMatchState, p.abyReserved, p.nCountDown); }
};

// The avatar's entry: its kind (0 individual, 1 team, 0xFF none), state and
// result, then the individual or the team entry as the windows read it.
struct STolvarJoinRecord : CVyrWireRecord<STolvarJoinRecord> {
    static constexpr std::size_t kBytes = 247;
    std::uint8_t byJoinKind = 0xFF;
    std::uint8_t byJoinState = 0xFF;
    std::uint8_t byJoinResult = 0xFF;
    WireBytes<244> abyRegistration;
    static auto Fields(auto& p) { return std::tie(p.byJoinKind, p.byJoinState, p.byJoinResult, p.abyRegistration); }
};

// The state block of the world entry's tournament notice, after its value:
// one byte not read, the state, the two competitions, the entry.
struct STolvarStateBlockRecord : CVyrWireRecord<STolvarStateBlockRecord> {
    static constexpr std::size_t kCompetitions = 2; // individual, team
    static constexpr std::size_t kBytes =
        1 + STolvarStateRecord::kBytes + kCompetitions * STolvarMatchStateRecord::kBytes + STolvarJoinRecord::kBytes;
    WireSkip<1> unread;
    STolvarStateRecord sStateInfo;
    WireArray<STolvarMatchStateRecord, kCompetitions> asMatchStateInfo;
    STolvarJoinRecord sJoinInfo;
    static auto Fields(auto& p) { return std::tie(p.unread, p.sStateInfo, p.asMatchStateInfo, p.sJoinInfo); }
};
