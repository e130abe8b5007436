// Entries of a variable-data block.
#include "VyrClient/Lib/QelSimulation/core/QelVariableDataReader.h"

#include "VyrShared/VyrWire/VyrWireText.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrVariableDataRecord.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kHead = SVariableDataHead::kBytes;
}

CQelVariableDataReader::CQelVariableDataReader(const std::uint8_t* block, std::size_t held)
{
    if (!block || held < kHead)
        return;
    SVariableDataHead head;
    Vyr_ReadRecord(head, block, kHead);
    // The view borrows the caller's bytes, so the block has to outlive the reader and the entries
    // taken from it. A stated size of 100 with 50 bytes after the head gives a view of 50.
    m_Data = std::span<const std::uint8_t>(block + kHead, std::min<std::size_t>(head.wDataSize, held - kHead));
}

std::span<const std::uint8_t> CQelVariableDataReader::Entry(std::uint16_t offset) const
{
    std::size_t at = offset;
    if (at >= m_Data.size())
        return {};
    std::size_t length = m_Data[at++];
    if (length & 0x80) {
        if (at >= m_Data.size())
            return {};
        // For example, bytes 0x85 0x02 give 5 + 128 * 2 = 261.
        length = (length & 0x7F) + 128 * std::size_t{m_Data[at++]};
    }
    // Here at is at most the data size, so the subtraction can't wrap.
    if (length > m_Data.size() - at)
        return {};
    return m_Data.subspan(at, length);
}

std::wstring CQelVariableDataReader::Text(std::uint16_t offset, std::size_t limit) const
{
    return vyr_wire::DecodeText(Entry(offset), vyr_wire::eLoneSurrogate::End, limit);
}
