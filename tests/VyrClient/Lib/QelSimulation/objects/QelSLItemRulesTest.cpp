// The item rules over real item tables: permissions of records, held items
// and item profiles, the equipped weapon and power-reading device, use-item
// effect values and stack counts.
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

namespace {

using namespace invtest;
using sltest::Recorder;
using sltest::ReportCapture;

class ItemRulesTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        Listed(100, kBag16, CONTAINER_TYPE_BAGSLOT, 0);
        MakeAvatar();
    }
    // A held item in bag 1 at `slot`.
    CQelSobItemAttr* Held(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t slot, std::uint8_t grade = 0,
                          std::uint8_t restriction = 0, std::uint8_t durationType = 0, std::int32_t unidentified = 0)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(kAvatar, serial, tblidx, &options, 1, slot, 1, 0, grade, 9, 9, unidentified, 0,
                                         restriction, nullptr, durationType, 0, 0);
        return Item(serial)->GetItemAttr();
    }
};

TEST_F(ItemRulesTest, HeldItemsAreAllowedWhatTheirRecordAndStateAllow)
{
    struct Case {
        const char* what;
        CQelSobItemAttr* attr;
        bool sell, discard, trade, auction, warehouse, common;
    };
    const Case cases[] = {
        {"plain", Held(1, kPotion, 0), true, true, true, true, true, true},
        {"unidentified", Held(2, kPotion, 1, 0, 0, 0, 1), true, true, true, false, true, true},
        {"time-limited", Held(3, kPotion, 2, 0, 0, 1), false, true, false, false, false, false},
        {"upgraded", Held(4, kSword, 3, 1), false, true, true, true, true, true},
        {"restricted 100, no trade", Held(5, kNoTrade, 4, 0, 100), true, true, true, false, true, true},
        {"restricted 7", Held(6, kPotion, 5, 0, 7), true, true, false, false, true, true},
        {"not for the shared warehouse", Held(7, kNoCommon, 6), true, true, true, true, true, false},
        {"costume", Held(8, kCostume, 7), false, true, true, true, true, true},
        {"no selling", Held(9, kNoSell, 8), false, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.attr, nullptr) << c.what;
        EXPECT_EQ(Logic_IsCanSellItem(c.attr), c.sell) << c.what;
        EXPECT_EQ(Logic_IsCanDiscardItem(c.attr), c.discard) << c.what;
        EXPECT_EQ(Logic_IsCanUserTradeItem(c.attr), c.trade) << c.what;
        EXPECT_EQ(Logic_IsCanUserAuctionItem(c.attr), c.auction) << c.what;
        EXPECT_EQ(Logic_IsCanSaveWarehouse(c.attr), c.warehouse) << c.what;
        EXPECT_EQ(Logic_IsCanSaveCommonWarehouse(c.attr), c.common) << c.what;
    }
    EXPECT_TRUE(Logic_IsCostumeItem(Logic_GetItemDataFromTable(kCostume)));
    EXPECT_FALSE(Logic_IsCanSellItem(Logic_GetItemDataFromTable(kCostume)));
    EXPECT_TRUE(Logic_IsTimeLimitItem(Logic_GetItemDataFromTable(kTimed)));
    EXPECT_EQ(Logic_GetItemDataFromSob(2), nullptr); // unidentified
    EXPECT_EQ(Logic_GetItemDataFromSob(1), Logic_GetItemDataFromTable(kPotion));
}

TEST_F(ItemRulesTest, ProfilesAndMissingArgumentsHaveTheirOwnAnswers)
{
    sITEM_PROFILE profile{};
    profile.tblidx = kNoTrade;
    EXPECT_FALSE(Logic_IsCanUserTradeItem(&profile));
    profile.bNeedToIdentify = 1;
    EXPECT_TRUE(Logic_IsCanUserTradeItem(&profile));
    profile = sITEM_PROFILE{};
    profile.tblidx = kPotion;
    profile.byDurationType = 2;
    EXPECT_FALSE(Logic_IsCanSaveWarehouse(&profile));
    EXPECT_TRUE(Logic_IsCanDiscardItem(&profile));
    EXPECT_TRUE(Logic_IsTimeLimitItem(&profile));

    ReportCapture reports;
    // Nothing is allowed of an item that is not there.
    EXPECT_FALSE(Logic_IsCanSellItem(static_cast<sITEM_TBLDAT*>(nullptr)));
    EXPECT_FALSE(Logic_IsCanSellItem(static_cast<CQelSobItemAttr*>(nullptr)));
    EXPECT_FALSE(Logic_IsCanSaveWarehouse(static_cast<CQelSobItemAttr*>(nullptr)));
    EXPECT_FALSE(Logic_IsCanDiscardItem(static_cast<sITEM_PROFILE*>(nullptr)));
    EXPECT_FALSE(Logic_IsCanUserTradeItem(static_cast<sITEM_PROFILE*>(nullptr)));
    EXPECT_FALSE(Logic_IsCanUserAuctionItem(nullptr));
    EXPECT_FALSE(Logic_IsCanUserTradeItem(static_cast<sITEM_TBLDAT*>(nullptr)));
    for (const char* text :
         {"Logic_IsCanSellItem, Invalid pointer sITEM_TBLDAT", "Logic_IsCanSellItem, Invalid pointer CQelSobItemAttr",
          "Logic_IsCanUserTradeItem, Invalid pointer sITEM_PROFILE",
          "Logic_IsCanUserAuctionItem, Invalid pointer CQelSobItemAttr", "Logic_IsCanUserTradeItem, Invalid pointer"})
        EXPECT_NE(reports.Text().find(text), std::string::npos) << text;
}

TEST_F(ItemRulesTest, TheEquippedItemsGiveTheIdleAnimationAndTheDevicesEffects)
{
    EXPECT_EQ(Logic_GetIdleAnimationID(nullptr), 2u);
    EXPECT_EQ(Logic_GetEquipedWeaponItemTableData(avatar), nullptr);
    Add(300, kStaff, CONTAINER_TYPE_EQUIP, 0);
    EXPECT_EQ(Logic_GetEquipedWeaponItemTableData(avatar), Logic_GetItemDataFromTable(kStaff));
    EXPECT_EQ(Logic_GetIdleAnimationID(avatar), 52u);
    Add(301, kSword, CONTAINER_TYPE_EQUIP, 1);
    EXPECT_EQ(Logic_GetEquipedSubWeaponItemSerial(avatar), 301u);

    // Another player's weapon comes from its equipment list.
    sPC_BRIEF brief;
    brief.sItemBrief[0].tblidx = kStaff;
    sCHARSTATE state{};
    CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, 40, {0, 0, 0}, {0, 0, 1}, &brief, &state, 0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Logic_GetIdleAnimationID(player), 52u);
    EXPECT_EQ(Logic_GetEquipedSubWeaponItemSerial(player), 0xFFFFFFFFu);

    const auto heal = static_cast<int>(EffectCode("ACTIVE_DIRECT_HEAL"));
    const auto ep = static_cast<int>(EffectCode("ACTIVE_EP_UP"));
    EXPECT_FALSE(Logic_ExistGaugelEffect(heal));
    EXPECT_FALSE(Logic_IsValidGaugelEquipped(false));
    EXPECT_TRUE(Logic_IsValidGaugelEquipped(true));
    Add(302, kGauge, CONTAINER_TYPE_EQUIP, 5);
    EXPECT_TRUE(Logic_IsValidGaugelEquipped(false));
    EXPECT_TRUE(Logic_ExistGaugelEffect(heal));
    // The missing second effect ends the search before the third.
    EXPECT_FALSE(Logic_ExistGaugelEffect(ep));

    sITEM_TBLDAT* potion = Logic_GetItemDataFromTable(kPotion);
    EXPECT_FLOAT_EQ(Logic_GetItemSystemEffectValue(potion, static_cast<unsigned int>(heal)), 120.0f);
    EXPECT_FLOAT_EQ(Logic_GetItemSystemEffectValue(potion, static_cast<unsigned int>(ep)), 40.0f);
    EXPECT_FLOAT_EQ(Logic_GetItemSystemEffectValue(Logic_GetItemDataFromTable(kSword), 1), 0.0f);
    EXPECT_FLOAT_EQ(Logic_GetItemSystemEffectValue(nullptr, 1), 0.0f);
}

TEST_F(ItemRulesTest, AStackCountOfZeroDeletesTheItemEvenOutsideABag)
{
    Held(1, kPotion, 4);
    Recorder events({&g_EventSobItemDelete, &g_EventSobInfoUpdate});
    std::vector<SQelEventSobItemDelete> deletes;
    events.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobItemDelete)
            deletes.push_back(*static_cast<SQelEventSobItemDelete*>(msg.pData));
    };
    Logic_SetItemStack(Item(1), 6);
    EXPECT_EQ(Item(1)->GetItemAttr()->m_byStackCount, 6);
    EXPECT_EQ(events.Count(g_EventSobInfoUpdate), 1);
    Logic_SetItemStack(Item(1), 0);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].byPlace, 1);
    EXPECT_EQ(deletes[0].byPos, 4);
    EXPECT_EQ(Item(1), nullptr);

    Add(2, kSword, CONTAINER_TYPE_EQUIP, 0);
    ReportCapture reports;
    Logic_SetItemStack(Item(2), 0);
    EXPECT_NE(reports.Text().find("SLLogic_SetItemStack : StackItem must be present in Bag"), std::string::npos);
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(deletes[1].byPlace, CONTAINER_TYPE_EQUIP) << "the delete names the equipment, where the item lies";
    EXPECT_EQ(deletes[1].byPos, 0);
    EXPECT_EQ(Item(2), nullptr);
    Logic_SetItemStack(nullptr, 0);
    EXPECT_EQ(deletes.size(), 2u);

    Logic_PlayItemPutDownSound(Logic_GetItemDataFromTable(kSword), 6);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_ITEM_EQUIP.wav");
    Logic_PlayItemPutDownSound(nullptr, 6);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_ICON_SELECT.wav");
}

} // namespace
