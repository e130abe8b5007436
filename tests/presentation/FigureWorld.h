// An engine on the no-op device with every plug-in the characters use, a
// one-sector world, and the stream writer's skinned figure with its four
// animations as loose mod files; a character property naming them. For the
// tests of characters and of what drives them.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/RpPTank.h"
#include "engine/RpPrtAdv.h"
#include "engine/RpPrtStd.h"
#include "engine/RpCollision.h"
#include "engine/RpHAnim.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpSkin.h"
#include "engine/RpToon.h"
#include "engine/RpUserData.h"
#include "engine/RpUVAnim.h"
#include "engine/RpWorld.h"
#include "engine/RtAnim.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "engine/RwEngine.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "engine/RpLtMap.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLResourceManager.h"
#include "tests/engine/EngineDevice.h"
#include "tests/support/BgraPng.h"
#include "tests/support/TempFolder.h"
#include "tools/engine/FigureModelWriter.h"
#include "tests/support/SkipUnlessInstalled.h"
#if VYR_ENGINE_TEST_DEVICE
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"
#endif

class FigureWorld
{
public:
    // With a window the engine draws on OpenGL into it; without, on the no-op device.
    explicit FigureWorld(void* pWindow = nullptr)
    {
#if VYR_ENGINE_TEST_DEVICE
        if (pWindow != nullptr)
            RwBgfxSetBackend(RWGPU_BACKEND_GL);
        else if (!installEngineDevice())
            return;
#else
        if (pWindow != nullptr || !installEngineDevice())
            return;
#endif
        m_bStarted = RwEngineInit(nullptr, 1, 0x800000) != 0 && RtAnimInitialize() && RpWorldPluginAttach() &&
                     RpHAnimPluginAttach() && RpSkinPluginAttach() && RpToonPluginAttach() &&
                     RpUserDataPluginAttach() && RpQelAtomicPluginAttach() && QelMatExtPluginAttach() &&
                     RpCollisionPluginAttach() && RpPTankPluginAttach() && RpPrtStdPluginAttach() &&
                     RpPrtAdvPluginAttach() && RpUVAnimPluginAttach() && RpLtMapPluginAttach();
        RwEngineOpenParams params{pWindow};
        m_bStarted = m_bStarted && RwEngineOpen(&params) == 1 && RwEngineStart() == 1;
        if (!m_bStarted) {
            ADD_FAILURE() << "the engine did not start";
            return;
        }
        RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite);
        const RwBBox box{{64.0f, 64.0f, 64.0f}, {-64.0f, -64.0f, -64.0f}};
        m_pWorld = RpWorldCreate(&box);
        CQelPLGlobal::m_pRpWorld = m_pWorld;
        WriteModel(m_root.Path());
        packs->SetRootFolder(m_root.Path().string());
        packs->SetActiveTypeFlags(1007);
        CQelPLResourceManager::GetInstance()->Create();

        property.SetName("figure");
        property.m_strMeshPath = "character\\";
        property.m_strMeshFileName = "figure.dff";
        property.m_TypeAnimTable.SetAnimPath("character\\anim\\");
        using vyr::tools::FigureModelWriter;
        for (unsigned int id : {FigureModelWriter::kIdle, FigureModelWriter::kWalk, FigureModelWriter::kRun,
                                FigureModelWriter::kAttack}) {
            auto* record = new STypeAnimData;
            record->strAnimName = "figure_" + std::to_string(id) + ".anm";
            property.m_TypeAnimTable.Add(id, record);
        }
        property.m_bboxAnim = RwBBox{{0.4f, vyr::tools::FigureModelWriter::kHeight, 0.15f}, {-0.4f, 0.0f, -0.15f}};
    }
    ~FigureWorld()
    {
        if (!m_bStarted)
            return;
        CQelPLResourceManager::GetInstance()->Destroy();
        CQelPLResourceManager::GetInstance()->Create();
        packs->SetActiveTypeFlags(0);
        packs->SetRootFolder(".");
        CQelPLGlobal::m_pRpWorld = nullptr;
        if (m_pWorld != nullptr)
            RpWorldDestroy(m_pWorld);
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
        _rwDeviceSetEntry(nullptr);
    }
    bool Started() const
    {
        return m_bStarted;
    }
    // The figure's files as mods of a data folder, for a test that reads its data from another root.
    static void WriteModel(const std::filesystem::path& root)
    {
        using vyr::tools::FigureModelWriter;
        write(root, "character/figure.dff", FigureModelWriter::Clump(ToonLook()));
        WriteTextures(root, FigureModelWriter::Colours(ToonLook()));
        // A white ramp: the toon shading keeps the textures' colours.
        std::filesystem::create_directories(root / "texture/toon");
        writeBgraPng((root / "texture/toon/smooth.png").string().c_str(), std::vector<std::uint8_t>(2 * 2 * 4, 255), 2,
                     2);
        for (unsigned int id :
             {FigureModelWriter::kIdle, FigureModelWriter::kWalk, FigureModelWriter::kRun, FigureModelWriter::kAttack})
            write(root, "character/anim/figure_" + std::to_string(id) + ".anm", FigureModelWriter::Animation(id));
    }
    // The characters' shadow texture, where a character's shadow decal looks for it.
    static void WriteShadow(const std::filesystem::path& root)
    {
        std::filesystem::create_directories(root / "texture/effect");
        std::vector<std::uint8_t> bgra;
        for (int i = 0; i < 4; ++i)
            bgra.insert(bgra.end(), {0, 0, 0, 128});
        writeBgraPng((root / "texture/effect/shadow.dds.png").string().c_str(), bgra, 2, 2);
    }
    // The figure toon-shaded, as the character pipes draw it.
    static vyr::tools::FigureLook ToonLook()
    {
        vyr::tools::FigureLook look;
        look.toon = true;
        return look;
    }
    // Solid textures of the colours the figure's materials name, where characters and items look for them.
    static void WriteTextures(const std::filesystem::path& root,
                              const std::vector<std::array<std::uint8_t, 4>>& colours)
    {
        for (const auto& colour : colours) {
            std::vector<std::uint8_t> bgra;
            for (int i = 0; i < 4; ++i)
                bgra.insert(bgra.end(), {colour[2], colour[1], colour[0], 255});
            const std::string name = vyr::tools::FigureModelWriter::TextureName(colour) + ".png";
            for (const char* folder : {"Texture/character", "Texture/Item"}) {
                std::filesystem::create_directories(root / folder);
                writeBgraPng((root / folder / name).string().c_str(), bgra, 2, 2);
            }
        }
    }
    RpWorld* World() const
    {
        return m_pWorld;
    }
    const std::filesystem::path& Root() const
    {
        return m_root.Path();
    }
    // A game file as a mod of the data folder.
    static void write(const std::filesystem::path& root, const std::string& name, const vyr::tools::Bytes& bytes)
    {
        const std::filesystem::path path = root / "mods" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    CQelPLCharacterProperty property;

private:
    // The current folder while it lives: the model's textures are read from there, as the client reads them.
    TempFolder m_root{"vyr_figure_", TempFolder::Enter};
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    bool m_bStarted = false;
    RpWorld* m_pWorld = nullptr;
};

// A test on the figure world with the free lists characters take their entities
// and attachments from. A derived SetUp returns when this one skipped or failed.
class FigureWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(world.Started(), "the engine's device driver is not built");
        ASSERT_TRUE(CQelPLEntityFreeList::AllocFreeList());
        ASSERT_TRUE(CQelPLAttach::AllocFreeList());
    }
    void TearDown() override
    {
        if (!world.Started())
            return;
        CQelPLAttach::DeAllocFreeList();
        CQelPLEntityFreeList::DeAllocFreeList();
    }

    FigureWorld world;
};
