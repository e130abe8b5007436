// The device's plug-ins on the world plug-in and the platform atomic
// pipeline with the layers it brings up and takes down again.
#include <gtest/gtest.h>

#include "engine/RpGeometry.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RxPipeline.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxPlatformPipelines.h"
#include "port/device/BgfxTnl.h"
#include "port/gpu/rwgpu.h"

namespace {

// Follows the platform atomic pipeline through its life on the no-op renderer: starting the engine
// makes it, the destroy calls remove it together with the transform-and-light layer, and a second
// creation brings the layer back. Stopping the engine must then take everything down again.
TEST(BgfxPlatformPipelines, PluginsAttachAndThePipelineBringsUpItsLayers)
{
    RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
    RwBgfxSetDisplaySize(64, 64);
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    ASSERT_TRUE(RpWorldPluginAttach()) << "attaches the device's plug-ins too";
    RwEngineOpenParams params{nullptr};
    ASSERT_EQ(RwEngineOpen(&params), 1);
    ASSERT_EQ(RwEngineStart(), 1);
    EXPECT_EQ(BgfxUsageFlagModuleCount(), 1);

    // A new geometry starts with no usage flags. The value is written through the plug-in's own
    // storage and read back through the public getter, which shows that both reach the same field.
    RpGeometry* g = RpGeometryCreate(3, 1, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(RpD3D9GeometryGetUsageFlags(g), 0u);
    *BgfxGeometryUsageFlags(g) = 0x10000;
    EXPECT_EQ(RpD3D9GeometryGetUsageFlags(g), 0x10000u);
    RpGeometryDestroy(g);

    RxPipeline* p = _rpAtomicGetDefaultPipeline();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pluginId, 2u);
    EXPECT_NE(RxPipelineFindNodeByName(p, "nodeD3D9AtomicAllInOne.csl", nullptr, nullptr), nullptr);
    EXPECT_TRUE(_rwBgfxTnlActiva());
    // After this the getter returns null and does not quietly build a new pipeline.
    _rpDestroyPlatformAtomicPipelines();
    _rpDestroyPlatformMaterialPipelines();
    EXPECT_FALSE(_rwBgfxTnlActiva());
    EXPECT_EQ(_rpAtomicGetDefaultPipeline(), nullptr);
    EXPECT_EQ(*_rpWorldPlatformAtomicPipelineSlot(), nullptr);
    ASSERT_TRUE(_rpCreatePlatformAtomicPipelines()) << "made again for the world module's close";
    EXPECT_TRUE(_rwBgfxTnlActiva());

    EXPECT_EQ(RwEngineStop(), 1);
    EXPECT_FALSE(_rwBgfxTnlActiva()) << "the world module's close takes the layers down";
    EXPECT_EQ(RwEngineClose(), 1);
    EXPECT_EQ(BgfxUsageFlagModuleCount(), 0);
    EXPECT_EQ(RwEngineTerm(), 1);
    _rwDeviceSetEntry(nullptr);
}

} // namespace
