// The world header: both layouts read into the world record, the record
// written back byte for byte, headers that do not hold together refused,
// and the sector and field cells of positions at the world's edges.
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/core/QelWorldParam.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using vyr::tools::WorldHeaderWriter;

// Closes the temporary file on each way out of a scope, including the early return of a failed
// ASSERT. A unique_ptr does not call its deleter for a null pointer, so fclose gets only a file
// that was opened.
struct WorldHeaderFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

TEST(WorldHeaderTest, ACurrentHeaderRoundTripsByteForByte)
{
    sQelWorldParam written = WorldHeaderWriter::Outdoor(16);
    written.WorldSkyType = 1;
    written.WorldObjectSerialID = 4711;
    written.WorldResourceID = 12;
    // The level-of-detail switch and the DN effect are set here, yet the record read back holds 0
    // in both and still gives the same bytes. The header therefore does not carry these two
    // values.
    written.WorldLODEnable = 1;
    written.WorldDNEffect = 0x404040;
    const std::vector<std::uint8_t> bytes = WorldHeaderWriter::Bytes(written);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kWorldHeaderSize));

    sQelWorldParam read;
    // Non-zero start values show that the load itself clears both fields; a load that merely
    // skipped them would leave 1 and 7.
    read.WorldLODEnable = 1;
    read.WorldDNEffect = 7;
    std::size_t used = 0;
    ASSERT_TRUE(LoadWorldStateFromBytes(&read, bytes.data(), bytes.size(), &used));
    EXPECT_EQ(used, bytes.size());
    EXPECT_STREQ(read.WorldSaveVer, "1.4");
    EXPECT_STREQ(read.WorldLoadVer, "1.4");
    EXPECT_EQ(read.WorldFieldNum, 16);
    EXPECT_EQ(read.WorldSectorNum, 32);
    EXPECT_EQ(read.WorldObjectSerialID, 4711u);
    EXPECT_EQ(read.WorldResourceID, 12);
    EXPECT_EQ(read.WorldSkyType, 1);
    EXPECT_EQ(read.WorldLODEnable, 0);
    EXPECT_EQ(read.WorldDNEffect, 0u);
    EXPECT_EQ(WorldHeaderWriter::Bytes(read), bytes);
}

// Both cases write serial 5 and resource 6 under version 1.1. Type 0 gives 242 bytes with neither
// field, so the caller's 99 and 98 stay; type 1 gives 246 bytes and does carry the serial, so 5
// replaces 99 while 98 stays.
TEST(WorldHeaderTest, OldHeadersReadTheFieldsTheirLayoutHas)
{
    struct Case {
        int type;
        std::size_t size;
        std::uint32_t serial;
        std::int32_t resource;
    };
    for (const Case c : {Case{0, 242, 99, 98}, Case{1, 246, 5, 98}}) {
        sQelWorldParam old = WorldHeaderWriter::Outdoor(2);
        std::strcpy(old.WorldVer, "1.1");
        old.WorldType = c.type;
        // A type 1 header is refused when its block size is zero, so the block fields need real
        // values here.
        old.WorldBlockSize = 64;
        old.WorldBlockNum = 4;
        old.WorldObjectSerialID = 5;
        old.WorldResourceID = 6;
        const std::vector<std::uint8_t> bytes = WorldHeaderWriter::Bytes(old);
        ASSERT_EQ(bytes.size(), c.size);
        std::unique_ptr<FILE, WorldHeaderFileCloser> file(std::tmpfile());
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        // Four bytes follow the header to catch a load that reads too far. For type 0 they bring
        // the file to 246 bytes, just the length of the type 1 layout, so choosing the wrong
        // layout would not fail for lack of data but would leave the file at 246 instead of 242.
        std::fwrite("tail", 1, 4, file.get());
        // A stream that was written must be repositioned before it is read; this also puts it back
        // at the header's first byte.
        std::rewind(file.get());
        sQelWorldParam read;
        read.WorldObjectSerialID = 99;
        read.WorldResourceID = 98;
        ASSERT_TRUE(LoadFileWorldState(&read, file.get())) << c.type;
        EXPECT_EQ(read.WorldObjectSerialID, c.serial) << c.type;
        EXPECT_EQ(read.WorldResourceID, c.resource) << c.type;
        EXPECT_EQ(std::ftell(file.get()), static_cast<long>(c.size)) << "the file stands after the header";
        EXPECT_EQ(WorldHeaderWriter::Bytes(read), bytes);
    }
}

TEST(WorldHeaderTest, HeadersThatDoNotHoldTogetherLeaveTheRecordAlone)
{
    struct Case {
        const char* what;
        // The record is passed by reference so that a case can change one field or replace the
        // whole record.
        std::function<void(sQelWorldParam&)> spoil;
    };
    const Case cases[] = {
        {"zero tile size", [](sQelWorldParam& p) { p.WorldSectorTileSize = 0; }},
        {"zero fields", [](sQelWorldParam& p) { p.WorldFieldNum = 0; }},
        {"negative sectors", [](sQelWorldParam& p) { p.WorldSectorNum = -32; }},
        {"vertices off by one", [](sQelWorldParam& p) { p.WorldSectorVertNum = p.WorldSectorTileNum; }},
        {"sector size", [](sQelWorldParam& p) { p.WorldSectorSize += 1; }},
        {"triangle count", [](sQelWorldParam& p) { p.WorldSectorPolyNum = 1; }},
        {"field total", [](sQelWorldParam& p) { p.WorldTotalFieldNum = 17; }},
        {"fields and sectors disagree", [](sQelWorldParam& p) { p.WorldSectorNum = 31; }},
        {"field size", [](sQelWorldParam& p) { p.WorldFieldSize = 1; }},
        {"world size", [](sQelWorldParam& p) { p.WorldSize *= 2; }},
        {"half size", [](sQelWorldParam& p) { p.WorldSizeHalf = 1; }},
        {"range outside the world", [](sQelWorldParam& p) { p.WorldValueMax = p.WorldSizeHalf + 1; }},
        {"empty range", [](sQelWorldParam& p) { p.WorldValueMin = p.WorldValueMax; }},
        {"unknown world type", [](sQelWorldParam& p) { p.WorldType = 2; }},
        {"indoor without blocks",
         [](sQelWorldParam& p) {
             // The type makes this an indoor header, and only then does the missing block size
             // matter.
             p.WorldType = 1;
             p.WorldBlockSize = 0;
         }},
        {"far plane not a number", [](sQelWorldParam& p) { p.WorldFarPlane = std::nanf(""); }},
        {"more vertices than 16-bit indices", [](sQelWorldParam& p) { p = WorldHeaderWriter::Outdoor(1, 256, 1); }},
        // Six sectors a side halve to three, then to one and a half: never one.
        {"outdoor side not a power of two", [](sQelWorldParam& p) { p = WorldHeaderWriter::Outdoor(3); }},
    };
    // Five fields differ from the 16 of the base record and from every count the cases put in, so
    // a field count copied before the refusal would show. This record is only a marker and is not
    // itself loaded.
    const sQelWorldParam before = WorldHeaderWriter::Outdoor(5);
    for (const Case& c : cases) {
        sQelWorldParam bad = WorldHeaderWriter::Outdoor(16);
        c.spoil(bad);
        const std::vector<std::uint8_t> bytes = WorldHeaderWriter::Bytes(bad);
        sQelWorldParam read = before;
        EXPECT_FALSE(LoadWorldStateFromBytes(&read, bytes.data(), bytes.size())) << c.what;
        EXPECT_EQ(read.WorldFieldNum, 5) << c.what;
    }
    const std::vector<std::uint8_t> good = WorldHeaderWriter::Bytes(WorldHeaderWriter::Outdoor(16));
    // The cuts run from no bytes at all to 249. That last length would be enough for either older
    // layout, 242 or 246 bytes, but is still too short for a current header.
    for (std::size_t cut : {std::size_t{0}, std::size_t{9}, std::size_t{100}, std::size_t{249}}) {
        sQelWorldParam read = before;
        EXPECT_FALSE(LoadWorldStateFromBytes(&read, good.data(), cut)) << cut;
        EXPECT_EQ(read.WorldFieldNum, 5) << cut;
    }
    sQelWorldParam unterminated = WorldHeaderWriter::Outdoor(16);
    std::vector<std::uint8_t> bytes = WorldHeaderWriter::Bytes(unterminated);
    // The version text fills its ten bytes without a terminator. The load must end the string
    // itself, keeping nine characters, and must not refuse the header for a version it does not
    // know.
    std::memset(bytes.data(), 'A', 10);
    sQelWorldParam read;
    ASSERT_TRUE(LoadWorldStateFromBytes(&read, bytes.data(), bytes.size()));
    EXPECT_EQ(std::strlen(read.WorldVer), 9u);
}

TEST(WorldHeaderTest, PositionsAtTheEdgesFallInTheRightCells)
{
    const sQelWorldParam p = WorldHeaderWriter::Outdoor(16);
    const float half = static_cast<float>(p.WorldSizeHalf);
    // The lower edges belong to the world and the upper edges do not: -half gives cell 0, +half
    // gives -1.
    EXPECT_EQ(WorldParam_SectorIndex(p, -half, -half), 0);
    EXPECT_EQ(WorldParam_FieldIndex(p, -half, -half), 0);
    EXPECT_EQ(WorldParam_SectorIndex(p, half, 0.0f), -1);
    // Past the last column a cell would wrap to the next row: it is none.
    EXPECT_EQ(WorldParam_FieldIndex(p, half, 0.0f), -1);
    EXPECT_EQ(WorldParam_SectorIndex(p, half - 0.5f, half - 0.5f), p.WorldSectorNum * p.WorldSectorNum - 1);
    // A cell index is row times columns plus column. The origin lies in column 8 and row 8 of 16,
    // so the field index is 136.
    EXPECT_EQ(WorldParam_FieldIndex(p, 0.0f, 0.0f), 8 * 16 + 8);
    // Just below the edge a small negative quotient would truncate to column 0 if it were cast
    // without a check, so the position must be refused first.
    EXPECT_EQ(WorldParam_SectorIndex(p, -half - 1, 0.0f), -1);
    // Every ordered comparison with a NaN is false, so a check that only asks whether the position
    // is too small or too large would let it through.
    EXPECT_EQ(WorldParam_SectorIndex(p, std::nanf(""), 0.0f), -1);
    const float sector = static_cast<float>(p.WorldSectorSize);
    // Unequal steps tell the axes apart: one sector along the first is column 1, two along the
    // second is row 2, giving 2 * 32 + 1 = 65.
    EXPECT_EQ(WorldParam_SectorIndex(p, -half + sector, -half + 2 * sector), 2 * p.WorldSectorNum + 1);
}

// Nothing moves the world mouse: a pick from it starts at the screen's corner.
TEST(WorldHeaderTest, TheWorldMouseStartsWithNoClick)
{
    // The mouse is a global, so these zeros hold only while no test run earlier in the same
    // process has clicked.
    EXPECT_EQ(g_Mouse.GetPosClicked()->x, 0);
    EXPECT_EQ(g_Mouse.GetPosClicked()->y, 0);
}

} // namespace
