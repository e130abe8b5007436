// The bounded reader and the field types every layout is made of.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <gtest/gtest.h>

#include <vector>

namespace wire_fields_test {

// A failure sticks to the reader, so a layout can read field after field and look at the result
// once at the end.
TEST(VyrWireFields, AReadPastTheEndFailsAndEveryLaterReadFailsToo)
{
    const std::vector<std::uint8_t> body = {1, 2, 3};
    CQelBodyReader reader(body);
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    std::uint8_t third = 0;
    EXPECT_TRUE(reader.Read(first));
    EXPECT_EQ(first, 0x0201);
    // One byte is left and two are asked for. The failed read must also give up that last byte,
    // which is why the one-byte read after it fails and Remaining is 0.
    EXPECT_FALSE(reader.Read(second)) << "two bytes from one";
    EXPECT_FALSE(reader.Read(third)) << "the byte left is not read after a failure";
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_FALSE(reader.Ok());

    // A null pointer counts as an empty body whatever length comes with it, and a negative length
    // gives nothing to read.
    CQelBodyReader none(nullptr, 5);
    EXPECT_EQ(none.Remaining(), 0u);
    CQelBodyReader negative(body.data(), -1);
    EXPECT_FALSE(negative.Read(third));
}

// Takes 3 bytes on the wire, 1 + 2 without padding, which is where the 3 in the position check
// below comes from. Fields takes auto&, so one function serves both reading into an object and
// writing from a const one.
struct SPair : CVyrWireRecord<SPair> {
    std::uint8_t a = 0;
    std::uint16_t b = 0;
    static auto Fields(auto& p) { return std::tie(p.a, p.b); }
};

TEST(VyrWireFields, AListIsCutToItsBoundAndToTheWholeRecordsPresent)
{
    struct Case {
        const char* name;
        std::uint8_t claimed;
        std::size_t bytesAfterCount;
        std::size_t expected;
    };
    // Records taken are the smallest of the claim, the whole records present and the bound of 4.
    // With 3 claimed and 8 bytes, two records use 6 and the last 2 bytes stay unread. With 9
    // claimed and 30 bytes, ten would fit but four are taken, and the reader stops at 1 + 12 = 13.
    const Case cases[] = {
        {"as claimed", 2, 6, 2},
        {"more claimed than came", 5, 6, 2},
        {"a record cut short", 3, 8, 2},
        {"past the bound", 9, 30, 4},
        {"none", 0, 6, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> body(1 + c.bytesAfterCount, 0x11);
        body[0] = c.claimed;
        CQelBodyReader reader(body);
        WireList<std::uint8_t, SPair, 4> list;
        ASSERT_TRUE(list.Read(reader)) << c.name;
        EXPECT_EQ(list.size(), c.expected) << c.name;
        EXPECT_EQ(reader.Position(), 1 + 3 * c.expected) << c.name << ": a cut record is not taken";
    }
    CQelBodyReader empty(std::span<const std::uint8_t>{});
    WireList<std::uint8_t, SPair, 4> list;
    EXPECT_FALSE(list.Read(empty)) << "no count at all";
}

TEST(VyrWireFields, TextsEndAtTheirFirstZeroAndKeepOneForIt)
{
    WireText<4> text;
    text.Set(u"abcdef");
    EXPECT_EQ(text.View(), u"abc");
    EXPECT_EQ(text.units[3], u'\0');
    // Written straight into the units, past Set, as a body from the wire could fill them. View
    // must then stop at the array's size.
    text.units = {u'w', u'x', u'y', u'z'};
    EXPECT_EQ(text.View(), u"wxyz") << "a full field without its 0 ends at its size";
    WireChars<3> chars;
    chars.Set("host");
    EXPECT_EQ(chars.View(), "ho");
}

// A layout with its own Read and Write: the whole-body helpers go through them.
struct sUG_ENTER_WORLD_WITH_TAIL : CVyrWirePacket<sUG_ENTER_WORLD_WITH_TAIL, UG_ENTER_WORLD> {
    std::uint8_t count = 0;
    static auto Fields(auto& p) { return std::tie(p.count); }
    // The base read comes first because it fills count, which Skip then uses. If it fails, &&
    // keeps a stale count from being used.
    bool Read(CQelBodyReader& reader) { return CVyrWirePacket::Read(reader) && reader.Skip(count); }
    void Write(CQelBodyWriter& writer) const
    {
        CVyrWirePacket::Write(writer);
        writer.Zeros(count);
    }
};

TEST(VyrWireFields, TheWholeBodyHelpersUseTheLayoutsOwnReadAndWrite)
{
    sUG_ENTER_WORLD_WITH_TAIL p;
    p.count = 3;
    // Opcode 2, count 1 and a tail of 3 make 6. The base layout alone would give 3.
    EXPECT_EQ(p.Body().Size(), 6);
    // The count says 3 but two tail bytes follow. The fields alone would read well, so the refusal
    // can only come from the layout's own Read.
    const std::vector<std::uint8_t> shortTail = {0x29, 0x0F, 3, 0, 0};
    sUG_ENTER_WORLD_WITH_TAIL back;
    CQelBodyReader reader(shortTail);
    EXPECT_FALSE(back.Read(reader));
}

} // namespace wire_fields_test
