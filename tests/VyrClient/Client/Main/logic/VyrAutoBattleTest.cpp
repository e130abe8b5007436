// The automatic battle: its settings in the preference store, its command
// words, the potion it picks, and the controller drinking below the LP share.
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/VyrAutoBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/QelCoreApi.h"
#include "port/basics/VyrConfig.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace invtest;

// Item index of the potion listed under serial 200 below, whose healing depends on the drinker's
// maximum LP. It sits beside kPotion so that neither of the two is always the smaller heal.
constexpr std::uint32_t kPercentPotion = 3001;

// Gives each test a preference folder of its own and a freshly loaded configuration. Two layers of
// state are involved, the stored preferences and the configuration the auto-battle code holds in
// memory, and both are reset around each test. The tests then change settings through the command
// or the store and look at the other side.
class AutoBattleTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        ::setenv("VYR_PREF_DIR", prefs.Path().c_str(), 1);
        // The folder variable is set before these two resets, so whatever is read from here on
        // belongs to the temporary folder.
        vyr_config_detail::Download();
        vyr_autobattle_detail::Forget();
        InventoryFixture::SetUp();
    }
    void TearDown() override
    {
        // The base fixture is taken down while the preference folder is still in force; the
        // variable is unset only after both resets.
        InventoryFixture::TearDown();
        vyr_autobattle_detail::Forget();
        vyr_config_detail::Download();
        ::unsetenv("VYR_PREF_DIR");
    }
    // The potion heals 50 LP; the other one 10 % of the maximum (system effect 8 heals LP).
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        // Type 0 takes the value as plain LP and type 2 as a percentage. Row 500 therefore heals
        // 50 for everyone, while row 501 heals 100 at a maximum of 1000 and 10 at a maximum of
        // 100.
        const vyr_tables::TableData uses{{"Tblidx", "System_Effect_1", "System_Effect_Type_1", "System_Effect_Value_1"},
                                         {{"500", "8", "0", "50"}, {"501", "8", "2", "10"}}};
        // A failed ASSERT leaves only this function, not the test body that runs later.
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms(
            (data / "table_use_item_data").string(), *vyr_tables::FindTableSchema("CUseItemTable"), uses, kTableKey));
    }
    // Reads a key straight from the store, past the configuration held in memory, so a test can
    // tell a stored change from one that only took effect in memory.
    static std::string Stored(const char* key)
    {
        std::string value;
        vyr_config::Get("AutoBatalla", key, value);
        return value;
    }

    // As a member it exists before SetUp and outlives TearDown, so the variable never points at a
    // folder that is gone.
    TempFolder prefs{"vyr_prefs_", TempFolder::Stay};
};

// An empty argument only shows the state, yet the defaults are in the store afterwards. The other
// arguments come with the space that follows the command word.
TEST_F(AutoBattleTest, TheCommandShowsChangesAndStoresTheSwitches)
{
    EXPECT_EQ(AutoBattle_Command(L""), L"Auto-batalla: contraataque ON | loot ON | pocion ON (40% vida)");
    EXPECT_EQ(Stored("Contraataque"), "1");
    EXPECT_EQ(Stored("AutoLoot"), "1");
    EXPECT_EQ(Stored("AutoPocion"), "1");
    EXPECT_EQ(Stored("PocionVida%"), "40");

    // Capital letters are accepted, and a number after the word changes the threshold while the
    // switch stays ON.
    EXPECT_EQ(AutoBattle_Command(L" POCION 25"), L"Auto-batalla: contraataque ON | loot ON | pocion ON (25% vida)");
    EXPECT_EQ(Stored("PocionVida%"), "25");
    EXPECT_EQ(AutoBattle_Command(L" loot off"), L"Auto-batalla: contraataque ON | loot OFF | pocion ON (25% vida)");
    EXPECT_EQ(Stored("AutoLoot"), "0");
    const std::wstring usage =
        L"Uso: /auto  |  /auto contraataque on|off  |  /auto loot on|off  |  /auto pocion on|off|1-99";
    // These are the two numbers just outside 1-99, a value that is neither on nor off, an unknown
    // word and a missing value.
    for (const wchar_t* bad : {L" pocion 100", L" pocion 0", L" loot yes", L" x on", L" pocion"})
        EXPECT_EQ(AutoBattle_Command(bad), usage) << bad;
    EXPECT_EQ(Stored("PocionVida%"), "25") << "a refused command changes nothing";

    // A new process reads what was stored; a stored threshold out of range reads as 40.
    vyr_autobattle_detail::Forget();
    EXPECT_EQ(AutoBattle_Config().iLifePotionPercent, 25);
    EXPECT_EQ(AutoBattle_Config().bAutoLoot, 0);
    // Written directly to the store, since the command would refuse 150.
    vyr_config::Set("AutoBatalla", "PocionVida%", "150");
    vyr_autobattle_detail::Forget();
    EXPECT_EQ(AutoBattle_Config().iLifePotionPercent, 40);
}

// The old settings file beside the data is taken in once, at the first load; the keys it lacks keep their
// defaults.
TEST_F(AutoBattleTest, TheOldSettingsFileBesideTheDataIsTakenInOnce)
{
    const std::filesystem::path legacy = std::filesystem::current_path() / "autobatalla.ini";
    ASSERT_NE(std::filesystem::current_path(), prefs.Path()) << "the data's folder is not the preference folder";
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk before the configuration is loaded.
    std::ofstream(legacy) << "[AutoBatalla]\r\nContraataque=0\r\nPocionVida%=25\r\n";
    // SetUp dropped the held configuration, so this call is the first load, and the file has to
    // exist by now.
    const SAutoBattleConfig& config = AutoBattle_Config();
    EXPECT_EQ(config.bContraataque, 0);
    EXPECT_EQ(config.iLifePotionPercent, 25);
    EXPECT_EQ(config.bAutoLoot, 1);
    EXPECT_EQ(Stored("Contraataque"), "0");
    // The checks above do not stop the test when they fail, so the file is removed in either case
    // and cannot feed a later test.
    std::filesystem::remove(legacy);
}

TEST_F(AutoBattleTest, ThePotionThatHealsLeastIsChosen)
{
    // The bag in bag slot 0 is container 1, which holds the three items that follow. It has to be
    // listed for them to have a place.
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPercentPotion, 1, 1, 3);
    Listed(201, kPotion, 1, 4, 3);
    // The sword lies in the first slot, ahead of both potions, and must be passed over.
    Listed(202, kSword, 1, 0);
    MakeAvatar();
    CQelSobItem* chosen = AutoBattle_FindPotion(1000);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetSerialID(), 201u) << "50 LP is less than 10 % of 1000";
    chosen = AutoBattle_FindPotion(100);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetSerialID(), 200u) << "10 % of 100 is less than 50";
    EXPECT_EQ(AutoBattle_FindPotion(0)->GetSerialID(), 201u) << "a share of nothing heals nothing";
}

// Below 40 % of 1000 LP the controller drinks, and waits two seconds before
// it looks again.
TEST_F(AutoBattleTest, TheControllerDrinksBelowTheShareAndWaits)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(201, kPotion, 1, 4, 3);
    MakeAvatar();
    // The tick event is registered before the map and the controller exist, and unregistered after
    // both are gone.
    RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
    CInputActionMap map;
    map.Create();
    sltest::Recorder uses({&g_EventActionMapItemUse});

    {
        // The inner scope ends the controller's life before the map is destroyed.
        CAvatarController controller;
        ASSERT_TRUE(controller.Create());
        Logic_SetLp(avatar, 400, 1000);
        controller.Update(0.5f);
        EXPECT_EQ(uses.Count(g_EventActionMapItemUse), 0) << "400 of 1000 is not below 40 %";
        // 40 % of 1000 is 400, so 399 is the highest LP that still triggers a drink. The update at
        // 400 started no wait: this one comes only half a second later and drinks.
        Logic_SetLp(avatar, 399, 1000);
        controller.Update(0.5f);
        EXPECT_EQ(uses.Count(g_EventActionMapItemUse), 1);
        // Three steps of 0.5 make 1.5 seconds since the drink; the fourth, below, completes the
        // two. Nothing raises the LP meanwhile, so the need remains.
        for (int i = 0; i < 3; ++i)
            controller.Update(0.5f);
        EXPECT_EQ(uses.Count(g_EventActionMapItemUse), 1) << "the next look comes two seconds later";
        controller.Update(0.5f);
        EXPECT_EQ(uses.Count(g_EventActionMapItemUse), 2) << "still below: a second drink";
        controller.Destroy();
    }
    map.Destroy();
    RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
}

} // namespace
