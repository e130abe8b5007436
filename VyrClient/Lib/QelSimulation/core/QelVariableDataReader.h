// The variable-data block that some server notices carry after their fixed
// fields: a u16 at byte 0, the data's size at byte 2, the data from byte 4.
// An entry is a length (one byte, or two when bit 7 of the first is set:
// the low seven bits plus 128 times the second byte) and that many bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class CQelVariableDataReader
{
public:
    // `held`: the bytes the block really has, its head included. The size the
    // block states is believed only as far as they go.
    CQelVariableDataReader(const std::uint8_t* block, std::size_t held);

    // The entry at `offset` of the data; empty when it does not lie wholly inside it.
    std::span<const std::uint8_t> Entry(std::uint16_t offset) const;
    // A UTF-16 entry as a wide string of at most `limit` characters: it stops at
    // a zero or an unpaired surrogate.
    std::wstring Text(std::uint16_t offset, std::size_t limit) const;

private:
    std::span<const std::uint8_t> m_Data;
};
