// The resources arena's eviction order and notifications, and the engine's
// side of rasters.
#include <gtest/gtest.h>

#include <vector>

#include "engine/RwRaster.h"
#include "engine/RwResources.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// The notify callback receives only the entry, so the log is reached through this pointer.
std::vector<void*>* notified = nullptr;
void notify(RwResEntry* entry)
{
    notified->push_back(entry->owner);
}

// An arena that holds exactly two entries of the size used below.
class EngineArena : public EngineStarted
{
protected:
    // Comes to 2240 bytes. Each entry asks for 1024 - 48 = 976, so two fit with their overhead,
    // but a third would bring the requests alone to 2928 and forces an eviction.
    uint32_t arenaSize() const override { return 32 + 48 + 2 * (48 + 1024) + 16; }
    void SetUp() override
    {
        EngineStarted::SetUp();
        // The base SetUp can return without a running engine; the arena must then be left alone,
        // here and in TearDown.
        if (!started)
            return;
        notified = &log;
    }
    void TearDown() override
    {
        // Entries still alive notify and clear their references as they go, so this must happen
        // while the log pointer is set and the engine runs.
        if (started)
            RwResourcesEmptyArena();
        notified = nullptr;
        EngineStarted::TearDown();
    }
    RwResEntry* allocate(int owner, RwResEntry** ref)
    {
        return RwResourcesAllocateResEntry(&owners[owner], ref, 1024 - 48, notify);
    }
    // Only the addresses matter: they identify entries in the log.
    int owners[4] = {};
    // Entries clear these when they go, so they must outlive every entry.
    RwResEntry* refs[3] = {};
    std::vector<void*> log;
};

TEST_F(EngineArena, ThirdEntryEvictsTheOneUnusedLongest)
{
    ASSERT_NE(allocate(0, &refs[0]), nullptr);
    ASSERT_NE(allocate(1, &refs[1]), nullptr);
    _rwResourcesPurge(); // a frame ends: both entries are now from earlier frames
    ASSERT_NE(allocate(2, &refs[2]), nullptr);
    EXPECT_EQ(log, std::vector<void*>{&owners[0]});
    EXPECT_EQ(refs[0], nullptr);
    EXPECT_NE(refs[1], nullptr);
    // Counts the requested sizes of the two entries left, 1952 bytes, without the overhead.
    EXPECT_EQ(_rwResourcesGetArena()->usedBytes, 2u * (1024 - 48));
}

TEST_F(EngineArena, WithinOneFrameTheOldestUseGoes)
{
    // No purge in this test, so both entries belong to the same frame and only the order of use
    // can decide.
    allocate(0, &refs[0]);
    allocate(1, &refs[1]);
    RwResourcesMarkResEntryUsed(refs[0]); // entry 1 is now the one used longest ago
    allocate(2, &refs[2]);
    EXPECT_EQ(log, std::vector<void*>{&owners[1]});
    EXPECT_EQ(refs[1], nullptr);
}

TEST_F(EngineArena, UsedLastFrameOutlivesTheUnused)
{
    allocate(0, &refs[0]);
    allocate(1, &refs[1]);
    // Two frame ends: entry 0 is used between them, entry 1 is not. By the third allocation both
    // are from earlier frames, and entry 1 has gone unused for longer.
    _rwResourcesPurge();
    RwResourcesMarkResEntryUsed(refs[0]); // used in this frame
    _rwResourcesPurge();
    allocate(2, &refs[2]);
    EXPECT_EQ(log, std::vector<void*>{&owners[1]});
}

TEST_F(EngineArena, TooLargeEmptiesEverythingAndFails)
{
    allocate(0, &refs[0]);
    // A made-up non-null value that is never followed; finding null afterwards proves that the
    // failed call wrote the reference.
    refs[1] = reinterpret_cast<RwResEntry*>(1);
    // A request of 1 MiB can never fit into 2240 bytes. Entry 0 is evicted all the same before the
    // call gives up.
    EXPECT_EQ(RwResourcesAllocateResEntry(&owners[1], &refs[1], 1 << 20, notify), nullptr);
    EXPECT_EQ(refs[1], nullptr);
    EXPECT_EQ(refs[0], nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_RESOURCEENTRY);
}

TEST_F(EngineArena, FreeAndEmptyNotifyOnce)
{
    allocate(0, &refs[0]);
    allocate(1, &refs[1]);
    RwResourcesFreeResEntry(refs[0]);
    EXPECT_EQ(refs[0], nullptr);
    RwResourcesEmptyArena();
    // Entry 0 appears once, from the explicit free; emptying the arena afterwards reports only
    // entry 1.
    EXPECT_EQ(log, (std::vector<void*>{&owners[0], &owners[1]}));
    EXPECT_EQ(_rwResourcesGetArena()->usedBytes, 0u);
}

using EngineRaster = EngineStarted;

TEST_F(EngineRaster, CreateLockLevelsAndDestroy)
{
    RwRaster* plain = RwRasterCreate(16, 8, 32, rwRASTERTYPETEXTURE | 0x500);
    ASSERT_NE(plain, nullptr);
    // A raster that is not part of another one is its own parent.
    EXPECT_EQ(plain->parent, plain);
    EXPECT_EQ(plain->width, 16);
    EXPECT_EQ(RwRasterGetNumLevels(plain), 1);
    EXPECT_EQ(RwRasterUnlock(plain), plain);
    EXPECT_EQ(RwRasterShowRaster(plain, nullptr, 0), plain);
    EXPECT_EQ(RwRasterDestroy(plain), 1);
}

} // namespace
