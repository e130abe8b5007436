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

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

} // namespace

CBlock::CBlock(const sVARIABLE_DATA* data)
{
    if (!data)
        return;
    const auto* raw = reinterpret_cast<const std::uint8_t*>(data);
    SVariableDataHead head;
    Vyr_ReadRecord(head, raw, SVariableDataHead::kBytes);
    const std::size_t size = std::min<std::size_t>(head.wDataSize, kLargestBlock - SVariableDataHead::kBytes);
    m_block.assign(raw + SVariableDataHead::kBytes, raw + SVariableDataHead::kBytes + size);
}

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
    if (length > data.size() - at)
        return {};
    return data.subspan(at, length);
}

void CBlock::CopyText(std::uint16_t position, void* field, std::size_t units) const
{
    // The fields sit in packed records: written through a copy, never as aligned units.
    std::vector<char16_t> out(units, 0);
    const std::span<const std::uint8_t> bytes = Element(position);
    const std::size_t written = vyr_wire::WholeUnits(bytes, units ? units - 1 : 0);
    if (written)
        std::memcpy(out.data(), bytes.data(), 2 * written);
    std::memcpy(field, out.data(), units * sizeof(char16_t));
}

std::vector<sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> ReadEntries(const CBlock& block, std::uint16_t position, int count)
{
    constexpr std::size_t kRecord = 5;
    const std::span<const std::uint8_t> bytes = block.Element(position);
    const std::size_t n = std::min<std::size_t>(bytes.size() / kRecord, static_cast<std::size_t>(count));
    std::vector<sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = i * kRecord;
        sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO& e = entries[i];
        e = {};
        e.wEntryId = U16(bytes, at);
        e.byDojoRecommended = bytes[at + 2];
        block.CopyText(U16(bytes, at + 3), e.awchName, 21);
    }
    return entries;
}

std::vector<SFightResult> ReadResults(const CBlock& block, std::uint16_t position, int count)
{
    constexpr std::size_t kRecord = 11;
    const std::span<const std::uint8_t> bytes = block.Element(position);
    const std::size_t n = std::min<std::size_t>(bytes.size() / kRecord, static_cast<std::size_t>(std::max(count, 0)));
    std::vector<SFightResult> results(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = i * kRecord;
        results[i] = {bytes[at],         bytes[at + 1],     bytes[at + 2], U16(bytes, at + 3), U16(bytes, at + 5),
                      U16(bytes, at + 7), bytes[at + 9], bytes[at + 10]};
    }
    return results;
}

bool ReadIndividualData(const CBlock& block, std::uint16_t position, sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA& out)
{
    const std::span<const std::uint8_t> b = block.Element(position);
    if (b.size() < 24)
        return false;
    out = {};
    out.wEntryId = U16(b, 0);
    out.byUnshown = b[2];
    std::memcpy(&out.dwUnshown, &b[3], 4);
    block.CopyText(U16(b, 7), out.awchName, 17);
    out.byClass = b[9];
    out.byLevel = b[10];
    std::memcpy(&out.fRankPoint, &b[11], 4);
    out.byDojoRecommended = b[15];
    out.wWinCount = U16(b, 16);
    out.wDrawCount = U16(b, 18);
    out.wLoseCount = U16(b, 20);
    block.CopyText(U16(b, 22), out.awchGuildName, 17);
    return true;
}

bool ReadTeamData(const CBlock& block, std::uint16_t position, sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA& out)
{
    const std::span<const std::uint8_t> b = block.Element(position);
    if (b.size() < 8)
        return false;
    out = {};
    out.wEntryId = U16(b, 0);
    out.byDojoRecommended = b[2];
    block.CopyText(U16(b, 3), out.awchName, 21);
    const std::span<const std::uint8_t> members = block.Element(U16(b, 6));
    // A team has at most five members, whatever the count says.
    constexpr std::size_t kMemberBytes = STolvarBracketMemberRecord::kBytes;
    const std::size_t n = std::min<std::size_t>({b[5], std::size_t{5}, members.size() / kMemberBytes});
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

std::wstring Name(const void* field, std::size_t units)
{
    std::vector<char16_t> copy(units + 1, 0);
    std::memcpy(copy.data(), field, units * sizeof(char16_t));
    return vyr_text::a_wstring(copy.data(), units);
}

} // namespace qvt_bracket
