// What a player wears, through the simulation's messages: slots from the
// creation brief, equipment changes, costumes hiding what lies beneath, the
// sub-weapon, and the uniform colour. Item tables come from the table writer.
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSubWeaponController.h"
#include "core/RwsEventHandler.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/character/QelPLPalette.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

constexpr const char* kEquipTableKey = "PRUEBA_CLAVE_DE_TABLAS1";
constexpr std::uint32_t kNoItem = 0xFFFFFFFF;

enum : std::uint32_t {
    kJacket = 6001,    // slot type 3: hidden by costume bit 0x01
    kDogi = 6002,      // a costume hiding bit 0x01
    kQuest = 6003,     // the quest slot
    kAccessory = 6004, // costume accessory 3, hides nothing
    kNoModel = 6005,   // no model
    kHair = 6006,      // a model with race and gender suffixes
    kEquipSword = 6007,
    kSubWeapon = 6008, // changes the weapon when drawn
    kFloating = 6009,  // floats beside its owner
};

void WriteEquipTables(const std::filesystem::path& data)
{
    using vyr_tables::CTableWriter;
    using vyr_tables::FindTableSchema;
    using vyr_tables::TableData;
    ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
    const TableData items{{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Model_Type", "Model",
                           "Sub_Weapon_Act_Model", "Function_Bit_Flag", "Costume_Hide_Bit_Flag", "Max_Stack",
                           "Use_Item_Tblidx", "Item_Option_Tblidx"},
                          {{"6001", "1", "20", "1", "0", "JACKET", "", "0", "0", "1", "4294967295", "4294967295"},
                           {"6002", "1", "30", "6", "0", "DOGI", "", "0", "1", "1", "4294967295", "4294967295"},
                           {"6003", "1", "31", "2", "0", "QUEST", "", "0", "0", "1", "4294967295", "4294967295"},
                           {"6004", "1", "32", "6", "0", "ACC3", "", "0", "0", "1", "4294967295", "4294967295"},
                           {"6005", "1", "33", "3", "0", "", "", "0", "0", "1", "4294967295", "4294967295"},
                           {"6006", "1", "34", "6", "1", "HAIR", "", "0", "0", "1", "4294967295", "4294967295"},
                           {"6007", "1", "0", "0", "0", "SWORD", "", "0", "0", "1", "4294967295", "4294967295"},
                           {"6008", "1", "4", "0", "0", "SUBW", "SUBW_ACT", "0", "0", "1", "4294967295", "4294967295"},
                           {"6009", "1", "7", "0", "0", "FLOAT", "", "0", "0", "1", "4294967295", "4294967295"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_item_data").string(), *FindTableSchema("CItemTable"), items,
                                            kEquipTableKey));
}

class EquipProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.Path() / "data");
        WriteEquipTables(tmp.Path() / "data");
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        FigureWorld::WriteModel(tmp.Path());
        RWS::CEventHandler::Open(0, 0);
        pl.Create();
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
        scene.items["JACKET"].m_eSlotType = 3;
        scene.items["QUEST"].m_eSlotType = 7;
        scene.items["SWORD"].m_eSlotType = 6;
    }
    void TearDown() override
    {
        API_SLTerminate();
        pl.Destroy();
        RWS::CEventHandler::Close();
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }

    // A player wearing `worn` (slot, table id) as its creation brief tells.
    CQelSobPlayer* Player(std::vector<std::pair<int, std::uint32_t>> worn)
    {
        sPC_BRIEF brief;
        for (auto [slot, id] : worn)
            brief.sItemBrief[slot] = {.tblidx = id, .byGrade = 3};
        return static_cast<CQelSobPlayer*>(
            CQelSLEventGenerator::SobPlayerCreate(2, 20, {1, 2, 3}, {0, 0, 1}, &brief, nullptr, 0));
    }
    static CQelSobCharEquipProxy* Equip(CQelSob* sob)
    {
        return dynamic_cast<CQelSobCharProxy*>(sob->GetSobProxy())->GetEquipProxy();
    }
    static const char* Model(CQelSob* sob, int slot)
    {
        CQelPLItem* item = Equip(sob)->GetEquipItem(static_cast<std::uint8_t>(slot))->pPLItem;
        return item ? item->GetName() : nullptr;
    }
    static void Change(CQelSob* sob, std::uint8_t slot, std::uint32_t id)
    {
        SQelEventSobEquipChange change{sob->GetSerialID(), slot, id, 2, 0};
        RWS::CMsg msg(g_EventSobEquipChange, &change);
        sob->HandleEvents(msg);
    }
    static void Message(CQelSob* sob, RWS::CEventId& id)
    {
        SQelPLEventSerial serial{sob->GetSerialID()};
        RWS::CMsg msg(id, &serial);
        sob->HandleEvents(msg);
    }
    static bool Registered(CQelSob* sob, CQelPLItem* item)
    {
        auto* character = dynamic_cast<CQelSobCharProxy*>(sob->GetSobProxy())->GetCharacter();
        for (const auto& record : character->GetEquipRecords())
            if (record.pItem == item)
                return true;
        return false;
    }

    TempFolder tmp{"vyr_sl_equip_", TempFolder::Stay};
    CQelPLEventHandler pl;
    proxytest::RecordingScene scene;
};

TEST_F(EquipProxyTest, TheStartMapsTheCharacterProxyMessages)
{
    EXPECT_FALSE(CQelSobCharProxy::m_mapEventFunc.empty());
    EXPECT_EQ(CQelSobCharProxy::m_mapEventFunc.count(g_EventSobCreate.GetRegisteredMsgs()), 1u);
    EXPECT_EQ(CQelSobCharProxy::m_mapEventFunc.size(), 33u) << "every id, the presentation's included";
}

TEST_F(EquipProxyTest, TheBriefDressesThePlayerAndItemsShowOnlyWithTheCharacter)
{
    CQelSobPlayer* player = Player({{2, kJacket}, {7, kNoModel}, {0, kEquipSword}});
    EXPECT_STREQ(Model(player, 2), "JACKET");
    EXPECT_EQ(Equip(player)->GetEquipItem(2)->byGrade, 3);
    EXPECT_EQ(Equip(player)->GetEquipItem(2)->pPLItem->GetUpgradeGrade(), 3);
    EXPECT_EQ(Equip(player)->GetEquipItem(7)->uiItemTblId, kNoModel) << "no model, the slot is still held";
    EXPECT_EQ(Model(player, 7), nullptr);
    EXPECT_EQ(Equip(player)->GetEquipItem(17), nullptr);
    CQelPLItem* jacket = Equip(player)->GetEquipItem(2)->pPLItem;
    EXPECT_TRUE(Registered(player, jacket));
    player->EnableVisible(1);
    CQelSobCharProxy* proxy = dynamic_cast<CQelSobCharProxy*>(player->GetSobProxy());
    proxy->Update(0.1f);
    EXPECT_FALSE(jacket->IsVisible()) << "items wait for every model";
    scene.LoadAll();
    proxy->Update(0.1f); // the equipment sees its items loaded
    proxy->Update(0.1f);
    EXPECT_TRUE(proxy->IsResourceLoaded());
    EXPECT_TRUE(jacket->IsVisible());
    EXPECT_TRUE(proxy->GetCharacter()->IsVisible());

    Change(player, 2, kNoItem);
    EXPECT_EQ(Equip(player)->GetEquipItem(2)->uiItemTblId, kNoItem);
    EXPECT_EQ(Model(player, 2), nullptr);
}

// A colour laid over a player tints what it wears with its body.
TEST_F(EquipProxyTest, AColourOverAPlayerTintsItsEquipmentToo)
{
    CQelSobPlayer* player = Player({{2, kJacket}});
    scene.LoadAll();
    CQelSobCharProxy* proxy = dynamic_cast<CQelSobCharProxy*>(player->GetSobProxy());
    proxy->Update(0.1f);
    CQelPLItem* jacket = Equip(player)->GetEquipItem(2)->pPLItem;
    ASSERT_NE(jacket, nullptr);
    CQelSobProxySystemEffect* red = proxy->AddVisualSystemEffectColor(255, 0, 0, 0);
    proxy->Update(0.1f);
    EXPECT_EQ(jacket->GetColor().red, 255);
    EXPECT_EQ(jacket->GetColor().green, 0);
    EXPECT_EQ(jacket->GetColor().blue, 0);
    proxy->RemoveVisualSystemEffectColor(red);
    EXPECT_EQ(jacket->GetColor().green, 255);
}

TEST_F(EquipProxyTest, ACostumeHidesTheJacketAndGivesItBackWhenItComesOff)
{
    CQelSobPlayer* player = Player({{2, kJacket}});
    Change(player, 12, kDogi);
    EXPECT_EQ(Model(player, 2), nullptr) << "hidden by the costume";
    EXPECT_EQ(Equip(player)->GetEquipItem(2)->uiItemTblId, kJacket) << "its id stays";
    EXPECT_STREQ(Model(player, 12), "DOGI");
    const auto& records = dynamic_cast<CQelSobCharProxy*>(player->GetSobProxy())->GetCharacter()->GetEquipRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].uiSlotFlags, 1u) << "a costume registers with its hide mask";
    Change(player, 12, kNoItem);
    EXPECT_STREQ(Model(player, 2), "JACKET");

    // Created already wearing the costume: the jacket never shows.
    CQelSLEventGenerator::SobDelete(20);
    CQelSobPlayer* dressed = Player({{2, kJacket}, {12, kDogi}});
    EXPECT_EQ(Model(dressed, 2), nullptr);
    EXPECT_EQ(Equip(dressed)->GetEquipItem(2)->uiItemTblId, kJacket);
}

TEST_F(EquipProxyTest, TheThirdAccessoryGivesWayToTheQuestSlot)
{
    CQelSobPlayer* player = Player({{16, kAccessory}});
    EXPECT_STREQ(Model(player, 16), "ACC3");
    Change(player, 6, kQuest);
    EXPECT_EQ(Model(player, 16), nullptr);
    EXPECT_EQ(Equip(player)->GetEquipItem(16)->uiItemTblId, kAccessory);
    Change(player, 6, kNoItem);
    EXPECT_STREQ(Model(player, 16), "ACC3");
}

TEST_F(EquipProxyTest, SuffixedModelsTakeTheOwnersRaceAndGender)
{
    CQelSobPlayer* player = Player({});
    auto* social = dynamic_cast<CQelSobSocialAttr*>(player->GetSobAttr());
    ASSERT_NE(social, nullptr);
    struct Case {
        std::uint8_t race, gender;
        const char* model;
    };
    for (const Case& c : {Case{0, 0, "HAIR_H_M"}, Case{1, 1, "HAIR_N_F_S1"}, Case{2, 7, "HAIR_M_O"}}) {
        social->m_byRace = c.race;
        social->m_byGender = c.gender;
        Change(player, 13, kHair);
        EXPECT_STREQ(Model(player, 13), c.model);
    }
}

TEST_F(EquipProxyTest, AWeaponChangingSubWeaponStoresTheMainWeaponWhileDrawn)
{
    CQelSobPlayer* player = Player({{0, kEquipSword}, {1, kSubWeapon}});
    CQelPLItem* sword = Equip(player)->GetEquipItem(0)->pPLItem;
    ASSERT_NE(sword, nullptr);
    Message(player, g_EventSubWeaponActive);
    EXPECT_EQ(Equip(player)->GetStorageCount(), 1);
    EXPECT_FALSE(Registered(player, sword)) << "the main weapon is put away";
    EXPECT_EQ(Equip(player)->GetEquipItem(0)->pPLItem, sword) << "its record stays";
    EXPECT_STREQ(Model(player, 1), "SUBW_ACT");
    EXPECT_TRUE(Equip(player)->GetEquipItem(1)->pPLItem->IsTraceEnable());
    // Skill ready to casting keeps it drawn; another state change puts it away.
    player->NotifyStateExit(30, 31);
    EXPECT_STREQ(Model(player, 1), "SUBW_ACT");
    player->NotifyStateExit(2, 3);
    EXPECT_STREQ(Model(player, 1), "SUBW");
    EXPECT_EQ(Equip(player)->GetStorageCount(), 0);
    EXPECT_TRUE(Registered(player, sword));
}

TEST_F(EquipProxyTest, AFloatingSubWeaponPlaysItsActionWhileActive)
{
    CQelSobPlayer* player = Player({{1, kFloating}});
    CQelSubWeaponController* controller = Equip(player)->GetSubWeaponController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetState(), CQelSubWeaponController::STATE_IDLE);
    EXPECT_EQ(Equip(player)->GetEquipItem(1)->bAttach, 0) << "not held";
    Message(player, g_EventSubWeaponActive);
    EXPECT_EQ(controller->GetState(), CQelSubWeaponController::STATE_ACTIVE);
    Message(player, g_EventSubWeaponDeActive);
    EXPECT_EQ(controller->GetState(), CQelSubWeaponController::STATE_IDLE);
}

TEST_F(EquipProxyTest, TheUniformColourGoesThroughThePalette)
{
    CQelPLPalette::CreateInstance();
    CQelSobPlayer* player = Player({{12, kDogi}});
    EXPECT_FALSE(Logic_SetDogiItemColor(player, 5, false, false)) << "still loading";
    EXPECT_TRUE(Logic_SetDogiItemColor(player, 5, false, true));
    EXPECT_EQ(Logic_GetDogiItemColor(player, false), 5);
    const RwRGBA colour = Equip(player)->GetEquipItem(12)->pPLItem->GetDogiEditedColor();
    EXPECT_EQ(colour.red, 255);
    EXPECT_EQ(colour.green, 245);
    EXPECT_EQ(colour.blue, 118);
    EXPECT_EQ(Logic_GetDogiItemColor(player, true), 255) << "no preview character";
    Change(player, 12, kNoItem);
    EXPECT_EQ(Logic_GetDogiItemColor(player, false), 255);
    CQelPLPalette::DestoryInstance();
}

TEST_F(EquipProxyTest, AnEmblemWithANoneTypeIsRemoved)
{
    CQelSobPlayer* player = Player({});
    CQelSobCharEquipProxy* equip = Equip(player);
    equip->SetEmblemFactor(1, 2, 3, 4, 5, 6);
    ASSERT_NE(equip->GetEmblemFactor(), nullptr);
    EXPECT_EQ(equip->GetEmblemFactor()->byTypeB, 3);
    equip->SetEmblemFactor(1, 2, 255, 4, 5, 6);
    EXPECT_EQ(equip->GetEmblemFactor(), nullptr);
}

} // namespace
