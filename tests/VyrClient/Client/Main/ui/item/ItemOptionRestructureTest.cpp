// The option re-roll dialog: which items its two slots take and what they
// refuse, when its start button arms, the request's bag places and option,
// the reply's rows and kit count, the bag's notices and closing mid-request.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/item/CItemOptionRestructureGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemEnchantTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/ItemScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Gui = CItemOptionRestructureGui;

enum : std::uint32_t {
    kRrBag = 1100,
    kRrSword = 2870,  // equipment of type 0
    kRrKit = 2871,    // an option kit
    kRrPotion = 2872, // neither
};
enum : std::uint32_t {
    kRrBagSerial = 870,
    kRrSwordSerial = 871,  // bag 1 slot 3, rank 3: strength 7 and agility 3
    kRrKitSerial = 872,    // slot 5, five kits
    kRrLowSerial = 873,    // slot 6, the sword at rank 1: nothing to re-roll
    kRrPotionSerial = 874, // slot 7
    kRrTableSerial = 875,  // slot 8, the sword with an option-table key
    kRrChooseSerial = 876, // slot 9, two kits that let the option be chosen
    kRrFullSerial = 877,   // slot 10, six random options
};
// Enchant keys and the effects they name; an effect's name is its text 100 x effect + 1.
enum : std::uint16_t { kStrength = 1, kAgility = 2, kVigour = 3, kUnnamed = 4 };

sITEM_OPTION_SET Options(std::uint32_t table0, std::vector<std::pair<std::uint16_t, std::uint32_t>> random)
{
    sITEM_OPTION_SET set = CQelSobItemAttr::AllBitsOptionSet();
    set.aOptionTblidx[0] = table0;
    for (std::size_t k = 0; k < random.size(); ++k)
        set.aRandomOption[k] = {random[k].first, static_cast<std::int32_t>(random[k].second)};
    return set;
}

class ItemOptionRestructureTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::ItemScriptWriter::WriteItemOptionRestructure("."));
        using vyr_tables::TableData;
        ASSERT_TRUE(dlgtest::WriteTable(
            "CItemTable", "table_item_data",
            TableData{{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Need_Level",
                       "Durability", "Icon_Name"},
                      {{std::to_string(kRrBag), "1", "27", "255", "1", "16", "1", "255", "bag.png"},
                       {std::to_string(kRrSword), "1", "0", "0", "1", "0", "10", "255", "sword.png"},
                       {std::to_string(kRrKit), "1", "89", "255", "20", "0", "1", "255", "kit.png"},
                       {std::to_string(Gui::kChoosingKit), "1", "89", "255", "20", "0", "1", "255", "kit.png"},
                       {std::to_string(kRrPotion), "1", "10", "255", "20", "0", "1", "255", "potion.png"}}}));
        ASSERT_TRUE(dlgtest::WriteTable("CItemEnchantTable", "table_item_enchant_data",
                                        TableData{{"Tblidx", "System_Effect"}, {{"1", "5"}, {"2", "6"}, {"4", "9"}}}));
        // Option-table record 40: two effects, the third none, the fourth never read.
        ASSERT_TRUE(
            dlgtest::WriteTable("CItemOptionTable", "table_item_option_data",
                                TableData{{"Tblidx", "Validity_Able", "System_Effect_1", "Value_1", "System_Effect_2",
                                           "Value_2", "System_Effect_3", "System_Effect_4", "Value_4"},
                                          {{"40", "1", "5", "11", "6", "12", "4294967295", "7", "99"}}}));
        vyr_tables::TextData texts;
        texts.categories[8] = {{501, "Fuerza"}, {601, "Agilidad"}, {701, "Vigor"}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"},
                                                 {CTableContainer::TABLE_ITEM_ENCHANT, "table_item_enchant_data"},
                                                 {CTableContainer::TABLE_ITEM_OPTION, "table_item_option_data"},
                                                 {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
        // Vigour fits every rank-3 sword, of any level and category; strength and agility fit no rank (the kit
        // that chooses offers neither). What fits lies in the record's bytes the table writer does not fill.
        auto* enchants = dynamic_cast<CItemEnchantTable*>(tables.GetTable(CTableContainer::TABLE_ITEM_ENCHANT));
        ASSERT_NE(enchants, nullptr);
        auto* vigour = new sITEM_ENCHANT_TBLDAT();
        vigour->tblidx = kVigour;
        vigour->dwSystem_Effect = 7;
        vigour->byMaxLevel = 255;
        vigour->dwCategoryMask = 0xFFFFFFFF;
        vigour->abyRankFlag[1] = 1;
        if (!enchants->AddTable(vigour, false, false)) {
            delete vigour;
            FAIL() << "vigour's record";
        }
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        Add(kRrBagSerial, kRrBag, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, Options(0xFFFFFFFF, {}));
        Add(kRrSwordSerial, kRrSword, CONTAINER_TYPE_BAG1, 3, 1, 3,
            Options(0xFFFFFFFF, {{kStrength, 7}, {kAgility, 3}}));
        Add(kRrKitSerial, kRrKit, CONTAINER_TYPE_BAG1, 5, 5, 0, Options(0xFFFFFFFF, {}));
        Add(kRrLowSerial, kRrSword, CONTAINER_TYPE_BAG1, 6, 1, 1, Options(0xFFFFFFFF, {{kStrength, 7}}));
        Add(kRrPotionSerial, kRrPotion, CONTAINER_TYPE_BAG1, 7, 3, 0, Options(0xFFFFFFFF, {}));
        Add(kRrTableSerial, kRrSword, CONTAINER_TYPE_BAG1, 8, 1, 3, Options(40, {{kAgility, 3}}));
        Add(kRrChooseSerial, Gui::kChoosingKit, CONTAINER_TYPE_BAG1, 9, 2, 0, Options(0xFFFFFFFF, {}));
        Add(kRrFullSerial, kRrSword, CONTAINER_TYPE_BAG1, 10, 1, 3,
            Options(0xFFFFFFFF, {{kStrength, 1},
                                 {kAgility, 2},
                                 {kVigour, 3},
                                 {kUnnamed, 4},
                                 {kStrength, 5},
                                 {kAgility, 6},
                                 {kVigour, 7}}));
        global->SetGamePacketGenerator(&game);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        dialog = new Gui("CItemOptionRestructureGui");
        ASSERT_TRUE(dialog->Create());
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
        CDialogManager::GetInstance()->RegistDialog(Gui::kDialogId, dialog, &Gui::SwitchDialog);
        LoadAlarmBoxKeys({"DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE", "DST_ITEM_OPTION_RESTRUCTURE_CANNOT_MOVE",
                          "DST_ITEM_OPTION_RESTRUCTURE_CANNOT_RESTRUCTURE", "DST_ITEM_OPTION_RESTRUCTURE_COMPLETE",
                          "DST_ITEM_OPTION_RESTRUCTURE_CONFIRM_MESSAGE"});
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow, &g_EventDialog});
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventMsgBoxShow) {
                shown.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
                return;
            }
            const auto& event = *static_cast<const SVyrEventDialog*>(msg.pData);
            if (event.iSrcDialog == Gui::kPlaceThisDialog) {
                EXPECT_EQ(event.iDestDialog, 2) << "the bag is told";
                EXPECT_EQ(event.iUserData, 0) << "the first bag";
                notices.emplace_back(event.iType, event.iUserData2);
            }
        };
    }
    void TearDown() override
    {
        recorder.reset();
        Vyr_UnlockReply(GU_CASHITEM_QMXSHOP_START_RES);
        CDialogManager::GetInstance()->UnRegistDialog(Gui::kDialogId);
        CDialogManager::DestoryInstance();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                    std::uint8_t stack, std::uint8_t rank, sITEM_OPTION_SET options)
    {
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, rank, 0, 9, 9, 0, 0, 0,
                                         nullptr, 0, 0, 0);
    }
    // The bag's right click on an item in the first bag.
    static void Register(std::uint32_t serial, std::uint32_t slot)
    {
        CVyrEventGenerator::RegOptionReconstructItem(serial, 2, 0, slot);
    }
    void Open() { CDialogManager::GetInstance()->OpenDialog(Gui::kDialogId); }
    // The player's yes to the question.
    static void Confirm() { CVyrEventGenerator::ItemChangeOptionConfirmation(); }
    static void Result(const sITEM_OPTION_SET* set, std::uint8_t count)
    {
        CVyrEventGenerator::ItemChangeOptionResult(const_cast<sITEM_OPTION_SET*>(set), count);
    }
    static std::wstring Text(const gui::CStaticBox* box) { return box ? box->GetText() : L"?"; }
    std::vector<std::wstring> Before() const
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < Gui::kRows; ++i)
            rows.push_back(Text(dialog->BeforeName(i)) + L"=" + Text(dialog->BeforeValue(i)));
        return rows;
    }
    std::vector<std::wstring> After() const
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < Gui::kRows; ++i)
            rows.push_back(Text(dialog->AfterName(i)) + L"=" + Text(dialog->AfterValue(i)));
        return rows;
    }
    static std::vector<std::wstring> Rows(std::vector<std::wstring> first)
    {
        first.resize(Gui::kRows, L"=");
        return first;
    }
    static void Press(void (Gui::*down)(const CKey&), Gui* d, int button)
    {
        CKey key;
        key.m_nID = button;
        (d->*down)(key);
        d->OnMouseUp(key);
    }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    Gui* dialog = nullptr;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> shown;
    std::vector<std::pair<int, int>> notices; // kind 5 entered, 6 left; the slot in the bag
};

// The start button arms once both slots hold their pieces and, under the
// kit that chooses, an option has been chosen; the kit that chooses offers
// the options that fit the item's rank.
TEST_F(ItemOptionRestructureTest, StartArmsWhenBothSlotsAreFilledAndTheChoosingKitHasItsOption)
{
    const struct {
        const char* what;
        std::uint32_t target, targetSlot, kit, kitSlot;
        bool kitFirst, choose;
        Gui::STATE state;
    } rows[] = {
        {"nothing in", 0, 0, 0, 0, false, false, Gui::STATE_NOT_READY},
        {"only the item", kRrSwordSerial, 3, 0, 0, false, false, Gui::STATE_NOT_READY},
        {"only the kit", 0, 0, kRrKitSerial, 5, false, false, Gui::STATE_NOT_READY},
        {"item and kit", kRrSwordSerial, 3, kRrKitSerial, 5, false, false, Gui::STATE_READY},
        {"kit first, then the item", kRrSwordSerial, 3, kRrKitSerial, 5, true, false, Gui::STATE_READY},
        {"the choosing kit, no option yet", kRrSwordSerial, 3, kRrChooseSerial, 9, false, false, Gui::STATE_NOT_READY},
        {"the choosing kit and its option", kRrSwordSerial, 3, kRrChooseSerial, 9, false, true, Gui::STATE_READY},
        {"the choosing kit first, then the item and the option", kRrSwordSerial, 3, kRrChooseSerial, 9, true, true,
         Gui::STATE_READY},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Open();
        ASSERT_TRUE(dialog->IsShow());
        if (row.kit != 0 && row.kitFirst)
            Register(row.kit, row.kitSlot);
        if (row.target != 0)
            Register(row.target, row.targetSlot);
        if (row.kit != 0 && !row.kitFirst)
            Register(row.kit, row.kitSlot);
        if (row.choose) {
            ASSERT_EQ(dialog->OptionCombo()->GetListBox()->GetItemCount(), 1) << "only vigour fits rank 3";
            dialog->OnSelectedOption(0);
            EXPECT_EQ(dialog->SelectedOption(), kVigour);
            EXPECT_EQ(Text(dialog->AfterName(0)), L"Vigor") << "the aim shows before the request";
            EXPECT_EQ(dialog->AfterName(0)->GetTextColor() & 0xFFFFFF, 0xB4B4B4u);
        }
        EXPECT_EQ(dialog->GetState(), row.state);
        EXPECT_EQ(dialog->StartButton()->IsClickEnable() != 0, row.state == Gui::STATE_READY);
        EXPECT_EQ(dialog->IsSelectOptionEnabled(), row.kit == kRrChooseSerial);
        EXPECT_TRUE(shown.empty());
        CDialogManager::GetInstance()->CloseDialog(Gui::kDialogId);
        EXPECT_EQ(dialog->TargetItem(), Gui::kNoSerial);
        EXPECT_EQ(dialog->KitItem(), Gui::kNoSerial);
    }
}

// What each slot refuses, with the message it gives, and that a refusal
// changes nothing already in.
TEST_F(ItemOptionRestructureTest, SlotsRefuseWhatTheyCannotTakeWithTheirMessages)
{
    const struct {
        const char* what;
        std::uint32_t serial;
        std::uint32_t place;
        int slot;
        std::vector<std::string> alarms;
    } rows[] = {
        {"an item of rank 1 carried onto the item slot",
         kRrLowSerial,
         2,
         Gui::kTargetSlot,
         {"DST_ITEM_OPTION_RESTRUCTURE_CANNOT_RESTRUCTURE"}},
        {"a kit carried onto the item slot",
         kRrKitSerial,
         2,
         Gui::kTargetSlot,
         {"DST_ITEM_OPTION_RESTRUCTURE_CANNOT_RESTRUCTURE"}},
        {"a potion carried onto the kit slot",
         kRrPotionSerial,
         2,
         Gui::kKitSlot,
         {"DST_ITEM_OPTION_RESTRUCTURE_CANNOT_MOVE"}},
        {"a sword carried onto the kit slot",
         kRrFullSerial,
         2,
         Gui::kKitSlot,
         {"DST_ITEM_OPTION_RESTRUCTURE_CANNOT_MOVE"}},
        {"from a place other than the bag", kRrFullSerial, 7, Gui::kTargetSlot, {}},
        {"a serial that names nothing", 999, 2, Gui::kTargetSlot, {}},
    };
    Open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Register(kRrSwordSerial, 3);
        shown.clear();
        EXPECT_FALSE(dialog->SetItemSlot(row.serial, row.place, 0, row.slot, true));
        EXPECT_EQ(shown, row.alarms);
        EXPECT_EQ(dialog->TargetItem(), kRrSwordSerial);
        EXPECT_EQ(dialog->KitItem(), Gui::kNoSerial);
        EXPECT_EQ(dialog->GetState(), Gui::STATE_NOT_READY);
    }
    // The bag's right click on an item that cannot be re-rolled is let go without a word.
    shown.clear();
    CDialogManager::GetInstance()->CloseDialog(Gui::kDialogId);
    Open();
    Register(kRrLowSerial, 6);
    Register(kRrPotionSerial, 7);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(dialog->TargetItem(), Gui::kNoSerial);
    EXPECT_EQ(dialog->KitItem(), Gui::kNoSerial);
}

// A right click on a kit in the bag opens the dialog; one on another item
// only fills the open dialog.
TEST_F(ItemOptionRestructureTest, TheKitsRightClickOpensTheDialog)
{
    EXPECT_FALSE(dialog->IsShow());
    Register(kRrKitSerial, 5);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(Gui::kDialogId));
    EXPECT_EQ(dialog->KitItem(), kRrKitSerial);
    EXPECT_EQ(Text(dialog->KitStackLabel()), L"5");
    Register(kRrSwordSerial, 3);
    EXPECT_EQ(dialog->TargetItem(), kRrSwordSerial);
    EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{5, 5}, {5, 3}})) << "the bag marks both as taken";
}

// The start asks first; the yes sends the request with both bag places (bag
// index + 1) and slots and the chosen option, locks the slots and the close
// buttons, and a second yes sends nothing more.
TEST_F(ItemOptionRestructureTest, TheConfirmedStartSendsTheRequestAndLocksTheDialog)
{
    const struct {
        const char* what;
        std::uint32_t kit, kitSlot;
        bool choose;
        std::vector<std::uint8_t> body;
    } rows[] = {
        {"a plain kit", kRrKitSerial, 5, false, {0xD0, 0x10, 1, 3, 1, 5, 0xFF, 0xFF}},
        {"the choosing kit", kRrChooseSerial, 9, true, {0xD0, 0x10, 1, 3, 1, 9, kVigour, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Open();
        sender.packets.clear();
        shown.clear();
        Register(kRrSwordSerial, 3);
        Register(row.kit, row.kitSlot);
        if (row.choose)
            dialog->OnSelectedOption(0);
        ASSERT_EQ(dialog->GetState(), Gui::STATE_READY);
        dialog->OnClickedBtnRestructure();
        EXPECT_EQ(shown, std::vector<std::string>{"DST_ITEM_OPTION_RESTRUCTURE_CONFIRM_MESSAGE"});
        EXPECT_TRUE(sender.packets.empty()) << "nothing before the yes";
        Confirm();
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.packets[0], row.body);
        EXPECT_EQ(dialog->GetState(), Gui::STATE_REQUESTED);
        EXPECT_FALSE(dialog->StartButton()->IsClickEnable());
        EXPECT_FALSE(dialog->CloseButton()->IsClickEnable());
        EXPECT_FALSE(dialog->CloseWideButton()->IsClickEnable());
        EXPECT_TRUE(dialog->IsOverlayShown(Gui::kTargetSlot));
        EXPECT_TRUE(dialog->IsOverlayShown(Gui::kKitSlot));
        Confirm();
        EXPECT_EQ(sender.packets.size(), 1u) << "the second yes";
        shown.clear();
        EXPECT_FALSE(dialog->SetItemSlot(kRrFullSerial, 2, 10, Gui::kTargetSlot, true));
        Register(kRrFullSerial, 10);
        EXPECT_EQ(shown, (std::vector<std::string>{"DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE",
                                                   "DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE"}));
        EXPECT_EQ(dialog->TargetItem(), kRrSwordSerial);
        // A press on a locked slot does nothing: the right click does not empty it.
        Press(&Gui::OnItemIconMouseDown, dialog, 1);
        EXPECT_EQ(dialog->TargetItem(), kRrSwordSerial);
        CDialogManager::GetInstance()->CloseDialog(Gui::kDialogId);
    }
}

// A request that does not go out (the connection refuses it) is not waited
// for: the dialog stays ready and its buttons stay live.
TEST_F(ItemOptionRestructureTest, ARequestThatDidNotGoOutLeavesTheDialogReady)
{
    struct RefusingSender : CQelNetSender {
        bool SendPacket(int, void*) override { return false; }
    } refusing;
    CGamePacketGenerator offline{&refusing};
    global->SetGamePacketGenerator(&offline);
    Open();
    Register(kRrSwordSerial, 3);
    Register(kRrKitSerial, 5);
    dialog->OnClickedBtnRestructure();
    Confirm();
    EXPECT_EQ(dialog->GetState(), Gui::STATE_READY);
    EXPECT_TRUE(dialog->StartButton()->IsClickEnable());
    EXPECT_TRUE(dialog->CloseButton()->IsClickEnable());
    EXPECT_FALSE(dialog->IsOverlayShown(Gui::kTargetSlot));
    global->SetGamePacketGenerator(&game);
}

// The current rows come from the item: an option-table key shows its record's
// effects up to the first none (at most four), random options up to six.
TEST_F(ItemOptionRestructureTest, TheCurrentRowsShowTheItemsOptions)
{
    const struct {
        const char* what;
        std::uint32_t serial, slot;
        std::vector<std::wstring> rows;
    } rows[] = {
        {"two random options", kRrSwordSerial, 3, Rows({L"Fuerza=7", L"Agilidad=3"})},
        {"an option-table record", kRrTableSerial, 8, Rows({L"Fuerza=11", L"Agilidad=12"})},
        {"seven random options, one unnamed", kRrFullSerial, 10,
         Rows({L"Fuerza=1", L"Agilidad=2", L"Vigor=3", L" =4", L"Fuerza=5", L"Agilidad=6"})},
    };
    Open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        notices.clear();
        const std::uint32_t before = dialog->TargetItem();
        Register(row.serial, row.slot);
        EXPECT_EQ(Before(), row.rows);
        EXPECT_EQ(After(), Rows({}));
        std::vector<std::pair<int, int>> expected;
        if (before != Gui::kNoSerial)
            expected.emplace_back(6, before == kRrSwordSerial ? 3 : 8);
        expected.emplace_back(5, static_cast<int>(row.slot));
        EXPECT_EQ(notices, expected) << "a second item replaces the first, which the bag gets back";
    }
}

// Each reply shows the new options and the kit's count; the next moves them to
// the current rows. A reply of no kits left empties the kit slot; a refusal
// changes nothing but lets the player go on.
TEST_F(ItemOptionRestructureTest, TheRepliesShowTheNewOptionsAndTheKitsLeft)
{
    Open();
    Register(kRrSwordSerial, 3);
    Register(kRrKitSerial, 5);
    const auto roll = [this] {
        dialog->OnClickedBtnRestructure();
        Confirm();
        ASSERT_EQ(dialog->GetState(), Gui::STATE_REQUESTED);
    };
    roll();
    const sITEM_OPTION_SET first = Options(0xFFFFFFFF, {{kVigour, 9}});
    shown.clear();
    Result(&first, 4);
    EXPECT_EQ(shown, std::vector<std::string>{"DST_ITEM_OPTION_RESTRUCTURE_COMPLETE"});
    EXPECT_EQ(Text(dialog->KitStackLabel()), L"4");
    EXPECT_EQ(Before(), Rows({L"Fuerza=7", L"Agilidad=3"})) << "the first reply leaves the current rows";
    EXPECT_EQ(After(), Rows({L"Vigor=9"}));
    EXPECT_EQ(dialog->GetState(), Gui::STATE_READY);
    EXPECT_TRUE(dialog->CloseButton()->IsClickEnable());

    roll();
    shown.clear();
    Result(nullptr, 0);
    EXPECT_TRUE(shown.empty()) << "the refusal's own message comes from its result code";
    EXPECT_EQ(Text(dialog->KitStackLabel()), L"4");
    EXPECT_EQ(After(), Rows({L"Vigor=9"}));
    EXPECT_EQ(dialog->GetState(), Gui::STATE_READY) << "a refusal gives the dialog back";

    roll();
    const sITEM_OPTION_SET second = Options(0xFFFFFFFF, {{kStrength, 2}, {kAgility, 8}});
    Result(&second, 0);
    EXPECT_EQ(Before(), Rows({L"Vigor=9"})) << "the earlier result becomes the current one";
    EXPECT_EQ(After(), Rows({L"Fuerza=2", L"Agilidad=8"}));
    EXPECT_EQ(dialog->KitItem(), Gui::kNoSerial) << "the last kit is spent";
    EXPECT_EQ(dialog->KitStackLabel(), nullptr);
    EXPECT_EQ(dialog->TargetItem(), kRrSwordSerial) << "the item stays for another roll";
    EXPECT_EQ(dialog->GetState(), Gui::STATE_NOT_READY);
    EXPECT_EQ(sender.packets.size(), 3u);
}

// Closing while the request is out gives both pieces back to the bag; the
// late reply still writes its rows and leaves the dialog not ready.
TEST_F(ItemOptionRestructureTest, ClosingMidRequestEmptiesTheSlotsAndTheLateReplyStillShows)
{
    Open();
    Register(kRrSwordSerial, 3);
    Register(kRrKitSerial, 5);
    dialog->OnClickedBtnRestructure();
    Confirm();
    EXPECT_FALSE(dialog->CloseButton()->IsClickEnable()) << "its own close buttons wait for the reply";
    notices.clear();
    CDialogManager::GetInstance()->CloseDialog(Gui::kDialogId);
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{6, 3}, {6, 5}}));
    const sITEM_OPTION_SET set = Options(0xFFFFFFFF, {{kAgility, 4}});
    Result(&set, 4);
    EXPECT_EQ(After(), Rows({L"Agilidad=4"}));
    EXPECT_EQ(dialog->GetState(), Gui::STATE_NOT_READY);
    EXPECT_EQ(dialog->KitStackLabel(), nullptr) << "no count left in the empty kit slot";
    Open();
    EXPECT_EQ(dialog->KitStackLabel(), nullptr) << "nor when it opens again";
}

// A right click on a filled slot empties it and tells the bag; on an empty
// slot it does nothing. The game server's change closes the dialog.
TEST_F(ItemOptionRestructureTest, RightClicksEmptyAFilledSlot)
{
    Open();
    Register(kRrSwordSerial, 3);
    Register(kRrKitSerial, 5);
    ASSERT_EQ(dialog->GetState(), Gui::STATE_READY);
    notices.clear();
    Press(&Gui::OnBoxItemIconMouseDown, dialog, 1);
    EXPECT_EQ(dialog->KitItem(), Gui::kNoSerial);
    EXPECT_EQ(dialog->KitStackLabel(), nullptr);
    EXPECT_EQ(dialog->GetState(), Gui::STATE_NOT_READY);
    EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{6, 5}}));
    Press(&Gui::OnBoxItemIconMouseDown, dialog, 1);
    EXPECT_EQ(notices.size(), 1u) << "an empty slot";
    Press(&Gui::OnItemIconMouseDown, dialog, 0);
    EXPECT_EQ(dialog->TargetItem(), kRrSwordSerial) << "a left click with nothing carried";
    Press(&Gui::OnItemIconMouseDown, dialog, 1);
    EXPECT_EQ(dialog->TargetItem(), Gui::kNoSerial);
    EXPECT_EQ(Before(), Rows({}));
    Register(kRrSwordSerial, 3);
    CQelSLEventGenerator::GameServerChangeOut();
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(Gui::kDialogId));
}

// The buy button opens the cash shop through its start request, unless the
// shop is open already.
TEST_F(ItemOptionRestructureTest, TheBuyButtonAsksForTheCashShopUnlessItIsOpen)
{
    Open();
    dialog->OnClickedBtnBuy();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x67, 0x10}));
    Vyr_UnlockReply(GU_CASHITEM_QMXSHOP_START_RES);
    dlgtest::PlainDialog* shop = MakeDialog("QMXShopGui");
    CDialogManager::GetInstance()->RegistDialog(115, shop, &dlgtest::PlainDialog::SwitchDialog);
    CDialogManager::GetInstance()->OpenDialog(115);
    dialog->OnClickedBtnBuy();
    EXPECT_EQ(sender.packets.size(), 1u);
    CDialogManager::GetInstance()->UnRegistDialog(115);
}

} // namespace
