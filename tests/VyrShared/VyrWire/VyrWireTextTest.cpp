// The wire's one UTF-16 reading and writing, case by case at the pairs' edges.
#include "VyrShared/VyrWire/VyrWireText.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace wire_text_test {

// Lays the units out as on the wire, low byte first: 0xD83D becomes 3D D8.
std::vector<std::uint8_t> Bytes(std::initializer_list<char16_t> units)
{
    std::vector<std::uint8_t> out;
    for (const char16_t unit : units) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return out;
}

using vyr_wire::eLoneSurrogate;

TEST(VyrWireText, ReadingJoinsPairsAndTreatsALoneHalfAsTheCallerAsks)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // The expected text for each way to treat a lone half: Keep passes it through as a
        // character, End stops the text before it, and Replace puts U+FFFD in its place and reads
        // on.
        std::wstring keep, end, replace;
    };
    // One wchar_t holds the whole character, which needs a 32-bit wchar_t; 16 bits would cut
    // 0x1F600 to 0xF600.
    const std::wstring pair(1, static_cast<wchar_t>(0x1F600));
    // Some literals are split before the b because a hex escape takes every hex digit after it:
    // joined, \xD83D and b would be read as the single escape \xD83DB.
    const Case cases[] = {
        {"ends at the 0 unit", Bytes({u'a', u'b', 0, u'c'}), L"ab", L"ab", L"ab"},
        {"a pair is one character", Bytes({u'a', 0xD83D, 0xDE00, u'b'}), L"a" + pair + L"b", L"a" + pair + L"b",
         L"a" + pair + L"b"},
        {"a high half before a plain unit", Bytes({u'a', 0xD83D, u'b'}),
         std::wstring(L"a\xD83D"
                      L"b"),
         L"a",
         L"a\xFFFD"
         L"b"},
        {"a high half as the last unit", Bytes({u'a', 0xD83D}), std::wstring(L"a\xD83D"), L"a", L"a\xFFFD"},
        {"a low half alone", Bytes({u'a', 0xDE00, u'b'}),
         std::wstring(L"a\xDE00"
                      L"b"),
         L"a",
         L"a\xFFFD"
         L"b"},
        {"no 0 unit: the end of the bytes ends it", Bytes({u'x', u'y'}), L"xy", L"xy", L"xy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vyr_wire::DecodeText(c.bytes, eLoneSurrogate::Keep), c.keep) << c.name;
        EXPECT_EQ(vyr_wire::DecodeText(c.bytes, eLoneSurrogate::End), c.end) << c.name;
        EXPECT_EQ(vyr_wire::DecodeText(c.bytes, eLoneSurrogate::Replace), c.replace) << c.name;
    }
    std::vector<std::uint8_t> odd = Bytes({u'a', u'b'});
    odd.push_back(u'c');
    EXPECT_EQ(vyr_wire::DecodeText(odd, eLoneSurrogate::End), L"ab") << "an odd last byte is no unit";
    // The bound of 2 lets through a and the pair, which are three units but two characters, and
    // leaves out b.
    EXPECT_EQ(vyr_wire::DecodeText(Bytes({u'a', 0xD83D, 0xDE00, u'b'}), eLoneSurrogate::End, 2), L"a" + pair)
        << "the bound counts characters, a pair as one";
    EXPECT_EQ(vyr_wire::DecodeText({}, eLoneSurrogate::End), L"");
}

// The result counts units, not characters, so a pair adds 2. Unlike DecodeText there is no choice
// for a lone half: the count stops before it.
TEST(VyrWireText, WholeUnitsNeverSplitsAPairAndKeepsToTheRoom)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::size_t room, expected;
    };
    // In the third case a takes one of the two places and the pair needs two, so the answer is 1
    // and the last place stays empty.
    const Case cases[] = {
        {"up to the 0 unit", Bytes({u'a', u'b', 0, u'c'}), 8, 2},
        {"a pair that fits", Bytes({u'a', 0xD83D, 0xDE00}), 3, 3},
        {"a pair one unit short of room is left out whole", Bytes({u'a', 0xD83D, 0xDE00}), 2, 1},
        {"a broken pair ends it", Bytes({u'a', 0xD83D, u'b'}), 8, 1},
        {"a high half as the last unit ends it", Bytes({u'a', 0xD83D}), 8, 1},
        {"a low half alone ends it", Bytes({0xDE00, u'a'}), 8, 0},
        {"the room", Bytes({u'a', u'b', u'c'}), 2, 2},
        {"no room", Bytes({u'a'}), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vyr_wire::WholeUnits(c.bytes, c.room), c.expected) << c.name;
}

TEST(VyrWireText, WritingAlwaysLeavesTheEndUnitAndStopsAtWhatCannotBeSent)
{
    std::array<char16_t, 4> units{};
    const wchar_t withPair[] = {L'a', static_cast<wchar_t>(0x1F600), L'b', 0};
    // Four places hold three units and the closing 0, so b is dropped. 0x1F600 less 0x10000 is
    // 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
    vyr_wire::EncodeText(units, withPair);
    EXPECT_EQ(units, (std::array<char16_t, 4>{u'a', 0xD83D, 0xDE00, 0}));

    const wchar_t pairAtEdge[] = {L'a', L'b', static_cast<wchar_t>(0x1F600), 0};
    // After a and b one place is free before the closing 0, too few for a pair. The array still
    // holds 0xDE00 at index 2 from the call before, so this also shows that unused places are
    // cleared.
    vyr_wire::EncodeText(units, pairAtEdge);
    EXPECT_EQ(units, (std::array<char16_t, 4>{u'a', u'b', 0, 0})) << "a pair without room is left out whole";

    const wchar_t lone[] = {L'a', static_cast<wchar_t>(0xD800), L'b', 0};
    vyr_wire::EncodeText(units, lone);
    EXPECT_EQ(units, (std::array<char16_t, 4>{u'a', 0, 0, 0})) << "a surrogate code point stops the text";

    // A null text clears the array, including the a left by the last call.
    vyr_wire::EncodeText(units, nullptr);
    EXPECT_EQ(units, (std::array<char16_t, 4>{}));
}

} // namespace wire_text_test
