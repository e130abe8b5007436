// Stored options reaching the running game, section by section and by flag.
#include "VyrClient/Client/Main/shell/VyrStorageApply.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageUnit.h"
#include "presentation/QelPLGlobal.h"
#include "presentation/QelPLOptionManager.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class StorageApply : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CQelPLOptionManager::CreateInstance();
        quality = CQelPLOptionManager::GetTextureQuality();
    }
    void TearDown() override
    {
        CQelPLOptionManager::SetTextureQuality(quality);
        CQelPLOptionManager::DestroyInstance();
    }
    static CQelStorageUnit Unit(eQEL_STORAGE_TYPE type, std::initializer_list<std::pair<unsigned, std::string>> values)
    {
        CQelStorageUnit unit;
        unit.Create(type);
        for (const auto& [key, value] : values)
            unit.SetData(key, value);
        return unit;
    }
    unsigned int quality = 0;
};

TEST_F(StorageApply, TheTextureLevelIsAppliedOnlyByTheStartFlag)
{
    for (const auto& [level, expected] : {std::pair{"0", 2u}, std::pair{"1", 1u}, std::pair{"2", 0u}, std::pair{"7", 0u},
                                          std::pair{"-1", 0u}}) {
        CQelPLOptionManager::SetTextureQuality(1);
        CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2017, level}});
        EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x1000));
        EXPECT_EQ(CQelPLOptionManager::GetTextureQuality(), expected) << "TEXTURE_LEVEL " << level;
    }
    // The dialogs' flags leave it as it is.
    CQelPLOptionManager::SetTextureQuality(1);
    CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2017, "0"}});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x11110111));
    EXPECT_EQ(CQelPLOptionManager::GetTextureQuality(), 1u);
}

TEST_F(StorageApply, TheViewDistancesAndWeatherFollowTheirLevels)
{
    CQelPLOptionManager* options = CQelPLOptionManager::g_pOptionManager;
    ASSERT_NE(options, nullptr);
    struct Case {
        const char* terrain;
        const char* object;
        const char* weather;
        float terrainFar, objectFar;
        unsigned int weatherLevel;
    };
    for (const Case& c : {Case{"0", "1", "0", 200.0f, 200.0f, 1u}, Case{"2", "3", "1", 400.0f, 400.0f, 0u},
                          Case{"5", "3", "2", 512.0f, 512.0f, 0u}}) {
        CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2006, c.terrain}, {2007, c.object}, {2016, c.weather}});
        EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x1));
        EXPECT_FLOAT_EQ(options->GetTerrainFar(), c.terrainFar) << c.terrain;
        // The object distance never reaches past the terrain's.
        EXPECT_FLOAT_EQ(options->GetObjectFar(), c.objectFar) << c.object;
        EXPECT_EQ(options->GetWeatherLevel(), c.weatherLevel) << c.weather;
    }
    // Without the detail flag nothing changes.
    CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2006, "0"}});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x1000));
    EXPECT_FLOAT_EQ(options->GetTerrainFar(), 512.0f);
}

TEST_F(StorageApply, TheGaugeDisplayNeedsTheDetailFlagAndOtherSectionsChangeNothing)
{
    const int before = CQelPLGlobal::m_bRenderGaugel;
    CQelStorageUnit gauge = Unit(eQEL_STORAGE_TYPE_GAMEINFO, {{5002, "false"}});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&gauge, 0x100));
    EXPECT_EQ(CQelPLGlobal::m_bRenderGaugel, before);
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&gauge, 0x1));
    EXPECT_EQ(CQelPLGlobal::m_bRenderGaugel, 0);
    CQelPLGlobal::m_bRenderGaugel = before;
    CQelStorageUnit account = Unit(eQEL_STORAGE_TYPE_ACCOUNT, {});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&account, 0xFFFFFFFF));
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(nullptr, 0xFFFFFFFF));
}

} // namespace
