// Plug-in offsets across engine restarts: a run without a plug-in that a
// former run attached sees it as not attached and touches no data for it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/RpMatFX.h"
#include "engine/RpMaterial.h"
#include "engine/RpUVAnim.h"
#include "engine/RpWorld.h"
#include "engine/RtAnim.h"
#include "engine/RwEngine.h"
#include "engine/RwPluginOffset.h"
#include "tests/engine/EngineDevice.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Drives whole engine lifetimes by hand, so that one test can run the engine twice with different
// plug-ins attached.
class PluginOffsetRestart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(installEngineDevice(), "the engine's device driver is not built");
    }
    void TearDown() override
    {
        // A test may end with its last run still open. That run has to be shut down before the
        // device entry is taken away.
        if (running)
            stop();
        _rwDeviceSetEntry(nullptr);
    }
    // Runs the attach callback between RwEngineInit and RwEngineOpen, because registries refuse
    // new plug-ins once the engine is open. The flag is set only after every step has succeeded,
    // so TearDown does not stop a run that never started.
    void start(const std::function<void()>& attach)
    {
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RtAnimInitialize();
        ASSERT_TRUE(RpWorldPluginAttach());
        attach();
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        running = true;
        clearEngineError();
    }
    void stop()
    {
        // Cleared first, so TearDown does not shut the same run down again. The calls below undo
        // start in reverse order.
        running = false;
        EXPECT_EQ(RwEngineStop(), 1);
        EXPECT_EQ(RwEngineClose(), 1);
        EXPECT_EQ(RwEngineTerm(), 1);
    }
    bool running = false;
};

TEST_F(PluginOffsetRestart, MaterialEffectsOfAFormerRunAreNotAttached)
{
    start([] {
        ASSERT_TRUE(RpMatFXPluginAttach());
        ASSERT_TRUE(RpUVAnimPluginAttach());
    });
    RpMaterial* withEffects = RpMaterialCreate();
    // Proves that the effects data really exists in the first run; without this, the null results
    // of the second run would mean little.
    ASSERT_NE(RpMatFXMaterialSetEffects(withEffects, rpMATFXEFFECTUVTRANSFORM), nullptr);
    EXPECT_NE(_rpMatFXMaterialData(withEffects), nullptr);
    RpMaterialDestroy(withEffects);
    stop();

    // Materials are smaller now: a stale offset would read past them.
    start([] { ASSERT_TRUE(RpUVAnimPluginAttach()); });
    RpMaterial* plain = RpMaterialCreate();
    // This run attached only the UV animation plug-in. The lookup must give null and the setter
    // must refuse, while the attached plug-in still answers for the same material.
    EXPECT_EQ(_rpMatFXMaterialData(plain), nullptr);
    EXPECT_EQ(RpMatFXMaterialSetEffects(plain, rpMATFXEFFECTUVTRANSFORM), nullptr);
    EXPECT_EQ(RpMaterialUVAnimExists(plain), 0);
    RpMaterialDestroy(plain);
}

TEST(PluginOffset, ClosingTheRegistriesForgetsEveryOffset)
{
    RwPluginOffset usual;
    // The constructor argument is the value an offset falls back to when forgotten; without one it
    // is -1. One static call resets both objects: 48 becomes -1 and 16 becomes 0.
    RwPluginOffset zeroWhenUnset{0};
    usual = 48;
    zeroWhenUnset = 16;
    EXPECT_EQ(usual, 48);
    RwPluginOffset::forgetAll();
    EXPECT_EQ(usual, -1);
    EXPECT_EQ(zeroWhenUnset, 0);
}

} // namespace
