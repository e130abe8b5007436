// Lifecycle without a device: the state table and the errors of calls out of order.
#include <gtest/gtest.h>

#include "engine/RwEngine.h"
#include "engine/RwPlugin.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

// Checks which engine calls are accepted in which state when no device is set, and what error a
// refusal reports, if any. RwEngineInit takes the instance from idle to initialised, where
// plug-ins can be registered, and RwEngineTerm takes it back and empties the registry; without a
// device RwEngineOpen gets no further. The registry is shared by the whole process, so TearDown
// terminates an initialised instance to keep its entries from reaching the next test.
class EngineWithoutDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _rwDeviceSetEntry(nullptr);
        clearEngineError();
    }
    void TearDown() override
    {
        if (RwEngineInstance && RwEngineInstance->state == rwENGINESTATUSINITED)
            RwEngineTerm();
        clearEngineError();
    }
};

TEST_F(EngineWithoutDevice, OpenBeforeInitReportsWrongState)
{
    RwEngineOpenParams params{nullptr};
    EXPECT_EQ(RwEngineOpen(&params), 0);
    EXPECT_EQ(takeEngineError(), E_RW_BADENGINESTATE);
}

TEST_F(EngineWithoutDevice, InitThenOpenWithoutDeviceFailsWithoutAReport)
{
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSINITED);
    // Cleared here so that the code read below can only come from RwEngineOpen, which fails for
    // want of a device and reports nothing.
    clearEngineError();
    RwEngineOpenParams params{nullptr};
    EXPECT_EQ(RwEngineOpen(&params), 0);
    EXPECT_EQ(takeEngineError(), rwERRCODENOERROR);
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSINITED);
    EXPECT_EQ(_rwGetNumEngineInstances(), 0);
}

TEST_F(EngineWithoutDevice, OpenNullParametersLeavesStateInitialised)
{
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    // The null check comes before the device is asked: a missing device alone fails without an
    // error, but here E_RW_NULLP is reported.
    EXPECT_EQ(RwEngineOpen(nullptr), 0);
    EXPECT_EQ(takeEngineError(), E_RW_NULLP);
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSINITED);
}

TEST_F(EngineWithoutDevice, SecondInitFailsAndKeepsTheFreeListEntries)
{
    ASSERT_NE(RwEngineInit(nullptr, 0, 1000), 0);
    EXPECT_EQ(FreeListsEnabled, 1);
    const int32_t size = engineTKList.sizeOfObject;
    // Both settings differ from the first call, so a second call that took effect would show: the
    // arena size, for one, would become 2000.
    EXPECT_EQ(RwEngineInit(nullptr, 1, 2000), 0);
    // Pooled entries stay pooled: switching now would release them as plain blocks.
    EXPECT_EQ(FreeListsEnabled, 1);
    EXPECT_EQ(RwMemoryInstance.freeListFree, &_rwFreeListFreeReal);
    EXPECT_EQ(RwEngineInstance->resourceArenaSize, 1000u);
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSINITED);
    EXPECT_EQ(engineTKList.sizeOfObject, size);
}

TEST_F(EngineWithoutDevice, CallsOutOfOrderReportWrongState)
{
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    struct Case {
        const char* name;
        int32_t (*call)();
    } cases[] = {{"start", RwEngineStart}, {"stop", RwEngineStop}, {"close", RwEngineClose}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(takeEngineError(), E_RW_BADENGINESTATE);
        EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSINITED);
    }
}

TEST_F(EngineWithoutDevice, TermReturnsToIdleAndEmptiesRegistries)
{
    const int32_t base = engineTKList.baseSize;
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    EXPECT_GT(engineTKList.sizeOfObject, base);
    EXPECT_EQ(RwEngineTerm(), 1);
    // The instance pointer stays usable after term and holds the idle state, so TearDown has to
    // test the state and not only the pointer.
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSIDLE);
    EXPECT_EQ(engineTKList.sizeOfObject, base);
    EXPECT_EQ(engineTKList.firstEntry, nullptr);
    EXPECT_EQ(RwEngineTerm(), 0);
    EXPECT_EQ(takeEngineError(), E_RW_BADENGINESTATE);
    // And it can be initialised again, registering everything anew.
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    EXPECT_GT(engineTKList.sizeOfObject, base);
}

TEST_F(EngineWithoutDevice, CoreModulesRegisterInOrderAtEightByteSteps)
{
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    const uint32_t order[] = {0x40F, 0x401, 0x40D, 0x402, 0x403, 0x404, 0x405,
                              0x406, 0x407, 0x408, 0x409, 0x412, 0x40A, 0x40B};
    size_t i = 0;
    int32_t previous = -1;
    for (RwPluginRegEntry* e = engineTKList.firstEntry; e; e = e->next, ++i) {
        ASSERT_LT(i, std::size(order));
        EXPECT_EQ(e->pluginId, order[i]);
        EXPECT_EQ(e->offset % 8, 0);
        // The same as offset >= previous: two entries may share an offset, but none may go back.
        // Starting at -1 lets the first entry pass at offset 0.
        EXPECT_GT(e->offset, previous - 1);
        previous = e->offset;
    }
    EXPECT_EQ(i, std::size(order));
}

TEST_F(EngineWithoutDevice, SubSystemQueriesFallBackWhenTheDeviceRefuses)
{
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    RwSubSystemInfo info{};
    // Index 0 gets an answer even when no device gives one, so a caller still finds one
    // sub-system; index 1 has no such fallback.
    EXPECT_EQ(RwEngineGetSubSystemInfo(&info, 0), &info);
    EXPECT_STREQ(info.name, "Only rendering sub system");
    EXPECT_EQ(RwEngineGetSubSystemInfo(&info, 1), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_DEVICEERROR);
    EXPECT_EQ(RwEngineSetSubSystem(0), 1);
    EXPECT_EQ(RwEngineSetSubSystem(1), 0);
    EXPECT_EQ(RwEngineGetNumSubSystems(), 1);
    EXPECT_EQ(RwEngineGetCurrentSubSystem(), 0);
    EXPECT_EQ(RwEngineGetNumVideoModes(), -1);
}

TEST_F(EngineWithoutDevice, RegistrationOpenBetweenInitAndOpen)
{
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    const int32_t before = engineTKList.sizeOfObject;
    const int32_t offset = RwEngineRegisterPlugin(12, 0x7777, nullptr, nullptr);
    EXPECT_EQ(offset, before);
    // A request of 12 bytes takes 16, the next multiple of 8, which keeps the following plug-in's
    // offset aligned.
    EXPECT_EQ(engineTKList.sizeOfObject, before + 16);
}

TEST_F(EngineWithoutDevice, VersionIsTheStreamVersion)
{
    EXPECT_EQ(RwEngineGetVersion(), 0x37002);
}

} // namespace
