/*
 * Turns the variable-length block of a bracket reply into plain structs. A CBlock first copies the
 * reply's bytes. The Read functions then ask it for an element by position, cut that element into
 * fixed-size records and follow the name positions inside those records back into the same block.
 * Bad positions and short elements come out as empty spans, so the readers return fewer records or
 * false instead of failing.
 */
#include "VyrClient/Client/Main/ui/pvp/QVTTournamentData.h"

#include "VyrShared/VyrWire/VyrWireText.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrTolvarRecords.h"
#include "VyrShared/VyrWire/records/VyrVariableDataRecord.h"

#include "shared/text/VyrText.h"

#include <algorithm>
#include <cstring>

namespace qvt_bracket {

namespace {

// A chat reply's body is never longer than this, so neither is its block.
constexpr std::size_t kLargestBlock = 0x7FFF;

} // namespace

// The bytes are copied, so the block stays usable after the reply's own buffer is gone. A null
// reply leaves the block empty: the list readers then return no records and the single-record
// readers get an empty element.
CBlock::CBlock(const sVARIABLE_DATA* data)
{
    if (!data)
        return;
    const auto* raw = reinterpret_cast<const std::uint8_t*>(data);
    SVariableDataHead head;
    Vyr_ReadRecord(head, raw, SVariableDataHead::kBytes);
    // wDataSize comes from the wire and is capped so that head and data together stay within
    // kLargestBlock.
    const std::size_t size = std::min<std::size_t>(head.wDataSize, kLargestBlock - SVariableDataHead::kBytes);
    m_block.assign(raw + SVariableDataHead::kBytes, raw + SVariableDataHead::kBytes + size);
}

// A position is a byte offset to a length prefix, followed by the data. A first byte below 0x80 is
// the length itself. Otherwise its low seven bits are joined by a second byte shifted up by seven:
// 0x85 0x02 gives 5 + 256 = 261. kNoPosition lies beyond the largest block and so yields an empty
// span. The span points into m_block and must not outlive the CBlock.
std::span<const std::uint8_t> CBlock::Element(std::uint16_t position) const
{
    const std::span<const std::uint8_t> data(m_block);
    std::size_t at = position;
    if (at >= data.size())
        return {};
    std::size_t length = data[at++];
    if (length & 0x80) {
        if (at >= data.size())
            return {};
        length = (length & 0x7F) | (std::size_t{data[at++]} << 7);
    }
    // Compared by subtraction because at is at most data.size() here, so nothing can wrap.
    if (length > data.size() - at)
        return {};
    return data.subspan(at, length);
}

void CBlock::CopyText(std::uint16_t position, void* field, std::size_t units) const
{
    // The fields sit in packed records: written through a copy, never as aligned units.
    std::vector<char16_t> out(units, 0);
    const std::span<const std::uint8_t> bytes = Element(position);
    // One unit is held back for the terminator: a field of 21 takes at most 20 units of text.
    const std::size_t written = vyr_wire::WholeUnits(bytes, units ? units - 1 : 0);
    if (written)
        std::memcpy(out.data(), bytes.data(), 2 * written);
    // The whole field is written, zeros included, so an empty element clears old text.
    std::memcpy(field, out.data(), units * sizeof(char16_t));
}

std::vector<sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> ReadEntries(const CBlock& block, std::uint16_t position, int count)
{
    constexpr std::size_t kRecord = STolvarBracketEntryRecord::kBytes;
    const std::span<const std::uint8_t> bytes = block.Element(position);
    // The division drops a trailing partial record: bytes for three and a half records give 3.
    const std::size_t n = std::min<std::size_t>(bytes.size() / kRecord, static_cast<std::size_t>(count));
    std::vector<sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        STolvarBracketEntryRecord record;
        Vyr_ReadRecord(record, bytes.subspan(i * kRecord, kRecord));
        sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO& e = entries[i];
        e = {};
        e.wEntryId = record.wEntryId;
        e.byDojoRecommended = record.byDojoRecommended;
        // Name positions count from the start of the block, not from the entry element. The 21
        // must match the size of awchName.
        block.CopyText(record.wNamePosition, e.awchName, 21);
    }
    return entries;
}

std::vector<SFightResult> ReadResults(const CBlock& block, std::uint16_t position, int count)
{
    constexpr std::size_t kRecord = STolvarBracketFightRecord::kBytes;
    const std::span<const std::uint8_t> bytes = block.Element(position);
    // A negative count is taken as zero and gives an empty list.
    const std::size_t n = std::min<std::size_t>(bytes.size() / kRecord, static_cast<std::size_t>(std::max(count, 0)));
    std::vector<SFightResult> results(n);
    for (std::size_t i = 0; i < n; ++i) {
        STolvarBracketFightRecord r;
        Vyr_ReadRecord(r, bytes.subspan(i * kRecord, kRecord));
        // Filled by position, so this order must follow the field order of SFightResult.
        results[i] = {r.byDepth, r.byNumber, r.byResult, r.wWinner, r.wSlot0, r.wSlot1, r.byScore0, r.byScore1};
    }
    return results;
}

// Returns false before touching out when the record cannot be read, so the caller's earlier data
// survives a bad reply.
bool ReadIndividualData(const CBlock& block, std::uint16_t position, sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA& out)
{
    STolvarBracketIndividualRecord r;
    if (!Vyr_ReadRecord(r, block.Element(position)))
        return false;
    out = {};
    out.wEntryId = r.wEntryId;
    out.byUnshown = r.byUnshown;
    out.dwUnshown = r.dwUnshown;
    block.CopyText(r.wNamePosition, out.awchName, 17);
    out.byClass = r.byClass;
    out.byLevel = r.byLevel;
    out.fRankPoint = r.fRankPoint;
    out.byDojoRecommended = r.byDojoRecommended;
    out.wWinCount = r.wWinCount;
    out.wDrawCount = r.wDrawCount;
    out.wLoseCount = r.wLoseCount;
    block.CopyText(r.wGuildNamePosition, out.awchGuildName, 17);
    return true;
}

// Like ReadIndividualData, but with a second element that holds the member records.
bool ReadTeamData(const CBlock& block, std::uint16_t position, sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA& out)
{
    STolvarBracketTeamRecord r;
    if (!Vyr_ReadRecord(r, block.Element(position)))
        return false;
    out = {};
    out.wEntryId = r.wEntryId;
    out.byDojoRecommended = r.byDojoRecommended;
    block.CopyText(r.wNamePosition, out.awchName, 21);
    const std::span<const std::uint8_t> members = block.Element(r.wMembersPosition);
    // A team has at most five members, whatever the count says.
    constexpr std::size_t kMemberBytes = STolvarBracketMemberRecord::kBytes;
    const std::size_t n = std::min<std::size_t>({r.byMemberCount, std::size_t{5}, members.size() / kMemberBytes});
    // Stores the number actually read, not the one received: a count of 8 with bytes for 3 members
    // gives 3. Slots past it stay zero from the reset above.
    out.byMemberCount = static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < n; ++i) {
        STolvarBracketMemberRecord record;
        Vyr_ReadRecord(record, members.subspan(i * kMemberBytes, kMemberBytes));
        sTOLVAR_TOURNAMENT_TEAM_MEMBER_DATA& m = out.asMember[i];
        m.dwMemberUnshown = record.dwUnshown;
        block.CopyText(record.wNamePosition, m.awchName, 17);
        m.byClass = record.byClass;
        m.byLevel = record.byLevel;
        m.fMemberUnshown = record.dwUnshownPoints;
    }
    return true;
}

// The copy has one extra zero unit, so a field filled to its last unit still ends.
std::wstring Name(const void* field, std::size_t units)
{
    std::vector<char16_t> copy(units + 1, 0);
    std::memcpy(copy.data(), field, units * sizeof(char16_t));
    return vyr_text::a_wstring(copy.data(), units);
}

} // namespace qvt_bracket
