// Field property files: the thirteen sections read from the world folder or
// the terrain pack and written back byte for byte, defaults for what a short
// file lacks, and worlds whose fields the tile arrays do not fit refused.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/presentation/PackTestKey.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/PackWriter.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using vyr::tools::FieldPropertyWriter;

// Reads the whole file as raw bytes; binary mode keeps line-end bytes as they are. A file that
// cannot be opened gives an empty vector, so a missing file shows up as a failed comparison.
std::vector<std::uint8_t> fieldFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// FieldPropertyWriter gets its folder and tile count as arguments, while CQelWorldField is told
// only a field index and depends on the global g_sQelWorldParam for the rest. The fixture fills
// that global before each test so that both sides work on the same folder.
class FieldFileTest : public ::testing::Test
{
protected:
    // Four fields a side make 16, so the valid field indices are 0 to 15.
    void SetUp() override { UseWorld(4, 32); }
    void TearDown() override { g_sQelWorldParam = sQelWorldParam{}; }
    void UseWorld(int fields, int tiles)
    {
        // This assignment replaces the whole struct, so it has to come before the two folder
        // names; the other way round would wipe them.
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(fields, tiles);
        std::snprintf(g_sQelWorldParam.CurWorkingFolderName, 512, "%s", tmp.Path().string().c_str());
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s\\world\\demo", tmp.Path().string().c_str());
    }
    std::filesystem::path World() const { return tmp.Path() / "world" / "demo"; }
    // Starts from the defaults and changes values spread over the record, several of them at the
    // end of an array, so that a skipped or shifted section shows as a wrong value. Sky mode 2 and
    // weather 2 stand against defaults of 1 and -1.
    static sQEL_FIELD_PROP Sample(int tiles)
    {
        sQEL_FIELD_PROP p = sQEL_FIELD_PROP::Defaults(tiles, true);
        std::strcpy(p.m_acName, "4010");
        p.m_pBitProp[1] = 0x80000001u;
        p.m_pWorldMaterial[tiles - 1] = 7;
        p.m_fFogFar = 300.0f;
        p.m_iBaseSkyMode = 2;
        std::strcpy(p.m_acBlendedTex[0], "sky_b.dds");
        p.m_avDirLightAngle[2].y = 30.0f;
        p.m_aiShareBgmId[4] = 12;
        p.m_aPlanet[2].m_bLensFlare = 3;
        p.m_Specular.m_byIntensity = 9;
        p.m_FieldColor.green = 128;
        p.m_aiWeatherId[4] = 2;
        p.m_HeatHaze.m_fSpeed = 5.0f;
        return p;
    }
    TempFolder tmp{"vyr_field_file_"};
};

TEST_F(FieldFileTest, APropertyFileRoundTripsThroughTheField)
{
    const int tiles = CQelWorldField::GetFieldTileNum();
    ASSERT_EQ(tiles, 4096);
    const sQEL_FIELD_PROP sample = Sample(tiles);
    const std::filesystem::path path = FieldPropertyWriter::PathOf(World(), 12);
    EXPECT_EQ(path.generic_string().substr(tmp.Path().generic_string().size()), "/world/demo/fields/wfif12/wfpf12");
    ASSERT_TRUE(FieldPropertyWriter::Write(path, sample, tiles));
    const std::vector<std::uint8_t> written = fieldFileBytes(path);
    // The literal pins the format itself: the check after it would still pass if the writer and
    // the engine changed their sizes together.
    EXPECT_EQ(written.size(), 20909u);
    EXPECT_EQ(static_cast<long>(written.size()), CQelWorldField::GetPropFileSize(tiles));

    CQelWorldField field;
    RwV3d origin{-128, 0, -128};
    field.Init(origin);
    // No file has been read yet, so these names and repeats come from Init alone.
    EXPECT_STREQ(field.GetTexInfo().sBase.strName, "QEL");
    EXPECT_STREQ(field.GetTexInfo().sLayer[4].strName, "not registered");
    EXPECT_EQ(field.GetTexInfo().sLayer[0].byUVRepeat, 4);
    ASSERT_EQ(field.CreateFieldFromFile(12), 1);
    const sQEL_FIELD_PROP& read = *field.GetProp();
    EXPECT_STREQ(read.m_acName, "4010");
    EXPECT_EQ(read.m_pBitProp[1], 0x80000001u);
    EXPECT_EQ(read.m_pWorldMaterial[tiles - 1], 7);
    EXPECT_STREQ(read.m_acBlendedTex[0], "sky_b.dds");
    EXPECT_EQ(read.m_aiWeatherId[4], 2);
    EXPECT_EQ(read.m_HeatHaze.m_fSpeed, 5.0f);

    // With the writer's file gone, the bytes compared below can only be those that
    // DeleteFieldIntoFile wrote.
    std::filesystem::remove(path);
    ASSERT_EQ(field.DeleteFieldIntoFile(12), 1);
    EXPECT_EQ(fieldFileBytes(path), written);
    // The reference named read points into the record the field gives up here, so it is not used
    // past this call.
    EXPECT_EQ(field.DeleteFieldInMemory(12), 1);
    EXPECT_EQ(field.GetProp(), nullptr);
}

TEST_F(FieldFileTest, AFreshFieldWritesTheDefaults)
{
    const int tiles = CQelWorldField::GetFieldTileNum();
    std::filesystem::create_directories(World() / "fields" / "wfif0");
    CQelWorldField field;
    ASSERT_EQ(field.CreateFieldInMemory(0), 1);
    ASSERT_EQ(field.DeleteFieldIntoFile(0), 1);
    const sQEL_FIELD_PROP defaults = sQEL_FIELD_PROP::Defaults(tiles, true);
    EXPECT_EQ(fieldFileBytes(FieldPropertyWriter::PathOf(World(), 0)), FieldPropertyWriter::Bytes(defaults, tiles));
    // A second field starts without a record, so the values below come from loading the file and
    // not from the record created above.
    CQelWorldField again;
    ASSERT_EQ(again.CreateFieldFromFile(0), 1);
    EXPECT_STREQ(again.GetProp()->m_acName, "null");
    EXPECT_EQ(again.GetProp()->m_FogColor.red, 255);
    EXPECT_EQ(again.GetProp()->m_FogColor.alpha, 255);
    EXPECT_FLOAT_EQ(again.GetProp()->m_fMonoFactor, 2.4f);
    EXPECT_EQ(again.GetProp()->m_aSkyColor[1].blue, 255);
}

TEST_F(FieldFileTest, AShortFileKeepsDefaultsForWhatItLacks)
{
    const int tiles = CQelWorldField::GetFieldTileNum();
    // Of the 20909 bytes, 64 + 4 * 4096 + 12 + 30 = 16490 are kept, which leaves only 30 bytes of
    // the sky section.
    std::vector<std::uint8_t> bytes = FieldPropertyWriter::Bytes(Sample(tiles), tiles);
    // Cut inside the sky section: name, tile properties and fog are read, the rest are defaults.
    bytes.resize(64 + 4 * tiles + 12 + 30);
    const std::filesystem::path path = FieldPropertyWriter::PathOf(World(), 1);
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the field opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    CQelWorldField field;
    ASSERT_EQ(field.CreateFieldFromFile(1), 1);
    EXPECT_STREQ(field.GetProp()->m_acName, "4010");
    EXPECT_FLOAT_EQ(field.GetProp()->m_fFogFar, 300.0f);
    // The sample stored 2; getting the default 1 shows that a section only partly present counts
    // as absent.
    EXPECT_EQ(field.GetProp()->m_iBaseSkyMode, 1);
    EXPECT_EQ(field.GetProp()->m_aiWeatherId[4], -1);
    EXPECT_EQ(field.GetProp()->m_pWorldMaterial[tiles - 1], 0);
}

TEST_F(FieldFileTest, FieldsThatCannotBeReadLeaveThePropertyAlone)
{
    CQelWorldField field;
    ASSERT_EQ(field.CreateFieldInMemory(2), 1);
    // Kept to compare addresses: a failed read must neither free nor replace the record the field
    // already holds.
    const sQEL_FIELD_PROP* before = field.GetProp();
    EXPECT_EQ(field.CreateFieldFromFile(2), 0) << "no file";
    EXPECT_EQ(field.CreateFieldFromFile(-1), 0);
    EXPECT_EQ(field.CreateFieldFromFile(16), 0) << "past the last field";
    EXPECT_EQ(field.GetProp(), before);

    // Fields of another sector count than the arrays are made for.
    const std::filesystem::path path = FieldPropertyWriter::PathOf(World(), 0);
    // A complete, valid file is in place before the sector count changes, so the refusal below
    // cannot be blamed on a missing file.
    ASSERT_TRUE(FieldPropertyWriter::Write(path, Sample(4096), 4096));
    g_sQelWorldParam.WorldFieldSectorNum = 4;
    EXPECT_EQ(CQelWorldField::GetFieldTileNum(), 0);
    EXPECT_EQ(field.CreateFieldFromFile(0), 0);
    CQelWorldField empty;
    EXPECT_EQ(empty.CreateFieldInMemory(0), 0);
    EXPECT_EQ(empty.DeleteFieldIntoFile(0), 0) << "nothing to write";
}

TEST_F(FieldFileTest, TheTerrainPackServesTheFileAndMustHoldItWhole)
{
    const int tiles = CQelWorldField::GetFieldTileNum();
    const std::vector<std::uint8_t> bytes = FieldPropertyWriter::Bytes(Sample(tiles), tiles);
    vyr_pack::CPackWriter tan;
    tan.Add(".\\world\\demo\\fields\\wfif3\\wfpf3", bytes);
    // One byte short. A loose file may end early and be filled up with defaults, but a pack entry
    // must have the full size. Neither field has a loose file, so a load can only come from the
    // pack.
    tan.Add(".\\world\\demo\\fields\\wfif5\\wfpf5", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1));
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    // The same key has to be set here and given to the writer, and before the header is loaded.
    CQelPLResourcePack::SetPackHeaderKey(packtest::kTestKey);
    packs->SetRootFolder(tmp.Path().string());
    ASSERT_TRUE(tan.Write(tmp.Path() / "pack_local", "tan.pak", "terrain", packtest::kTestKey));
    packs->LoadPackHeader();
    packs->SetActiveTypeFlags(CQelPLResoucePackManager::kActiveTerrain);
    CQelWorldField field;
    EXPECT_EQ(field.CreateFieldFromFile(3), 1);
    // The checks from here on do not leave the test on failure, so the pack manager is still
    // restored below; the null test keeps a failed load from crashing first.
    EXPECT_EQ(field.GetProp() ? field.GetProp()->m_HeatHaze.m_fSpeed : 0.0f, 5.0f);
    CQelWorldField cut;
    EXPECT_EQ(cut.CreateFieldFromFile(5), 0) << "an entry shorter than the file";
    // The pack manager is one shared instance, so its flags, root folder, key and packs would
    // otherwise carry over into later tests.
    packs->SetActiveTypeFlags(0);
    packs->SetRootFolder(".");
    CQelPLResourcePack::SetPackHeaderKey("7A2D9E05B1C3E8AA46D0B9E27C15DA3EKRQ8B6C");
    packs->DeleteAllPack();
    packs->CreateAllPack();
}

} // namespace
