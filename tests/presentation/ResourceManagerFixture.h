// A started engine with animations and a test object pack: a model, an
// animation, and the node pool of the scheduler; every test leaves the
// resource manager empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpHAnim.h"
#include "engine/RtAnim.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelResourceScheduleManager.h"
#include "tests/engine/SceneModelFixture.h"
#include "tests/presentation/PackTestKey.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/PackWriter.h"

// Brings up the engine, packs a handful of streams into a temporary object pack and points the
// pack and resource managers at it, so that a test can ask for resources by path. The managers are
// shared instances, so TearDown empties them, checks that no resource of the listed types is left,
// and restores the pack settings for the next test. Derived fixtures add entries through
// addToPack, which runs before the pack is written.
class ResourceManagerFixture : public SceneEngine
{
protected:
    // A texture read callback by which every texture exists, one pixel large, under the name asked for.
    static RwTexture* NamedTexture(const char* name, const char*)
    {
        RwTexture* texture = RwTextureCreate(RwRasterCreate(1, 1, 32, rwRASTERTYPETEXTURE));
        RwTextureSetName(texture, name);
        return texture;
    }
    void attachPlugins() override
    {
        RtAnimInitialize();
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpHAnimPluginAttach());
    }
    void SetUp() override
    {
        SceneEngine::SetUp();
        // An ASSERT in the base SetUp returns only from that function, so the failure is looked
        // for here before the engine is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The reading key must be the one the pack is written with below, and be in place before
        // LoadPackHeader.
        CQelPLResourcePack::SetPackHeaderKey(packtest::kTestKey);
        packs->SetRootFolder(root.string());
        vyr::tools::EngineStreamWriter writer;
        vyr::tools::StreamAnimation animation;
        animation.duration = 2.0f;
        // Two identity-rotation keys carry the node from x = 0 at time 0 to x = 4 at 2 seconds;
        // the last number names the preceding key, -1 for none.
        animation.keyFrames = {{0.0f, {0, 0, 0, 1}, {0, 0, 0}, -1}, {2.0f, {0, 0, 0, 1}, {4, 0, 0}, 0}};
        vyr_pack::CPackWriter obj;
        obj.Add(".\\world\\mesh\\sky_dummy.dff", writer.Clump(model()));
        obj.Add(".\\object\\a\\tree.dff", writer.Clump(model()));
        obj.Add(".\\object\\walk.anm", writer.Animation(animation));
        // An animation under a .dff name and an entry with no bytes serve as models that cannot be
        // read.
        obj.Add(".\\object\\notaclump.dff", writer.Animation(animation));
        obj.Add(".\\object\\empty.dff", std::vector<std::uint8_t>{});
        obj.Add(".\\world\\town.bsp", writer.World(resourceTwoSectorWorld()));
        addToPack(obj);
        ASSERT_TRUE(obj.Write(root / "pack_local", "obj.pak", "obj", packtest::kTestKey));
        packs->LoadPackHeader();
        packs->SetActiveTypeFlags(1007);
        ASSERT_TRUE(CQelResourceScheduleManager::AllocFreeList());
        manager->Create();
    }
    void TearDown() override
    {
        if (started) {
            // Destroy drops what the test left loaded and Create gives the next test a fresh
            // manager; the counts below are taken after it.
            manager->Destroy();
            manager->Create();
            manager->m_bLoadScheduling = manager->m_bDeleteScheduling = 0;
            for (unsigned int type : {11u, 16u, 20u, 27u}) {
                EXPECT_EQ(manager->CountOf(type, false), 0u) << type;
                EXPECT_EQ(manager->CountOf(type, true), 0u) << type;
            }
            CQelResourceScheduleManager::DeAllocFreeList();
            packs->SetActiveTypeFlags(0);
            packs->SetRootFolder(".");
            CQelPLResourcePack::SetPackHeaderKey("7A2D9E05B1C3E8AA46D0B9E27C15DA3EKRQ8B6C");
            packs->DeleteAllPack();
            packs->CreateAllPack();
        }
        SceneEngine::TearDown();
    }
    // A fixture's own files for the object pack.
    virtual void addToPack(vyr_pack::CPackWriter&) {}
    // Two one-triangle sectors split at x = 1.
    static vyr::tools::StreamWorld resourceTwoSectorWorld()
    {
        vyr::tools::StreamWorld w;
        w.sup = {2, 1, 1};
        w.materialEntries = {-1};
        w.materials = {vyr::tools::StreamMaterial{}};
        auto sector = [](float x0) {
            vyr::tools::StreamWorldSector s;
            s.positions = {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0, 1, 0}};
            s.tightInf = {x0, 0, 0};
            s.tightSup = {x0 + 1, 1, 0};
            s.triangles = {{0, 1, 2, 0}};
            return s;
        };
        w.root = vyr::tools::StreamWorldNode::Plane(0, 1, vyr::tools::StreamWorldNode::Leaf(sector(0)),
                                                    vyr::tools::StreamWorldNode::Leaf(sector(1)));
        return w;
    }
    TempFolder tmp{"vyr_resource_manager_"};
    // Refers into tmp, so tmp must stay declared above it: members are initialised in declaration
    // order.
    const std::filesystem::path& root = tmp.Path();
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    CQelPLResourceManager* manager = CQelPLResourceManager::GetInstance();
};
