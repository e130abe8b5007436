// The time-limited item dialog: the mode each record asks for and its
// layout, the renewal request and its money check, and the NPC shop's
// direct purchase confirmed through the dialog's boxes.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/item/CCommercialExtendGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/ItemScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/tables/TableWriter.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each time-limited record has its own duration group, so a held item can match one record at
// most. The comments give price and group as the table in SetUp writes them.
enum : std::uint32_t {
    kCeBag = 1000,
    kCeKolda = 4000,    // renewed for 500 kolda, group 7, adds 90000 s; renewable once expired
    kCeZintor = 4001,   // for 40 ZinTor points, group 8
    kCeCash = 4002,     // a cash item, group 9
    kCeTimedBag = 4003, // a time-limited bag, group 10, 300 kolda
    kCePlain = 4004,    // not time-limited
};
// Serials name the items held in the world, the ids above name table records: 601 is a held
// kCeKolda and 602 a held kCeTimedBag.
enum : std::uint32_t { kCeBagSerial = 500, kCeHeldSerial = 601, kCeHeldBagSerial = 602 };
// The kolda item's name text; the zintor item names a text the item texts lack.
enum : std::uint32_t { kCeKoldaName = 1900, kCeUnnamed = 1901 };

// Runs the real dialog against written tables and a world with held items. What the dialog does is
// seen in two places: packets end up in sender, and the keys of message boxes in shown.
class CommercialExtendTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The page must be on disk before the dialog's Create below reads it.
        ASSERT_TRUE(vyr_dialogs_tools::ItemScriptWriter::WriteCommercialExtend("."));
        // The unit texts that turn a time into strings such as "1d 1h".
        LoadTexts({{"DST_DAY", L"d"}, {"DST_TIME", L"h"}});
        // Common_Point_Type picks the mode: 0 is kolda, 1 zintor and 2 cash. The price is in Cost
        // for kolda and in Common_Point for the other two. Use_Duration_Max is in seconds: 90000
        // is 86400 + 3600, one day and one hour, while 3599 is one second short of an hour. The
        // plain item's Duration_Type of 0 is what makes it not time-limited.
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Cost", "Common_Point",
             "Common_Point_Type", "Use_Duration_Max", "Duration_Type", "Duration_Group", "Can_Renewal", "Name"},
            {{std::to_string(kCeBag), "1", "27", "255", "1", "16", "0", "0", "255", "0", "0", "0", "0", "0"},
             {std::to_string(kCeKolda), "1", "10", "255", "1", "0", "500", "0", "0", "90000", "1", "7", "1",
              std::to_string(kCeKoldaName)},
             {std::to_string(kCeZintor), "1", "10", "255", "1", "0", "0", "40", "1", "3599", "1", "8", "0",
              std::to_string(kCeUnnamed)},
             {std::to_string(kCeCash), "1", "10", "255", "1", "0", "0", "12", "2", "3600", "1", "9", "0", "0"},
             {std::to_string(kCeTimedBag), "1", "27", "255", "1", "8", "300", "0", "0", "3600", "1", "10", "0", "0"},
             {std::to_string(kCePlain), "1", "10", "255", "1", "0", "10", "0", "0", "0", "0", "0", "0", "0"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        vyr_tables::TextData texts;
        // Holds the one name on purpose; kCeUnnamed has no entry.
        texts.categories[3] = {{kCeKoldaName, "Farol alquilado"}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                 {CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // A global pointer to a member of this fixture, set before any item is added and cleared
        // in TearDown before the tables are destroyed.
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The bag takes its bag slot first, then the two items go inside it.
        Add(kCeBagSerial, kCeBag, CONTAINER_TYPE_BAGSLOT, 0, 0);
        Add(kCeHeldSerial, kCeKolda, CONTAINER_TYPE_BAG1, 0, 1);
        Add(kCeHeldBagSerial, kCeTimedBag, CONTAINER_TYPE_BAG1, 1, 1);
        // The remaining time is written straight into the attributes after the add, so both held
        // items start with one day and one hour left.
        for (std::uint32_t serial : {kCeHeldSerial, kCeHeldBagSerial})
            dynamic_cast<CQelSobItem*>(world->sobs.GetSobObject(serial))->GetItemAttr()->m_nRemainTime = 90000;
        // Packets the dialog causes go through game to the recording sender. The global keeps a
        // plain pointer to a member, so TearDown has to take it back.
        global->SetGamePacketGenerator(&game);
        // Handed to the GUI manager below; this fixture keeps a plain pointer and does not delete
        // it.
        dialog = new CCommercialExtendGui("CommercialExtendGui");
        ASSERT_EQ(dialog->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
        LoadAlarmBoxKeys({"DST_COMMERCIAL_MB_CAPSULEKIT_ITEM_TERM_EXTENTION", "DST_COMMERCIAL_MB_DIRECT_BUY_MSG",
                          "DST_LACK_OF_KOLDA"});
        // Linked last, so boxes raised while the fixture is being set up are not in shown.
        boxes = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
        boxes->onMessage = [this](RWS::CMsg& msg) {
            // The key is copied into a string, so shown does not depend on the message's data
            // after the handler returns.
            shown.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
        };
    }
    void TearDown() override
    {
        // The recorder goes first, as its handler writes to shown, which is declared after it and
        // would be destroyed before it.
        boxes.reset();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                    std::uint8_t durationType)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                         durationType, 0, 0);
    }
    void Money(std::uint32_t kolda)
    {
        // Sets the purse directly, without an event; the tests that need a new amount reopen the
        // dialog afterwards.
        dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr())->m_uiKolda = kolda;
    }
    // Plays the player's answer to a box without needing a box on screen. In these tests 1 is the
    // first button and 2 the second; what each leads to depends on the question.
    void Answer(const char* key, int result, sMsgBoxData* data = nullptr)
    {
        // The record lives on this stack frame, so handlers must be finished with it when _SendMsg
        // returns.
        SVyrEventMsgBoxResult answer{result, key, data};
        RWS::CMsg msg(g_EventMsgBoxResult, &answer);
        RWS::_SendMsg(msg);
    }
    bool Visible(const char* name) { return dialog->Component(name)->IsVisible(); }
    std::wstring TextOf(const char* name) { return dynamic_cast<gui::CStaticBox*>(dialog->Component(name))->GetText(); }
    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Declared before game, which is built with its address and is destroyed before it.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CCommercialExtendGui* dialog = nullptr;
    std::unique_ptr<sltest::Recorder> boxes;
    std::vector<std::string> shown;
};

// Each record opens in the mode of its point type, with that mode's buttons
// and height; the cash mode's "buy time" leads to the buying mode.
TEST_F(CommercialExtendTest, EachRecordOpensInItsModeWithItsButtons)
{
    // The modes differ in more than the buttons: the cash mode is 60 pixels taller, shows the
    // second panel and moves Cancel from 160 to 200.
    const struct {
        std::uint32_t item;
        std::uint32_t mode;
        bool confirm, cashButtons, panel;
        int height, cancelLeft;
    } rows[] = {
        {kCeKolda, CCommercialExtendGui::KOLDA, true, false, false, 270, 160},
        {kCeZintor, CCommercialExtendGui::ZUNTOR, true, false, false, 270, 160},
        {kCeCash, CCommercialExtendGui::CASH, false, true, true, 330, 200},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        // The first argument is -1 for every row, so the mode can come only from the record.
        CVyrEventGenerator::OpenCommercialExtendGui(-1, row.item);
        ASSERT_TRUE(dialog->IsShow());
        EXPECT_EQ(dialog->CurrentMode(), row.mode);
        EXPECT_EQ(Visible("btnConfirm"), row.confirm);
        EXPECT_EQ(Visible("btnBuyDuration"), row.cashButtons);
        EXPECT_EQ(Visible("btnRefillCash"), row.cashButtons);
        EXPECT_EQ(Visible("pnlPanel2"), row.panel);
        EXPECT_EQ(dialog->Component("dlgMain")->GetPosition().GetHeight(), row.height);
        EXPECT_EQ(dialog->Component("btnCancel")->GetPosition().left, row.cancelLeft);
        // The frame's top and foot keep their height; only its body stretches to the mode's height.
        const CRectangle main = dialog->Component("dlgMain")->GetScreenRect();
        CWindowby3& frame = dialog->GetBackFrame();
        // With 16 pixels for the top and 16 for the foot, the body is 238 high in a 270 dialog and
        // 298 in a 330 one.
        EXPECT_EQ(frame.Part(0).GetRect(), CRectangle(main.left, main.top, main.right, main.top + 16));
        EXPECT_EQ(frame.Part(1).GetRect(), CRectangle(main.left, main.top + 16, main.right, main.bottom - 16));
        EXPECT_EQ(frame.Part(2).GetRect(), CRectangle(main.left, main.bottom - 16, main.right, main.bottom));
        dialog->OnClicked_btnCancel();
        EXPECT_FALSE(dialog->IsShow());
    }
    // 0xFFFFFFFF names no item and reopens the last one. That is kCeCash because it is the last
    // row above, so the order of the rows matters here.
    CVyrEventGenerator::OpenCommercialExtendGui(-1, 0xFFFFFFFF);
    EXPECT_EQ(dialog->CurrentMode(), CCommercialExtendGui::CASH) << "the last item again";
    // A change of mode must undo what the cash mode moved: Confirm comes back and Cancel returns
    // from 200 to 160.
    dialog->OnClicked_btnBuyDuration();
    EXPECT_EQ(dialog->CurrentMode(), CCommercialExtendGui::CASH_BUY);
    EXPECT_TRUE(Visible("btnConfirm"));
    EXPECT_EQ(dialog->Component("btnCancel")->GetPosition().left, 160) << "back at its form place";
    // No item of the cash record's group 9 is held, so Confirm has nothing to renew: it sends no
    // packet and leaves the dialog open.
    dialog->OnClicked_btnConfirm();
    EXPECT_TRUE(dialog->IsShow()) << "buying time has no target to pay for";
    EXPECT_TRUE(sender.packets.empty());
    // An item that is not time-limited opens nothing.
    dialog->OnClicked_btnCancel();
    // The dialog was closed just before, so a hidden dialog here means this call did not open it.
    CVyrEventGenerator::OpenCommercialExtendGui(-1, kCePlain);
    EXPECT_FALSE(dialog->IsShow());
}

// The item's name is the item texts' text for the record's name id; a text
// they lack reads as a blank, as every missing game text does.
TEST_F(CommercialExtendTest, TheItemNameIsTheItemTextOfTheRecordsNameId)
{
    const struct {
        std::uint32_t item;
        const wchar_t* name;
    } rows[] = {{kCeKolda, L"Farol alquilado"}, {kCeZintor, L" "}};
    // The expected blank is one space and not an empty string.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        CVyrEventGenerator::OpenCommercialExtendGui(-1, row.item);
        ASSERT_TRUE(dialog->IsShow());
        EXPECT_EQ(TextOf("stbItemName"), std::wstring(row.name));
        dialog->OnClicked_btnCancel();
    }
}

// The mode command takes the four modes only; any other value leaves the
// current mode and its layout as they were.
TEST_F(CommercialExtendTest, TheModeCommandTakesOnlyTheFourModes)
{
    // 4 is the first value past the last mode and -1 lies below the first. The 3 shows that a
    // valid mode is taken even from a kolda record.
    const struct {
        int mode;
        std::uint32_t current;
    } rows[] = {{4, CCommercialExtendGui::KOLDA},
                {7, CCommercialExtendGui::KOLDA},
                {-1, CCommercialExtendGui::KOLDA},
                {3, CCommercialExtendGui::CASH_BUY}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        // Reopened for each row, so every command starts from the KOLDA mode and one row cannot
        // hide the failure of another.
        CVyrEventGenerator::OpenCommercialExtendGui(-1, kCeKolda);
        CVyrEventGenerator::ChangeCommercialExtendmode(row.mode);
        EXPECT_EQ(dialog->CurrentMode(), row.current);
        // Both modes that can result, KOLDA and CASH_BUY, show Confirm, so one expectation serves
        // all rows.
        EXPECT_EQ(Visible("btnConfirm"), true);
        dialog->OnClicked_btnCancel();
    }
}

// A page that lacks a component the dialog or its modes reach fails the creation.
TEST_F(CommercialExtendTest, APageLackingAComponentFailsTheCreation)
{
    // Has the main dialog block and none of the buttons or texts. It is written after SetUp has
    // created the fixture's own dialog, which therefore keeps its full layout.
    vyr_guiscript::GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(362, 200, 300, 330);
    ASSERT_TRUE(form.Write(vyr_guiscript::GuiPagePath(".", "CommercialExtend.frm")));
    // Under a second name, as the fixture's dialog is still alive under the first.
    CCommercialExtendGui bare("CommercialExtendGui2");
    // Create reports failure as 0 and success as 1.
    EXPECT_EQ(bare.Create(), 0);
    EXPECT_EQ(bare.Mode(CCommercialExtendGui::KOLDA), nullptr) << "no mode is made";
    // Destroy also runs after a failed Create, so it has to cope with a dialog that has no modes.
    bare.Destroy();
}

// The renewal names the held item of the record's group; money equal to the
// price is enough, one kolda less shows the lack and keeps the dialog.
TEST_F(CommercialExtendTest, TheRenewalSendsTheHeldItemWhenTheMoneyIsEnough)
{
    CVyrEventGenerator::OpenCommercialExtendGui(-1, kCeKolda);
    // Found through the duration group: the record and the held item 601 are both in group 7.
    EXPECT_EQ(dialog->HeldTarget(), kCeHeldSerial);
    EXPECT_EQ(TextOf("stbRemainTime"), std::wstring(L"1d 1h"));
    EXPECT_EQ(TextOf("stbAddableTime"), std::wstring(L"1d 1h"));
    dialog->OnClicked_btnCancel();
    Money(499);
    CVyrEventGenerator::OpenCommercialExtendGui(-1, kCeKolda);
    // Cleared so that the comparison below sees just the box that this Confirm raises.
    shown.clear();
    dialog->OnClicked_btnConfirm();
    EXPECT_EQ(shown, std::vector<std::string>{"DST_LACK_OF_KOLDA"});
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_TRUE(dialog->IsShow());
    dialog->OnClicked_btnCancel();
    // The price exactly, so the check must refuse on less than the price and not on equal.
    Money(500);
    CVyrEventGenerator::OpenCommercialExtendGui(-1, kCeKolda);
    dialog->OnClicked_btnConfirm();
    ASSERT_EQ(sender.packets.size(), 1u);
    // The whole packet is compared, so a change in the order or width of its fields fails here.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x7D, 0x10, 0x59, 0x02, 0, 0, 0xA0, 0x0F, 0, 0}));
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(dialog->HeldTarget(), 0xFFFFFFFFu) << "hiding lets the held item go";
    // An item past its end reads as no time left, not as a wrapped count of days.
    dynamic_cast<CQelSobItem*>(world->sobs.GetSobObject(kCeHeldSerial))->GetItemAttr()->m_nRemainTime = -3600;
    CVyrEventGenerator::OpenCommercialExtendGui(-1, kCeKolda);
    EXPECT_EQ(TextOf("stbRemainTime"), std::wstring(L"0h"));
    dialog->OnClicked_btnCancel();
    // A zintor item: its 3599 seconds read as no day and no hour.
    CVyrEventGenerator::OpenCommercialExtendGui(-1, kCeZintor);
    // Whole hours are counted and nothing is rounded up. With no days the day part is left out,
    // yet the hour is written even when it is 0.
    EXPECT_EQ(TextOf("stbAddableTime"), std::wstring(L"0h"));
}

// "Renew" on the question to throw away an expired item gives its icon back and
// opens the renewal for that item; "delete" throws it away.
TEST_F(CommercialExtendTest, RenewOnTheExpiredItemsDeleteQuestionOffersItsRenewal)
{
    // SetUp makes no message box manager; a test that needs one creates it and deletes it at its
    // end.
    CMsgBoxManager::CreateInstance();
    sltest::Recorder icons({&g_EventEnableItemIcon});
    sMsgBoxData data;
    const sMsgVyrItemInfo item{kCeHeldSerial, CONTAINER_TYPE_BAG1, 0, 1};
    // The question carries the item as raw bytes in the box data, and the handler reads it back
    // from there, so both sides must agree on the layout of sMsgVyrItemInfo.
    std::memcpy(data.acKeyData, &item, sizeof item);
    // The renewal button is told apart by this text key; the result alone is not enough.
    data.pwcText = L"DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_BTN";
    CVyrEventGenerator::MsgBoxResult(1, "DST_COMMERCIAL_MB_DELETE_TERM_LIMETED_ITEM_MSG", &data);
    EXPECT_EQ(icons.Count(g_EventEnableItemIcon), 1) << "the icon comes back";
    EXPECT_TRUE(dialog->IsShow()) << "the renewal is offered";
    // The item still has its 90000 seconds here, so it is the answer that opens the renewal, not a
    // second look at the remaining time.
    EXPECT_EQ(dialog->HeldTarget(), kCeHeldSerial);
    EXPECT_TRUE(sender.packets.empty()) << "nothing thrown away";
    CMsgBoxManager::DeleteInstance();
}

// Thrown out of the bag once expired, a renewable item asks with the buttons its
// alarm's definition gives, the renewal's among them; that button opens the
// renewal for the item and throws nothing away.
TEST_F(CommercialExtendTest, DroppingAnExpiredRenewableItemAsksWithItsRenewButton)
{
    constexpr const char* kAsk = "DST_COMMERCIAL_MB_DELETE_TERM_LIMETED_ITEM_MSG";
    constexpr const char* kRenew = "DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_BTN";
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    // The parser returned here is needed by LoadAlarms to build the box. The day and hour texts
    // are given again because the test ends by reading times.
    const CDisplayParser parser = LoadTexts({{"DST_DAY", L"d"},
                                             {"DST_TIME", L"h"},
                                             {"DST_MSG_BTN_OK", L"Borrar"},
                                             {"DST_MSG_BTN_CANCEL", L"Cancelar"},
                                             {kRenew, L"Renovar"},
                                             {kAsk, L"%s ha caducado."}});
    // Three buttons in the alarm's own order, with the renewal between OK and Cancel.
    ASSERT_TRUE(LoadAlarms(
        parser,
        {{kAsk, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, kRenew, ""}, {1, "DST_MSG_BTN_CANCEL", ""}}}}));
    CVyrAlarmLink::SHooks alarms;
    // Game logic asks for boxes through this link; the hook passes the request on to the alarm
    // manager, so the box is built from the definition loaded above.
    alarms.pFormattedKeyBox = [](const std::string& key, int type, sMsgBoxData* data,
                                 std::span<const SVyrFormatArg> args) {
        std::string copy = key;
        CAlarmManager::GetInstance()->vFormattedAlarmMessage(copy, type, 0.0f, data, args);
    };
    CVyrAlarmLink::Link(alarms);
    CVyrItemMoveLink::SHooks drag;
    // Stands in for an icon being dragged: reports the held kolda item in slot 0 of the bag and
    // returns true to say that there is one.
    drag.pDraggedIcon = [](std::uint32_t* serial, std::uint32_t* place, std::uint32_t* slot) {
        *serial = kCeHeldSerial;
        *place = PLACE_BAGCHILD;
        *slot = 0;
        return true;
    };
    CVyrItemMoveLink::Link(drag);
    CMsgBoxManager::CreateInstance();
    // Zero seconds left makes the item expired; with time left, this question would not be the one
    // to expect.
    dynamic_cast<CQelSobItem*>(world->sobs.GetSobObject(kCeHeldSerial))->GetItemAttr()->m_nRemainTime = 0;

    Logic_ItemDropConfirmProc();
    ASSERT_EQ(shown, std::vector<std::string>{kAsk});
    CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox(kAsk);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetOkButton()->IsVisible());
    EXPECT_TRUE(box->GetCancelButton()->IsVisible());
    // OK and Cancel have buttons of their own, so of the three defined buttons the renewal alone
    // is a custom one.
    ASSERT_EQ(box->GetCustomButtons().size(), 1u) << "the renewal's button";
    EXPECT_EQ(box->GetCustomButtons().front()->strKey, kRenew);
    box->OnClickedCustomBtn(box->GetCustomButtons().front()->pButton);
    EXPECT_TRUE(dialog->IsShow()) << "the renewal is offered";
    EXPECT_EQ(dialog->HeldTarget(), kCeHeldSerial);
    EXPECT_EQ(TextOf("stbRemainTime"), std::wstring(L"0h"));
    // What the renewal would add comes from the record, so it still reads 1d 1h when the held item
    // has nothing left.
    EXPECT_EQ(TextOf("stbAddableTime"), std::wstring(L"1d 1h"));
    EXPECT_TRUE(sender.packets.empty()) << "nothing thrown away";

    CMsgBoxManager::DeleteInstance();
    // Both links are global and outlast the test, so they are undone here or later tests would
    // still see a dragged icon.
    CVyrItemMoveLink::UnLink();
    CVyrAlarmLink::UnLink();
}

// At the NPC shop a time-limited item asks first; OK buys the cart's line,
// unless a bag of the same group is held, which is renewed instead.
TEST_F(CommercialExtendTest, TheShopsDirectPurchaseAsksAndBuysOrRenewsTheHeldBag)
{
    const sSHOP_BUY_CART line{2, 5, 1};
    // Nothing is sent yet: the dialog stays hidden and keeps the 0x90 until the question is
    // answered.
    CVyrEventGenerator::StartProcessBuyDurItemNPC(kCeKolda, 0x90, line);
    EXPECT_EQ(shown, std::vector<std::string>{"DST_COMMERCIAL_MB_DIRECT_BUY_MSG"});
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(dialog->PendingValue(), 0x90u);
    Answer("DST_COMMERCIAL_MB_DIRECT_BUY_MSG", 1);
    ASSERT_EQ(sender.packets.size(), 1u);
    // The held item 601 is in the same group as the one bought, yet the purchase goes through:
    // holding the group matters for bags, not for other items.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xE1, 0x0F, 0x90, 0, 0, 0, 1, 2, 5, 1}));
    shown.clear();
    // Group 10 is held as the bag 602, so OK on the first question leads to a second one instead
    // of a purchase.
    CVyrEventGenerator::StartProcessBuyDurItemNPC(kCeTimedBag, 0x90, line);
    Answer("DST_COMMERCIAL_MB_DIRECT_BUY_MSG", 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"DST_COMMERCIAL_MB_DIRECT_BUY_MSG",
                                               "DST_COMMERCIAL_MB_CAPSULEKIT_ITEM_TERM_EXTENTION"}));
    EXPECT_EQ(sender.packets.size(), 1u) << "no second bag is bought";
    // On this question the answer 2 is the one that leads to the renewal, unlike the expired
    // item's question below, where 2 gives up.
    Answer("DST_COMMERCIAL_MB_CAPSULEKIT_ITEM_TERM_EXTENTION", 2);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->CurrentMode(), CCommercialExtendGui::KOLDA);
    EXPECT_EQ(dialog->HeldTarget(), kCeHeldBagSerial);
    // The expired item's question: Cancel gives the icon back and opens nothing.
    dialog->OnClicked_btnCancel();
    std::vector<SVyrEventEnableItemIcon> icons;
    sltest::Recorder enabled({&g_EventEnableItemIcon});
    // Each event is copied by value, so the list does not point into message data.
    enabled.onMessage = [&](RWS::CMsg& msg) { icons.push_back(*static_cast<SVyrEventEnableItemIcon*>(msg.pData)); };
    sMsgBoxData data;
    const sMsgVyrItemInfo item{kCeHeldSerial, 2, 0, 0};
    std::memcpy(data.acKeyData, &item, sizeof item);
    Answer("DST_COMMERCIAL_MB_USE_TERM_LIMETED_ITEM_MSG", 2, &data);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_FALSE(dialog->IsShow());
    // The data names the item by serial 601 only, so the dialog has to find its record, kCeKolda,
    // through the held item.
    Answer("DST_COMMERCIAL_MB_USE_TERM_LIMETED_ITEM_MSG", 1, &data);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->LastItemIndex(), kCeKolda);
}

} // namespace
