// The item payloads filled from the bytes their lists carried and written
// back to the same bytes: every field lands where the simulation reads it,
// and a short block fills nothing.
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrShared/VyrWire/records/VyrItemRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// Gives each byte the value of its offset plus one, so an expected value names the place it was
// read from: 0x0A09 can only be the two bytes at offsets 8 and 9, low byte first. No byte repeats
// while a block stays under 256 bytes.
std::vector<std::uint8_t> Counting(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i + 1);
    return bytes;
}

TEST(QelSLItemRecords, AnOptionSetIsReadByNameAndWrittenToItsOwnBytes)
{
    const std::vector<std::uint8_t> bytes = Counting(kQelOptionSetBytes);
    const sITEM_OPTION_SET set = QelOptionSet(bytes);
    // Two four-byte ids fill offsets 0 to 7; eight options of six bytes each, a two-byte index and
    // a four-byte value, bring the block to 56 bytes.
    EXPECT_EQ(set.aOptionTblidx[0], 0x04030201u);
    EXPECT_EQ(set.aOptionTblidx[1], 0x08070605u);
    EXPECT_EQ(set.aRandomOption[0].wIndex, 0x0A09);
    EXPECT_EQ(set.aRandomOption[0].nValue, 0x0E0D0C0B);
    // The bead's two options are the last twelve bytes.
    EXPECT_EQ(set.aRandomOption[QEL_ITEM_BEAD_OPTION_FIRST].wIndex, 0x2E2D);
    EXPECT_EQ(set.aRandomOption[7].nValue, 0x38373635);
    const auto back = QelOptionSetBytes(set);
    // The round trip also covers the options that have no expectation of their own.
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), bytes);

    const sITEM_OPTION_SET none = QelAllBitsOptionSet();
    for (std::uint8_t byte : QelOptionSetBytes(none))
        EXPECT_EQ(byte, 0xFF);
    // One byte too few leaves even the first id at zero, although its own four bytes are present.
    EXPECT_EQ(QelOptionSet(std::span(bytes).first(kQelOptionSetBytes - 1)).aOptionTblidx[0], 0u);
}

TEST(QelSLItemRecords, AProfileIsReadByNameAndWrittenToItsOwnBytes)
{
    const std::vector<std::uint8_t> bytes = Counting(kQelItemProfileBytes);
    const sITEM_PROFILE profile = QelItemProfile(bytes);
    EXPECT_EQ(profile.handle, 0x04030201u);
    EXPECT_EQ(profile.tblidx, 0x08070605u);
    EXPECT_EQ(profile.byPlace, 9);
    EXPECT_EQ(profile.byPos, 10);
    EXPECT_EQ(profile.byStackcount, 11);
    EXPECT_EQ(profile.bNeedToIdentify, 14);
    EXPECT_EQ(profile.byRestrictState, 17);
    EXPECT_EQ(profile.awchMaker[0], 0x1312);
    // The option set lies inside the profile as 56 raw bytes, at offsets 51 to 106.
    EXPECT_EQ(profile.abyOptionSet[0], 52);
    EXPECT_EQ(profile.abyOptionSet[55], 107);
    EXPECT_EQ(profile.byDurationType, 108);
    // This eight-byte value starts at offset 108, which is not a multiple of eight, so the wire
    // layout has no alignment padding here.
    EXPECT_EQ(profile.nUseStartTime, 0x74737271706F6E6D);
    const auto back = QelItemProfileBytes(profile);
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), bytes);

    const sITEM_PROFILE shortBlock = QelItemProfile(std::span(bytes).first(kQelItemProfileBytes - 1));
    EXPECT_EQ(shortBlock.handle, 0u);
    EXPECT_EQ(shortBlock.tblidx, 0u);
}

} // namespace
