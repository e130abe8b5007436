// Particle tanks: the layouts the flags ask for, locks and the draw sequence.
#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpPTank.h"
#include "engine/RpWorld.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Fixture for tanks. A tank is an atomic with a geometry, so the world plugin that supplies both
// is attached before the tank plugin.
class PTank : public EngineStarted
{
protected:
    void attachPlugins() override
    {
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpPTankPluginAttach());
    }
};

// Record of what the test callbacks saw. The engine takes plain function pointers, which cannot
// carry state, so the callbacks share one global instance. Tests assign `{}` to it before drawing,
// otherwise counts from an earlier test would be added in.
struct PTankCalls {
    int instance = 0;
    int render = 0;
    int own = 0;
    uint32_t changes = 0;
    int renderResult = 0;
};
PTankCalls ptankCalls;

int32_t ptankTestInstance(RpAtomic*, RpPTankCallBackArea*, int32_t, uint32_t changes)
{
    ++ptankCalls.instance;
    ptankCalls.changes = changes;
    return 1;
}

// Its return value decides what follows: 0 tells the tank that drawing is done, and a non-zero
// value makes the tank go on to defaultRenderCB.
int32_t ptankTestRender(RpAtomic*, RpPTankCallBackArea*, int32_t)
{
    ++ptankCalls.render;
    return ptankCalls.renderResult;
}

RpAtomic* ptankTestOwnRender(RpAtomic* atomic)
{
    ++ptankCalls.own;
    return atomic;
}

// Normalising drops, adds and keeps bits. Without a layout bit the result gains 0x10000000, while
// 0x20000003 comes back unchanged. A request of 0x02 gains 0x01 and becomes 0x10000003. Where 0x08
// is asked for, 0x01, 0x04 and 0x20 are removed, so both 0x09 and 0x2C end as 0x10000008.
TEST_F(PTank, FlagRequestsGiveTheirLayouts)
{
    struct Case {
        uint32_t requested;
        uint32_t expected;
    };
    const Case cases[] = {
        {0x09, 0x10000008},
        {0x20000003, 0x20000003},
        {0x02, 0x10000003},
        {0x0C | 0x20, 0x10000008},
        // Both bits of a pair: the data asked for stays.
        {0x40 | 0x40000, 0x10000041},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_rpPTankNormaliseFlags(c.requested), c.expected) << std::hex << c.requested;
}

// Position takes 12 bytes and colour the 4 after it, so one record is 16 bytes and both locks
// report that stride. Stepping by the stride from either pointer reaches the same field of the
// next particle.
TEST_F(PTank, InterleavedRecordsShareOneStride)
{
    RpAtomic* tank = RpPTankAtomicCreate(4, 0x20000003, 0);
    ASSERT_NE(tank, nullptr);
    RpPTankFormatDescriptor* format = RpPTankAtomicGetDataFormat(tank);
    EXPECT_EQ(format->stride, 16);
    EXPECT_EQ(format->numClusters, 2);
    RpPTankLockStruct position{}, colour{}, size{};
    ASSERT_EQ(RpPTankAtomicLock(tank, &position, rpPTANKDFLAGPOSITION, rpPTANKLFLAGWRITE), 1);
    ASSERT_EQ(RpPTankAtomicLock(tank, &colour, rpPTANKDFLAGCOLOR, 0), 1);
    EXPECT_EQ(position.stride, 16);
    EXPECT_EQ(colour.stride, 16);
    EXPECT_EQ(colour.data - position.data, 12);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(position.data) % 16, 0u);
    // Size was not part of the layout, so the lock returns 0 and gives a null pointer with stride
    // 0. Callers have to look at the result before writing.
    EXPECT_EQ(RpPTankAtomicLock(tank, &size, rpPTANKDFLAGSIZE, rpPTANKLFLAGWRITE), 0);
    EXPECT_EQ(size.data, nullptr);
    EXPECT_EQ(size.stride, 0);
    RpPTankData* data = RpPTankAtomicGetData(tank);
    // Only the successful write lock is recorded. The colour lock, made without the write flag,
    // and the refused size lock leave no bits behind.
    EXPECT_EQ(data->lockFlags,
              static_cast<decltype(data->lockFlags)>(int(rpPTANKDFLAGPOSITION) | int(rpPTANKLFLAGWRITE)));
    // Cleared so that the bits seen after the unlock can only have come from the unlock.
    data->instFlags = 0;
    // Unlocking moves the recorded lock flags into instFlags, which tells the next draw what has
    // changed, and then clears the record.
    RpPTankAtomicUnlock(tank);
    EXPECT_EQ(data->instFlags,
              static_cast<decltype(data->lockFlags)>(int(rpPTANKDFLAGPOSITION) | int(rpPTANKLFLAGWRITE)));
    EXPECT_EQ(data->lockFlags, 0u);
    RpAtomicDestroy(tank);
}

// Position gets an array although it was not requested. The arrays lie in the order position,
// size, colour: for 10 particles, 10 * 12 = 120 bytes of positions and then 10 * 8 = 80 bytes of
// sizes. With no common record, the format's own stride is 0.
TEST_F(PTank, SeparateArraysFollowOneAnother)
{
    RpAtomic* tank = RpPTankAtomicCreate(10, rpPTANKDFLAGCOLOR | rpPTANKDFLAGSIZE, 0);
    ASSERT_NE(tank, nullptr);
    RpPTankLockStruct position{}, size{}, colour{};
    RpPTankAtomicLock(tank, &position, rpPTANKDFLAGPOSITION, 0);
    RpPTankAtomicLock(tank, &size, rpPTANKDFLAGSIZE, 0);
    RpPTankAtomicLock(tank, &colour, rpPTANKDFLAGCOLOR, 0);
    EXPECT_EQ(position.stride, 12);
    EXPECT_EQ(size.data - position.data, 120);
    EXPECT_EQ(colour.data - size.data, 80);
    EXPECT_EQ(RpPTankAtomicGetDataFormat(tank)->stride, 0);
    RpPTankData* data = RpPTankAtomicGetData(tank);
    // Values shared by all particles start out usable: full alpha and a size of 1, so a tank that
    // sets none of them is not invisible.
    EXPECT_EQ(data->publicData.cColor.alpha, 255);
    EXPECT_EQ(data->publicData.cSize.x, 1.0f);
    EXPECT_EQ(data->publicData.cMatrix.flags, 0x20003u);
    RpGeometry* geometry = RpAtomicGetGeometry(tank);
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->matList.numMaterials, 1);
    EXPECT_EQ(geometry->flags, uint32_t{GeometryPositions | GeometryTextured | GeometryPrelit});
    RpAtomicDestroy(tank);
}

// Goes through the draw sequence with counting callbacks: nothing at all for an empty tank, then
// instance and render, and the default render only when the render callback returns non-zero.
TEST_F(PTank, DrawingCallsTheCallbacksOnlyWithParticles)
{
    RpAtomic* tank = RpPTankAtomicCreate(4, 0, 0);
    ASSERT_NE(tank, nullptr);
    RpPTankData* data = RpPTankAtomicGetData(tank);
    data->defaultRenderCB = ptankTestOwnRender;
    data->ptankCallBacks.instance = ptankTestInstance;
    data->ptankCallBacks.render = ptankTestRender;
    ptankCalls = {};
    tank->renderCallBack(tank);
    EXPECT_EQ(ptankCalls.instance + ptankCalls.render + ptankCalls.own, 0);
    data->actPCount = 2;
    tank->renderCallBack(tank);
    EXPECT_EQ(ptankCalls.instance, 1);
    // The first instance call is told that everything changed, although no lock was made. The draw
    // then resets instFlags to 0.
    EXPECT_EQ(ptankCalls.changes, 0xFFFFFFFFu);
    EXPECT_EQ(ptankCalls.render, 1);
    EXPECT_EQ(ptankCalls.own, 0);
    EXPECT_EQ(data->instFlags, 0u);
    ptankCalls.renderResult = 1;
    tank->renderCallBack(tank);
    EXPECT_EQ(ptankCalls.own, 1);
    RpAtomicDestroy(tank);
}

// Leaves the tank's built-in callbacks in place and replaces only the default render. With one
// active particle it still is not called, so the built-in render reports its work as done.
TEST_F(PTank, DefaultCallbacksDrawNothingOfTheirOwn)
{
    RpAtomic* tank = RpPTankAtomicCreate(4, 0, 0);
    ASSERT_NE(tank, nullptr);
    RpPTankData* data = RpPTankAtomicGetData(tank);
    data->defaultRenderCB = ptankTestOwnRender;
    data->actPCount = 1;
    ptankCalls = {};
    tank->renderCallBack(tank);
    EXPECT_EQ(ptankCalls.own, 0);
    RpAtomicDestroy(tank);
}

} // namespace
