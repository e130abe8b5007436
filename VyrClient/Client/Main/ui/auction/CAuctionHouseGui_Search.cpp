// CAuctionHouseGui's buy page: the search panel (category tabs, class and rank
// combos, the level range and the name) and the item-type buttons of the
// chosen category. The controls only write the filter state; every search is
// a list request of the dialog.
#include "VyrClient/Client/Main/ui/auction/CAuctionHouseGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"

#include <cwctype>
#include <span>
#include <utility>

namespace cauctionsearch_detail {

// The surface page that the Surface helper reads the art of the buy page from.
constexpr const char* kPage = "Market.srf";
// The two level popups are opened with the same arguments apart from their position and this place
// number, so the numbers must stay distinct for the minimum and the maximum to be told apart.
constexpr int kPlaceMinLevel = 42;
constexpr int kPlaceMaxLevel = 43;
constexpr std::uint32_t kLevelMost = 70;

// One item type: the number that goes into the type filter, and the display-string key of its
// label. The values in the table run from 0 to 79, so narrowing one to the 8-bit filter loses
// nothing and none collides with kNone (255).
struct SType {
    std::uint16_t value;
    const char* key;
};

// The item types of each category in ascending value order, and the labels its
// first view shows (not always in that order).
struct SCategory {
    // Equals the index of the category's tab, since OnSelectedTab uses the tab index itself as the
    // category number.
    std::uint8_t category;
    // Each key here must also appear in types. A click looks its button's label up among the
    // types, so a label without a type would select nothing.
    std::vector<const char*> firstLabels;
    std::vector<SType> types;
};

// The table is built on the first call and lives until the program ends, so the pointers
// FindCategory hands out into it stay valid.
const std::vector<SCategory>& Categories()
{
    static const std::vector<SCategory> table = {
        {1, {"DST_MARKET_GROVE_KNUCKLE", "DST_STAFF"}, {{0, "DST_MARKET_GROVE_KNUCKLE"}, {1, "DST_STAFF"}}},
        {2,
         {"DST_CLAW", "DST_AXE", "DST_SCROLL", "DST_GEM", "DST_STICK", "DST_SWORD", "DST_FAN", "DST_WAND"},
         {{4, "DST_CLAW"},
          {5, "DST_AXE"},
          {6, "DST_SCROLL"},
          {7, "DST_GEM"},
          {8, "DST_STICK"},
          {9, "DST_SWORD"},
          {10, "DST_FAN"},
          {11, "DST_WAND"},
          {14, "DST_INSTRUMENT"},
          {15, "DST_CLUB"},
          {16, "DST_DRUM"},
          {17, "DST_MASK"}}},
        {3,
         {"DST_EQUIP_SLOT_TYPE_JACKET", "DST_EQUIP_SLOT_TYPE_PANTS", "DST_EQUIP_SLOT_TYPE_BOOTS",
          "DST_EQUIP_SLOT_TYPE_DOGI", "DST_MARKET_DOJO", "DST_EQUIP_SLOT_TYPE_HAIR", "DST_MARKET_ACCESSORY1",
          "DST_MARKET_ACCESSORY2"},
         {{18, "DST_EQUIP_SLOT_TYPE_JACKET"},
          {19, "DST_EQUIP_SLOT_TYPE_PANTS"},
          {20, "DST_EQUIP_SLOT_TYPE_BOOTS"},
          {44, "DST_MARKET_DOJO"},
          {65, "DST_EQUIP_SLOT_TYPE_DOGI"},
          {66, "DST_EQUIP_SLOT_TYPE_HAIR"},
          {67, "DST_MARKET_ACCESSORY1"},
          {68, "DST_MARKET_ACCESSORY2"},
          {69, "DST_MARKET_ACCESSORY3"}}},
        {4,
         {"DST_EQUIP_SLOT_TYPE_NECKLACE", "DST_EQUIP_SLOT_TYPE_EARRING", "DST_EQUIP_SLOT_TYPE_RING"},
         {{21, "DST_EQUIP_SLOT_TYPE_NECKLACE"}, {22, "DST_EQUIP_SLOT_TYPE_EARRING"}, {23, "DST_EQUIP_SLOT_TYPE_RING"}}},
        {5,
         {"DST_MARKET_GAUGEL", "DST_MARKET_GAUGEL_PART"},
         {{24, "DST_MARKET_GAUGEL"}, {25, "DST_MARKET_GAUGEL_PART"}}},
        {6,
         {"DST_MARKET_RESORATIVE_ITEM", "DST_MARKET_FOOD", "DST_MARKET_NEW_FOOD"},
         {{30, "DST_MARKET_RESORATIVE_ITEM"}, {31, "DST_MARKET_FOOD"}, {79, "DST_MARKET_NEW_FOOD"}}},
        {7, {"DST_MARKET_STUFF", "DST_MARKET_RECIPE_ITEM"}, {{36, "DST_MARKET_STUFF"}, {42, "DST_MARKET_RECIPE_ITEM"}}},
        {8,
         {"DST_MARKET_UPGRADE_STONE_WEAPON", "DST_MARKET_UPGRADE_STONE_ARMOR",
          "DST_MARKET_GREATER_UPGRADE_STONE_WEAPON", "DST_MARKET_GREATER_UPGRADE_STONE_ARMOR",
          "DST_MARKET_DOWNGRADE_STONE_WEAPON", "DST_MARKET_DOWNGRADE_STONE_ARMOR", "DST_MARKET_CAPSULE_KIT",
          "DST_MARKET_MASCOT"},
         {{27, "DST_MARKET_CAPSULE_KIT"},
          {52, "DST_MARKET_FORGET_BOOK"},
          {57, "DST_MARKET_MASCOT"},
          {58, "DST_MARKET_MASCOT_FOOD"},
          {62, "DST_MARKET_FORGET_BOOKPLUS"},
          {63, "DST_MARKET_EXP_BUFF"},
          {73, "DST_MARKET_UPGRADE_STONE_WEAPON"},
          {74, "DST_MARKET_UPGRADE_STONE_ARMOR"},
          {75, "DST_MARKET_GREATER_UPGRADE_STONE_WEAPON"},
          {76, "DST_MARKET_GREATER_UPGRADE_STONE_ARMOR"},
          {77, "DST_MARKET_DOWNGRADE_STONE_WEAPON"},
          {78, "DST_MARKET_DOWNGRADE_STONE_ARMOR"}}},
    };
    return table;
}

// Returns null for a number without an entry. That includes kNone, which stands for all categories
// and which LoadItemTypeButtons handles before it gets here.
const SCategory* FindCategory(std::uint8_t category)
{
    for (const SCategory& c : Categories())
        if (c.category == category)
            return &c;
    return nullptr;
}

// Compares without regard to case, one character at a time through towlower, so the result follows
// the current C locale. Two empty strings count as equal, which is why OnClicked_ItemType tests
// for an empty label first.
bool SameText(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    return true;
}

// A null button or one without a text component reads as empty, so callers need only one test for
// "shows nothing".
std::wstring ButtonText(const gui::CButton* button)
{
    const gui::CStaticBox* text = button ? button->GetTextComponent() : nullptr;
    return text ? text->GetText() : std::wstring();
}

gui::CSurface Surface(const char* name)
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface(kPage, name);
}

// Pairs of label key and filter value. The "all" entry has to stay first and carry 255, the value
// of kNone, because InitBuyPage and ResetSearchPanel select item 0 to mean no filter.
constexpr std::pair<const char*, std::uint8_t> kRanks[] = {
    {"DST_MARKET_ALLTYPE", 255},     {"DST_MARKET_NORMALTYPE", 1}, {"DST_MARKET_SUPERIORTYPE", 2},
    {"DST_MARKET_EXCELLENTTYPE", 3}, {"DST_MARKET_RARETYPE", 4},   {"DST_MARKET_LEGENDARYTYPE", 5},
};
// The values have gaps (2, 11 and 12 are absent), so a combo position is not a class number:
// position 11 carries 13. The handlers therefore read the item's data and ignore the index they
// are given.
constexpr std::pair<const char*, std::uint8_t> kClasses[] = {
    {"DST_MARKET_ALLCLASS", 255}, {"DST_HUMAN_FIGHTER", 0},    {"DST_HUMAN_MYSTIC", 1},   {"DST_VUREVO_FIGHTER", 3},
    {"DST_VUREVO_MYSTIC", 4},     {"DST_MIGHTY_GUMERI", 5},    {"DST_WONDER_GUMERI", 6},  {"DST_STREET_FIGHTER", 7},
    {"DST_SWORD_MASTER", 8},      {"DST_FALCON_OLVRO", 9},     {"DST_BEAR_OLVRO", 10},    {"DST_DARK_WARRIOR", 13},
    {"DST_SHADOW_KNIGHT", 14},    {"DST_PELLUPEL_HEALER", 15}, {"DST_MIRU_SUMMONER", 16}, {"DST_ULTI_GZ", 17},
    {"DST_GRAND_GZ", 18},         {"DST_PLAS_GZ", 19},         {"DST_KAR_GZ", 20},
};
// The order is significant: the position of a tab is its category number, with 0 for all. A new
// tab also needs an entry in Categories and a higher bound in OnSelectedTab.
constexpr const char* kTabs[] = {"DST_MARKET_ALLCATEGORY", "DST_MARKET_WEAPON",    "DST_MARKET_SUBWEAPON",
                                 "DST_MARKET_ARMOR",       "DST_MARKET_ACCESSORY", "DST_MARKET_GAUGEL",
                                 "DST_MARKET_RESORATIVE",  "DST_MARKET_RECIPE",    "DST_MARKET_ETC"};

} // namespace cauctionsearch_detail

namespace search = cauctionsearch_detail;

// Builds the search panel on dlgMain, which must exist by then. The type buttons are filled last,
// because LoadItemTypeButtons writes to all eight of them and reads the category filter.
void CAuctionHouseGui::InitBuyPage()
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    buyPanel = new gui::CDialog(CRectangle(10, 49, 762, 165), dlgMain, surfaces, false);
    struct SPiece {
        int x, y;
        const char* surface;
    };
    // Parallel to buyFrame, whose size bounds the loop below, so both need the same number of
    // pieces, at present eight.
    const SPiece pieces[] = {{10, 132, "srfBackgroundLT"}, {767, 132, "srfBackgroundRT"}, {10, 144, "srfBackgroundLM"},
                             {20, 144, "srfBackgroundMM"}, {767, 144, "srfBackgroundRM"}, {10, 593, "srfBackgroundLB"},
                             {20, 593, "srfBackgroundMB"}, {767, 593, "srfBackgroundRB"}};
    for (std::size_t i = 0; i < buyFrame.size(); ++i) {
        buyFrame[i].SetPositionfromParent(pieces[i].x, pieces[i].y);
        buyFrame[i].SetSurface(search::Surface(pieces[i].surface));
    }
    nameFrame.SetSurface(search::Surface("srfStaticBigName"));
    nameFrame.SetPositionfromParent(41, 52);
    categoryTab = new gui::CTabButton(CRectangle(10, 60, 762, 86), buyPanel, surfaces);
    gui::CSurface tabLooks[10] = {search::Surface("srfCategoryLeftUp"),   search::Surface("srfCategoryMidUp"),
                                  search::Surface("srfCategoryRightUp"),  search::Surface("srfCategoryLeftDown"),
                                  search::Surface("srfCategoryMidDown"),  search::Surface("srfCategoryRightDown"),
                                  search::Surface("srfCategoryLeftFoc"),  search::Surface("srfCategoryMidFoc"),
                                  search::Surface("srfCategoryRightFoc"), search::Surface("srfCategoryLine")};
    categoryTab->SetTabSurface(tabLooks[0], tabLooks[1], tabLooks[2], tabLooks[3], tabLooks[4], tabLooks[5],
                               tabLooks[6], tabLooks[7], tabLooks[8], tabLooks[9]);
    categoryTab->SetUnselTabWidth(82, true);
    for (const char* key : search::kTabs)
        categoryTab->AddTab(DisplayText(key).c_str(), true);
    m_vecSlots.push_back(categoryTab->SigSelectChanged().Connect(this, &CAuctionHouseGui::OnSelectedTab));
    categoryTab->SelectTab(0, false);

    // Left edges of the type buttons. Each button is 80 wide, so the first spans 47 to 127 and the
    // next starts at 131; the last ends at 716, just short of the right arrow at 720.
    const int lefts[kTypeButtons] = {47, 131, 215, 299, 383, 467, 551, 636};
    // A click handler receives only the component, not an index, so each button gets its own thin
    // handler that passes its number on to OnClicked_ItemType.
    void (CAuctionHouseGui::*const clicks[kTypeButtons])(gui::CComponent*) = {
        &CAuctionHouseGui::OnClicked_ItemType1, &CAuctionHouseGui::OnClicked_ItemType2,
        &CAuctionHouseGui::OnClicked_ItemType3, &CAuctionHouseGui::OnClicked_ItemType4,
        &CAuctionHouseGui::OnClicked_ItemType5, &CAuctionHouseGui::OnClicked_ItemType6,
        &CAuctionHouseGui::OnClicked_ItemType7, &CAuctionHouseGui::OnClicked_ItemType8};
    for (int i = 0; i < kTypeButtons; ++i) {
        gui::CButton* button = MakeButton(buyPanel, lefts[i], 89, lefts[i] + 80, 115, "srfButtonColorMidUp",
                                          "srfButtonColorMidFoc", "srfButtonColorMidDwon", "srfButtonColorMidDis");
        Connect(button, clicks[i]);
        typeButtons[static_cast<std::size_t>(i)] = button;
    }
    // The guide text shares its left edge with the name input and overlaps it, so the focus
    // handlers hide it while the player types.
    itemNameGuide = MakeStatic(buyPanel, 48, 4, 263, 26, 0);
    itemNameGuide->SetText(DisplayText("DST_MARKET_INPUT_NAME").c_str());
    itemNameInput = new gui::CInputBox(CRectangle(48, 7, 248, 27), buyPanel, surfaces, 0);
    itemNameInput->SetMaxLength(64);
    m_vecSlots.push_back(itemNameInput->SigGotFocus().Connect(this, &CAuctionHouseGui::OnItemNameInput_GotFocus));
    m_vecSlots.push_back(itemNameInput->SigLostFocus().Connect(this, &CAuctionHouseGui::OnItemNameInput_LostFocus));
    minLevelLabel = MakeStatic(buyPanel, 288, 31, 358, 54, 0);
    minLevelLabel->SetText(DisplayText("DST_MARKET_MINLEVEL").c_str());
    // All four looks are the same surface, so the button reads as a plain number box that does not
    // change under the mouse. Its text matters beyond display: OnSelectedItemClass takes an empty
    // box to mean that no minimum was entered.
    minLevelButton =
        MakeButton(buyPanel, 356, 31, 394, 53, "srfStaticShot", "srfStaticShot", "srfStaticShot", "srfStaticShot");
    Connect(minLevelButton, &CAuctionHouseGui::OnClicked_MinLevel);
    maxLevelLabel = MakeStatic(buyPanel, 415, 31, 485, 54, 0);
    maxLevelLabel->SetText(DisplayText("DST_MARKET_MAXLEVEL").c_str());
    maxLevelButton =
        MakeButton(buyPanel, 481, 31, 519, 53, "srfStaticShot", "srfStaticShot", "srfStaticShot", "srfStaticShot");
    Connect(maxLevelButton, &CAuctionHouseGui::OnClicked_MaxLevel);
    searchButton = MakeButton(buyPanel, 574, 17, 654, 43, "srfButtonColorMidUp", "srfButtonColorMidFoc",
                              "srfButtonColorMidDwon", "srfButtonColorMidDwon");
    searchButton->SetText(DisplayText("DST_MARKET_SERACH_ITEM").c_str());
    Connect(searchButton, &CAuctionHouseGui::OnClicked_Search);
    refreshButton = MakeButton(buyPanel, 667, 17, 747, 43, "srfButtonColorMidUp", "srfButtonColorMidFoc",
                               "srfButtonColorMidDwon", "srfButtonColorMidDwon");
    refreshButton->SetText(DisplayText("DST_MARKET_SERACH_REFRESH").c_str());
    Connect(refreshButton, &CAuctionHouseGui::OnClicked_BuyRefresh);
    typeLeftArrow = MakeButton(buyPanel, 9, 91, 42, 112, "srfArrowLeftUp", "srfArrowLeftFoc", "srfArrowLeftDown",
                               "srfArrowLeftDisable");
    Connect(typeLeftArrow, &CAuctionHouseGui::OnClicked_LeftArrowItemType);
    typeRightArrow = MakeButton(buyPanel, 720, 91, 753, 112, "srfArrowRightUp", "srfArrowRightFoc", "srfArrowRightDown",
                                "srfArrowRightDisable");
    Connect(typeRightArrow, &CAuctionHouseGui::OnClicked_RightArrowItemType);
    // The shape lists margins, drop button, list height, scroll-bar option and item height. The
    // list height is the number of items times the item height plus 2: 6 * 19 + 2 = 116 here and
    // 19 * 23 + 2 = 439 for the classes. Adding a rank or class means adjusting it, along with the
    // scroll-bar number, which equals the item count in both combos.
    rankCombo = MakeCombo(buyPanel, CRectangle(422, 3, 519, 26), {0, -1, 20, 20, 116, 6, 19}, "srfComboBoxShort");
    for (const auto& [key, data] : search::kRanks)
        rankCombo->AddItem(DisplayText(key).c_str(), data);
    // Selected before the signal is connected, so this first choice cannot reach
    // OnSelectedItemRank. The filter already holds kNone from its initializer, which matches item
    // 0. The class combo below follows the same order.
    rankCombo->SelectItem(0, true);
    m_vecSlots.push_back(rankCombo->SigSelected().Connect(this, &CAuctionHouseGui::OnSelectedItemRank));
    classCombo = MakeCombo(buyPanel, CRectangle(297, 3, 394, 26), {0, -1, 20, 20, 439, 19, 23}, "srfComboBoxlong");
    for (const auto& [key, data] : search::kClasses)
        classCombo->AddItem(DisplayText(key).c_str(), data);
    classCombo->SelectItem(0, true);
    m_vecSlots.push_back(classCombo->SigSelected().Connect(this, &CAuctionHouseGui::OnSelectedItemClass));
    LoadItemTypeButtons();
}

// Switching the tab searches at once, keeping the typed name and the class, rank and level
// filters. Tab 0 turns into kNone; tabs 1 to 8 are the category numbers themselves.
void CAuctionHouseGui::OnSelectedTab(int index, int)
{
    if (index < 0 || index > 8) {
        RWS_ASSERT(false, "Index: " << index << " does not exist.");
        return;
    }
    const std::uint8_t category = index == 0 ? kNone : static_cast<std::uint8_t>(index);
    // SendList takes the filters from the members, so they have to change before the request. The
    // old values are kept so that a request that did not leave can put them back.
    const std::uint8_t keptCategory = categoryFilter, keptType = itemTypeFilter;
    categoryFilter = category;
    // A type belongs to the category it was picked in, so it is dropped with the old category.
    itemTypeFilter = kNone;
    if (!SendList(InputName().c_str(), 1, 1, 0)) {
        categoryFilter = keptCategory;
        itemTypeFilter = keptType;
        PacketAlarm();
        return;
    }
    // The type buttons are not rebuilt here; the flag only marks that they no longer match the
    // category.
    reloadTypeButtons = true;
    // The sort state changes only once the request has left, so after a failure it still describes
    // the rows on show.
    sortType = 1;
    InitOrder();
    AwaitList();
}

// Sends the values that the rank, class and level controls have only stored so far. Tabs and type
// buttons do not wait for this; they send their own request.
void CAuctionHouseGui::OnClicked_Search(gui::CComponent*)
{
    // With no filter set and no name, the player gets a message instead of a request. The category
    // does not count: with tab 3 open and nothing else chosen, the message still appears, since
    // the tab click has already asked for that list.
    if (classFilter == kNone && itemTypeFilter == kNone && minLevel == kNone && maxLevel == kNone &&
        rankFilter == kNone && InputName().empty()) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_MARKET_ITEM_NOT_SERACH");
        return;
    }
    if (!SendList(InputName().c_str(), 1, 1, 0)) {
        PacketAlarm();
        return;
    }
    site = 1;
    sortType = 1;
    AwaitList();
}

void CAuctionHouseGui::OnClicked_BuyRefresh(gui::CComponent*)
{
    // Must come before SendList, which reads the filters from the members. The panel therefore
    // ends up cleared even when the request does not leave.
    ResetSearchPanel();
    // Unlike the searches, which ask for sort 1, a refresh asks for kNone, and sortType is set to
    // match below.
    if (!SendList(L"", 1, kNone, 0)) {
        PacketAlarm();
        return;
    }
    sortType = kNone;
    reloadTypeButtons = true;
    AwaitList();
}

// Puts the filter members and the controls back to "no filter" together; changing one without the
// other would make the panel show something other than what SendList sends. It sends nothing
// itself.
void CAuctionHouseGui::ResetSearchPanel()
{
    classFilter = categoryFilter = itemTypeFilter = minLevel = maxLevel = rankFilter = kNone;
    site = 1;
    sortType = kNone;
    InitOrder();
    itemNameInput->SetText(L"");
    // The name was emptied by code rather than by the player leaving the box, so the guide is
    // brought back here directly.
    itemNameGuide->Show(true);
    categoryTab->SelectTab(0, false);
    minLevelButton->ClearText();
    maxLevelButton->ClearText();
    // Item 0 of both combos carries 255, so a selection handler that runs because of these calls
    // writes kNone again. The level boxes are emptied first, so OnSelectedItemClass would also
    // leave minLevel at kNone.
    rankCombo->SelectItem(0, true);
    classCombo->SelectItem(0, true);
}

// Only opens the number popup, 10 below the top of the button; minLevel is not changed here.
// OnClicked_MaxLevel does the same with its own place number.
void CAuctionHouseGui::OnClicked_MinLevel(gui::CComponent*)
{
    const CRectangle at = minLevelButton->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, kNoSerial, search::kPlaceMinLevel, at.left, at.top + 10, search::kLevelMost,
                                      true);
}

void CAuctionHouseGui::OnClicked_MaxLevel(gui::CComponent*)
{
    const CRectangle at = maxLevelButton->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, kNoSerial, search::kPlaceMaxLevel, at.left, at.top + 10, search::kLevelMost,
                                      true);
}

void CAuctionHouseGui::OnSelectedItemRank(int)
{
    // The "all" entry carries 255, which is kNone, so no separate case is needed to clear the
    // filter.
    rankFilter = static_cast<std::uint8_t>(rankCombo->GetSelectedItemData());
}

void CAuctionHouseGui::OnSelectedItemClass(int)
{
    classFilter = static_cast<std::uint8_t>(classCombo->GetSelectedItemData());
    // While the minimum box is empty, choosing a class implies a minimum level of 1 and going back
    // to all classes removes it. Picking the class with value 3, for example, gives classFilter 3
    // and minLevel 1 with the box still blank. A minimum shown in the box is left alone.
    if (search::ButtonText(minLevelButton).empty())
        minLevel = classFilter == kNone ? kNone : 1;
}

void CAuctionHouseGui::OnItemNameInput_GotFocus()
{
    itemNameGuide->Show(false);
}

// The guide returns only over an empty box; otherwise it would cover the typed name.
void CAuctionHouseGui::OnItemNameInput_LostFocus()
{
    if (InputName().empty())
        itemNameGuide->Show(true);
}

// Rebuilds the type table and the first view of the buttons from categoryFilter, which must be set
// before the call. The buttons take the hand-picked first labels, while the table, a map ordered
// by value, serves clicks and scrolling.
void CAuctionHouseGui::LoadItemTypeButtons()
{
    // The index counts into itemTypeTable, so the two are reset together; an old index could point
    // past the end of a shorter table.
    firstTypeIndex = 0;
    itemTypeTable.clear();
    const bool all = categoryFilter == kNone;
    const search::SCategory* category = all ? nullptr : search::FindCategory(categoryFilter);
    if (!all && !category) {
        RWS_ASSERT(false, "Tab type: " << static_cast<int>(categoryFilter) << " does not exist.");
        return;
    }
    std::vector<const char*> labels;
    // Without a category the table takes the types of all eight categories, 45 in total, so the
    // arrows can scroll through them all.
    if (all) {
        for (const search::SCategory& c : search::Categories())
            for (const search::SType& t : c.types)
                itemTypeTable[t.value] = DisplayText(t.key);
        // These two categories give ten labels, enough for the eight buttons: both of category 1
        // and the first six of category 2. The last two are reached with the right arrow.
        for (const search::SCategory* c : {search::FindCategory(1), search::FindCategory(2)})
            for (const char* key : c->firstLabels)
                labels.push_back(key);
    } else {
        labels = category->firstLabels;
        for (const search::SType& t : category->types)
            itemTypeTable[t.value] = DisplayText(t.key);
    }
    // Categories with fewer than eight labels leave the remaining buttons blank. Category 4, for
    // example, fills three and empties five.
    for (int k = 0; k < kTypeButtons; ++k) {
        gui::CButton* button = typeButtons[static_cast<std::size_t>(k)];
        if (static_cast<std::size_t>(k) < labels.size()) {
            button->SetText(DisplayText(labels[static_cast<std::size_t>(k)]).c_str());
            button->Enable(true);
        } else {
            button->SetText(L"");
        }
    }
}

// Shows the table from firstTypeIndex on, in ascending value order, which may differ from the
// hand-picked first view. It expects firstTypeIndex to be no larger than the table, since
// advancing past the end is undefined; the arrow handlers keep to that.
void CAuctionHouseGui::SetItemTypeButtonText()
{
    // The labels move from button to button while scrolling, so a pressed look would end up on the
    // wrong type. Marking the chosen type again is the work of SetItemTypeButtonActive.
    for (gui::CButton* button : typeButtons)
        button->SetDown(false);
    auto entry = itemTypeTable.begin();
    std::advance(entry, firstTypeIndex);
    for (int k = 0; k < kTypeButtons && entry != itemTypeTable.end(); ++k, ++entry)
        typeButtons[static_cast<std::size_t>(k)]->SetText(entry->second.c_str());
}

void CAuctionHouseGui::SetItemTypeButtonActive()
{
    // kNone is never a key of the table, so without a chosen type nothing is pressed.
    const auto entry = itemTypeTable.find(itemTypeFilter);
    if (entry == itemTypeTable.end())
        return;
    // Looks for the label on the buttons, so a chosen type that is scrolled out of view leaves all
    // of them as they are.
    for (gui::CButton* button : typeButtons)
        if (search::SameText(search::ButtonText(button), entry->second)) {
            button->SetDown(true);
            return;
        }
}

void CAuctionHouseGui::OnClicked_LeftArrowItemType(gui::CComponent*)
{
    // The index is unsigned, so stepping below 0 would wrap to 255.
    if (firstTypeIndex == 0)
        return;
    --firstTypeIndex;
    SetItemTypeButtonText();
}

void CAuctionHouseGui::OnClicked_RightArrowItemType(gui::CComponent*)
{
    // The size test comes first because the subtraction is unsigned: three types minus eight
    // buttons would wrap to a huge number. With 12 types the index stops at 4, where the buttons
    // show entries 4 to 11; with exactly eight it never leaves 0.
    if (itemTypeTable.size() < static_cast<std::size_t>(kTypeButtons) ||
        firstTypeIndex == itemTypeTable.size() - static_cast<std::size_t>(kTypeButtons))
        return;
    ++firstTypeIndex;
    SetItemTypeButtonText();
}

// The type is found by the button's label, not by its place.
void CAuctionHouseGui::OnClicked_ItemType(int button)
{
    // Position says nothing reliable about the type, since the first view and the scrolled views
    // order the labels differently.
    const std::wstring text = search::ButtonText(typeButtons[static_cast<std::size_t>(button)]);
    std::uint8_t chosen = kNone;
    // The map runs in ascending value order, so if two types had the same display text, the lower
    // value would be taken.
    for (const auto& [value, label] : itemTypeTable)
        if (!text.empty() && search::SameText(label, text)) {
            chosen = static_cast<std::uint8_t>(value);
            break;
        }
    // Stored before the request because SendList reads it from the member.
    itemTypeFilter = chosen;
    // A blank button ends here: the type filter is cleared and no request goes out.
    if (chosen == kNone)
        return;
    if (!SendList(InputName().c_str(), 1, 1, 0)) {
        PacketAlarm();
        return;
    }
    sortType = 1;
    AwaitList();
}
