// Every entry is made once; an open request hides them all and shows those the
// place's rule picks, one row of 23 pixels each, with cancel last.
#include "VyrClient/Client/Main/ui/framework/CIconPopupGui.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"

namespace {

// Indexed by the work's enum value, so the order here must follow EIconPopupWork exactly; a
// swapped pair would put the wrong text on two buttons. The array is sized by PMW_COUNT, so a key
// too many fails to compile, while a key too few compiles and leaves a null pointer at the end.
constexpr const char* kWorkKeys[PMW_COUNT] = {
    "DST_POPUPMENU_USE",
    "DST_POPUPMENU_OPEN",
    "DST_POPUPMENU_EQUIP",
    "DST_POPUPMENU_CANCEL_EQUIP",
    "DST_POPUPMENU_VIEW",
    "DST_POPUPMENU_PICKUP",
    "DST_POPUPMENU_STOP_USE",
    "DST_POPUPMENU_PULLOUT",
    "DST_POPUPMENU_SELL",
    "DST_POPUPMENU_DIVIDE",
    "DST_POPUPMENU_CLEAR",
    "DST_POPUPMENU_DELETE",
    "DST_POPUPMENU_PARTY_CREATE",
    "DST_POPUPMENU_PARTY_INVITE",
    "DST_POPUPMENU_PARTY_LEADER_CHANGE",
    "DST_POPUPMENU_PARTY_KICK_OUT",
    "DST_POPUPMENU_PARTY_LEAVE",
    "DST_POPUPMENU_PVP_REQUEST_FIGHT",
    "DST_POPUPMENU_USER_TRADE",
    "DST_POPUPMENU_GUILD_INVITE",
    "DST_POPUPMENU_GUILD_CHANGE_MASTER",
    "DST_POPUPMENU_GUILD_APPOINT_SECOND_MASTER",
    "DST_POPUPMENU_GUILD_DISAPPOINT_SECOND_MASTER",
    "DST_POPUPMENU_GUILD_KICK_OUT",
    "DST_POPUPMENU_GUILD_POST",
    "DST_POPUPMENU_FRIEND_ADD",
    "DST_POPUPMENU_FOLLOW",
    "DST_POPUPMENU_SEND_WHISPER",
    "DST_POPUPMENU_CANCEL",
    "DST_POPUPMENU_SET_SHARETARGET_1",
    "DST_POPUPMENU_SET_SHARETARGET_2",
    "DST_POPUPMENU_SET_SHARETARGET_3",
    "DST_POPUPMENU_SET_SHARETARGET_4",
    "DST_POPUPMENU_SET_SHARETARGET_5",
    "DST_POPUPMENU_UNSET_SHARETARGET_1",
    "DST_POPUPMENU_UNSET_SHARETARGET_2",
    "DST_POPUPMENU_UNSET_SHARETARGET_3",
    "DST_POPUPMENU_UNSET_SHARETARGET_4",
    "DST_POPUPMENU_UNSET_SHARETARGET_5",
    "DST_POPUPMENU_PARTY_MENU_SWITCH_MEMBER",
    "DST_POPUPMENU_PARTY_MENU_SWITCH_MEMBER_BUFF",
    "DST_POPUPMENU_PARTY_DUNGEON_INIT",
    "DST_POPUPMENU_PARTY_DUNGEON_NORMAL",
    "DST_POPUPMENU_PARTY_DUNGEON_HARD",
    "DST_POPUPMENU_PARTY_DUNGEON_LEGENDARY",
    "DST_POPUPMENU_PARTY_DIVIDE_PICKUP_PERSON",
    "DST_POPUPMENU_PARTY_DIVIDE_EQUAL",
    "DST_POPUPMENU_PARTY_DIVIDE_ORDER",
    "DST_POPUPMENU_PARTY_GRADE_ITEM",
    "DST_PARTYGUI_ITEM_LOOTING_BY_DICE",
    "DST_PARTYGUI_ITEM_LOOTING_BY_DICE_BY_EQUIPPED",
    "DST_ITEM_GRADE_NORMAL",
    "DST_ITEM_GRADE_SUPERIOR",
    "DST_ITEM_GRADE_EXCELLENT",
    "DST_ITEM_GRADE_RARE",
    "DST_ITEM_GRADE_LEGENDARY",
    "DST_POPUPMENU_PARTY_USE_INVEN",
    "DST_POPUPMENU_USER_BLOCK",
    "DST_POPUPMENU_ITEM_SORT",
    "DST_POPUPMENU_HELP",
    "DST_GAUGEL_CHECK_MENU_EQUIPMENT",
    "DST_ZUMBO_ITEM_BUNCH",
    "DST_ZUMBO_ITEM_BUNCH",
    "DST_MULTIDIALOG_MENU_SMITH_DISASSEMBLE",
};

// One more than the 22 pixels of a button, which keeps neighbouring rows a pixel apart. SelectItem
// places rows with it and PlaceBeside sizes the frame with it, so the two stay in step.
constexpr int kRowHeight = 23;

// Gives 0xFFFFFFFF when the global object or the avatar info is absent. m_uiSerial starts at the
// same value, so in FillGuildMember an unknown avatar and an unset serial compare as equal and no
// menu is built.
std::uint32_t AvatarCharId()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    return info ? std::uint32_t(info->sCharPf.charId) : 0xFFFFFFFF;
}

// The world's rule is asked only of a world the table knows.
bool WorldAllowsFreeBattle()
{
    const unsigned int index = Logic_GetActiveWorldTableId();
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    const auto* world = worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(index)) : nullptr;
    // A missing table container, a missing world table and an unknown index all end up here. The
    // answer is then no, which keeps the fight request out of the target menu.
    if (!world) {
        RWS_ASSERT(false, "CIconPopupGui::ShowEvent, invalid world table index : " << index);
        return false;
    }
    // Rule type 0 is the only one that lets the fight request through.
    return world->byWorldRuleType == 0;
}

} // namespace

CIconPopupGui::CIconPopupGui(const char* name) : CPopupGui(name) {}

CIconPopupGui::~CIconPopupGui() = default;

// The range test keeps a bad work value from reading outside the key table. That case and a
// missing string manager both give an empty text, so the caller gets a string it can show.
const wchar_t* CIconPopupGui::GetPopupMenuName(int work)
{
    if (work < 0 || work >= PMW_COUNT)
        return L"";
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    return strings ? strings->GetString(kWorkKeys[work]) : L"";
}

// Builds the frame first, then one button and one item for each work, and connects the input
// handlers last. ShowEvent relies on the whole item array being filled, because it uses the
// entries without testing them.
bool CIconPopupGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\IconPopup.srf", "gui\\IconPopup.frm"))
        return false;
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    // Has to run before GetComponent, which looks up dlgMain among the components made here.
    CreateComponents(bridge->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // The buttons take this component as their parent and OnCaptureMouseDown uses it without a
    // test, so creation stops when it is missing.
    if (!m_pRoot)
        return false;
    gui::CSurfaceManager* surfaces = bridge->GetSurfaceManager();
    // Each item is stored under its own work value, which is what lets Add and GetItem index the
    // array directly by work.
    for (int work = 0; work < PMW_COUNT; ++work) {
        // The position is only a placeholder: the buttons start on top of each other at 0,0, the
        // item constructor hides them, and SelectItem moves a button to its row when a menu needs
        // it.
        auto* button = new gui::CButton(CRectangle(0, 0, 167, 22), GetPopupMenuName(work), m_pRoot, surfaces, false);
        button->AddSurfaceDown(surfaces->GetSurface("IconPopup.srf", "srfBtnDown"));
        button->AddSurfaceFocus(surfaces->GetSurface("IconPopup.srf", "srfBtnFocus"));
        button->SetTextUpColor(0xFFFFFF);
        button->SetTextDownColor(0x1DD2FF);
        button->SetTextFocusColor(0xFFFFFF);
        button->SetTextDisableColor(0xB4B4B4);
        button->SetTextDownCoordDiff(2, 3);
        button->ApplyText();
        // Only the sort entry has a tooltip; the others, and sort itself without a string manager,
        // get an empty one.
        const wchar_t* tip = L"";
        if (work == PMW_ITEM_SORT)
            if (CDisplayStringManager* strings = CDisplayStringManager::GetInstance())
                tip = strings->GetString("DST_POPUPMENU_ITEM_SORT_TOOLTIP");
        button->SetToolTip(std::wstring(tip));
        m_apItem[work] = std::make_unique<CIconPopupItem>(this, button, static_cast<EIconPopupWork>(work));
    }
    gui::CGUIManager* root = bridge->GetGuiManager();
    // Both signals stay connected while the menu is hidden, which is why each handler first asks
    // IsShow.
    m_slotCaptureMouseDown = root->SigCaptureMouseDown().Connect(this, &CIconPopupGui::OnCaptureMouseDown);
    m_slotCaptureKeyUp = root->SigCaptureKeyUp().Connect(this, &CIconPopupGui::OnCaptureKeyUp);
    Show(false);
    return true;
}

// Empties the capture slots first, then takes down the buttons, and only then the frame's
// components. The buttons were created under dlgMain, so they go before DestroyComponents.
void CIconPopupGui::Destroy()
{
    m_slotCaptureMouseDown = gui::CSlot();
    m_slotCaptureKeyUp = gui::CSlot();
    for (auto& item : m_apItem) {
        // The item holds the only pointer to its button kept here and does not delete it, so the
        // button must be deleted before the item is reset. The null test covers a Create that
        // stopped before the loop.
        if (item)
            delete item->GetButton();
        item.reset();
    }
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Puts an entry into the next free row, so the order of calls is the order on screen. Adding the
// same work twice would move its button to the later row and still count both, leaving a gap.
void CIconPopupGui::SelectItem(CIconPopupItem* item)
{
    // With two entries already placed the third lands at y = 10 + 23 * 2 = 56.
    item->GetButton()->SetPosition(10, 10 + kRowHeight * m_iCount);
    item->GetButton()->Show(true);
    ++m_iCount;
}

// The party's money (or item) distribution method; 0xFF without a party.
std::uint8_t CIconPopupGui::PartyMethod(bool money)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    const CQelParty* party = avatar ? avatar->GetParty() : nullptr;
    // 0xFF lies above both limits FillByPlace passes to MarkMethod (2 and 6), so without a party
    // the colours are not touched.
    if (!party)
        return 0xFF;
    return money ? party->GetMoneyLootingMethod() : party->GetItemLootingMethod();
}

// The method in force stands out; a method past the entries but below `plainBelow` leaves every entry
// plain, and one at or above it leaves the colours as they were.
void CIconPopupGui::MarkMethod(std::initializer_list<EIconPopupWork> entries, std::uint8_t method,
                               std::uint8_t plainBelow)
{
    if (method >= plainBelow)
        return;
    std::uint8_t index = 0;
    // The list position is compared with the method number, so entries must be listed in method
    // order. Of the three item entries, method 1 highlights the second, PMW_PARTY_DIVIDE_ORDER,
    // and turns the other two white; method 4 matches none and turns all three white.
    for (EIconPopupWork work : entries) {
        if (index++ == method)
            SetColor(m_apItem[work].get(), 0x1DD2FF, 0x1DD2FF, 0xFFFFFF, 0xB4B4B4);
        else
            SetColor(m_apItem[work].get(), 0xFFFFFF, 0x1DD2FF, 0xFFFFFF, 0xB4B4B4);
    }
}

// The colours stay on the button until the next call, also across openings of the menu. ApplyText
// comes last, after all four colours are set.
void CIconPopupGui::SetColor(CIconPopupItem* item, unsigned int up, unsigned int down, unsigned int focus,
                             unsigned int disable)
{
    gui::CButton* button = item->GetButton();
    button->SetTextUpColor(up);
    button->SetTextDownColor(down);
    button->SetTextFocusColor(focus);
    button->SetTextDisableColor(disable);
    button->ApplyText();
}

// Stores who asked, rebuilds the list of entries for that place, then sizes and positions the
// frame. The stored serial, place and slot must stay as they are until the next request, because
// CIconPopupItem reads them back when an entry is clicked.
void CIconPopupGui::ShowEvent(RWS::CMsg& msg)
{
    const auto* show = static_cast<const SVyrEventIconPopupShow*>(msg.pData);
    m_uiSerial = show->uiSerial;
    m_iPlace = show->nSrcPlace;
    m_iSlotIdx = show->nSrcSlotIdx;
    // Buttons of the previous request would otherwise remain visible among the new ones. The count
    // has to return to zero as well, or the first new entry would start below the top row.
    for (auto& item : m_apItem)
        item->GetButton()->Show(false);
    m_iCount = 0;
    // Indexed by place, 0 to 37. The true entries are 1 to 4, 6, 7, 11, 13, 25 to 32 and 37, the
    // same places that have a case in FillByPlace. A new place needs both its flag here and its
    // case there.
    static constexpr bool kHasRule[38] = {false, true,  true,  true,  true,  false, true,  true,  false, false,
                                          false, true,  false, true,  false, false, false, false, false, false,
                                          false, false, false, false, false, true,  true,  true,  true,  true,
                                          true,  true,  true,  false, false, false, false, true};
    // The range is tested before the lookup, so a place outside 1 to 37 never indexes the table.
    if (m_iPlace < 1 || m_iPlace > 37 || !kHasRule[m_iPlace])
        return;
    FillByPlace();
    // A place with a rule can still yield nothing, for instance place 25 with a slot other than 0
    // or 1. The test must come before cancel is added, since cancel would make the count nonzero
    // and open a menu with nothing else in it.
    if (m_iCount == 0) {
        Show(false);
        return;
    }
    Add(PMW_CANCEL);
    RaiseTop();
    // Comes after cancel is added, because the height is worked out from the final count.
    PlaceBeside(show->nXPos, show->nYPos);
}

// Opens the menu right of and below the given point and flips each axis on its own when that side
// lacks room. With five rows (134 high) in a 1024 by 768 root, the point 400,300 gives left 437
// and top 337, while 900,700 gives left 708 and top 561.
void CIconPopupGui::PlaceBeside(int x, int y)
{
    // The last row ends at 23 * count + 9, so adding 19 leaves 10 pixels below it, the same as
    // above the first row.
    const int h = kRowHeight * m_iCount + 19;
    const CRectangle root = CQelPLGuiManager::GetInstance()->GetGuiManager()->GetClientRect();
    // 224 is the 37 pixel offset plus the menu's width of 187. Flipped, the right edge is at x -
    // 192 + 187, five pixels left of the point. A menu that exactly reaches the root's edge is not
    // flipped.
    const int left = x + 224 > root.GetWidth() ? x - 192 : x + 37;
    const int top = y + 37 + h > root.GetHeight() ? y - h - 5 : y + 37;
    SetPosition(CRectangle(left, top, left + 187, top + h));
}

// Chooses the entries for the stored place. The order of the Add calls is the order of the rows,
// and a case that adds nothing makes ShowEvent hide the menu.
void CIconPopupGui::FillByPlace()
{
    CQelSob* sob = CQelSobManager::Find(m_uiSerial);
    switch (m_iPlace) {
    case 1:
        // A serial without an object gives a null pointer, which the cast passes on as null, so
        // the view entry is simply left out while the other two remain.
        if (auto* item = dynamic_cast<CQelSobItem*>(sob); item && item->IsGaugelItem())
            Add(PMW_VIEW);
        Add(PMW_PICKUP);
        Add(PMW_DELETE);
        break;
    case 2: FillItemInBag(); break;
    case 3:
        Add(PMW_VIEW);
        Add(PMW_PICKUP);
        Add(PMW_DELETE);
        break;
    case 4:
        Add(PMW_OPEN);
        // Slot 0 of this place can be opened but not picked up.
        if (m_iSlotIdx != 0)
            Add(PMW_PICKUP);
        break;
    case 6:
        Add(PMW_USE);
        Add(PMW_PULLOUT);
        break;
    case 7:
        Add(PMW_USE);
        Add(PMW_PICKUP);
        break;
    case 11: Add(PMW_DELETE); break;
    case 13:
        Add(PMW_PICKUP);
        Add(PMW_DIVIDE);
        Add(PMW_DELETE);
        break;
    // Here the slot index does not name a slot but selects one of two menus; any other value adds
    // nothing.
    case 25:
        if (m_iSlotIdx == 0)
            FillTargetMenu();
        else if (m_iSlotIdx == 1)
            FillShareTargetMenu();
        break;
    case 26: FillPartyMenu(); break;
    case 27:
        // Runs on each opening because PMW_PARTY_DIVIDE_PICKUP_PERSON is one button shared with
        // place 28, which may have left it in another colour. Methods 0 and 1 match the two
        // entries in this order.
        MarkMethod({PMW_PARTY_DIVIDE_PICKUP_PERSON, PMW_PARTY_DIVIDE_EQUAL}, PartyMethod(true), 2);
        Add(PMW_PARTY_DIVIDE_PICKUP_PERSON);
        Add(PMW_PARTY_DIVIDE_EQUAL);
        break;
    case 28:
        // Methods 0 to 2 have an entry here; 3 to 5 are accepted but leave all three plain.
        MarkMethod({PMW_PARTY_DIVIDE_PICKUP_PERSON, PMW_PARTY_DIVIDE_ORDER, PMW_PARTY_GRADE_ITEM}, PartyMethod(false), 6);
        Add(PMW_PARTY_DIVIDE_PICKUP_PERSON);
        Add(PMW_PARTY_DIVIDE_ORDER);
        Add(PMW_PARTY_GRADE_ITEM);
        break;
    case 29:
        Add(PMW_PARTY_MENU_SWITCH_MEMBER);
        Add(PMW_PARTY_MENU_SWITCH_MEMBER_BUFF);
        break;
    case 30:
        Add(PMW_PARTY_DUNGEON_INIT);
        Add(PMW_PARTY_DUNGEON_NORMAL);
        Add(PMW_PARTY_DUNGEON_HARD);
        break;
    case 31: FillPartyMember(); break;
    case 32: FillGuildMember(); break;
    case 37:
        Add(PMW_HELP);
        Add(PMW_ITEM_SORT);
        Add(PMW_SMITH_DISASSEMBLE);
        break;
    default: break;
    }
}

// Sorts the item into one of three cases, tested in this order: not yet identified, shop open, and
// plain bag use. The first two return early, so the entries of one case never mix with those of
// another.
void CIconPopupGui::FillItemInBag()
{
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(m_uiSerial));
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    // Adds nothing when the serial has no item or the item has no attributes, so ShowEvent closes
    // the menu after the message is logged.
    if (!attr) {
        RWS_ASSERT(false, "CIconPopupGui::ShowEvent, invalid item of handle : " << m_uiSerial);
        return;
    }
    const bool stackable = item->IsStackable();
    const bool unidentified = attr->IsNeedToIdentify();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    const bool shop = dialogs && dialogs->IsOpenDialog(DIALOG_NPCSHOP);
    // Comes before the shop test, so an unidentified item is offered neither sell nor equip, use
    // or divide, even while a shop is open.
    if (unidentified) {
        Add(PMW_PICKUP);
        if (stackable && !shop)
            Add(PMW_DELETE);
        return;
    }
    // With a shop open, sell leads the menu and delete is not offered. A stackable item gets sell,
    // pick up and divide; any other gets sell, equip and pick up.
    if (shop) {
        Add(PMW_SELL);
        if (!stackable)
            Add(PMW_EQUIP);
        Add(PMW_PICKUP);
        if (stackable)
            Add(PMW_DIVIDE);
        return;
    }
    if (stackable) {
        // An item without an icon counts as not usable and loses only this entry.
        if (CQelSobIcon* icon = item->GetIcon(); icon && icon->IsUsePossible())
            Add(PMW_USE);
        Add(PMW_PICKUP);
        Add(PMW_DIVIDE);
    } else {
        Add(PMW_EQUIP);
        Add(PMW_PICKUP);
    }
    Add(PMW_DELETE);
}

// Collects what the player may do with the targeted object. The party, guild, trade and fight
// entries each depend on a condition, while friend, follow, whisper and block follow for any
// target that passes the first test.
void CIconPopupGui::FillTargetMenu()
{
    CQelSob* sob = CQelSobManager::Find(m_uiSerial);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    // A target that has gone, a missing avatar or an object of another class leaves the menu
    // empty, so it does not open.
    if (!sob || !avatar || sob->GetClassID() != 2)
        return;
    CQelParty* party = avatar->GetParty();
    const bool mayInvite = Logic_CanPartyInvite();
    // A leader gets the hand-over for a member, plus kick-out when inviting is allowed, or an
    // invitation for an outsider. A member who does not lead gets no party entry at all.
    if (Logic_I_am_PartyLeader()) {
        if (party->IsMember(m_uiSerial)) {
            Add(PMW_PARTY_LEADER_CHANGE);
            if (mayInvite)
                Add(PMW_PARTY_KICK_OUT);
        } else if (mayInvite) {
            Add(PMW_PARTY_INVITE);
        }
    } else if (!party->IsHaveGroup() && mayInvite) {
        // Reached only by a player outside any group.
        Add(PMW_PARTY_INVITE);
    }
    // The guild rights are asked with the avatar's own character id, not with the target's serial.
    const std::uint32_t me = AvatarCharId();
    CQelGuild* guild = avatar->GetGuild();
    if (guild->IsGuildMaster(me) || guild->IsSecondGuildMaster(me))
        Add(PMW_GUILD_INVITE);
    if (Logic_CanRequestTrade())
        Add(PMW_USER_TRADE);
    Add(PMW_FRIEND_ADD);
    // The world's rule is asked first; when it says no, the request check is not made.
    if (WorldAllowsFreeBattle() && Logic_CanRequestFreeBattle())
        Add(PMW_PVP_REQUEST_FIGHT);
    Add(PMW_FOLLOW);
    Add(PMW_SEND_WHISPER);
    Add(PMW_USER_BLOCK);
    if (Logic_ExistGaugelEffect(323))
        Add(PMW_GAUGEL_CHECK_EQUIPMENT);
}

// Offers one entry per share target slot, and only to the party leader: the leader's handle must
// equal the avatar's own serial.
void CIconPopupGui::FillShareTargetMenu()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || avatar->GetParty()->GetLeaderHandle() != avatar->GetSerialID())
        return;
    for (int slot = 0; slot < CQelParty::kShareTargetSlots; ++slot) {
        // A slot holding 0xFFFFFFFF is free and gets the set entry; a taken one gets the unset
        // entry. Slot 2 therefore becomes PMW_SET_SHARETARGET_3 or PMW_UNSET_SHARETARGET_3. The
        // sum works only while the entries of each group are consecutive in the enum.
        const bool free = avatar->GetParty()->GetShareTargetSerial(slot) == 0xFFFFFFFF;
        Add(static_cast<EIconPopupWork>((free ? PMW_SET_SHARETARGET_1 : PMW_UNSET_SHARETARGET_1) + slot));
    }
}

// Outside a group the menu offers to create a party, inside one to leave it, and a leader can also
// invite. A missing avatar counts as being outside a group.
void CIconPopupGui::FillPartyMenu()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const bool inParty = avatar && avatar->GetParty()->IsHaveGroup();
    if (!inParty)
        Add(PMW_PARTY_CREATE);
    if (Logic_I_am_PartyLeader())
        Add(PMW_PARTY_INVITE);
    if (inParty)
        Add(PMW_PARTY_LEAVE);
}

// Both entries belong to the leader, so for other members nothing is added and the menu stays
// closed. Kicking out also needs the right to invite.
void CIconPopupGui::FillPartyMember()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || avatar->GetParty()->GetLeaderHandle() != avatar->GetSerialID())
        return;
    Add(PMW_PARTY_LEADER_CHANGE);
    if (Logic_CanPartyInvite())
        Add(PMW_PARTY_KICK_OUT);
}

// For this place the stored serial is treated as a character id: it is compared with the avatar's
// id and passed to the guild as such.
void CIconPopupGui::FillGuildMember()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    // The player's own entry in the guild list gets no menu.
    if (!avatar || m_uiSerial == AvatarCharId())
        return;
    if (Logic_I_am_GuildLeader()) {
        Add(PMW_GUILD_CHANGE_MASTER);
        // The target is either second master already or not, so just one of the two entries
        // appears.
        Add(avatar->GetGuild()->IsSecondGuildMaster(m_uiSerial) ? PMW_GUILD_DISAPPOINT_SECOND_MASTER
                                                                : PMW_GUILD_APPOINT_SECOND_MASTER);
        Add(PMW_GUILD_KICK_OUT);
    }
    // Outside the leader test, so a guild member without rank still gets this entry for others.
    Add(PMW_GUILD_POST);
}

// Runs for captured presses anywhere in the GUI, hence the IsShow test first. The key carries its
// position as floating point values, which are cut to whole pixels.
void CIconPopupGui::OnCaptureMouseDown(const CKey& key)
{
    if (IsShow() && m_pRoot->PosInRect(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)) != 0)
        Show(false);
}

// Only key code 27 closes the menu, and only while it is shown, so the cancel sound is not played
// for a menu that is already hidden.
void CIconPopupGui::OnCaptureKeyUp(gui::CComponent*, CInputDevice*, const CKey& key)
{
    if (!IsShow() || key.m_nCode != 27)
        return;
    Show(false);
    Logic_PlayGUISound("System\\SYSTEM_BUTTON_CANCEL.wav");
}
