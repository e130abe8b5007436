// The world's PVS file and its refresh: the sectors around the camera's
// sector shown or hidden by its set, shown again when the camera moves on;
// a short file gives no set at all and a camera outside the world changes
// nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/PVSWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using vyr::tools::PVSBytes;
using vyr::tools::PVSWriter;

class SectorPVSTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 8 x 8 sectors of 256 units.
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(4, 16, 16);
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", world.string().c_str());
        CQelPLGlobal::m_UseTerrainPVSMode = 1;
        fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
        fields.SetGridDatumPoints();
        sets.assign(64, std::nullopt);
        // From sector 27 (column 3, row 3) only the neighbours at or right of it are seen.
        sets[27] = PVSWriter::Layer0([](int, int col) { return col >= 6; });
    }
    void TearDown() override
    {
        fields.Free();
        g_sQelWorldParam = sQelWorldParam{};
    }
    int Visible(int sector) const { return fields.m_pSectors[sector].m_pQelWorldSectorPVS->GetVisibility(); }
    RwV3d CentreOf(int sector) const { return fields.m_pSectors[sector].m_DatumPoint; }

    TempFolder tmp{"vyr_sector_pvs_"};
    std::filesystem::path world = tmp.Path() / "world" / "demo";
    CQelWorldFieldManager fields;
    std::vector<std::optional<PVSBytes>> sets;
};

TEST_F(SectorPVSTest, TheCameraSectorsSetHidesWhatItCannotSee)
{
    ASSERT_TRUE(PVSWriter::Write(world, sets));
    EXPECT_EQ(std::filesystem::file_size(world / "-------"), 64u + 1014u);
    ASSERT_TRUE(fields.LoadPVS());
    EXPECT_TRUE(fields.m_pSectors[27].m_pQelWorldSectorPVS->HasVisibilityNeighbor());
    EXPECT_FALSE(fields.m_pSectors[28].m_pQelWorldSectorPVS->HasVisibilityNeighbor());

    fields.UpdateSectorsPVS(CentreOf(27));
    EXPECT_EQ(fields.m_CurPVSSectorIdx, 27);
    EXPECT_EQ(Visible(27), 1);
    EXPECT_EQ(Visible(28), 1);
    EXPECT_EQ(Visible(26), 0);
    EXPECT_EQ(Visible(24), 0) << "column 0, three to the left";
    EXPECT_EQ(Visible(3 + 8 * 7), 1) << "same column, four rows up";

    // Into a sector without a set: the old neighbourhood is shown again, nothing hidden.
    fields.UpdateSectorsPVS(CentreOf(28));
    EXPECT_EQ(fields.m_CurPVSSectorIdx, 28);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(Visible(i), 1) << i;

    fields.UpdateSectorsPVS(CentreOf(27));
    EXPECT_EQ(Visible(26), 0);
    fields.UpdateSectorsPVS(RwV3d{5000, 0, 5000});
    EXPECT_EQ(fields.m_CurPVSSectorIdx, 27) << "outside every sector nothing is looked up";
    EXPECT_EQ(Visible(26), 0);

    CQelPLGlobal::m_UseTerrainPVSMode = 0;
    fields.UpdateSectorsPVS(CentreOf(28));
    EXPECT_EQ(fields.m_CurPVSSectorIdx, 27);
    CQelPLGlobal::m_UseTerrainPVSMode = 1;
}

TEST_F(SectorPVSTest, AShortOrMissingFileGivesNoSets)
{
    EXPECT_FALSE(fields.LoadPVS()) << "no file";
    std::vector<std::uint8_t> bytes = PVSWriter::Bytes(sets);
    for (std::size_t cut : {std::size_t{10}, std::size_t{27 + 500}, bytes.size() - 1}) {
        std::filesystem::create_directories(world);
        std::ofstream(world / "-------", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(cut));
        EXPECT_FALSE(fields.LoadPVS()) << cut;
        for (int i = 0; i < 64; ++i)
            EXPECT_FALSE(fields.m_pSectors[i].m_pQelWorldSectorPVS->HasVisibilityNeighbor()) << cut << " " << i;
    }
    fields.UpdateSectorsPVS(CentreOf(27));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(Visible(i), 1);
}

} // namespace
