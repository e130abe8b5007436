// The event-mapper base: lookups, its binary form in files and buffers, and
// buffers whose counts and lengths do not fit.
#include <gtest/gtest.h>

#include <filesystem>

#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"
#include "QelLib/Shared/QelTrigger/QelTSMemInput.h"
#include "tests/support/TempFolder.h"
#include "tools/trigger/EvtMapperWriter.h"

using vyr_trigger::CEvtMapperWriter;

namespace {

// Tests the mapper's look-ups, its binary form and its handling of bad input. Expected and broken
// bytes are built field by field with CEvtMapperWriter, so Save is compared with a separate
// writer. The filled mapper gets key 7 before key 3, which makes the sorting on save visible, and
// its content shows whether a load cleared the old table.
struct CFilledMapper : CQelTSEvtMapper {
    CFilledMapper()
    {
        AddTS(7, "pctrigger", 3);
        AddTS(3, "quest", 10);
        AddTS(3, "quest", 11);
    }
};

bool LoadBytes(CQelTSEvtMapper& mapper, const std::string& bytes)
{
    return mapper.Load(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

TEST(TSEvtMapper, SavesInKeyOrderAndLoadsBackEqual)
{
    TempFolder folder;
    CFilledMapper mapper;
    ASSERT_TRUE(mapper.Save("map.bin"));
    std::string expected;
    // The form is a key count, then for each key its number, a name count, and each name with its
    // list of ids. Key 3 comes first although it was added last.
    CEvtMapperWriter::Int32(expected, 2);
    CEvtMapperWriter::UInt32(expected, 3);
    CEvtMapperWriter::Int32(expected, 1);
    CEvtMapperWriter::Name(expected, "quest");
    CEvtMapperWriter::Ids(expected, {10, 11});
    CEvtMapperWriter::UInt32(expected, 7);
    CEvtMapperWriter::Int32(expected, 1);
    CEvtMapperWriter::Name(expected, "pctrigger");
    CEvtMapperWriter::Ids(expected, {3});
    EXPECT_EQ(TempFolder::Read("map.bin"), expected);

    CQelTSEvtMapper loaded;
    ASSERT_TRUE(loaded.Load("map.bin"));
    EXPECT_EQ(loaded.GetTable(), mapper.GetTable());
    // "pctrigger" exists, but under key 7, so both the key and the name must match.
    EXPECT_EQ(loaded.FindTSList(3, "pctrigger"), nullptr);
    EXPECT_EQ(loaded.FindTSList(8, "quest"), nullptr);
    ASSERT_NE(loaded.FindTSList(3, "quest"), nullptr);
    EXPECT_EQ(*loaded.FindTSList(3, "quest"), (std::vector<unsigned short>{10, 11}));

    // A missing file keeps the table.
    EXPECT_FALSE(loaded.Load("none.bin"));
    EXPECT_EQ(loaded.GetTable().size(), 2u);

    // A folder that is not there, and a device that takes no byte.
    EXPECT_FALSE(mapper.Save("nowhere\\map.bin"));
    // Where this device exists, it can be opened but each write fails for lack of space, so Save
    // has to notice the failed write. Elsewhere the check is skipped.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(mapper.Save("/dev/full"));
    }
}

TEST(TSEvtMapper, BuffersThatDoNotFitFailEmpty)
{
    std::string zeroKeys, oneKey;
    CEvtMapperWriter::Int32(zeroKeys, 0);
    CEvtMapperWriter::Int32(oneKey, 1);
    // The three cases share a valid start of one key, number 3, with one name, so each one breaks
    // at a later field.
    std::string negativeLength = oneKey, longName = oneKey, manyIds = oneKey;
    for (std::string* s : {&negativeLength, &longName, &manyIds}) {
        CEvtMapperWriter::UInt32(*s, 3);
        CEvtMapperWriter::Int32(*s, 1);
    }
    CEvtMapperWriter::Int32(negativeLength, -4);
    // The length claims 1000 bytes where only 4 follow.
    CEvtMapperWriter::Int32(longName, 1000);
    longName += "quest";
    CEvtMapperWriter::Name(manyIds, "quest");
    // At 2 bytes an id, this count comes to 0xFFFFFFFE bytes, more than a signed 32-bit size can
    // hold, while a single id follows.
    CEvtMapperWriter::Int32(manyIds, 0x7FFFFFFF);
    // The explicit length keeps the zero byte; from the literal alone the string would stop after
    // one byte.
    manyIds += std::string("\x01\x00", 2);

    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    };
    const Case cases[] = {
        {"no keys", zeroKeys, true},
        {"negative key count",
         [] {
             std::string s;
             // A negative key count must load like zero keys, unlike a negative name length, which
             // must fail.
             CEvtMapperWriter::Int32(s, -3);
             return s;
         }(),
         true},
        {"empty", "", false},
        {"key count only", oneKey, false},
        {"negative name length", negativeLength, false},
        {"name longer than the buffer", longName, false},
        {"id count beyond the buffer", manyIds, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a filled mapper, so the empty table afterwards proves that Load
        // dropped the old content, on success as well as on failure.
        CFilledMapper mapper;
        EXPECT_EQ(LoadBytes(mapper, c.bytes), c.ok) << c.what;
        EXPECT_TRUE(mapper.GetTable().empty()) << c.what;
    }
    CFilledMapper mapper;
    EXPECT_FALSE(mapper.Load(nullptr, 8));
    EXPECT_TRUE(mapper.GetTable().empty());
}

TEST(TSEvtMapper, RepeatedKeysAndNamesMerge)
{
    std::string bytes;
    CEvtMapperWriter::Int32(bytes, 2);
    // Writes key 9 with the name "quest" twice, with id 1 and then id 2; loading must join them as
    // {1, 2} in that order.
    for (std::uint16_t id : {1, 2}) {
        CEvtMapperWriter::UInt32(bytes, 9);
        CEvtMapperWriter::Int32(bytes, 1);
        CEvtMapperWriter::Name(bytes, "quest");
        CEvtMapperWriter::Ids(bytes, {id});
    }
    CQelTSEvtMapper mapper;
    ASSERT_TRUE(LoadBytes(mapper, bytes));
    EXPECT_EQ(*mapper.FindTSList(9, "quest"), (std::vector<unsigned short>{1, 2}));

    // A file cut short fails like a buffer and leaves nothing behind.
    TempFolder folder;
    // One byte less leaves half of the last 16-bit id. The mapper still holds the merged table, so
    // the empty result shows that a broken file clears it, while a missing file does not.
    TempFolder::Write("cut.bin", bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(mapper.Load("cut.bin"));
    EXPECT_TRUE(mapper.GetTable().empty());
}

TEST(TSEvtMapper, MemInputReadsOnlyWhatRemains)
{
    const char bytes[6] = {1, 2, 3, 4, 5, 6};
    CQelTSMemInput input(bytes, 6);
    char out[8] = {};
    EXPECT_TRUE(input.Read(out, 0));
    EXPECT_TRUE(input.Read(out, 4));
    // Only 2 of the 6 bytes remain, so a read of 3 must fail as a whole and leave the position at
    // 4.
    EXPECT_FALSE(input.Read(out, 3));
    EXPECT_EQ(input.GetPos(), 4);
    EXPECT_FALSE(input.Read(out, -1));
    EXPECT_TRUE(input.Read(out, 2));
    // The last read got bytes 5 and 6, so neither failed read used up any input.
    EXPECT_EQ(out[1], 6);
}
