// A placed object's projected shadow on the OpenGL renderer without a
// display: a flat panel read with its world record, whose shadow map names
// the panel's atomic, drawn through the object's render path with the map,
// without it and with the world's shadows switched off. Each picture is
// written as object_shadow_<case>.png and checked by its pixels.
#if VYR_ENGINE_TEST_DEVICE
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/types/RwMatrixRules.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/world/terrain/QelWorldShadow.h"
#include "tests/engine/RasterCamera.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/presentation/SquareScreen.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tests/support/VyrTestPaths.h"
#include "tools/engine/PropModelWriter.h"
#include "tools/terrain/SectorRecordWriter.h"

namespace {

constexpr int kShadowSide = 64;

class ShadowedObject : public CQelPLObject
{
public:
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
};

class ObjectShadowScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        ASSERT_TRUE(world->Started());
        ASSERT_NE(g_sQelMatExtAtomicPipe, nullptr) << "the engine opened the plug-in";
        ASSERT_TRUE(CQelPLEntityFreeList::AllocFreeList());
        ASSERT_TRUE(CQelPLAttach::AllocFreeList());
        WritePanel(false);
        CQelPLObjectProperty::m_strMeshPath = "object\\";
        property.m_strOwnMeshPath = CQelPLObjectProperty::m_strMeshPath;
        property.SetName("floor");
        property.m_strMeshFileName = "floor.dff";
        camera = createRasterCamera(kShadowSide, kShadowSide, 50.0f);
        const RwV3d back{0, 0, -1.6f};
        RwFrameTranslate(RwCameraGetFrame(camera), &back, CombineReplace);
        CQelPLGlobal::SetActiveCamera(camera);
        savedParam = g_sQelWorldParam;
        std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "1.4");
    }
    // The panel, flat or under a white texture that leaves its colour.
    void WritePanel(bool textured)
    {
        vyr::tools::PropModel panel;
        panel.boxes = {vyr::tools::PropBox{"floor", {0, 0, 0}, {0.5f, 0.5f, 0.05f}, {200, 200, 200, 255}}};
        if (textured) {
            panel.boxes[0].texture = "white_panel";
            std::filesystem::create_directories(world->Root() / "texture/object");
            writeBgraPng((world->Root() / "texture/object/white_panel.png").string().c_str(),
                         std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4);
        }
        FigureWorld::write(world->Root(), "object/floor.dff", vyr::tools::PropModelWriter::Clump(panel));
    }
    void TearDown() override
    {
        if (camera == nullptr)
            return;
        CQelWorldObjVisionAnalyzer::GetInstance()->SetCheck(eQEL_WORLD_OBJ_VISION_SHADOW, true);
        for (auto& pObject : objects)
            pObject->Destroy();
        objects.clear();
        g_sQelWorldParam = savedParam;
        CQelPLGlobal::SetActiveCamera(nullptr);
        destroyRasterCamera(camera);
        CQelPLAttach::DeAllocFreeList();
        CQelPLEntityFreeList::DeAllocFreeList();
    }
    // The panel placed at the origin, read with a world record carrying a shadow map for its atomic or none.
    ShadowedObject* Place(bool withMap)
    {
        objects.push_back(std::make_unique<ShadowedObject>());
        ShadowedObject* pObject = objects.back().get();
        pObject->SetProperty(&property);
        RwV3d at{0, 0, 0};
        _SPLObjectCreateParam param;
        param.pPos = &at;
        pObject->Create(&param);
        vyr::tools::SectorObject record;
        if (withMap) {
            // A light looking along the world's z at the origin, over the panel's width: the texture's
            // first two columns dark, the other two white.
            vyr::tools::SectorShadowEntry map{"floor", 4};
            map.extent = 0.5f;
            map.projection = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    for (int c = 0; c < 3; ++c)
                        map.texels.push_back(x < 2 ? 20 : 255);
            record.shadows = {map};
        }
        const std::vector<std::uint8_t> bytes = vyr::tools::SectorRecordWriter(8).ObjectOwnData(record, false);
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        std::rewind(file.get());
        EXPECT_EQ(pObject->LoadFromFile(file.get(), AW_HEIGHTFIELD), 1);
        return pObject;
    }
    void Draw(ShadowedObject* pObject, const std::string& name)
    {
        RpAtomic* pAtomic = pObject->GetAtomics().at(0);
        EXPECT_EQ(pAtomic->pipeline, g_sQelMatExtAtomicPipe);
        square_screen::DrawOverBlue(camera, pAtomic, name);
        const RwGpuShadow* state = rwgpuGetShadow();
        EXPECT_EQ(state->texture[1], 0u) << name << ": stage 1 is unbound";
        EXPECT_EQ(state->stage[1][RWGPU_TSS_COLOROP], unsigned{RWGPU_TOP_DISABLE}) << name;
        square_screen::ReadBack(camera, kShadowSide, pixels,
                                VYR_BUILD_DIR + "/tests/presentation/object_shadow_" + name + ".png");
    }
    // A quarter of the panel in from its left and its right edges on the picture.
    square_screen::Rgb Left() const
    {
        return square_screen::At(pixels, kShadowSide, kShadowSide / 2 - 6, kShadowSide / 2);
    }
    square_screen::Rgb Right() const
    {
        return square_screen::At(pixels, kShadowSide, kShadowSide / 2 + 6, kShadowSide / 2);
    }

    OffscreenGlWindow screen{kShadowSide, "object shadow"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(screen.window);
    CQelPLObjectProperty property;
    std::vector<std::unique_ptr<ShadowedObject>> objects;
    RwCamera* camera = nullptr;
    sQelWorldParam savedParam{};
    std::vector<std::uint8_t> pixels;
};

TEST_F(ObjectShadowScreen, AShadowMapDarkensTheObjectItNamesWhileTheWorldsShadowsAreOn)
{
    ShadowedObject* pPlain = Place(false);
    Draw(pPlain, "none");
    EXPECT_TRUE(square_screen::Near(Left(), {200, 200, 200})) << "the panel's own colour";
    EXPECT_TRUE(square_screen::Near(Right(), {200, 200, 200}));
    pPlain->SetVisible(0);

    ShadowedObject* pShadowed = Place(true);
    RpAtomic* pAtomic = pShadowed->GetAtomics().at(0);
    ASSERT_NE(pShadowed->GetAtomicShadow(pAtomic), nullptr);
    EXPECT_EQ(RpQelAtomicGetUserDat(pAtomic), pShadowed->GetAtomicShadow(pAtomic)) << "in the atomic's own slot";
    Draw(pShadowed, "map");
    // The light's x runs against the picture's: its dark first columns fall on the panel's left half.
    EXPECT_TRUE(square_screen::Near(Left(), {16, 16, 16})) << "200 times the dark texels' 20 of 255";
    EXPECT_TRUE(square_screen::Near(Right(), {200, 200, 200})) << "the white texels leave the colour";

    CQelWorldObjVisionAnalyzer::GetInstance()->SetCheck(eQEL_WORLD_OBJ_VISION_SHADOW, false);
    Draw(pShadowed, "switched_off");
    EXPECT_TRUE(square_screen::Near(Left(), {200, 200, 200})) << "the world's shadows off";
}

// Textured and tinted, the object's colour reaches its material through the texture factor, on the stage after
// the shadow's.
TEST_F(ObjectShadowScreen, AShadowMapDarkensATintedTexturedObjectItNames)
{
    WritePanel(true);
    ShadowedObject* pShadowed = Place(true);
    pShadowed->SetColor(255, 128, 255);
    Draw(pShadowed, "textured_map");
    EXPECT_TRUE(square_screen::Near(Left(), {16, 8, 16})) << "the tinted 200 times the dark texels' 20 of 255";
    EXPECT_TRUE(square_screen::Near(Right(), {200, 100, 200})) << "the white texels leave the tinted colour";
}

} // namespace
#endif
