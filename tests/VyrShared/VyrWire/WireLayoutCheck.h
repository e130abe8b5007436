// Checks a packet layout against its table: the written body's size, each
// field's bytes at its offset (little-endian), the body read back into a
// fresh layout and written again to the same bytes, and every shorter body
// refused.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace wire_test {

// One row of a packet's table: where a field starts, how many bytes it has
// and the value written into it (numbers up to 8 bytes).
struct SField {
    std::size_t offset;
    std::size_t size;
    std::uint64_t value;
};

inline std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    return value;
}

inline std::vector<std::uint8_t> Bytes(const CQelBodyWriter& writer)
{
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

template <class Layout>
std::vector<std::uint8_t> Written(const Layout& layout)
{
    CQelBodyWriter writer;
    layout.Write(writer);
    return Bytes(writer);
}

// `fixed`: the bytes a body must hold to be read at all (its size without a
// list's records or a rest); 0 for the whole body.
template <class Layout>
void CheckLayout(const Layout& filled, std::size_t size, std::initializer_list<SField> fields, std::size_t fixed = 0)
{
    const std::vector<std::uint8_t> bytes = Written(filled);
    ASSERT_EQ(bytes.size(), size);
    for (const SField& field : fields) {
        ASSERT_LE(field.offset + field.size, bytes.size()) << "field at " << field.offset;
        EXPECT_EQ(LittleEndian(bytes, field.offset, field.size), field.value) << "field at " << field.offset;
    }
    Layout back;
    CQelBodyReader reader(bytes);
    ASSERT_TRUE(back.Read(reader));
    EXPECT_EQ(Written(back), bytes) << "read back and written again";
    for (std::size_t shorter = 0; shorter < (fixed ? fixed : size); ++shorter) {
        Layout cut;
        CQelBodyReader cutReader(std::span<const std::uint8_t>(bytes).first(shorter));
        EXPECT_FALSE(cut.Read(cutReader)) << "a body of " << shorter << " bytes";
    }
}

} // namespace wire_test
