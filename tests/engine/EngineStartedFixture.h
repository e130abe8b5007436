// A started engine on the device, for tests of objects that live in it.
#pragma once

#include <gtest/gtest.h>

#include "engine/RwEngine.h"
#include "tests/engine/EngineDevice.h"
#include "tests/engine/EngineTestSupport.h"

class EngineStarted : public ::testing::Test
{
protected:
    static constexpr uint32_t kArenaSize = 0x400000;
    virtual uint32_t arenaSize() const { return kArenaSize; }
    virtual void attachPlugins() {}
    void SetUp() override
    {
        if (!installEngineDevice())
            GTEST_SKIP() << "the engine's device driver is not built";
        started = true;
        ASSERT_NE(RwEngineInit(nullptr, 1, arenaSize()), 0);
        attachPlugins();
        RwEngineOpenParams params{nullptr};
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
