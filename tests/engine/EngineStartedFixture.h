// A started engine on the device, for tests of objects that live in it.
#pragma once

#include <gtest/gtest.h>

#include "engine/RwEngine.h"
#include "tests/engine/EngineDevice.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/SkipUnlessInstalled.h"

class EngineStarted : public ::testing::Test
{
protected:
    static constexpr uint32_t kArenaSize = 0x400000;
    virtual uint32_t arenaSize() const { return kArenaSize; }
    virtual void attachPlugins() {}
    // A test that draws on a window of its own picks that device and gives the window here.
    virtual bool installDevice() { return installEngineDevice(); }
    virtual void* window() const { return nullptr; }
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(installDevice(), "the engine's device driver is not built");
        started = true;
        ASSERT_NE(RwEngineInit(nullptr, 1, arenaSize()), 0);
        attachPlugins();
        RwEngineOpenParams params{window()};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        clearEngineError();
    }
    void TearDown() override
    {
        if (!started)
            return;
        EXPECT_EQ(RwEngineStop(), 1);
        EXPECT_EQ(RwEngineClose(), 1);
        EXPECT_EQ(RwEngineTerm(), 1);
        _rwDeviceSetEntry(nullptr);
    }
    bool started = false;
};
