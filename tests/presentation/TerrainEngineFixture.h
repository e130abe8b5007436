// A started engine with the terrain world's plug-ins: the world links, the
// terrain material and the atomic record.
#pragma once

#include <gtest/gtest.h>

#include "engine/RpQelAtomic.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"
#include "tests/engine/SceneModelFixture.h"

class TerrainEngine : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpQelWorldAttach());
        ASSERT_TRUE(RpQelWorldMaterialPluginAttach());
        ASSERT_TRUE(RpQelAtomicPluginAttach());
    }
};
