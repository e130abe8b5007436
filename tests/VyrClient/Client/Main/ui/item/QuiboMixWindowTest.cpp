// The recipe list and the crafting window against the avatar's recipes and
// bag: the list's rows by filter, a picked recipe in the crafting window,
// registered materials, the cast that sends the create request and the
// answer in the log.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/item/CQuiBoMixCraftGui.h"
#include "VyrClient/Client/Main/ui/item/CQuiBoMixRecipeGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "gui/core/CGUIManager.h"
#include "presentation/core/QelPLEvent.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CParticleBox.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/CraftScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Item and recipe indices belong to separate tables, so equal numbers are no clash: 60 is both the
// herb and the tonic's recipe, 61 both the ore and the charm's recipe. An assertion that uses the
// wrong one of such a pair still passes, so take the constant for the table you mean.
enum : std::uint32_t {
    kMixBag = 1000,
    kMixHerb = 60,
    kMixOre = 61,
    kMixTonic = 62,
    kMixCharm = 63,
    kMixTonicRecipe = 60, // type 0: two herbs and an ore
    kMixCharmRecipe = 61, // type 3: three ores
};
// Handles of single objects in the world, as opposed to the table indices above. SetUp puts the
// bag, the herbs and the ores in place. The tonic's serial stays unused until a case adds the
// crafted item itself, just before the answer that names it.
enum : std::uint32_t {
    kMixBagSerial = 500,
    kMixHerbSerial = 601, // bag 1 slot 0, five herbs
    kMixOreSerial = 602,  // slot 1, two ores
    kMixTonicSerial = 603,
};
// Handle of the crafting object. It comes back in the create request as the bytes 01 70 00 00,
// lowest byte first.
constexpr std::uint32_t kMixTable = 0x7001;

// Both windows over a small world: two items to craft from, two recipes and a bag. Messages and
// requests are caught at the edges: box keys go into shown, packets into sender. Cases drive the
// windows through their own handlers and signals and read back what the components show.
class QuiboMixWindowTest : public dlgtest::GuiFixture
{
protected:
    // Pages and texts come first, then the tables, then the world with its recipes and items, and
    // the windows last. Each stage uses the ones before it: the items are added by table index,
    // and Create() reads the pages written at the top.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::CraftScriptWriter::WriteCraftSet("."));
        // The row surface is written at rowSize, so a derived fixture has to change that size in
        // its constructor. By the time a body runs, the surfaces are on disk and the rows are
        // built from them.
        ASSERT_TRUE(vyr_dialogs_tools::CraftScriptWriter::WriteCraftSurfaces(".", rowSize.first, rowSize.second));
        LoadTexts({{"DST_QUIBOMIX_REQUIRED_LEVEL", L"Nivel %d"},
                   {"DST_QUIBOMIX_REQUIRED_KOLDA", L"%u kolda"},
                   {"DST_QUIBOMIX_CREATE_SUCCESS_NORMAL_NEW", L"Hecho: %s (%s)"},
                   {"DST_QUIBOMIX_CREATE_SUCCESS_NORMAL_NOTIFY", L"Creaste %s"},
                   {"DST_QUIBOMIX_TOOLTIP_MAX", L"Todos"}});
        // The index column is built from the constants, while the recipes below name the same
        // items in plain digits. If an item constant changes, the recipe rows have to be changed
        // by hand.
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Durability", "Icon_Name"},
            {{std::to_string(kMixBag), "1", "27", "255", "1", "16", "255", "bag.png"},
             {std::to_string(kMixHerb), "1", "10", "255", "20", "0", "255", "herb.png"},
             {std::to_string(kMixOre), "1", "10", "255", "20", "0", "255", "ore.png"},
             {std::to_string(kMixTonic), "1", "10", "255", "20", "0", "255", "tonic.png"},
             {std::to_string(kMixCharm), "1", "2", "255", "1", "0", "255", "charm.png"}}};
        // Recipe 60 is of type 0, needs level 1 and 50 kolda, and makes item 62 from two of item
        // 60 and one of item 61. Recipe 61 is of type 3, needs level 2 and 120 kolda, and makes
        // item 63 from three of item 61. 4294967295, which is 0xFFFFFFFF, fills the columns that
        // name no item.
        const vyr_tables::TableData recipes{{"Tblidx", "Validity_Able", "Name", "Recipe_Type", "Need_Mix_Level",
                                             "Need_Mix_Kolda", "Create_Item_Tblidx_1", "Create_Item_Rate_1",
                                             "Create_Item_Tblidx_2", "Create_Item_Tblidx_3", "Material_Tblidx_1",
                                             "Material_Quantity_1", "Material_Tblidx_2", "Material_Quantity_2",
                                             "Material_Tblidx_3", "Material_Tblidx_4", "Material_Tblidx_5"},
                                            {{"60", "1", "64", "0", "1", "50", "62", "100", "4294967295", "4294967295",
                                              "60", "2", "61", "1", "4294967295", "4294967295", "4294967295"},
                                             {"61", "1", "65", "3", "2", "120", "63", "100", "4294967295", "4294967295",
                                              "61", "3", "4294967295", "0", "4294967295", "4294967295", "4294967295"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::WriteTable("CItemRecipeTable", "table_item_recipe_data", recipes));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"},
                                                 {CTableContainer::TABLE_ITEM_RECIPE, "table_item_recipe_data"}}));
        // The global points at a member of the fixture, so TearDown clears it before the member
        // goes away.
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_NE(world->avatar, nullptr);
        // The charm's recipe, 61, is added before the tonic's, 60, on purpose for the row order: a
        // list that merely kept the order of arrival would show the charm first and fail the
        // ascending check.
        world->avatar->GetQuiboMix()->AddRecipeData(kMixCharmRecipe, 3);
        world->avatar->GetQuiboMix()->AddRecipeData(kMixTonicRecipe, 0);
        // The bag goes into its bag slot before anything is placed in CONTAINER_TYPE_BAG1, the
        // container the two material stacks lie in.
        AddItem(kMixBagSerial, kMixBag, CONTAINER_TYPE_BAGSLOT, 0);
        AddItem(kMixHerbSerial, kMixHerb, CONTAINER_TYPE_BAG1, 0, 5);
        AddItem(kMixOreSerial, kMixOre, CONTAINER_TYPE_BAG1, 1, 2);
        global->SetGamePacketGenerator(&game);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The desktop layout unless a case turns the touch routes on.
        CDialogManager::GetInstance()->SetTouchRoutesOn(false);
        // The windows are handed to the GUI manager by AddGui, and the fixture keeps plain
        // pointers that it does not delete. Create() must have returned 1 before the window is
        // added and its SwitchDialog registered under its dialog id.
        list = new CQuiBoMixRecipeGui("CQuiBoMixRecipeGui");
        ASSERT_EQ(list->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(list);
        CDialogManager::GetInstance()->RegistDialog(CQuiBoMixRecipeGui::kDialogId, list,
                                                    &CQuiBoMixRecipeGui::SwitchDialog);
        craft = new CQuiBoMixCraftGui("CQuiBoMixCraftGui");
        ASSERT_EQ(craft->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(craft);
        CDialogManager::GetInstance()->RegistDialog(CQuiBoMixCraftGui::kDialogId, craft,
                                                    &CQuiBoMixCraftGui::SwitchDialog);
        // As the game group links them: the crafting window follows the list.
        list->Link(dynamic_cast<gui::CDialog*>(craft->GetRoot()));
        LoadAlarmBoxKeys({"DST_QUIBOMIX_CREATE_NEED_MATERIAL", "DST_QUIBOMIX_CREATE_NEED_SET_NUMBER",
                          "DST_QUIBOMIX_GUIDE_ALREADY_REGIST_THIS_MATERIAL",
                          "DST_QUIBOMIX_GUIDE_NEED_TO_CORRECT_MATERIAL"});
        // The key is copied into a std::string while the message is being delivered, so the cases
        // can compare it after the sender's data is gone. The callback captures the fixture, which
        // is why TearDown drops this recorder first.
        boxes = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
        boxes->onMessage = [this](RWS::CMsg& msg) {
            shown.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
        };
    }
    // Goes back through SetUp: the recorder, the link between the windows, their registrations,
    // the dialog manager, the packet generator, the world and then the tables. The world goes
    // while the table container is still set, and the base fixture is torn down last.
    void TearDown() override
    {
        boxes.reset();
        list->UnLinkAll();
        CDialogManager::GetInstance()->UnRegistDialog(CQuiBoMixCraftGui::kDialogId);
        CDialogManager::GetInstance()->UnRegistDialog(CQuiBoMixRecipeGui::kDialogId);
        CDialogManager::DestoryInstance();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // Places one stack in the avatar's containers through the same event a server message would
    // raise. The stack defaults to 1, which suits the bag and the crafted tonic; the material
    // stacks pass their own size.
    static void AddItem(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                        std::uint8_t stack = 1)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                         0, 0, 0);
    }
    // The object's menu names the crafting object, then the pair opens.
    void OpenPair()
    {
        // Most cases have no object with this handle in the world, and an unknown handle does not
        // open the list, so OpenDialog does the opening. The handle is still remembered and ends
        // up in the create request. ASSERT in a helper leaves only the helper, so a case goes on
        // after a failure here.
        CVyrEventGenerator::NPCDialogOpen(kMixTable, CQuiBoMixRecipeGui::kDialogId);
        CDialogManager::GetInstance()->OpenDialog(CQuiBoMixRecipeGui::kDialogId, 0xFFFFFFFF, 0);
        ASSERT_TRUE(list->IsShow());
        ASSERT_TRUE(craft->IsShow());
    }
    // The bag's right click while the crafting window is open.
    static void Register(std::uint32_t serial, std::uint32_t slot)
    {
        // Takes the same event for right and wrong materials alike; whether the crafting window
        // accepts the item or raises a box is what the cases look at.
        CVyrEventGenerator::RegQuiBoMixMaterialItem(serial, 2, 0, slot);
    }
    // A click on a filter button: it goes down and says so.
    void Filter(int button)
    {
        // The handler is called by hand after the button is set down. The touch card case uses the
        // button's own Toggle() instead, which covers the route through its signal.
        list->GetFilter(button)->SetDown(true);
        list->OnToggledFilter(list->GetFilter(button), true);
    }
    // Turns rows into their shown names in order, so a single comparison checks how many rows
    // there are, which ones and in what sequence.
    static std::vector<std::wstring> Names(const std::vector<CRecipeDlgItem*>& rows)
    {
        std::vector<std::wstring> out;
        for (const CRecipeDlgItem* row : rows)
            out.push_back(row->GetNameStatic()->GetText());
        return out;
    }
    // The recipe rows' surface, as the page draws it.
    std::pair<long, long> rowSize{278, 67};
    // Declaration order matters in this group: game takes the address of sender and so comes after
    // it, and members are destroyed in reverse, so the generator goes before the sender it writes
    // to.
    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CQuiBoMixRecipeGui* list = nullptr;
    CQuiBoMixCraftGui* craft = nullptr;
    std::unique_ptr<sltest::Recorder> boxes;
    std::vector<std::string> shown;
};

// Opening leaves the first filter chosen, so of two known recipes only the type 0 one is visible.
// GetAllRows keeps both; GetFilteredRows holds those of the chosen kind.
TEST_F(QuiboMixWindowTest, TheListHasARowPerKnownRecipeAndTheFilterPicksTheirKind)
{
    OpenPair();
    ASSERT_EQ(list->GetAllRows().size(), 2u);
    EXPECT_EQ(list->GetAllRows()[0]->GetRecipeTblidx(), kMixTonicRecipe); // ascending index
    EXPECT_EQ(Names(list->GetFilteredRows()), std::vector<std::wstring>{L"(ITEM_T_TBL)64"});
    EXPECT_TRUE(list->GetFilteredRows()[0]->GetRowDialog()->IsVisible());
    EXPECT_FALSE(list->GetAllRows()[1]->GetRowDialog()->IsVisible());

    Filter(3);
    EXPECT_EQ(Names(list->GetFilteredRows()), std::vector<std::wstring>{L"(ITEM_T_TBL)65"});
    // The filters exclude each other: pressing the fourth releases the first. The pressed one
    // stops taking clicks, so a second click cannot lift it and leave no filter chosen.
    EXPECT_FALSE(list->GetFilter(0)->IsDown());
    EXPECT_FALSE(list->GetFilter(3)->IsClickEnable());
    EXPECT_TRUE(list->GetAllRows()[1]->GetRowDialog()->IsVisible());
    // The charm is second among all rows but first among the filtered ones, and it stands at the
    // top position of 10. Places are counted over the filtered rows, so hidden rows leave no gap.
    EXPECT_EQ(list->GetAllRows()[1]->GetRowDialog()->GetPosition().top, 10);
    // Kinds no recipe has leave the list empty.
    Filter(1);
    EXPECT_TRUE(list->GetFilteredRows().empty());
}

// The charm's recipe is already in the list when it is announced again, and it still gets a row of
// its own: the list does not merge equal indices. Other cases use this to fill the list with as
// many rows as they need.
TEST_F(QuiboMixWindowTest, ANewRecipeJoinsTheOpenList)
{
    OpenPair();
    Filter(3);
    ASSERT_EQ(list->GetFilteredRows().size(), 1u);
    SQelEventQuiboMixRecipeRegNfy added{kMixCharmRecipe};
    RWS::CMsg msg(g_EventQuiboMixRecipeRegNfy, &added);
    RWS::_SendMsg(msg);
    ASSERT_EQ(list->GetFilteredRows().size(), 2u);
    // With the default row height of 67 this is the same place the sized case below computes: 10 +
    // 67 + 15 = 92.
    EXPECT_EQ(list->GetFilteredRows()[1]->GetRowDialog()->GetPosition().top, 10 + CRecipeDlgItem::kPitch);
}

// A row stands where its surface's own size puts it: its width, its height, and a
// pitch of its height and 15 from 10 below the list's top.
class QuiboMixRowSizeTest : public QuiboMixWindowTest, public testing::WithParamInterface<std::pair<long, long>>
{
protected:
    // Set here and not in SetUp, because the base SetUp already writes the surfaces with this
    // size.
    QuiboMixRowSizeTest() { rowSize = GetParam(); }
};

// The announced charm gives a second row, so both the starting place and the pitch are checked.
// For a surface of 300 x 70 the second row's top is 10 + 85 = 95 and its rectangle is 16, 95, 316,
// 165; for 240 x 50 it is 16, 75, 256, 125.
TEST_P(QuiboMixRowSizeTest, TheRowsArePlacedBySizeOfTheirSurface)
{
    const auto [w, h] = GetParam();
    OpenPair();
    Filter(3);
    SQelEventQuiboMixRecipeRegNfy added{kMixCharmRecipe};
    RWS::CMsg msg(g_EventQuiboMixRecipeRegNfy, &added);
    RWS::_SendMsg(msg);
    ASSERT_EQ(list->GetFilteredRows().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const int top = 10 + i * (static_cast<int>(h) + 15);
        EXPECT_EQ(list->GetFilteredRows()[static_cast<std::size_t>(i)]->GetRowDialog()->GetPosition(),
                  CRectangle(16, top, 16 + static_cast<int>(w), top + static_cast<int>(h)))
            << "row " << i;
    }
}

// The page's usual size, a larger one and a smaller one. A pitch or width fixed in code would
// agree with the first and fail the other two.
INSTANTIATE_TEST_SUITE_P(Sizes, QuiboMixRowSizeTest,
                         testing::Values(std::pair{278L, 67L}, std::pair{300L, 70L}, std::pair{240L, 50L}));

// A page that lacks a component the list fetches by name fails the list's creation.
TEST_F(QuiboMixWindowTest, APageLackingAComponentOfTheListFailsItsCreation)
{
    // Overwrites the recipe page on disk with one that holds nothing but the main dialog. The
    // fixture's own list was created in SetUp and is not touched by it, and the next case's SetUp
    // writes the full set again.
    vyr_guiscript::GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(90, 110, 330, 440);
    ASSERT_TRUE(form.Write(vyr_guiscript::GuiPagePath(".", "QuiboMixRecipe.frm")));
    // A window on the stack, neither added to the GUI manager nor registered, so the case destroys
    // it itself. Even after a failed Create() its filters can be asked for and come back null.
    CQuiBoMixRecipeGui bare("CQuiBoMixRecipeGui");
    EXPECT_EQ(bare.Create(), 0);
    EXPECT_EQ(bare.GetFilter(0), nullptr);
    bare.Destroy();
}

// While the touch face shows, its cards follow each placing of the list, a scripted filter's toggle among
// them, and a selection cleared takes the mark off its card.
TEST_F(QuiboMixWindowTest, TheTouchCardsFollowEachPlacingOfTheListAndAClearedSelection)
{
    // The routes are switched while the pair is closed, here and in the other touch cases, and the
    // next opening shows the matching face.
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
    OpenPair();
    ASSERT_TRUE(list->IsTouchShown());
    ASSERT_NE(list->CardRow(0), nullptr);
    EXPECT_EQ(list->CardRow(0)->GetRecipeTblidx(), kMixTonicRecipe);
    list->MovilOnTarjeta(list->CardButton(0));
    EXPECT_TRUE(list->CardHighlight()->IsVisible()) << "the tapped tonic's card is marked";
    // Changing the filter hides the mark but keeps the selection: the tonic stays picked while the
    // cards show the charm, and the mark returns with the tonic's card when the first filter is
    // toggled back.
    list->GetFilter(3)->Toggle();
    ASSERT_EQ(Names(list->GetFilteredRows()), std::vector<std::wstring>{L"(ITEM_T_TBL)65"});
    ASSERT_NE(list->CardRow(0), nullptr);
    EXPECT_EQ(list->CardRow(0)->GetRecipeTblidx(), kMixCharmRecipe);
    EXPECT_FALSE(list->CardHighlight()->IsVisible()) << "the picked tonic is on no card";
    list->GetFilter(0)->Toggle();
    ASSERT_NE(list->CardRow(0), nullptr);
    EXPECT_EQ(list->CardRow(0)->GetRecipeTblidx(), kMixTonicRecipe);
    EXPECT_TRUE(list->CardHighlight()->IsVisible());
    // A null row means no selection. The row's own flag and the mark on the card both have to be
    // cleared, since the two faces show the same choice.
    list->SelectRecipe(nullptr);
    EXPECT_EQ(list->GetSelectedRow(), nullptr);
    EXPECT_EQ(list->GetAllRows()[0]->IsSelected(), 0);
    EXPECT_FALSE(list->CardHighlight()->IsVisible());
    CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 1);
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
}

// The wheel over the list moves it by a tenth of its range a notch, toward
// the top for a turn away from the player, within the range; elsewhere on
// the screen, or with the list closed, the wheel leaves it where it is.
TEST_F(QuiboMixWindowTest, TheWheelOverTheListScrollsItATenthOfItsRangeANotch)
{
    // Only an object whose function word has the 0x1000 bit opens the list; the door in a later
    // case, with 0x1 alone, does not. The record's address is put into the object's attribute by
    // hand, as the item tables of the fixture hold no objects.
    sOBJECT_TBLDAT table{};
    table.tblidx = 60;
    table.dwFunction = 0x1000;
    CQelSob* sob = CQelSLEventGenerator::SobTriggerObject(23, kMixTable, table.tblidx, {0, 0, 0}, nullptr);
    ASSERT_NE(sob, nullptr);
    static_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr())->m_pTriggerObjTbl = &table;
    // No OpenPair here: with a real crafting object in the world, the event alone opens the list.
    CVyrEventGenerator::NPCDialogOpen(kMixTable, CQuiBoMixRecipeGui::kDialogId);
    ASSERT_TRUE(list->IsShow());
    Filter(3);
    // Nine announcements on top of the known charm recipe make ten rows under the fourth filter,
    // enough for the list to be taller than its clip and the scroll bar to have a range.
    for (int i = 0; i < 9; ++i) {
        SQelEventQuiboMixRecipeRegNfy added{kMixCharmRecipe};
        RWS::CMsg msg(g_EventQuiboMixRecipeRegNfy, &added);
        RWS::_SendMsg(msg);
    }
    ASSERT_EQ(list->GetFilteredRows().size(), 10u);
    gui::CScrollBar* scroll = list->GetScroll();
    const int most = scroll->GetMaxValue();
    ASSERT_GE(most, 100) << "ten rows overflow the clip";
    // Cut down to a whole number, as scroll values are integers. The range is at least 100, so a
    // notch is at least 10 and a step cannot be mistaken for none.
    const int tenth = static_cast<int>(static_cast<float>(most) * 0.1f);
    const CRectangle over = list->GetRoot()->GetScreenRect();
    const CRectangle beside = craft->GetRoot()->GetScreenRect();
    // The pointer is put in the middle of the list. If the crafting window overlapped it, the
    // wheel might go to that window and the case would say nothing about the list.
    ASSERT_GE(beside.left, over.right) << "nothing of the crafting window over the list";
    const int x = (over.left + over.right) / 2, y = (over.top + over.bottom) / 2;
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // The turns build on each other, so their order counts. 120 is one notch, and a negative delta
    // moves down. With a range of 400 the values would run 40, 80, 80, 0, 0, 400, 400, 380: the
    // turn elsewhere changes nothing, both ends hold, and half a notch moves half a step.
    const struct {
        short delta;
        bool over;
        int value;
    } turns[] = {
        {-120, true, tenth},     {-120, true, 2 * tenth}, {-120, false, 2 * tenth}, {240, true, 0},
        {120, true, 0},          {-1200, true, most},     {-120, true, most},       {60, true, most - tenth / 2},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.delta << (turn.over ? " over the list" : " elsewhere"));
        manager->OnMouseWheel(0, turn.delta, turn.over ? x : 2, turn.over ? y : 2);
        EXPECT_EQ(scroll->GetValue(), turn.value);
        EXPECT_EQ(list->GetRecipeList()->GetPosition().top, -turn.value) << "the list body follows";
    }
    CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 1);
    // The last turn left the bar near its bottom, so a turn of two notches toward the top has room
    // to move it. An unchanged value therefore means the wheel was not taken, not that an end was
    // reached.
    const int kept = scroll->GetValue();
    manager->OnMouseWheel(0, 240, x, y);
    EXPECT_EQ(scroll->GetValue(), kept) << "a closed list takes no wheel";
}

// Picking goes through the list, and the crafting window is only read: the choice has to travel
// from one window to the other. Both recipes are picked in turn to see that the second replaces
// the first.
TEST_F(QuiboMixWindowTest, APickedRecipeShowsItsResultAndMaterials)
{
    OpenPair();
    list->SelectRecipe(list->GetAllRows()[0].get());
    EXPECT_EQ(list->GetAllRows()[0]->IsSelected(), 1);
    EXPECT_EQ(craft->GetRecipeIdx(), kMixTonicRecipe);
    EXPECT_EQ(craft->GetTitleCreate()->GetText(), L"(ITEM_T_TBL)64");
    // A recipe's slots carry table indices in their serial field, not handles of bag items:
    // kMixHerb here, not kMixHerbSerial. The slot past the recipe's last material reads
    // INVALID_SERIAL.
    EXPECT_EQ(craft->GetMaterialSlot(0)->GetSerial(), kMixHerb);
    EXPECT_EQ(craft->GetMaterialSlot(1)->GetSerial(), kMixOre);
    EXPECT_EQ(craft->GetMaterialSlot(2)->GetSerial(), CRegularSlotGui::INVALID_SERIAL);
    EXPECT_EQ(craft->GetResultSlot(0)->GetSerial(), kMixTonic);
    // Registered over needed. Nothing is registered by picking a recipe on the desktop layout, so
    // the left number is 0 although the bag holds five herbs; an unused slot shows no text.
    EXPECT_EQ(craft->GetCountBox(0)->GetText(), L"0/2");
    EXPECT_EQ(craft->GetCountBox(1)->GetText(), L"0/1");
    EXPECT_EQ(craft->GetCountBox(2)->GetText(), L"");
    EXPECT_EQ(craft->GetAmountBox()->GetText(), L"0");
    EXPECT_EQ(craft->GetMaxButton()->GetToolTip(), L"Todos");

    list->SelectRecipe(list->GetAllRows()[1].get());
    EXPECT_EQ(list->GetAllRows()[0]->IsSelected(), 0);
    EXPECT_EQ(craft->GetRecipeIdx(), kMixCharmRecipe);
    EXPECT_EQ(craft->GetCountBox(0)->GetText(), L"0/3");
}

// The three result movies stay hidden; one that comes to its end stops and hides again. The crafting effect is a
// particle box of the window.
TEST_F(QuiboMixWindowTest, AResultMovieThatEndsStopsAndHides)
{
    OpenPair();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        gui::CFlash* movie = craft->GetMovie(i);
        ASSERT_NE(movie, nullptr);
        EXPECT_FALSE(movie->IsVisible());
        // Shown first so that hiding can be seen, then told of its end by calling the signal,
        // which spares the case from playing a movie through.
        movie->Show(true);
        movie->SigMovieEnd().Call(movie);
        EXPECT_FALSE(movie->IsVisible());
        EXPECT_FALSE(movie->IsPlayMovie());
    }
    ASSERT_NE(craft->GetParticleBox(), nullptr);
    EXPECT_EQ(craft->GetParticleBox()->GetParent(), craft->GetRoot());
}

// Both touch panels are placed at the screen's own scale: a resize lays an enlarged panel out again at 1.
TEST_F(QuiboMixWindowTest, TheTouchPanelsArePlacedUnenlarged)
{
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
    OpenPair();
    CQelPLGuiManager::GetInstance()->Update(0.0f);
    ASSERT_TRUE(list->IsTouchShown());
    // A scale of 1.6 is forced on both roots, then a resize is sent. The layout that answers it
    // must set the scale back to 1 and not keep or multiply the old one.
    list->GetRoot()->m_fEscala = 1.6f;
    craft->GetRoot()->m_fEscala = 1.6f;
    SQelPLEventResize resize{1280, 720, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(list->GetRoot()->m_fEscala, 1.0f);
    EXPECT_EQ(craft->GetRoot()->m_fEscala, 1.0f);
    CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 1);
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
}

// Follows one run from start to finish: the maximum refused without materials, two registrations,
// the cast, its request, the wait for the answer and the start of the second cast. Each step
// relies on the state left by the one before.
TEST_F(QuiboMixWindowTest, RegisteredMaterialsGiveTheMaximumAndACastSendsTheRequest)
{
    OpenPair();
    list->SelectRecipe(list->GetAllRows()[0].get());
    craft->GetMaxButton()->SigClicked().Call(craft->GetMaxButton());
    EXPECT_EQ(shown, std::vector<std::string>{"DST_QUIBOMIX_CREATE_NEED_MATERIAL"});
    Register(kMixHerbSerial, 0);
    Register(kMixOreSerial, 1);
    EXPECT_EQ(craft->GetCountBox(0)->GetText(), L"5/2");
    EXPECT_EQ(craft->GetCountBox(1)->GetText(), L"2/1");
    EXPECT_EQ(craft->GetMaterial(0).containerType, CONTAINER_TYPE_BAG1);
    // Whole crafts are counted per material and the smallest wins: five herbs at two each give 2,
    // two ores at one each give 2.
    EXPECT_EQ(craft->AmountEnableCreate(), 2u);
    craft->GetMaxButton()->SigClicked().Call(craft->GetMaxButton());
    EXPECT_EQ(craft->GetAmountBox()->GetText(), L"2");

    // An empty surface is pushed in as an old notice, since no cast has yet left one. Without it
    // the check after the click would pass even if the panel were not cleared.
    auto* notify = dynamic_cast<gui::CPanel*>(craft->GetComponent("pnlNotify"));
    ASSERT_NE(notify, nullptr);
    notify->GetSurface()->push_back(gui::CSurface{});
    craft->GetCreateButton()->SigClicked().Call(craft->GetCreateButton());
    EXPECT_TRUE(craft->IsCreating());
    EXPECT_TRUE(notify->GetSurface()->empty()); // the last cast's notice goes with the new one
    // Time reaches the cast only through Update. 1.5 and 0.5 are exact in binary, so their sum is
    // exactly the two seconds and the request goes out on the second call with no rounding to
    // allow for.
    craft->Update(1.5f);
    EXPECT_TRUE(sender.packets.empty()); // the cast lasts two seconds
    craft->Update(0.5f);
    ASSERT_EQ(sender.packets.size(), 1u);
    // The two opening bytes, the object's handle 0x7001, the recipe index 60, then the number of
    // material pairs, 2. The pairs follow as container and slot: first bag slot 0, then slot 1.
    // Three unused pairs of zeros fill the room for five, which makes 21 bytes.
    const std::vector<std::uint8_t> expected{
        0x61, 0x10, 0x01, 0x70, 0, 0, 60, 0, 0, 0, 2, CONTAINER_TYPE_BAG1, 0, CONTAINER_TYPE_BAG1, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(sender.packets[0], expected);
    // The amount box counts down as a request leaves, from 2 to 1, before any answer has come.
    EXPECT_EQ(craft->GetAmountBox()->GetText(), L"1");
    craft->Update(5.0f);
    EXPECT_EQ(sender.packets.size(), 1u); // waits for the answer

    // The tonic has to be in the bag before the answer arrives, because the answer names the made
    // item by its serial and the log line is written from that item.
    AddItem(kMixTonicSerial, kMixTonic, CONTAINER_TYPE_BAG1, 2);
    CVyrEventGenerator::QuiboMixItemMake(500, 0, 0, 0, kMixTonicSerial);
    EXPECT_EQ(craft->GetLogLineCount(), 1u);
    EXPECT_NE(craft->GetLastLogText().find(L"Hecho: "), std::wstring::npos);
    EXPECT_TRUE(craft->IsCreating()); // the second cast is counting
}

TEST_F(QuiboMixWindowTest, ARefusedCraftStopsTheRunAndSaysWhy)
{
    OpenPair();
    list->SelectRecipe(list->GetAllRows()[0].get());
    Register(kMixHerbSerial, 0);
    Register(kMixOreSerial, 1);
    craft->GetMaxButton()->SigClicked().Call(craft->GetMaxButton());
    craft->GetCreateButton()->SigClicked().Call(craft->GetCreateButton());
    // A single step of two seconds completes the first cast, so the window is waiting for an
    // answer when the refusal comes.
    craft->Update(2.0f);
    // Starts listening only now, so system messages from the earlier steps are not counted and the
    // refusal must account for exactly one.
    sltest::Recorder said({&g_EventSysMsg});
    std::vector<std::string> keys;
    said.onMessage = [&keys](RWS::CMsg& msg) {
        keys.emplace_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    };
    // The result code is 501 where the successful answer has 500, and no item is named. The run of
    // two ends at once: the craft still outstanding is dropped, and the log gets no line.
    CVyrEventGenerator::QuiboMixItemMake(501, 0, 0, 0, 0xFFFFFFFF);
    EXPECT_FALSE(craft->IsCreating());
    EXPECT_EQ(craft->GetRemainingCount(), 0);
    EXPECT_EQ(craft->GetLogLineCount(), 0u);
    EXPECT_EQ(keys.size(), 1u);
}

// The creation panel hears the release in its own coordinates: the herbs picked up in the bag and let go on
// the first material slot are registered there, and the drag ends.
TEST_F(QuiboMixWindowTest, BagItemsDroppedOnAMaterialSlotAreRegistered)
{
    // The drag manager is created for this case alone and deleted at its end; the fixture's
    // TearDown does not do it.
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    OpenPair();
    list->SelectRecipe(list->GetAllRows()[0].get());
    gui::CComponent* area = craft->GetComponent("dlgCreate");
    ASSERT_NE(area, nullptr);
    // If the panel stood in the screen's corner, its own coordinates and the screen's would be the
    // same, and the case could not tell which of them the handler reads.
    ASSERT_GT(area->GetScreenRect().left, 0) << "the window stands away from the corner";
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    ASSERT_EQ(drag->IconMovePickUp(kMixHerbSerial, 2, 0, 5, nullptr), 1);
    const CRegularSlotGui* slot = craft->GetMaterialSlot(0);
    CKey release;
    release.m_nState = 3;
    // Ten pixels inside the slot, measured from the panel that owns it. The release is given to
    // the panel's signal directly, so no window routing shifts the point.
    release.m_fX = static_cast<float>(slot->GetX_fromParent() + 10);
    release.m_fY = static_cast<float>(slot->GetY_fromParent() + 10);
    area->SigMouseUp().Call(release);
    EXPECT_EQ(craft->GetMaterial(0).itemSerial, kMixHerbSerial);
    // The whole picked up stack of five is registered, not just the two a single tonic takes.
    EXPECT_EQ(craft->GetMaterial(0).stackCount, 5u);
    EXPECT_EQ(craft->GetCountBox(0)->GetText(), L"5/2");
    EXPECT_FALSE(drag->IsPickedUp());
    CIconMoveManager::DeleteInstance();
}

TEST_F(QuiboMixWindowTest, WrongOrRepeatedMaterialsAreRefusedAndClosingLetsThemGo)
{
    OpenPair();
    list->SelectRecipe(list->GetAllRows()[1].get()); // three ores
    // Run in order on one open window: the herbs are refused since the recipe has no use for them,
    // the ores are taken, and the same ores are refused the second time because the first
    // registration still stands. A null refusal means no box may appear.
    const struct {
        std::uint32_t serial, slot;
        const char* refusal;
    } cases[] = {
        {kMixHerbSerial, 0, "DST_QUIBOMIX_GUIDE_NEED_TO_CORRECT_MATERIAL"},
        {kMixOreSerial, 1, nullptr},
        {kMixOreSerial, 1, "DST_QUIBOMIX_GUIDE_ALREADY_REGIST_THIS_MATERIAL"},
    };
    for (const auto& c : cases) {
        shown.clear();
        Register(c.serial, c.slot);
        EXPECT_EQ(shown, c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{}) << c.serial;
    }
    // Two ores toward three: the registration is kept and shown, but 2 / 3 in whole numbers is 0
    // crafts.
    EXPECT_EQ(craft->GetCountBox(0)->GetText(), L"2/3");
    EXPECT_TRUE(craft->GetMaterialSlot(0)->IsShowDisable());
    EXPECT_EQ(craft->AmountEnableCreate(), 0u);
    shown.clear();
    // The amount was left at 0, and the desktop button answers that with the box asking for a
    // number. The touch button, in a later case, asks for materials instead.
    craft->GetCreateButton()->SigClicked().Call(craft->GetCreateButton());
    EXPECT_FALSE(craft->IsCreating());
    EXPECT_EQ(shown, std::vector<std::string>{"DST_QUIBOMIX_CREATE_NEED_SET_NUMBER"});

    // Only the list is closed; the crafting window goes with it and gives up its registered ores,
    // so nothing stays registered for the next opening.
    CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 0);
    EXPECT_FALSE(list->IsShow());
    EXPECT_FALSE(craft->IsShow());
    EXPECT_EQ(craft->GetMaterial(0).stackCount, 0u);
}

TEST_F(QuiboMixWindowTest, ACraftingObjectOpensTheListWithItsFirstRecipeAndItsCraftsNameIt)
{
    // The crafting table has the 0x1 bit as well as 0x1000, and the door has 0x1 alone, so the
    // refusal of the door shows that 0x1000 is the bit that counts.
    sOBJECT_TBLDAT table{}, door{};
    table.tblidx = 60;
    table.dwFunction = 0x1000 | 0x1;
    door.tblidx = 61;
    door.dwFunction = 0x1;
    for (const auto& [serial, record] : {std::pair{kMixTable, &table}, std::pair{kMixTable + 1, &door}}) {
        CQelSob* sob = CQelSLEventGenerator::SobTriggerObject(23, serial, record->tblidx, {0, 0, 0}, nullptr);
        ASSERT_NE(sob, nullptr);
        static_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr())->m_pTriggerObjTbl = record;
    }
    // Neither a door, nor nothing, nor an unknown handle opens it.
    for (std::uint32_t serial : {kMixTable + 1, 0xFFFFFFFFu, 0x7777u}) {
        CVyrEventGenerator::NPCDialogOpen(serial, CQuiBoMixRecipeGui::kDialogId);
        EXPECT_FALSE(list->IsShow()) << serial;
        EXPECT_FALSE(craft->IsShow()) << serial;
    }

    // Unlike OpenPair, no OpenDialog follows: the object itself opens the pair. No case code picks
    // a recipe either, so the first row must have been selected by the opening and passed on to
    // the crafting window.
    CVyrEventGenerator::NPCDialogOpen(kMixTable, CQuiBoMixRecipeGui::kDialogId);
    ASSERT_TRUE(list->IsShow());
    ASSERT_TRUE(craft->IsShow());
    EXPECT_EQ(list->GetSelectedRow(), list->GetAllRows()[0].get());
    EXPECT_EQ(craft->GetRecipeIdx(), kMixTonicRecipe);
    EXPECT_EQ(craft->GetObjectSerial(), kMixTable);
    // Beside the list, on its right.
    EXPECT_EQ(craft->GetPosition().left, list->GetPosition().right + 5);
    EXPECT_EQ(craft->GetPosition().top, list->GetPosition().top);
    // 1024 is the fixture's usual client width; the pair is placed as a unit that has to fit it
    // with the gap of 5 between the windows.
    EXPECT_LE(craft->GetPosition().right, 1024) << "both fit on the screen";
    EXPECT_GE(list->GetPosition().left, 0);

    Register(kMixHerbSerial, 0);
    Register(kMixOreSerial, 1);
    craft->GetMaxButton()->SigClicked().Call(craft->GetMaxButton());
    craft->GetCreateButton()->SigClicked().Call(craft->GetCreateButton());
    craft->Update(2.0f);
    ASSERT_EQ(sender.packets.size(), 1u);
    // The handle lies two bytes into the packet, after the opening bytes. It is copied out because
    // that place is not aligned for reading a 32-bit value directly.
    std::uint32_t object = 0;
    std::memcpy(&object, sender.packets[0].data() + 2, sizeof object);
    EXPECT_EQ(object, kMixTable);
}

} // namespace

TEST_F(QuiboMixWindowTest, TheTouchListShowsAPageOfCardsUnderItsFilterTabs)
{
    // Height 600 counts as 624: (624 - 296) / 88 gives 3 cards, and the bottom is 624 - 12 = 612.
    // At 720 it is 424 / 88, so 4. At 911 the division gives 6, and at 912 it would give 7, but
    // the page is held at 6 cards.
    struct Row {
        int height;
        int cards;
        int bottom;
    };
    // Below 624 the layout keeps to 624; a card per 88 pixels above 296, six from 912 and at 911 as well.
    for (const Row& row : {Row{600, 3, 612}, Row{720, 4, 708}, Row{911, 6, 899}, Row{912, 6, 900}}) {
        SCOPED_TRACE(row.height);
        // Changed while the pair is closed and read at the next opening, so each height gets a
        // fresh layout. The usual 768 is put back after the loop.
        global->m_iClientHeight = row.height;
        CDialogManager::GetInstance()->SetTouchRoutesOn(true);
        OpenPair();
        CQelPLGuiManager::GetInstance()->Update(0.0f); // a frame
        ASSERT_TRUE(list->IsTouchShown());
        EXPECT_EQ(list->CardsPerPage(), row.cards);
        EXPECT_EQ(list->GetRoot()->GetPosition().bottom, row.bottom);
        CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 1);
    }
    global->m_iClientHeight = 768;
    OpenPair();
    // The plain tab: the tonic's card alone, its level drawn short for a crafter of level 0.
    EXPECT_FALSE(list->FilterTab(0)->IsClickEnable());
    ASSERT_NE(list->CardRow(0), nullptr);
    EXPECT_EQ(list->CardRow(0)->GetRecipeTblidx(), kMixTonicRecipe);
    EXPECT_EQ(list->CardRow(1), nullptr);
    EXPECT_FALSE(list->CardButton(1)->IsVisible());
    EXPECT_EQ(std::wstring(list->CardLevel(0)->GetText()), L"Nivel 1");
    // The mask drops the top byte and leaves the colour alone. The crafting panel uses the same
    // value for a material count that falls short.
    EXPECT_EQ(list->CardLevel(0)->GetTextColor() & 0xFFFFFF, 0x646EFFu);
    EXPECT_FALSE(list->TouchEmptyNote()->IsVisible());
    EXPECT_FALSE(list->TouchPageLabel()->IsVisible()) << "one page";
    // "Accesorios" presses the hidden fourth filter: the charm; "Armas" matches nothing.
    list->MovilOnFiltro(list->FilterTab(3));
    // The touch tabs hold no filter state of their own. They press the desktop buttons, hidden or
    // not, so both faces agree on the chosen kind and the rows are filtered in one place.
    EXPECT_TRUE(list->GetFilter(3)->IsDown());
    EXPECT_FALSE(list->GetFilter(0)->IsDown());
    ASSERT_NE(list->CardRow(0), nullptr);
    EXPECT_EQ(list->CardRow(0)->GetRecipeTblidx(), kMixCharmRecipe);
    EXPECT_FALSE(list->FilterTab(3)->IsClickEnable());
    EXPECT_TRUE(list->FilterTab(0)->IsClickEnable());
    // Tapping the card selects its recipe, which the crafting window takes.
    list->MovilOnTarjeta(list->CardButton(0));
    EXPECT_EQ(list->GetSelectedRow(), list->CardRow(0));
    // A kind without recipes: the card has no row behind it and the note takes its place, so the
    // page is not left blank.
    list->MovilOnFiltro(list->FilterTab(1));
    EXPECT_EQ(list->CardRow(0), nullptr);
    EXPECT_TRUE(list->TouchEmptyNote()->IsVisible());
    list->MovilOnFiltro(nullptr);
    EXPECT_TRUE(list->GetFilter(1)->IsDown()) << "no tab, no change";
    // Back on the desktop, the list shows its own rows again.
    CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 1);
    // Turned off between closing and reopening. The same window objects then show the desktop
    // rows, and the touch panel has to be hidden again explicitly or it would cover them.
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    OpenPair();
    EXPECT_FALSE(list->IsTouchShown());
    EXPECT_FALSE(list->TouchPanel()->IsVisible());
    EXPECT_TRUE(list->GetRecipeList()->IsVisible());
}

namespace {

// A component's place in its window: its screen rectangle less the window's corner.
CRectangle InWindow(const gui::CComponent* c, const gui::CComponent* root)
{
    // Takes the window's place out of the result, so expected rectangles stay the same wherever
    // the window stands. With the crafting window's corner at 462, 12, a button at 1234, 22 on the
    // screen comes out at 772, 10.
    const CRectangle at = c->GetScreenRect(), corner = root->GetScreenRect();
    return CRectangle(at.left - corner.left, at.top - corner.top, at.right - corner.left, at.bottom - corner.top);
}

} // namespace

// Both touch layouts on a 1334 x 750 phone screen: the recipe list on the left
// with five cards to a page, the crafting panel 860 wide against the right
// edge, each piece where the layout puts it.
TEST_F(QuiboMixWindowTest, OnAPhoneScreenBothTouchLayoutsStandWhereTheyBelong)
{
    global->m_iClientWidth = 1334;
    global->m_iClientHeight = 750;
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
    OpenPair();
    CQelPLGuiManager::GetInstance()->Update(0.0f);
    ASSERT_TRUE(list->IsTouchShown());
    ASSERT_TRUE(craft->IsTouchShown());
    // A margin of 12 all round: the height is 750 - 24 = 726 and the width 620. Five cards follow
    // from (750 - 296) / 88, which is just over 5.
    EXPECT_EQ(list->GetRoot()->GetPosition(), CRectangle(12, 12, 632, 738));
    EXPECT_EQ(list->CardsPerPage(), 5);
    const gui::CComponent* lr = list->GetRoot();
    EXPECT_EQ(InWindow(list->TouchPanel(), lr), CRectangle(0, 0, 620, 726));
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(InWindow(list->FilterTab(t), lr), CRectangle(18 + 148 * t, 104, 158 + 148 * t, 160)) << t;
    EXPECT_EQ(InWindow(list->CardButton(0), lr), CRectangle(30, 176, 590, 256));
    EXPECT_EQ(InWindow(list->TouchEmptyNote(), lr), CRectangle(30, 256, 590, 326));
    EXPECT_EQ(InWindow(list->TouchPageLabel(), lr), CRectangle(102, 652, 302, 688));

    // Right edge at 1334 - 12 = 1322, left edge 860 before it at 462.
    EXPECT_EQ(craft->GetRoot()->GetPosition(), CRectangle(462, 12, 1322, 738));
    const gui::CComponent* cr = craft->GetRoot();
    // A reference that is used again after the window has been closed and reopened on other
    // screens. It relies on the touch pieces being kept and moved, not built anew at each opening.
    const auto& t = craft->Touch();
    // One index of each array is sampled, not all. Minus, amount and plus share their edges at 644
    // and 768. Craft and stop have the same rectangle because only one of them is visible at a
    // time.
    const struct {
        const char* what;
        const gui::CComponent* c;
        CRectangle at;
    } pieces[] = {
        {"back panel", t.back, {0, 0, 860, 726}},
        {"title", t.title, {28, 18, 548, 64}},
        {"close", t.close, {772, 10, 844, 82}},
        {"results label", t.resultsLabel, {28, 84, 268, 116}},
        {"result frame 1", t.resultFrames[1], {118, 116, 198, 196}},
        {"result rate 2", t.resultRates[2], {208, 198, 288, 224}},
        {"level", t.level, {306, 124, 556, 154}},
        {"money", t.money, {306, 160, 556, 190}},
        {"materials label", t.materialsLabel, {28, 232, 268, 264}},
        {"material row 4", t.materialRows[4], {28, 572, 548, 640}},
        {"material icon 1", t.materialIcons[1], {40, 352, 92, 404}},
        {"material name 2", t.materialNames[2], {108, 440, 428, 470}},
        {"material count 0", t.materialCounts[0], {414, 284, 534, 320}},
        {"amount label", t.amountLabel, {580, 100, 832, 132}},
        {"minus", t.minus, {580, 136, 644, 192}},
        {"amount", t.amount, {644, 140, 768, 184}},
        {"plus", t.plus, {768, 136, 832, 192}},
        {"maximum", t.maximum, {580, 204, 832, 260}},
        {"bar back", t.barBack, {580, 284, 832, 310}},
        {"status", t.status, {580, 316, 832, 342}},
        {"log line 4", t.logLines[4], {580, 480, 832, 508}},
        {"craft", t.craft, {580, 606, 832, 690}},
        {"stop", t.stop, {580, 606, 832, 690}},
    };
    for (const auto& piece : pieces)
        EXPECT_EQ(InWindow(piece.c, cr), piece.at) << piece.what;
    EXPECT_TRUE(t.back->IsEnabled()) << "the panel takes the pointer";
    EXPECT_FALSE(t.title->IsEnabled());

    // Other screens: the panel keeps to the right edge within 0 and 642, and to 624 in height.
    CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 1);
    // The left edge is the width less 872, held between 0 and 642. 1280 gives 408; 2000 would give
    // 1128 and stops at 642; 800 would give -72 and stops at 0, so the panel reaches past that
    // screen's right edge. Height 600 is laid out as 624, with the bottom at 612.
    const struct {
        int w, h;
        CRectangle at;
    } screens[] = {{1280, 720, {408, 12, 1268, 708}},
                   {2000, 720, {642, 12, 1502, 708}},
                   {800, 720, {0, 12, 860, 708}},
                   {1334, 600, {462, 12, 1322, 612}}};
    for (const auto& screen : screens) {
        // Packs both sizes into one readable number for the failure text: 1280 by 720 prints as
        // 12800720.
        SCOPED_TRACE(screen.w * 10000 + screen.h);
        global->m_iClientWidth = screen.w;
        global->m_iClientHeight = screen.h;
        OpenPair();
        CQelPLGuiManager::GetInstance()->Update(0.0f);
        EXPECT_EQ(craft->GetRoot()->GetPosition(), screen.at);
        // The back panel has to grow and shrink with its window: the window's bottom less its top
        // of 12, so 708 gives 696.
        EXPECT_EQ(InWindow(t.back, cr).bottom, screen.at.bottom - 12);
        CDialogManager::GetInstance()->CloseDialog(CQuiBoMixRecipeGui::kDialogId, 1);
    }
    // Puts the usual client size back after the loop has left it at 1334 by 600.
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
}

// The touch crafting panel takes its materials from the bag, reads what they
// allow, springs an amount beyond it back, and crafts that many.
TEST_F(QuiboMixWindowTest, TheTouchCraftingPanelFillsItsMaterialsAndCraftsTheChosenAmount)
{
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
    OpenPair();
    list->SelectRecipe(list->GetAllRows()[0].get());
    const auto& t = craft->Touch();
    // An update of no time: the panel reads the state again while the cast's clock stands still.
    // It is called after each action, since the touch pieces take their texts and visibility from
    // such a frame.
    const auto frame = [this] { craft->Update(0.0f); };
    frame();
    ASSERT_EQ(craft->GetRecipeIdx(), kMixTonicRecipe);
    // The two herbs and the ore came from the bag by themselves, locked there as a registration is.
    EXPECT_EQ(craft->GetMaterial(0).itemSerial, kMixHerbSerial);
    EXPECT_EQ(craft->GetMaterial(1).itemSerial, kMixOreSerial);
    // Enough material is drawn in one colour and too little in another; the charm further down,
    // with two ores of three, shows the second.
    EXPECT_EQ(std::wstring(t.materialCounts[0]->GetText()), L"5/2");
    EXPECT_EQ(t.materialCounts[0]->GetTextColor() & 0xFFFFFF, 0x82EB78u);
    EXPECT_TRUE(t.materialRows[1]->IsVisible());
    EXPECT_FALSE(t.materialRows[2]->IsVisible()) << "the recipe's third material is empty";
    EXPECT_TRUE(t.resultFrames[0]->IsVisible());
    EXPECT_FALSE(t.resultRates[0]->IsVisible()) << "one result: no rates";
    EXPECT_FALSE(t.resultFrames[1]->IsVisible());
    EXPECT_EQ(std::wstring(t.level->GetText()), L"Nivel 1");
    EXPECT_EQ(std::wstring(t.status->GetText()), L"Listo para fabricar");
    // One frame has to settle the panel. If the flag were still up, the panel would be rebuilding
    // itself frame after frame.
    EXPECT_FALSE(craft->NeedsRefresh());
    // Five herbs for two and two ores for one: two crafts at most.
    EXPECT_FALSE(t.minus->IsClickEnable());
    craft->MovilOnMas();
    frame();
    EXPECT_EQ(craft->TouchAmount(), 2);
    EXPECT_FALSE(t.plus->IsClickEnable());
    // The plus button no longer takes clicks, so the handler is called directly to push past the
    // limit. The following frame has to bring the amount back to 2.
    craft->MovilOnMas();
    frame();
    EXPECT_EQ(craft->TouchAmount(), 2) << "beyond the maximum springs back";
    EXPECT_EQ(std::wstring(t.amount->GetText()), L"2");
    craft->MovilOnMenos();
    frame();
    EXPECT_EQ(craft->TouchAmount(), 1);
    // No frame in between: the craft handler must take the chosen amount at once and write it into
    // the desktop amount box, from which the run starts with 2 remaining.
    craft->MovilOnMax();
    craft->MovilOnFabricar();
    EXPECT_EQ(craft->GetAmountBox()->GetText(), L"2");
    ASSERT_TRUE(craft->IsCreating());
    EXPECT_EQ(craft->GetRemainingCount(), 2);
    frame();
    EXPECT_EQ(std::wstring(t.status->GetText()), L"Fabricando... quedan 2");
    EXPECT_FALSE(t.craft->IsVisible());
    EXPECT_TRUE(t.stop->IsVisible());
    EXPECT_FALSE(t.barFill->IsVisible());
    // One second of the two fills half the bar. The bar's back is 832 - 580 = 252 wide, hence the
    // width of 126 expected below.
    craft->Update(1.0f);
    frame();
    EXPECT_TRUE(t.barFill->IsVisible());
    EXPECT_EQ(t.barFill->GetScreenRect().right - t.barFill->GetScreenRect().left, 126) << "half the cast";
    craft->Update(1.0f);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0][10], 2) << "both materials' pairs";
    // The server's answer: its log text in the panel, cut into lines.
    AddItem(kMixTonicSerial, kMixTonic, CONTAINER_TYPE_BAG1, 2);
    // The success is written to the log, and the next frame brings it to the touch panel in the
    // colour for successes.
    CVyrEventGenerator::QuiboMixItemMake(500, 0, 0, 0, kMixTonicSerial);
    frame();
    EXPECT_TRUE(t.logLines[0]->IsVisible());
    EXPECT_EQ(t.logLines[0]->GetTextColor() & 0xFFFFFF, CQuiBoMixCraftGui::kSuccessColour);
    // Stops the second craft of the run. The craft button comes back in place of the stop button,
    // and the bar empties.
    craft->OnClickedBtnStop(nullptr);
    frame();
    EXPECT_TRUE(t.craft->IsVisible());
    EXPECT_FALSE(t.barFill->IsVisible());

    // The charm needs three ores and the bag has two: short, and nothing to craft.
    craft->SetRecipe(kMixCharmRecipe);
    // The new recipe's ores are again taken from the bag unasked, although the previous recipe had
    // them registered, so its hold on them must have been released first.
    frame();
    EXPECT_EQ(std::wstring(t.materialCounts[0]->GetText()), L"2/3");
    EXPECT_EQ(t.materialCounts[0]->GetTextColor() & 0xFFFFFF, 0x646EFFu);
    EXPECT_EQ(std::wstring(t.status->GetText()), L"Faltan materiales");
    EXPECT_FALSE(t.craft->IsClickEnable());
    shown.clear();
    // Called past the disabled button: the handler checks the materials itself, so no cast can
    // start even when the button's state is not consulted.
    craft->MovilOnFabricar();
    EXPECT_EQ(shown, std::vector<std::string>{"DST_QUIBOMIX_CREATE_NEED_MATERIAL"});
    EXPECT_FALSE(craft->IsCreating());
    // The panel's X closes the list, and the list the panel.
    t.close->SigClicked().Call(t.close);
    EXPECT_FALSE(list->IsShow());
    EXPECT_FALSE(craft->IsShow());
}

// The last log text in lines of at most 22 characters, words kept whole.
TEST(QuiboMixTouchLog, TheLastLogTextBreaksIntoLinesOfWholeWords)
{
    // The first line stops at 18 characters, since another word of 6 and its space would make 25.
    // A word of 25 letters is longer than a line and still stays whole on a line of its own. Runs
    // of spaces shrink to one, those at the ends vanish, and an empty text gives no lines.
    const struct {
        std::wstring text;
        std::vector<std::wstring> lines;
    } rows[] = {
        {L"abcdefgh abcdef ab abcdef abcdefghi", {L"abcdefgh abcdef ab", L"abcdef abcdefghi"}},
        {L"ab abcdefghijklmnopqrstuvwxy cd", {L"ab", L"abcdefghijklmnopqrstuvwxy", L"cd"}},
        {L"  uno   dos  ", {L"uno dos"}},
        {L"", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CQuiBoMixCraftGui::TouchLogLines(row.text), row.lines)
            << std::string(row.text.begin(), row.text.end());
}

namespace {

// The pointer over the creation panel's slots shows what each holds, owned by the crafting window: the
// recipe over its own slot, the item over a material or result slot; off them the window's tip goes.
TEST_F(QuiboMixWindowTest, ThePointerOverTheCraftsSlotsShowsTheirRecipeAndItems)
{
    // Created for this case before the pair opens, and deleted at its end; the fixture has no tip
    // manager of its own.
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    OpenPair();
    list->SelectRecipe(list->GetAllRows()[0].get());
    gui::CComponent* area = craft->GetComponent("dlgCreate");
    ASSERT_NE(area, nullptr);
    // A point ten pixels inside a slot, in the creation panel's coordinates, which is what its
    // mouse signal passes on.
    const auto at = [](const CRegularSlotGui* slot) {
        return std::pair{slot->GetX_fromParent() + 10, slot->GetY_fromParent() + 10};
    };
    struct Case {
        const char* what;
        std::pair<int, int> point;
        int state, owner;
    };
    // The order is part of the check: each case that expects no tip comes right after one that
    // showed a tip, so it proves the tip was taken away and not merely never shown. The third
    // material slot is empty because the tonic needs only two, and an empty slot counts as no
    // slot.
    const Case cases[] = {
        {"the recipe", {21 + 10, 12 + 10}, CInfoWndManager::INFOWND_STATE_RECIPE, CQuiBoMixCraftGui::kDialogId},
        {"a material", at(craft->GetMaterialSlot(0)), CInfoWndManager::INFOWND_STATE_TABLE_ITEM,
         CQuiBoMixCraftGui::kDialogId},
        {"off the slots", {2, 2}, CInfoWndManager::INFOWND_STATE_NONE, CInfoWndManager::INFOWND_REQUEST_NONE},
        {"a result", at(craft->GetResultSlot(0)), CInfoWndManager::INFOWND_STATE_TABLE_ITEM,
         CQuiBoMixCraftGui::kDialogId},
        {"an empty material", at(craft->GetMaterialSlot(2)), CInfoWndManager::INFOWND_STATE_NONE,
         CInfoWndManager::INFOWND_REQUEST_NONE},
    };
    for (const Case& c : cases) {
        area->SigMouseMove().Call(0, c.point.first, c.point.second);
        EXPECT_EQ(info->GetInfoWndState(), c.state) << c.what;
        EXPECT_EQ(info->GetRequestGui(), c.owner) << c.what;
    }
    CInfoWndManager::DeleteInstance();
}

} // namespace
