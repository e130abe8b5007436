// The trigger NPCs near a point: one grid of 512-unit cells per world.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSEntityFastFinder.h"
#include "shared/tables/WorldTable.h"

namespace {

sWORLD_TBLDAT World(unsigned int tblidx, float x0, float z0, float x1, float z1)
{
    sWORLD_TBLDAT world{};
    world.tblidx = tblidx;
    world.vStart = CQelVector(x0, 0, z0);
    world.vEnd = CQelVector(x1, 0, z1);
    return world;
}

std::vector<unsigned int> Found(const CVyrTSWorldMng& grid, float x, float z, float r)
{
    std::vector<const sTSEntity*> out{nullptr};
    grid.FindEntity(x, z, r, out);
    std::vector<unsigned int> ids;
    for (const sTSEntity* entity : out)
        ids.push_back(entity->tblidx);
    return ids;
}

} // namespace

TEST(TSEntityFastFinder, GridsAreMadeOncePerWorldFromEitherCorner)
{
    CVyrTSEntityFastFinder finder;
    ASSERT_TRUE(finder.Create());
    CVyrTSWorldMng* grid = finder.CreateWorldMng(World(1, 2048, 1024, 0, 0));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColumns(), 4);
    EXPECT_EQ(grid->GetRows(), 2);
    EXPECT_EQ(finder.CreateWorldMng(World(1, 0, 0, 10, 10)), grid);
    EXPECT_EQ(finder.FindWorldMng(1), grid);
    EXPECT_EQ(finder.FindWorldMng(2), nullptr);
    EXPECT_TRUE(grid->IsEmptyEntity());

    // Narrower than a cell: no column, nothing can be added.
    CVyrTSWorldMng* narrow = finder.CreateWorldMng(World(3, 0, 0, 500, 4096));
    ASSERT_NE(narrow, nullptr);
    EXPECT_FALSE(narrow->AddNPC(10, 10, 1));
    EXPECT_TRUE(narrow->IsEmptyEntity());
    finder.DeleteWorldMng(narrow);
    EXPECT_EQ(finder.FindWorldMng(3), nullptr);
    CVyrTSWorldMng stranger(0, 0, 1024, 1024);
    finder.DeleteWorldMng(&stranger);
    EXPECT_EQ(finder.FindWorldMng(1), grid);

    // A field that is not finite is refused; a vast one is capped.
    EXPECT_EQ(finder.CreateWorldMng(World(4, 0, 0, INFINITY, 100)), nullptr);
    EXPECT_EQ(finder.CreateWorldMng(World(5, NAN, 0, 100, 100)), nullptr);
    CVyrTSWorldMng* vast = finder.CreateWorldMng(World(6, -FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX));
    ASSERT_NE(vast, nullptr);
    EXPECT_EQ(vast->GetColumns(), CVyrTSWorldMng::MAX_CELLS);
    EXPECT_EQ(vast->GetRows(), CVyrTSWorldMng::MAX_CELLS);
    finder.Delete();
    EXPECT_EQ(finder.FindWorldMng(1), nullptr);
}

TEST(TSEntityFastFinder, QueriesFindTheNPCsStrictlyWithinTheRadiusInCellOrder)
{
    CVyrTSWorldMng grid(0, 0, 2048, 2048);
    EXPECT_TRUE(grid.AddNPC(100, 100, 1));
    EXPECT_TRUE(grid.AddNPC(110, 100, 2));
    EXPECT_TRUE(grid.AddNPC(600, 100, 3)); // the next column
    EXPECT_TRUE(grid.AddNPC(100, 600, 4)); // the next row
    EXPECT_TRUE(grid.AddNPC(520, 100, 5)); // the next column, added last
    EXPECT_FALSE(grid.AddNPC(-600, 100, 9));
    EXPECT_FALSE(grid.AddNPC(2048, 100, 9)) << "the upper bound is outside the whole cells";
    EXPECT_FALSE(grid.AddNPC(NAN, 100, 9));
    EXPECT_FALSE(grid.IsEmptyEntity());

    EXPECT_EQ(Found(grid, 100, 100, 20), (std::vector<unsigned int>{1, 2}));
    EXPECT_EQ(Found(grid, 100, 100, 10), (std::vector<unsigned int>{1})) << "exactly at r is out";
    // Row 0 first (cells 0 then 1, each in insertion order), then row 1.
    EXPECT_EQ(Found(grid, 300, 300, 600), (std::vector<unsigned int>{1, 2, 3, 5, 4}));
    // Centred below the lower x bound, the first column is reached.
    EXPECT_EQ(Found(grid, -50, 100, 200), (std::vector<unsigned int>{1, 2}));
    EXPECT_EQ(Found(grid, 5000, 5000, 10), std::vector<unsigned int>{});
    grid.Delete();
    EXPECT_TRUE(grid.IsEmptyEntity());
    EXPECT_EQ(grid.GetColumns(), 0);
    EXPECT_EQ(Found(grid, 100, 100, 20), std::vector<unsigned int>{});
}
