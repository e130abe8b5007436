// Opcode dispatch and the checked body reader: a handler runs only for a
// body that holds its record, and no read reaches past the body.
#include "network/QelPacketTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

#pragma pack(push, 1)
// Packed to 3 bytes, the size it has in a body. With the usual alignment it would be 4, and a body
// of exactly three bytes would be refused as too short.
struct sTEST_NAMES {
    std::uint16_t wOpCode;
    std::uint8_t byCount;
};
#pragma pack(pop)

// Handlers are plain functions that get only the reader, so they leave their results here. SetUp
// and the tests clear it between dispatches.
struct SSeen {
    int calls = 0;
    std::vector<std::uint32_t> values;
    bool failed = false;
} g_seen;

// A record with a count, then that many 32-bit values (at most 4).
void HandleNames(CQelBodyReader& body)
{
    ++g_seen.calls;
    sTEST_NAMES head{};
    std::array<std::uint32_t, 4> values{};
    // The count is used only after the head was read. ReadArray gets the room as well, so a count
    // above 4 fails before it can overrun the array.
    if (!body.Read(head) || !body.ReadArray(values.data(), head.byCount, values.size())) {
        g_seen.failed = true;
        return;
    }
    g_seen.values.assign(values.begin(), values.begin() + head.byCount);
}

void HandleNothing(CQelBodyReader&)
{
    ++g_seen.calls;
}

// Each size includes the two opcode bytes, so 2 means a body of the opcode alone. The last row
// repeats 0x0102 on purpose.
const SQelPacketRow kRows[] = {
    {0x0102, sizeof(sTEST_NAMES), &HandleNames, "TEST_NAMES"},
    {0x0200, 2, &HandleNothing, "TEST_EMPTY"},
    {0x0102, 2, &HandleNothing, "TEST_NAMES_AGAIN"},
};

class QelPacketTableTest : public ::testing::Test
{
protected:
    void SetUp() override { g_seen = {}; }
    CQelPacketTable m_table{kRows};
};

TEST_F(QelPacketTableTest, DispatchChecksTheBodyBeforeTheHandler)
{
    struct Case {
        std::vector<std::uint8_t> body;
        CQelPacketTable::EDispatch result;
        int calls;
    };
    // The opcode is stored low byte first, so 0x02, 0x01 is 0x0102. Its record needs a third byte,
    // and the handler is not called without it.
    const Case cases[] = {
        {{}, CQelPacketTable::DISPATCH_TOO_SHORT, 0},
        {{0x02}, CQelPacketTable::DISPATCH_TOO_SHORT, 0},
        {{0x02, 0x01}, CQelPacketTable::DISPATCH_TOO_SHORT, 0}, // shorter than its record
        {{0x02, 0x01, 0x00}, CQelPacketTable::DISPATCH_HANDLED, 1},
        {{0x00, 0x02}, CQelPacketTable::DISPATCH_HANDLED, 1},
        {{0x03, 0x01, 0x00}, CQelPacketTable::DISPATCH_UNKNOWN_OPCODE, 0},
    };
    for (const Case& c : cases) {
        g_seen = {};
        EXPECT_EQ(m_table.Dispatch(c.body.data(), static_cast<int>(c.body.size())), c.result) << c.body.size();
        EXPECT_EQ(g_seen.calls, c.calls);
    }
    // A null body counts as too short whatever length comes with it.
    EXPECT_EQ(m_table.Dispatch(nullptr, 10), CQelPacketTable::DISPATCH_TOO_SHORT);
}

TEST_F(QelPacketTableTest, ACountFromThePacketIsCheckedAgainstRoomAndBytes)
{
    const std::uint8_t two[] = {0x02, 0x01, 2, 1, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(m_table.Dispatch(two, sizeof two), CQelPacketTable::DISPATCH_HANDLED);
    EXPECT_FALSE(g_seen.failed);
    EXPECT_EQ(g_seen.values, (std::vector<std::uint32_t>{1, 2}));

    // Says three values, carries two.
    g_seen = {};
    // Three values need 12 bytes and only 8 follow the head. Dispatch checks the fixed record
    // alone, so the handler does run and its own read fails.
    const std::uint8_t lying[] = {0x02, 0x01, 3, 1, 0, 0, 0, 2, 0, 0, 0};
    m_table.Dispatch(lying, sizeof lying);
    EXPECT_TRUE(g_seen.failed);
    EXPECT_TRUE(g_seen.values.empty());

    // Says more than the record holds.
    g_seen = {};
    std::vector<std::uint8_t> many = {0x02, 0x01, 9};
    // All nine values are really present, so only the room for four can refuse the count.
    many.resize(3 + 9 * 4);
    m_table.Dispatch(many.data(), static_cast<int>(many.size()));
    EXPECT_TRUE(g_seen.failed);
}

TEST_F(QelPacketTableTest, TheFirstRowOfAnOpcodeServesItAndTheOthersAreReported)
{
    // Compared by address: Find returns the caller's own row, not a copy.
    EXPECT_EQ(m_table.Find(0x0102), &kRows[0]);
    EXPECT_EQ(m_table.GetDuplicates(), (std::vector<std::uint16_t>{0x0102}));
    EXPECT_EQ(m_table.Find(0x0999), nullptr);
}

TEST(QelBodyReader, AFailedReadStaysFailed)
{
    const std::uint8_t body[] = {1, 2, 3, 4, 5};
    CQelBodyReader reader(body, sizeof body);
    EXPECT_EQ(reader.GetOpCode(), 0x0201);
    std::uint32_t four = 0;
    // Starts again at the first byte, because GetOpCode does not move the reader. That is why a
    // record begins with its opcode field.
    EXPECT_TRUE(reader.Read(four));
    EXPECT_EQ(four, 0x04030201u);
    std::uint16_t two = 0;
    EXPECT_FALSE(reader.Read(two));
    EXPECT_TRUE(reader.IsFailed());
    std::uint8_t one = 0;
    EXPECT_FALSE(reader.Read(one)) << "one byte is left, but the reader has failed";
    EXPECT_FALSE(reader.Skip(-1));
    // A negative length is taken as empty, and the opcode then reads as 0.
    CQelBodyReader negative(body, -4);
    EXPECT_EQ(negative.GetLength(), 0);
    EXPECT_EQ(negative.GetOpCode(), 0);
    CQelBodyReader skipping(body, sizeof body);
    // Skipping exactly to the end is allowed; one byte more is not.
    EXPECT_TRUE(skipping.Skip(5));
    EXPECT_EQ(skipping.GetRemaining(), 0);
    EXPECT_FALSE(skipping.Skip(1));
}

} // namespace
