// The lifecycle on the device: open, start, stop, close and term in order, the
// device's answers to the mode and sub-system queries.
#include <gtest/gtest.h>

#include "engine/RwEngine.h"
#include "engine/RwPlugin.h"
#include "tests/engine/EngineDevice.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Runs the engine's state changes against an installed device driver and skips when that driver is
// not built. SetUp leaves the instance initialised but not open, so a test opens it itself and may
// end in any later state. TearDown then walks it back to idle and detaches the device, which keeps
// the next test independent of where this one ended.
class EngineOnDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(installEngineDevice(), "the engine's device driver is not built");
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        clearEngineError();
    }
    void TearDown() override
    {
        // A skipped SetUp can leave no instance at all.
        if (RwEngineInstance == nullptr)
            return;
        // These checks form no else chain, because each call lowers the state by one step and
        // makes the next check true. A started instance passes through stop, close and term in
        // that order; an opened one joins at close.
        if (RwEngineInstance->state == rwENGINESTATUSSTARTED)
            RwEngineStop();
        if (RwEngineInstance->state == rwENGINESTATUSOPENED)
            RwEngineClose();
        if (RwEngineInstance->state == rwENGINESTATUSINITED)
            RwEngineTerm();
        _rwDeviceSetEntry(nullptr);
    }
};

TEST_F(EngineOnDevice, FullLifecycleFollowsTheStateTable)
{
    RwEngineOpenParams params{nullptr};
    ASSERT_EQ(RwEngineOpen(&params), 1);
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSOPENED);
    EXPECT_EQ(_rwGetNumEngineInstances(), 1);
    EXPECT_EQ(RwEngineOpen(&params), 0);
    EXPECT_EQ(takeEngineError(), E_RW_BADENGINESTATE);
    EXPECT_EQ(RwEngineTerm(), 0); // an open instance keeps the registry
    EXPECT_NE(engineTKList.firstEntry, nullptr);
    EXPECT_EQ(RwEngineRegisterPlugin(4, 0x7001, nullptr, nullptr), -1);
    EXPECT_EQ(takeEngineError(), E_RW_PLUGININIT);

    ASSERT_EQ(RwEngineStart(), 1);
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSSTARTED);
    EXPECT_EQ(RwEngineStart(), 0);
    ASSERT_EQ(RwEngineStop(), 1);
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSOPENED);
    ASSERT_EQ(RwEngineClose(), 1);
    EXPECT_EQ(RwEngineInstance->state, rwENGINESTATUSINITED);
    EXPECT_EQ(_rwGetNumEngineInstances(), 0);
    // The static record keeps the closed instance's device and table.
    EXPECT_NE(RwEngineInstance->device.system, nullptr);
    EXPECT_NE(RwEngineInstance->standardFunctions[rwSTANDARDCAMERABEGINUPDATE], nullptr);
    ASSERT_EQ(RwEngineOpen(&params), 1);
    // Ends in the started state, and TearDown does the shutdown.
    ASSERT_EQ(RwEngineStart(), 1);
}

TEST_F(EngineOnDevice, ModeAndSubSystemQueries)
{
    RwEngineOpenParams params{nullptr};
    ASSERT_EQ(RwEngineOpen(&params), 1);
    EXPECT_EQ(RwEngineGetNumSubSystems(), 1);
    RwSubSystemInfo info{};
    ASSERT_EQ(RwEngineGetSubSystemInfo(&info, 0), &info);
    EXPECT_STREQ(info.name, "rwgpu");
    EXPECT_EQ(RwEngineGetNumVideoModes(), 2);
    EXPECT_EQ(RwEngineSetSubSystem(0), 1);
    EXPECT_EQ(RwEngineSetVideoMode(0), 1);
    RwVideoMode mode{};
    // With two modes the indices 0 and 1 are answered, and 2 is the first one refused, with a null
    // result and a device error.
    EXPECT_EQ(RwEngineGetVideoModeInfo(&mode, 0), &mode);
    EXPECT_EQ(RwEngineGetVideoModeInfo(&mode, 1), &mode);
    EXPECT_EQ(RwEngineGetVideoModeInfo(&mode, 2), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_DEVICEERROR);
}

} // namespace
