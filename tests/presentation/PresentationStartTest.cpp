// The layer's start and stop, the options and their bounds, the effect
// file index, and the marker and stand-in world entities.
#include <filesystem>
#include <fstream>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/RwTexture.h"
#include "engine/memory/RwMemory.h"
#include "presentation/core/FileController.h"
#include "presentation/core/FileMem.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/QelPLApi.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLDummyWorld.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGameProperty.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/character/QelPLPalette.h"
#include "presentation/effects/QelResourceFileManager.h"
#include "presentation/core/QelResourceScheduleManager.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/support/TempFolder.h"

namespace {

void startTouch(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

class PresentationStartTest : public EngineStarted
{
protected:
    TempFolder tmp{"vyr_presentation_start_"};
};

TEST_F(PresentationStartTest, InitMakesThePoolsAndTheEffectIndexAndTerminateUndoesThem)
{
    // The files must exist before API_PLInit, which builds the index. Of these four one name
    // remains: flame.dff has another extension, the dotted folder is passed over, and the second
    // flame.uva repeats a name already held.
    startTouch("Effect/fire/flame.uva");
    startTouch("Effect/fire/flame.dff");
    startTouch("Effect/ice/flame.uva");
    startTouch("Effect/.hidden/secret.uva");
    ASSERT_EQ(API_PLInit(), 1);
    // The shell makes these after the layer starts; the layer's end deletes them.
    CQelPLPalette::CreateInstance();
    CQelPLEmblemMaker::CreateInstance();
    EXPECT_NE(CQelPLAttach::m_pAttachAttrFreeList, nullptr);
    EXPECT_NE(CQelResourceScheduleManager::m_pScheduleNodeFreeList, nullptr);
    EXPECT_NE(CQelPLEntityFreeList::m_pObjFreeList, nullptr);
    ASSERT_NE(CQelPLOptionManager::g_pOptionManager, nullptr);
    const CQelResourceFileManager& uva = CQelEffectSystemFreeList::m_UvAnimationFileManager;
    EXPECT_EQ(uva.GetFileCount(), 1u);
    const char* pPath = uva.GetPathName("flame.uva");
    ASSERT_NE(pPath, nullptr);
    EXPECT_NE(std::string(pPath).find("fire"), std::string::npos) << "the first folder met keeps the name";
    EXPECT_EQ(uva.GetPathName("secret.uva"), nullptr);
    EXPECT_NE(CQelEffectSystemFreeList::m_strClumpTexturePath.find(".\\Texture\\Effect\\;"), std::string::npos);

    EXPECT_EQ(API_PLTerminate(), 1);
    EXPECT_EQ(CQelPLAttach::m_pAttachAttrFreeList, nullptr);
    EXPECT_EQ(CQelResourceScheduleManager::m_pScheduleNodeFreeList, nullptr);
    EXPECT_EQ(CQelPLOptionManager::g_pOptionManager, nullptr);
    EXPECT_EQ(CQelPLPalette::GetInstance(), nullptr);
    EXPECT_EQ(CQelPLEmblemMaker::GetInstance(), nullptr);
    EXPECT_EQ(CQelEffectSystemFreeList::m_UvAnimationFileManager.GetFileCount(), 0u);
    int dictionaries = 0;
    RwTexDictionaryForAllTexDictionaries(
        [](RwTexDictionary* pDictionary, void* pCount) {
            ++*static_cast<int*>(pCount);
            // RenderWare stops the walk when the callback returns null, so the dictionary is
            // handed back to count them all.
            return pDictionary;
        },
        &dictionaries);
    EXPECT_EQ(dictionaries, 0) << "every dictionary destroyed";
}

TEST(ResourceFileManagerTest, ExtensionsMatchAnywhereInTheName)
{
    CQelResourceFileManager any;
    // With no extension added the filter accepts any name.
    EXPECT_EQ(any.IsExt("whatever.bin"), 1);
    CQelResourceFileManager uva;
    uva.AddExt(".UVA");
    struct Case {
        const char* name;
        int want;
    };
    // The extension is looked for as a piece of the name, case ignored: x.uva.bak contains .uva
    // and passes, while plain uva lacks the dot and fails.
    for (const Case& c : {Case{"a.uva", 1}, Case{"A.UvA", 1}, Case{"a.uvaold", 1}, Case{"x.uva.bak", 1},
                          Case{"a.dff", 0}, Case{"uva", 0}})
        EXPECT_EQ(uva.IsExt(c.name), c.want) << c.name;
    uva.InsertFile("a.uva", "first");
    uva.InsertFile("a.uva", "second");
    EXPECT_STREQ(uva.GetPathName("a.uva"), "first");
    EXPECT_STREQ(uva.GetPathName("A.UVA"), "first") << "names match without regard to case";
    uva.InsertFile("A.uva", "third");
    EXPECT_STREQ(uva.GetPathName("a.uva"), "first") << "a name differing in case only is the same name";
    EXPECT_EQ(uva.GetPathName("b.uva"), nullptr);
}

TEST(OptionManagerTest, DistancesLevelsAndTextureQualityKeepTheirBounds)
{
    CQelPLOptionManager::CreateInstance();
    CQelPLOptionManager* pOptions = CQelPLOptionManager::g_pOptionManager;
    ASSERT_NE(pOptions, nullptr);
    // A second CreateInstance keeps the existing object, so pointers held by callers stay valid
    // and settings are not lost.
    CQelPLOptionManager::CreateInstance();
    EXPECT_EQ(CQelPLOptionManager::g_pOptionManager, pOptions);
    EXPECT_EQ(pOptions->GetTerrainFar(), 512.0f);
    struct Far {
        float set;
        float stored;
    };
    // The distance is held to 50 through 2048: 10 becomes 50 and 5000 becomes 2048. Not-a-number
    // fails ordinary range comparisons, and it has to end at 2048 rather than be stored.
    for (const Far f : {Far{10, 50}, Far{5000, 2048}, Far{2048, 2048}, Far{300, 300}, Far{std::nanf(""), 2048}}) {
        pOptions->SetTerrainFar(f.set);
        EXPECT_EQ(pOptions->GetTerrainFar(), f.stored) << f.set;
    }
    pOptions->SetTerrainFar(512);
    // The object distance is kept as set but read back no farther than the terrain: 800 reads as
    // 512 under a 512 terrain, and as 800 again once the terrain reaches 1000.
    pOptions->SetObjectFar(800);
    EXPECT_EQ(pOptions->GetObjectFar(), 512.0f);
    pOptions->SetTerrainFar(1000);
    EXPECT_EQ(pOptions->GetObjectFar(), 800.0f);
    pOptions->SetWeatherLevel(7);
    EXPECT_EQ(pOptions->GetWeatherLevel(), 2u);
    EXPECT_EQ(pOptions->GetWaterSpecular(), 1);

    // The analyser is a shared instance, so check 0x400 is saved before the shadow option is
    // switched and put back afterwards.
    const bool shadow = CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(0x400);
    pOptions->SetTerrainShadow(0);
    EXPECT_EQ(pOptions->GetTerrainShadow(), 0);
    pOptions->SetTerrainShadow(1);
    EXPECT_EQ(pOptions->GetTerrainShadow(), 1);
    CQelWorldObjVisionAnalyzer::GetInstance()->SetCheck(0x400, shadow);

    // The minimum bounds the quality from below and is itself capped at 2. Asking for 0 under
    // minimum 1 gives 1; minimum 5 becomes 2 and lifts the stored 1 to 2.
    CQelPLOptionManager::SetTextureQualityMin(1);
    CQelPLOptionManager::SetTextureQuality(0);
    EXPECT_EQ(CQelPLOptionManager::GetTextureQuality(), 1u);
    CQelPLOptionManager::SetTextureQualityMin(5);
    EXPECT_EQ(CQelPLOptionManager::GetTextureQualityMin(), 2u);
    EXPECT_EQ(CQelPLOptionManager::GetTextureQuality(), 2u);
    CQelPLOptionManager::SetTextureQualityMin(0);
    CQelPLOptionManager::SetTextureQuality(3);
    CQelPLOptionManager::SetTextureQualityMin(2);
    EXPECT_EQ(CQelPLOptionManager::GetTextureQuality(), 3u) << "a higher skip count stays";
    // The minimum goes first: under a minimum of 2 the quality would stop at 2 instead of
    // returning to 0.
    CQelPLOptionManager::SetTextureQualityMin(0);
    CQelPLOptionManager::SetTextureQuality(0);
    CQelPLOptionManager::DestroyInstance();
    EXPECT_EQ(CQelPLOptionManager::g_pOptionManager, nullptr);
    // Destroying with no instance left must do nothing.
    CQelPLOptionManager::DestroyInstance();
}

TEST(GamePropertyTest, AMarkerIsNeverDrawnNorUpdatedAndKeepsItsArea)
{
    CQelPLGameProperty marker;
    EXPECT_EQ(marker.IsVisible(0), 0);
    EXPECT_NE(marker.GetFlags() & QEL_PLEFLAG_NOT_UPDATE, 0u);
    EXPECT_NE(marker.GetFlags() & QEL_PLEFLAG_NOT_PROPERTY, 0u);
    const RwV3d pos{1, 2, 3};
    _SPLGamePropertyCreateParam param;
    param.pPos = &pos;
    param.uiShapeType = 2;
    param.vSize = {4, 5, 6};
    param.uiGameProperty = 9;
    marker.Create(&param);
    EXPECT_EQ(marker.GetShapeType(), 2u);
    EXPECT_EQ(marker.GetPosition().z, 3.0f);
    EXPECT_EQ(marker.GetSize().y, 5.0f);
    EXPECT_EQ(marker.GetGameProperty(), 0u) << "the value is set apart";
    marker.SetGameProperty(9);
    EXPECT_EQ(marker.GetGameProperty(), 9u);
}

TEST_F(PresentationStartTest, AStandInWorldThatCannotBeLoadedLeavesTheActiveWorldAlone)
{
    ASSERT_EQ(API_PLInit(), 1);
    CQelPLDummyWorld world;
    EXPECT_EQ(world.GetWorldBox().inf.x, -1000.0f);
    EXPECT_EQ(world.GetWorldBox().sup.y, 1000.0f);
    _SPLDummyWorldCreateParam param;
    param.pWorldName = "world\\missing.bsp";
    param.pResourcePath = "texture\\";
    // Create reports 1 even though the file is missing, so callers have to look at GetWorldPtr to
    // learn whether a world was loaded.
    EXPECT_EQ(world.Create(&param), 1);
    EXPECT_EQ(world.GetWorldPtr(), nullptr);
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, nullptr);
    world.Destroy();
    // Destroy has to bear being called twice.
    world.Destroy();
    EXPECT_EQ(API_PLTerminate(), 1);
}

TEST_F(PresentationStartTest, FileHelpersDeleteOnlyFilesAndFreeTheirBlock)
{
    startTouch("sector/a.dat");
    CFileController files;
    EXPECT_EQ(files.DeleteFileA("sector/a.dat"), 1);
    EXPECT_EQ(files.DeleteFileA("sector/a.dat"), 0);
    EXPECT_EQ(files.DeleteFileA("sector"), 0);
    EXPECT_TRUE(std::filesystem::exists("sector"));
    EXPECT_EQ(files.DeleteFileA(nullptr), 0);
    // The test does not free the block itself; that is left to CFileMem when it goes out of scope.
    CFileMem block;
    block.m_pFileMem = RwMalloc(64, 0);
    block.m_nSize = 64;
}

} // namespace
