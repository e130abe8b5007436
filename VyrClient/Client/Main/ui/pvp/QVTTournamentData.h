// The tournament bracket's records as the bracket board keeps them, and the
// reading of the chat server's bracket replies into them. Every reply is
// outside input: records are read only where they lie wholly inside the
// reply's block, and names are plain text of bounded length.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct sVARIABLE_DATA;

struct sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO {
    std::uint16_t wEntryId;
    std::uint8_t byDojoRecommended;
    char16_t awchName[21];
};

struct sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA {
    std::uint16_t wEntryId;
    std::uint8_t byUnshown;
    std::uint32_t dwUnshown;
    char16_t awchName[17];
    std::uint8_t byClass;
    std::uint8_t byLevel;
    float fRankPoint;
    std::uint8_t byDojoRecommended;
    std::uint16_t wWinCount;
    std::uint16_t wDrawCount;
    std::uint16_t wLoseCount;
    char16_t awchGuildName[17];
};

struct sTOLVAR_TOURNAMENT_TEAM_MEMBER_DATA {
    std::uint32_t dwMemberUnshown;
    char16_t awchName[17];
    std::uint8_t byClass;
    std::uint8_t byLevel;
    std::uint32_t fMemberUnshown;
};

struct sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA {
    std::uint16_t wEntryId;
    std::uint8_t byDojoRecommended;
    char16_t awchName[21];
    std::uint8_t byMemberCount;
    sTOLVAR_TOURNAMENT_TEAM_MEMBER_DATA asMember[5];
};

namespace qvt_bracket {

constexpr std::uint16_t kNoEntry = 0xFFFF;
constexpr std::uint16_t kNoPosition = 0xFFFF;
constexpr int kIndividualEntries = 32;
constexpr int kPartyEntries = 16;

// One match-result record of a list reply.
struct SFightResult {
    std::uint8_t byDepth;
    std::uint8_t byNumber;
    std::uint8_t byResult;
    std::uint16_t wWinner;
    std::uint16_t wSlot0;
    std::uint16_t wSlot1;
    std::uint8_t byScore0;
    std::uint8_t byScore1;
};

// A reply's block, its size held to the bytes a chat reply can carry.
class CBlock
{
public:
    explicit CBlock(const sVARIABLE_DATA* data);
    std::span<const std::uint8_t> Element(std::uint16_t position) const;
    // A UTF-16 text element into a field of `units` (with its terminator):
    // it stops at a zero, a broken surrogate pair or where a character would not fit.
    void CopyText(std::uint16_t position, void* field, std::size_t units) const;

private:
    std::vector<std::uint8_t> m_block;
};

// The entry records of a list reply, as many as the element holds whole (at most `count`).
std::vector<sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> ReadEntries(const CBlock& block, std::uint16_t position, int count);
// The match-result records, as many as the element holds whole (at most `count`).
std::vector<SFightResult> ReadResults(const CBlock& block, std::uint16_t position, int count);
bool ReadIndividualData(const CBlock& block, std::uint16_t position, sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA& out);
bool ReadTeamData(const CBlock& block, std::uint16_t position, sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA& out);

// A fixed UTF-16 field as wide text.
std::wstring Name(const void* field, std::size_t units);

} // namespace qvt_bracket
