// Field reads from a packet body whose size the dispatch has already
// checked against the line's smallest body: no alignment assumed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

template <typename T>
T Vyr_Read(const void* data, std::size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(data) + offset, sizeof value);
    return value;
}

// A field of a variable block that starts with its length: one byte below
// 128, else the low 7 bits of that byte plus 128 times the next. None when
// the offset or the field's bytes lie outside the block.
inline std::optional<std::span<const std::uint8_t>> Vyr_ReadVarField(std::span<const std::uint8_t> block,
                                                                     std::size_t offset)
{
    if (offset >= block.size())
        return std::nullopt;
    std::size_t length = block[offset];
    std::size_t at = offset + 1;
    if (length >= 128) {
        if (at >= block.size())
            return std::nullopt;
        length = (length & 0x7F) + block[at] * std::size_t{128};
        ++at;
    }
    if (at + length > block.size())
        return std::nullopt;
    return block.subspan(at, length);
}
