// Stored options reaching the running game, section by section and by flag.
#include "VyrClient/Client/Main/shell/VyrStorageApply.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageUnit.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNormalController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLOptionManager.h"
#include "tests/support/RecordingCamera.h"

#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

namespace {

// Builds storage units by hand, passes them to Logic_ApplyQelStorageUnit with chosen flag bits and
// reads the result from the game's own state. The unit's type picks the section and, except for
// the camera options, the flags decide whether its values are applied. Texture, distances and
// weather are read from the option manager, which lives from SetUp to TearDown; gauge, effects and
// outlines are read from static members. Chat and sound options leave as messages, so their tests
// use a derived fixture that also opens the event system.
class StorageApply : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CQelPLOptionManager::CreateInstance();
        // The quality is reached through static calls and the tests overwrite it, so the value
        // found here is put back in TearDown while the instance still exists.
        quality = CQelPLOptionManager::GetTextureQuality();
    }
    void TearDown() override
    {
        CQelPLOptionManager::SetTextureQuality(quality);
        CQelPLOptionManager::DestroyInstance();
    }
    // Values are text, as the options are stored. Keys left out of the list stay as Create leaves
    // them.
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
    // The stored level runs opposite to the quality: 0 gives 2, 1 gives 1 and 2 gives 0. Levels
    // outside that range, 7 and -1, also give 0.
    for (const auto& [level, expected] :
         {std::pair{"0", 2u}, std::pair{"1", 1u}, std::pair{"2", 0u}, std::pair{"7", 0u}, std::pair{"-1", 0u}}) {
        CQelPLOptionManager::SetTextureQuality(1);
        CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2017, level}});
        EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x1000));
        EXPECT_EQ(CQelPLOptionManager::GetTextureQuality(), expected) << "TEXTURE_LEVEL " << level;
    }
    // The dialogs' flags leave it as it is.
    CQelPLOptionManager::SetTextureQuality(1);
    CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2017, "0"}});
    // This mask has the 0x1000 bit clear, so level 0, which would set the quality to 2, is not
    // applied.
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
    // Object level 3 yields 400 under a terrain of 400 and 512 under one of 512, so the terrain's
    // distance is what limits it. Weather is inverted: level 0 gives 1, levels 1 and 2 give 0.
    for (const Case& c : {Case{"0", "1", "0", 200.0f, 200.0f, 1u}, Case{"2", "3", "1", 400.0f, 400.0f, 0u},
                          Case{"5", "3", "2", 512.0f, 512.0f, 0u}}) {
        CQelStorageUnit unit =
            Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2006, c.terrain}, {2007, c.object}, {2016, c.weather}});
        EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x1));
        EXPECT_FLOAT_EQ(options->GetTerrainFar(), c.terrainFar) << c.terrain;
        // The object distance never reaches past the terrain's.
        EXPECT_FLOAT_EQ(options->GetObjectFar(), c.objectFar) << c.object;
        EXPECT_EQ(options->GetWeatherLevel(), c.weatherLevel) << c.weather;
    }
    // Without the detail flag nothing changes.
    CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2006, "0"}});
    // The 512 expected below is what the last row left; terrain level 0 would have brought it down
    // to 200.
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x1000));
    EXPECT_FLOAT_EQ(options->GetTerrainFar(), 512.0f);
}

TEST_F(StorageApply, TheGaugeDisplayNeedsTheDetailFlagAndOtherSectionsChangeNothing)
{
    // A static that the fixture does not restore, so the test keeps it and writes it back itself.
    const int before = CQelPLGlobal::m_bRenderGaugel;
    CQelStorageUnit gauge = Unit(eQEL_STORAGE_TYPE_GAMEINFO, {{5002, "false"}});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&gauge, 0x100));
    EXPECT_EQ(CQelPLGlobal::m_bRenderGaugel, before);
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&gauge, 0x1));
    EXPECT_EQ(CQelPLGlobal::m_bRenderGaugel, 0);
    CQelPLGlobal::m_bRenderGaugel = before;
    // A section with nothing to apply and a null unit both count as success, even with every flag
    // bit set.
    CQelStorageUnit account = Unit(eQEL_STORAGE_TYPE_ACCOUNT, {});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&account, 0xFFFFFFFF));
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(nullptr, 0xFFFFFFFF));
}

// The field of view and the camera's height come from "[ETC]" whatever the
// flags: the loading's end applies them with the others.
TEST_F(StorageApply, TheEtcSectionAlwaysSetsTheFieldOfViewAndTheHeightBonus)
{
    // Declared before the manager that points to it, so it is destroyed later. Its starting 45
    // degrees does not enter the results.
    RecordingCamera application;
    application.SetCalcFov(45.0f);
    CQelGameCameraManager camera;
    camera.Create();
    camera.SetActiveCamera(&application);
    struct Case {
        const char* fov;
        const char* viewPoint;
        unsigned int flags;
        float degrees;
        float bonus;
    };
    // The field of view is 40 plus the stored value, held to 70 at most: 10 gives 50, -10 gives
    // 30, and 45 would give 85 but stops at 70. Each view point step is worth 0.06 of height, so 5
    // gives 0.3 and -2 gives -0.12.
    for (const Case& c : {Case{"45", "0", 0x11110111, 70.0f, 0.0f}, Case{"-10", "5", 0, 30.0f, 0.3f},
                          Case{"10", "-2", 0x10, 50.0f, -0.12f}, Case{"0", "1", 0, 40.0f, 0.06f}}) {
        SCOPED_TRACE(c.fov);
        CQelStorageUnit etc = Unit(eQEL_STORAGE_TYPE_ETC, {{6006, c.fov}, {6007, c.viewPoint}});
        EXPECT_TRUE(Logic_ApplyQelStorageUnit(&etc, c.flags));
        EXPECT_FLOAT_EQ(camera.GetFov(), c.degrees);
        ASSERT_NE(camera.GetNormalController(), nullptr);
        EXPECT_NEAR(camera.GetNormalController()->GetHeightBonus(), c.bonus, 1e-6f);
    }
    camera.Destroy();
}

// The chat options as the chat window takes them, one message each.
class ChatOptions : public RWS::CEventHandler
{
public:
    // Linking needs the event system open, so a ChatOptions is made inside a test body, after
    // SetUp, and unlinks itself before TearDown closes the system.
    ChatOptions() { LinkMsg(g_EventGameChatOption, nullptr, 0x8000); }
    ~ChatOptions() override { UnLinkMsg(g_EventGameChatOption); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        const auto* o = static_cast<const SQelEventGameChatOption*>(msg.pData);
        got.push_back({o->byType, o->byData1, o->byData2});
    }
    std::vector<std::array<int, 3>> got;
};

class StorageApplyEvents : public StorageApply
{
protected:
    void SetUp() override
    {
        // The option manager comes first, then the event system, then the registry. TearDown goes
        // backwards, so the registry is destroyed while the event system is still open.
        StorageApply::SetUp();
        RWS::CEventHandler::Open(0, 0);
        registry.Create();
    }
    void TearDown() override
    {
        registry.Destroy();
        RWS::CEventHandler::Close();
        StorageApply::TearDown();
    }
    CQelSLEventHandler registry;
};

TEST_F(StorageApplyEvents, TheChatSectionSendsEveryWindowsFiltersInChannelOrder)
{
    ChatOptions chat;
    CQelStorageUnit unit =
        Unit(eQEL_STORAGE_TYPE_CHAT, {{7000, "true"}, {7004, "300"}, {7019, "false"}, {7027, "true"}});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x100));
    EXPECT_TRUE(chat.got.empty()) << "only the 0x10 bit applies the chat";
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x10));
    // Setting four keys still sends the full set: 13 messages for the main window at 0 to 12, 16
    // for the two extra windows at 13 to 28, and a closing one at 29.
    ASSERT_EQ(chat.got.size(), 30u);
    EXPECT_EQ(chat.got[0], (std::array<int, 3>{0, 1, 0}));
    // The value is cut to a byte, not clamped: 300 arrives as 44.
    EXPECT_EQ(chat.got[4], (std::array<int, 3>{4, 300 & 0xFF, 0})) << "the opacity's low byte";
    EXPECT_EQ(chat.got[8], (std::array<int, 3>{11, 0, 0})) << "the main window's party search";
    EXPECT_EQ(chat.got[13], (std::array<int, 3>{5, 1, 0})) << "the first extra window begins";
    EXPECT_EQ(chat.got[28], (std::array<int, 3>{12, 2, 1})) << "the second extra window's system channel";
    EXPECT_EQ(chat.got[29], (std::array<int, 3>{13, 13, 0}));
}

TEST_F(StorageApplyEvents, TheSoundTellsTheChatItsMasterVolumeAndTheDetailSetsEffectsAndOutlines)
{
    ChatOptions chat;
    CQelStorageUnit sound = Unit(eQEL_STORAGE_TYPE_SOUND, {{4000, "0.75"}});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&sound, 0x100));
    ASSERT_EQ(chat.got.size(), 1u);
    // The volume travels as a whole percentage, 0.75 becoming 75.
    EXPECT_EQ(chat.got[0], (std::array<int, 3>{14, 75, 0}));
    struct Case {
        const char* level;
        float ratio;
        int mesh, decal;
    };
    // Meshes are drawn from level 1 up, decals only at the top level. Level 9 is past the range
    // and gets the top settings, with the full ratio of 1.0.
    for (const Case& c : {Case{"0", 0.1f, 0, 0}, Case{"1", 0.4f, 1, 0}, Case{"2", 0.7f, 1, 0}, Case{"9", 1.0f, 1, 1}}) {
        CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2015, c.level}, {2019, "true"}});
        EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x1));
        EXPECT_FLOAT_EQ(CQelInstanceEffect::m_fLowSpecRatio, c.ratio) << c.level;
        EXPECT_EQ(CQelInstanceEffect::m_bRenderMeshSystem, c.mesh) << c.level;
        EXPECT_EQ(CQelInstanceEffect::m_bRenderDecalSystem, c.decal) << c.level;
        EXPECT_EQ(CQelPLCharacter::GetSkipEdge(), 0) << "outlines drawn";
    }
    // The flag is stored as "draw" but kept as "skip", so false turns GetSkipEdge to 1.
    CQelStorageUnit unit = Unit(eQEL_STORAGE_TYPE_GRAPHIC, {{2019, "false"}});
    EXPECT_TRUE(Logic_ApplyQelStorageUnit(&unit, 0x1));
    EXPECT_EQ(CQelPLCharacter::GetSkipEdge(), 1);
}

} // namespace
