// Entries of a variable-data block.
#include "VyrClient/Lib/QelSimulation/core/QelVariableDataReader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kHead = 4;
}

CQelVariableDataReader::CQelVariableDataReader(const std::uint8_t* block, std::size_t held)
{
    if (!block || held < kHead)
        return;
    std::uint16_t size = 0;
    std::memcpy(&size, block + 2, sizeof size);
    m_Data = std::span<const std::uint8_t>(block + kHead, std::min<std::size_t>(size, held - kHead));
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
        length = (length & 0x7F) + 128 * std::size_t{m_Data[at++]};
    }
    if (length > m_Data.size() - at)
        return {};
    return m_Data.subspan(at, length);
}

std::wstring CQelVariableDataReader::Text(std::uint16_t offset, std::size_t limit) const
{
    const std::span<const std::uint8_t> bytes = Entry(offset);
    auto unit = [&bytes](std::size_t i) { return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    const std::size_t units = bytes.size() / 2;
    std::wstring text;
    for (std::size_t i = 0; i < units && text.size() < limit; ++i) {
        const char16_t u = unit(i);
        if (u == 0)
            break;
        if (u >= 0xD800 && u <= 0xDBFF) {
            const char16_t low = i + 1 < units ? unit(i + 1) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                break;
            text.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
            ++i;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            break;
        } else {
            text.push_back(static_cast<wchar_t>(u));
        }
    }
    return text;
}
