// The block grid of an indoor world: the block property file read and
// written back byte for byte, one record rewritten in place, short and
// missing files, positions on the grid's edges, and the block messages of
// the avatar walking from block to block.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "core/RwsEventHandler.h"
#include "core/RwsRegisteredMsgs.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/world/terrain/QelWorldBlockMananger.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/BlockPropertyWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using vyr::tools::BlockPropertyWriter;
using vyr::tools::BlockRecord;

// The block manager is run against a real property file in a temporary folder, and its messages
// are provoked by feeding it positions frame by frame. The fixture first fills the global world
// header, which gives the manager its sizes and names the folder of the file, and then makes a
// grid of 4 x 4 blocks. Tests write sample records, load them and pick a block by the position of
// its centre. For the messages a listener is linked after the event system is open, and it notes
// what arrives in order.
std::vector<std::uint8_t> blockFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The type behind a message's data depends on its id: a map name change carries an int, the other
// two linked messages carry a field property record. Ids are noted for every message but names and
// codes just for their own kind, so an index into ids fits names only until the first map name
// message.
class BlockListener : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == NPEI_IS_MAPNAME_CHANGE)
            codes.push_back(*static_cast<int*>(msg.pData));
        else
            names.push_back(static_cast<sQEL_FIELD_PROP*>(msg.pData)->m_acName);
        ids.push_back(msg.Id);
    }
    std::vector<RWS::CRegisteredMsgs*> ids;
    std::vector<std::string> names;
    std::vector<int> codes;
};

class BlockManagerTest : public ::testing::Test
{
protected:
    // 4 fields of 128 units: a world of 512 cut into 4 x 4 blocks of 128.
    void SetUp() override
    {
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Indoor(4, 128, "dungeon");
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s\\world", tmp.Path().string().c_str());
        blocks.Init(g_sQelWorldParam.WorldSize, g_sQelWorldParam.WorldBlockSize);
    }
    void TearDown() override
    {
        blocks.Free();
        // The header is global, so it is put back to its defaults for the tests that follow.
        g_sQelWorldParam = sQelWorldParam{};
    }
    std::filesystem::path File() const { return BlockPropertyWriter::PathOf(tmp.Path() / "world"); }
    // Each record differs from its neighbours in name, fog distance and tile attribute, so a
    // record read into the wrong block shows up. Record 5, for instance, has the name 105 and a
    // fog distance of 105.
    static std::vector<BlockRecord> Sample()
    {
        std::vector<BlockRecord> records(16);
        for (int i = 0; i < 16; ++i) {
            std::snprintf(records[i].prop.m_acName, sizeof records[i].prop.m_acName, "%d", 100 + i);
            records[i].prop.m_fFogFar = 100.0f + static_cast<float>(i);
            records[i].prop.m_aiShareBgmId[i % 5] = i;
            // One bit per block, moving up from bit 4: block 7 has 0x800.
            records[i].tileAttr = 0x10u << i;
        }
        // A name that is no number, for the case of a block without a map name code.
        std::strcpy(records[3].prop.m_acName, "NULL");
        // Blocks 6 and 7 now share the code 107, so a name alone does not tell them apart.
        std::strcpy(records[6].prop.m_acName, "107");
        std::strcpy(records[7].prop.m_acBlendedTex[1], "sky_c");
        records[7].prop.m_aPlanet[1].m_bLensFlare = 2;
        records[9].prop.m_FieldColor.blue = 7;
        return records;
    }
    // Blocks are numbered along x first and then along z, from the corner at -256, -256. Block 7
    // is column 3 of row 1, so its centre is x = -256 + 64 + 384 = 192 and z = -256 + 64 + 128 =
    // -64.
    static RwV3d Centre(int block)
    {
        return RwV3d{-256.0f + 64.0f + 128.0f * static_cast<float>(block % 4), 0.0f,
                     -256.0f + 64.0f + 128.0f * static_cast<float>(block / 4)};
    }

    TempFolder tmp;
    CQelWorldBlockMananger blocks;
};

TEST_F(BlockManagerTest, TheFileReadsIntoEveryBlockAndWritesBackByteForByte)
{
    ASSERT_TRUE(BlockPropertyWriter::Write(File(), Sample()));
    const std::vector<std::uint8_t> written = blockFileBytes(File());
    ASSERT_EQ(written.size(), 16u * CQelWorldBlockMananger::kRecordBytes);
    ASSERT_TRUE(blocks.LoadProperty());
    RwV3d at = Centre(7);
    sQEL_FIELD_PROP prop;
    sQEL_BLOCK_PROP block;
    ASSERT_TRUE(blocks.GetAFieldProp(at, prop));
    ASSERT_TRUE(blocks.GetABlockProp(at, block));
    EXPECT_STREQ(prop.m_acName, "107");
    EXPECT_STREQ(prop.m_acBlendedTex[1], "sky_c");
    EXPECT_EQ(+prop.m_aPlanet[1].m_bLensFlare, 2) << "a copy: the packed planet is unaligned";
    EXPECT_EQ(block.TileAttr, 0x10u << 7);
    EXPECT_TRUE(prop.m_pBitProp.empty());
    // With the file gone, the bytes compared below can come only from what the manager holds in
    // memory.
    std::filesystem::remove(File());
    ASSERT_TRUE(blocks.SaveProperty());
    EXPECT_EQ(blockFileBytes(File()), written);
}

TEST_F(BlockManagerTest, AnEditRewritesOnlyItsOwnRecord)
{
    ASSERT_TRUE(BlockPropertyWriter::Write(File(), Sample()));
    ASSERT_TRUE(blocks.LoadProperty());
    const std::vector<std::uint8_t> before = blockFileBytes(File());
    RwV3d at = Centre(5);
    sQEL_BLOCK_PROP edit;
    edit.TileAttr = 0xABCDu;
    // The edit goes to the file at once: the bytes are read back below without a call to
    // SaveProperty.
    ASSERT_TRUE(blocks.SetABlockProp(at, edit, eBLOCK_PROP_TILEATTR));
    // An edit leaves the countdown of the delayed block message at a thousandth of a second.
    EXPECT_FLOAT_EQ(blocks.GetAnotherBlockTime(), 0.001f);
    const std::vector<std::uint8_t> after = blockFileBytes(File());
    ASSERT_EQ(after.size(), before.size());
    // A record takes 433 bytes, so block 5 owns bytes 5 * 433 = 2165 up to, but not including, 6 *
    // 433 = 2598. Everything outside that range must be unchanged.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i < 2165 || i >= 2598) {
            ASSERT_EQ(after[i], before[i]) << i;
        }
    // The tile attribute is the last four bytes of the record, at offset 429, with the low byte
    // first: 0xABCD is stored as CD, AB.
    EXPECT_EQ(after[2165 + 429], 0xCD);
    EXPECT_EQ(after[2165 + 430], 0xAB);
    // Edits by section: the name is copied, the per-tile sections copy nothing.
    sQEL_FIELD_PROP named = sQEL_FIELD_PROP::Defaults(0, false);
    std::strcpy(named.m_acName, "555");
    named.m_fFogFar = 1.0f;
    ASSERT_TRUE(blocks.SetAFieldProp(at, named, eFIELD_PROP_NAME));
    ASSERT_TRUE(blocks.SetAFieldProp(at, named, eFIELD_PROP_BITPROP));
    sQEL_FIELD_PROP read;
    ASSERT_TRUE(blocks.GetAFieldProp(at, read));
    EXPECT_STREQ(read.m_acName, "555");
    // The edit carried a fog distance of 1, but neither section named in the two calls covers it,
    // so the block keeps the 105 from the file.
    EXPECT_FLOAT_EQ(read.m_fFogFar, 105.0f);
}

TEST_F(BlockManagerTest, ShortAndMissingFilesKeepTheDefaults)
{
    struct Case {
        const char* name;
        std::size_t bytes; // of the sample file; npos: no file
        // The number of complete records in the file, which is also the index of the first block
        // that has none.
        int whole;
    };
    for (const Case& c : {Case{"missing", std::string::npos, 0}, Case{"empty", 0, 0},
                          Case{"two and a half records", 2 * 433 + 200, 2}, Case{"one byte short", 16 * 433 - 1, 15}}) {
        SCOPED_TRACE(c.name);
        // The grid is made anew for each case, so that records loaded by the case before cannot
        // pass for defaults.
        blocks.Free();
        blocks.Init(g_sQelWorldParam.WorldSize, g_sQelWorldParam.WorldBlockSize);
        std::filesystem::remove(File());
        if (c.bytes != std::string::npos) {
            std::vector<std::uint8_t> bytes = BlockPropertyWriter::Bytes(Sample());
            bytes.resize(c.bytes);
            // The first case writes no file, so the folder may not exist yet.
            std::filesystem::create_directories(File().parent_path());
            std::ofstream(File(), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        // Loading succeeds whenever there is a file, even an empty one; it fails just for the
        // missing file.
        EXPECT_EQ(blocks.LoadProperty(), c.bytes != std::string::npos);
        for (int i = 0; i < 16; ++i) {
            RwV3d at = Centre(i);
            sQEL_FIELD_PROP prop;
            sQEL_BLOCK_PROP block;
            ASSERT_TRUE(blocks.GetAFieldProp(at, prop));
            ASSERT_TRUE(blocks.GetABlockProp(at, block));
            if (i < c.whole) {
                EXPECT_EQ(block.TileAttr, 0x10u << i) << i;
            } else {
                // The attribute closes the record, so a cut record does not deliver it. With one
                // byte short, block 15 has three of its four bytes in the file and still reads 0.
                EXPECT_EQ(block.TileAttr, 0u) << i;
                // The block at the cut is left out of the name check, because part of its record
                // may have been in the file: in the third case that is 200 bytes of record 2.
                if (i > c.whole) {
                    EXPECT_STREQ(prop.m_acName, "null") << i;
                }
                EXPECT_FLOAT_EQ(prop.m_AmbientColor.red, 100.0f / 255.0f);
            }
        }
    }
}

TEST_F(BlockManagerTest, PositionsOnTheGridsEdges)
{
    struct Case {
        RwV3d pos;
        int index;
    };
    // A block owns its lower edge: x = -128 is exactly 128 from the corner and falls in column 1,
    // while -128.5 is still in column 0. For x = 255.9 and z = 0 the column is 3 and the row 2, so
    // the index is 2 * 4 + 3 = 11. Beyond the grid the answer is -1.
    for (const Case& c :
         {Case{{-256, 0, -256}, 0}, Case{{-128.5f, 0, -256}, 0}, Case{{-128, 0, -256}, 1}, Case{{255.9f, 0, 0}, 11},
          Case{{256, 0, 0}, 12}, Case{{256, 0, 255}, -1}, Case{{256.5f, 0, 0}, -1}, Case{{0, 0, -257}, -1}}) {
        RwV3d pos = c.pos;
        EXPECT_EQ(blocks.GetBlockIdx(pos), c.index) << pos.x << "," << pos.z;
    }
    sQEL_BLOCK_PROP block;
    RwV3d outside{0, 0, 300};
    EXPECT_FALSE(blocks.GetABlockProp(outside, block));
    // After the failed read the box is an empty one, turned inside out: its low corner holds the
    // largest value and its high corner the smallest.
    EXPECT_FLOAT_EQ(block.BBox.inf.x, sQEL_BLOCK_PROP::kLargest);
    EXPECT_FLOAT_EQ(block.BBox.sup.y, sQEL_BLOCK_PROP::kSmallest);
}

TEST_F(BlockManagerTest, GridsNoHeaderCanHoldAreNotMade)
{
    CQelWorldBlockMananger huge;
    // A side of 1 << 20 blocks would make 2 to the 40th of them, more than a 32-bit count can
    // hold.
    huge.Init(1 << 20, 1);
    EXPECT_EQ(huge.GetBlockCount(), 0);
    RwV3d at{0, 0, 0};
    EXPECT_EQ(huge.GetBlockIdx(at), -1);
    // A block size of 0 cannot divide the world. The grid is refused and lookups answer -1, as for
    // the huge one.
    huge.Init(512, 0);
    EXPECT_EQ(huge.GetBlockCount(), 0);
    EXPECT_EQ(huge.GetBlockIdx(at), -1);
}

class BlockMessageTest : public BlockManagerTest
{
protected:
    void SetUp() override
    {
        // The base sets up the grid first. The event system must then be open and the handler
        // created before the listener links its messages; TearDown undoes the steps in reverse.
        BlockManagerTest::SetUp();
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(handler.Create(), 1);
        for (RWS::CEventId* pId :
             {&NPEI_IS_ANOTHER_BLOCK_CHANGED, &NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY, &NPEI_IS_MAPNAME_CHANGE})
            listener.LinkMsg(*pId, nullptr, 0);
        ASSERT_TRUE(BlockPropertyWriter::Write(File(), Sample()));
        ASSERT_TRUE(blocks.LoadProperty());
    }
    void TearDown() override
    {
        for (RWS::CEventId* pId :
             {&NPEI_IS_ANOTHER_BLOCK_CHANGED, &NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY, &NPEI_IS_MAPNAME_CHANGE})
            listener.UnLinkMsg(*pId);
        handler.Destroy();
        RWS::CEventHandler::Close();
        BlockManagerTest::TearDown();
    }
    // Stands the avatar in the middle of a block for a number of frames. At 0.4 seconds each, 12
    // frames make 4.8 seconds and 13 make 5.2, so the five-second countdown started on entering a
    // block runs out in the 13th frame after the entering one.
    void Frames(int block, int count, float elapsed = 0.4f)
    {
        RwV3d at = Centre(block);
        for (int i = 0; i < count; ++i)
            blocks.Update(elapsed, at, static_cast<eQEL_WORLD_DIR>(0));
    }
    CQelPLEventHandler handler;
    BlockListener listener;
};

TEST_F(BlockMessageTest, EnteringABlockAnnouncesItAtOnceAndAgainFiveSecondsLater)
{
    Frames(3, 1);
    // Block 3 has no numeric name, so no map name message comes with this one.
    ASSERT_EQ(listener.ids.size(), 1u) << "the first update fires the delayed message";
    EXPECT_EQ(listener.ids[0], NPEI_IS_ANOTHER_BLOCK_CHANGED.GetRegisteredMsgs());
    EXPECT_EQ(listener.names[0], "NULL");
    Frames(6, 1);
    ASSERT_EQ(listener.ids.size(), 2u);
    EXPECT_EQ(listener.ids[1], NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY.GetRegisteredMsgs());
    EXPECT_EQ(listener.names[1], "107");
    Frames(6, 12);
    EXPECT_EQ(listener.ids.size(), 2u) << "five seconds have not run out yet";
    Frames(6, 1);
    // Two messages arrive in the one frame, the map name change ahead of the delayed block
    // message.
    ASSERT_EQ(listener.ids.size(), 4u);
    EXPECT_EQ(listener.ids[2], NPEI_IS_MAPNAME_CHANGE.GetRegisteredMsgs());
    EXPECT_EQ(listener.codes, std::vector<int>{107});
    EXPECT_EQ(listener.ids[3], NPEI_IS_ANOTHER_BLOCK_CHANGED.GetRegisteredMsgs());
    // Eight more seconds in the same block bring nothing: the countdown does not start over by
    // itself.
    Frames(6, 20);
    EXPECT_EQ(listener.ids.size(), 4u);
}

TEST_F(BlockMessageTest, ReturningWithinTheCountdownRestartsIt)
{
    Frames(7, 2);
    // The start in block 7 has already announced the code 107. Its ids are dropped so that the
    // counts below begin at zero; names and codes are kept.
    listener.ids.clear();
    Frames(8, 1);
    Frames(8, 2);
    // The return comes 0.8 seconds after block 8 was entered, well inside its countdown, so the
    // delayed message for block 8 is never sent.
    Frames(7, 1);
    ASSERT_EQ(listener.ids.size(), 2u);
    EXPECT_EQ(listener.ids[0], NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY.GetRegisteredMsgs());
    EXPECT_EQ(listener.ids[1], NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY.GetRegisteredMsgs());
    Frames(7, 12);
    EXPECT_EQ(listener.ids.size(), 2u);
    Frames(7, 1);
    // The third message is the delayed one alone. The last announced code is still 107, so no map
    // name change goes with it.
    EXPECT_EQ(listener.ids.size(), 3u) << "one delayed message, five seconds after the return";
    EXPECT_EQ(listener.names.back(), "107");
}

TEST_F(BlockMessageTest, MapNamesAreAnnouncedOnlyWhenTheirCodeChanges)
{
    Frames(6, 2);
    // Makes the delayed message due again without leaving the block; the code list must not grow
    // when it fires.
    blocks.SetAnotherBlock(0.001f);
    Frames(6, 1);
    EXPECT_EQ(listener.codes, std::vector<int>{107});
    // Gives block 5 the properties of block 6, and with them the code 107.
    blocks.m_pFieldProp[5] = blocks.m_pFieldProp[6];
    Frames(5, 1);
    Frames(5, 13);
    EXPECT_EQ(listener.codes, std::vector<int>{107}) << "another block of the same code";
    Frames(3, 1);
    Frames(3, 13);
    // A block without a numeric name sets the current code to -1 but announces nothing. The next
    // numbered block, 4, is then announced as 104.
    EXPECT_EQ(blocks.m_CurMapNameNum, -1);
    EXPECT_EQ(listener.codes, std::vector<int>{107});
    Frames(4, 1);
    Frames(4, 13);
    EXPECT_EQ(listener.codes, (std::vector<int>{107, 104}));
}

} // namespace
