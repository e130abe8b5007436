// The guild warehouse's pages: every move goes through the item move rules
// and the icon drag; the contents are the guild warehouse's records.
#include "VyrClient/Client/Main/ui/community/CGuildWarehouseGui.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"

namespace {

// Shows one page of guild warehouse slots and turns mouse actions into item moves, drags and count
// popups. The page index selects the title and the records, which stay in the warehouse store
// while the page keeps only icons and marks. A press remembers a slot and the release acts on it;
// popup answers return as messages and start the drag in HandleEvents. The first page derives from
// the common one and adds the kolda amount, its button and a drop mark, passing other messages
// down to the base.
constexpr int kRightButton = 1, kLeftButton = 0;
constexpr int kSplitModifier = 8;
constexpr int kInfoItem = 3, kInfoUnidentified = 6;
constexpr int kIconPopupPickUp = 5;

// The base page receives this list from the constructor. The first page needs one message more and
// links it itself in its Create.
RWS::CEventId* const kGuildPageMessages[] = {&g_EventCalcPopupResult, &g_EventIconPopupResult, &g_EventPickedUpHide,
                                             &g_EventEnableItemIcon};

// Null is possible, and the callers in this file check for it.
CQelGuildWarehouse* GuildStore()
{
    return Avatar_GuildWarehouse();
}

// Without a surface manager the caller gets a default-made surface instead of an error.
gui::CSurface GuildPageSurface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// A slot counts as empty in two ways: no record at all, or a record whose handle is kNone.
bool Empty(const sGuildWarehouseSlot* record)
{
    return !record || record->hHandle == CGuildWarehouseGui::kNone;
}

// The slot record as an item profile: its handle, table id and the item's own attributes.
sITEM_PROFILE GuildSlotProfile(const sGuildWarehouseSlot& record)
{
    // Zero initialisation matters, because fields not copied below would otherwise hold leftover
    // values.
    sITEM_PROFILE profile{};
    profile.handle = record.hHandle;
    profile.tblidx = record.pITEM_TBLDAT ? record.pITEM_TBLDAT->tblidx : CGuildWarehouseGui::kNone;
    profile.byPlace = record.byPlace;
    profile.byPos = record.byPos;
    profile.byStackcount = record.byStackcount;
    profile.byRank = record.byRank;
    profile.byCurDur = record.byCurDur;
    profile.bNeedToIdentify = record.bNeedToIdentify ? 1 : 0;
    profile.byGrade = record.byGrade;
    profile.byBattleAttribute = record.byBattleAttribute;
    profile.byRestrictState = record.byRestrictState;
    const auto options = QelOptionSetBytes(record.sOptionSet);
    // The copy has no length check of its own, so abyOptionSet must be at least as long as the
    // byte form of the option set.
    std::copy(options.begin(), options.end(), profile.abyOptionSet);
    return profile;
}

} // namespace

CGuildWarehouseGui::CGuildWarehouseGui(const char* name) : ItemSlotPage(name, kSlots, kGuildPageMessages) {}

CGuildWarehouseGui::~CGuildWarehouseGui() = default;

int CGuildWarehouseGui::Create()
{
    return CreatePage("gui\\32Bag.srf", "gui\\GuildWarehouse.frm");
}

// InitFrame comes first because the title used below depends on it. The first page also runs this
// from its own Create, so changes here affect both kinds of page.
bool CGuildWarehouseGui::Init()
{
    if (!InitFrame(CRectangle(30, 2, 205, 18)))
        return false;
    const char* titles[] = {"DST_GUILDWAREHOUSE_TITLE_1", "DST_GUILDWAREHOUSE_TITLE_2", "DST_GUILDWAREHOUSE_TITLE_3"};
    // Index 2 takes the third title; an index past the table falls back to the first one instead
    // of reading beyond it.
    m_pTitle->SetText(DisplayText(titles[m_byIndex < 3 ? m_byIndex : 0]).c_str());
    SetupItems();
    LinkMessages();
    ConnectPage();
    return true;
}

// Gives null for a missing store or for a page or slot out of range. The range test precedes the
// narrowing cast, since a slot of -1 would become 255.
sGuildWarehouseSlot* CGuildWarehouseGui::Record(int slot) const
{
    CQelGuildWarehouse* store = GuildStore();
    if (!store || slot < 0 || slot >= kSlots || m_byIndex >= CQelGuildWarehouse::kPages)
        return nullptr;
    return store->GetItem(m_byIndex, static_cast<std::uint8_t>(slot));
}

void CGuildWarehouseGui::SetupItems()
{
    if (m_byIndex >= CQelGuildWarehouse::kPages) {
        RWS_ASSERT(false, "CGuildWarehouseGui::SetupItems, Invalud guild warehouse of index : " << int{m_byIndex});
        return;
    }
    CreateSlots(REGULAR_SLOT_ITEM_TABLE, SlotTop());
    // Record may give null here, which SetItem shows as an empty slot.
    for (int i = 0; i < kSlots; ++i)
        SetItem(Record(i), static_cast<unsigned char>(i));
}

// This changes the display only, not the store. The bar calls it again whenever the server reports
// a changed slot.
void CGuildWarehouseGui::SetItem(const sGuildWarehouseSlot* record, unsigned char slot)
{
    if (slot >= kSlots)
        return;
    CRegularSlotGui& gui = m_aSlots[slot];
    // A record with a handle but no table data is also shown as empty, because the icon is looked
    // up by the table id.
    if (Empty(record) || !record->pITEM_TBLDAT) {
        gui.Clear();
        gui.SetSerialType(REGULAR_SLOT_ITEM_TABLE);
        return;
    }
    // An unidentified item gets the capsule type, so the slot does not present it as an ordinary
    // table item.
    gui.SetSerialType(record->bNeedToIdentify ? REGULAR_SLOT_CAPSULE : REGULAR_SLOT_ITEM_TABLE);
    gui.SetIcon(record->pITEM_TBLDAT->tblidx, record->byStackcount);
}

void CGuildWarehouseGui::Destroy()
{
    ReleasePage();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CGuildWarehouseGui::SelectEffect(int on, int slot)
{
    ItemSlotPage::SelectEffect(on != 0, slot);
}

int CGuildWarehouseGui::SwitchDialog(bool open)
{
    if (!open) {
        // The selection mark and info window are cleared before hiding, so neither outlasts the
        // page that raised it.
        SelectEffect(0, -1);
        HideOwnInfoWindow();
    }
    Show(open);
    return 1;
}

void CGuildWarehouseGui::OnMouseDown(const CKey& key)
{
    if (!NeutralMode())
        return;
    const int slot = PointedSlot(key);
    if (slot >= 0) {
        PressSlot(slot);
        return;
    }
    // A press outside the slots forgets the earlier one, so a later release is not paired with an
    // old slot.
    DropClickEffect();
    m_iMouseDownSlot = m_iClickEffectSlot = -1;
}

// The lock test comes before the button tests, so a locked slot accepts neither a right-click move
// nor a drop. After it, the right button sends the item to the bag, and the left drops, splits or
// picks up.
void CGuildWarehouseGui::OnMouseUp(const CKey& key)
{
    const int pressed = ReleasedSlot(key);
    if (pressed < 0)
        return;
    CRegularSlotGui& slot = m_aSlots[static_cast<std::size_t>(pressed)];
    if (slot.IsShowLock())
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    const sGuildWarehouseSlot* record = Record(pressed);
    if (key.m_nID == kRightButton) {
        // A right click during a drag is ignored, so an item being carried cannot also be sent to
        // the bag.
        if (dragging || Empty(record))
            return;
        // Handle and slot start as kNone, and finding either unchanged is taken as no free bag
        // slot.
        unsigned int bagPlace = 0, bagHandle = kNone, bagSlot = kNone;
        Logic_GetFirstEmptySlot_of_Bag(bagPlace, bagHandle, bagSlot);
        if (bagHandle == kNone || bagSlot == kNone)
            return;
        // The count is the one shown in the slot, so the whole stack moves.
        Logic_ItemMoveProc(record->hHandle, PLACE_GUILD_WAREHOUSE, static_cast<std::uint8_t>(pressed), PLACE_BAGCHILD,
                           bagHandle, static_cast<std::uint8_t>(bagSlot), slot.GetCount());
        SelectEffect(0, -1);
        return;
    }
    if (key.m_nID != kLeftButton)
        return;
    // The drop is handled before the empty test below, because an empty slot is a normal target
    // for it.
    if (dragging) {
        moves->IconMovePutDown(kPlace, m_byIndex, static_cast<std::uint32_t>(pressed));
        return;
    }
    if (Empty(record)) {
        // Only a missing record is reported; a plain empty slot just ends the click.
        if (!record)
            RWS_ASSERT(false, "CGuildWarehouseGui::OnMouseUp, Not exist guild warehouse item of index : "
                                  << int{m_byIndex} << " of slot : " << pressed);
        return;
    }
    // The item is not picked up yet. The popup's answer reaches HandleEvents, which starts the
    // drag with the chosen count.
    if (key.m_nCode == kSplitModifier) {
        const CRectangle screen = m_pRoot->GetScreenRect();
        CVyrEventGenerator::CalcPopupShow(1, record->hHandle, static_cast<int>(kPlace), screen.left, screen.top,
                                          slot.GetCount(), false);
        return;
    }
    // The slot is marked only when the manager accepts the pickup, so a refused one leaves no mark
    // behind.
    if (moves &&
        moves->IconMovePickUp(record->hHandle, kPlace, static_cast<std::uint32_t>(pressed), record->byStackcount,
                              slot.GetTexture(), record->pITEM_TBLDAT ? record->pITEM_TBLDAT->tblidx : kNone))
        SelectEffect(1, pressed);
}

void CGuildWarehouseGui::OnMouseMove(int, int x, int y)
{
    const int slot = PtinSlot(x, y);
    if (!FocusSlot(slot))
        return;
    sGuildWarehouseSlot* record = Record(slot);
    // Record returns null for a negative slot, so a pointer off the slots hides the window in the
    // same way as an empty slot.
    if (Empty(record)) {
        HideOwnInfoWindow();
        return;
    }
    // The window already shows this slot, so small moves inside it do not rebuild the profile.
    if (slot == m_byInfoSlot)
        return;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance()) {
        // The window reads an item profile: the record is made into one, never handed over as it is.
        m_InfoProfile = GuildSlotProfile(*record);
        // The profile is a member and not a local because the window is given its address, which
        // must remain valid after this method returns.
        info->ShowInfoWindow(1, record->bNeedToIdentify ? kInfoUnidentified : kInfoItem, SlotX(slot), SlotY(slot),
                             &m_InfoProfile, DialogId());
        m_byInfoSlot = static_cast<unsigned char>(slot);
    }
}

// Both popup answers end in a pickup: each supplies a handle, the store finds the record by it,
// and the record tells which page and slot it belongs to.
void CGuildWarehouseGui::HandleEvents(RWS::CMsg& msg)
{
    CQelGuildWarehouse* store = GuildStore();
    if (SlotMarkEvent(msg, kPlace, m_byIndex))
        return;
    std::uint32_t handle = kNone;
    std::uint32_t count = 0;
    if (msg.Id == g_EventCalcPopupResult.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        if (p->nSrcPlace != static_cast<int>(kPlace))
            return;
        handle = p->uiSerial;
        count = p->uiValue;
    } else if (msg.Id == g_EventIconPopupResult.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventIconPopupResult*>(msg.pData);
        if (p->nSrcPlace != static_cast<int>(kPlace) || p->nWorkId != kIconPopupPickUp)
            return;
        // The icon popup supplies no count, so it stays 0 and is replaced by the slot's full count
        // further down.
        handle = p->uiSerial;
    } else {
        return;
    }
    sGuildWarehouseSlot* record = store ? store->GetItem(handle) : nullptr;
    if (!record) {
        RWS_ASSERT(false,
                   "CGuildWarehouseGui::HandleEvents, Not exist item of handle : " << handle << " in guild warehouse");
        return;
    }
    // The pages share kPlace, so this test decides which of them acts: index 0 takes records of
    // place 12 and index 2 those of place 14.
    if (record->byPlace != 12 + m_byIndex || record->byPos >= kSlots)
        return;
    const CRegularSlotGui& slot = m_aSlots[record->byPos];
    // A chosen count of 5 picks up 5, while 0 takes what the slot shows, for example 20.
    if (count == 0)
        count = slot.GetCount();
    if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
        moves->IconMovePickUp(handle, kPlace, record->byPos, count, slot.GetTexture());
}

// The first page: the slots sit lower, under the guild's kolda.
CGuildWarehouseAddonGui::CGuildWarehouseAddonGui(const char* name) : CGuildWarehouseGui(name) {}

CGuildWarehouseAddonGui::~CGuildWarehouseAddonGui()
{
    UnLinkMsg(g_EventIconMoveClick);
}

// This builds from its own form, so it repeats the steps around Init instead of calling
// CreatePage. A 0 return can leave parts behind for Destroy.
int CGuildWarehouseAddonGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\GuildWarehouseAddon.srf", "gui\\GuildWarehouseAddon.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot || !Init())
        return 0;
    m_pKoldaButton = dynamic_cast<gui::CButton*>(GetComponent("btnKolda"));
    if (!m_pKoldaButton)
        return 0;
    m_vecSlots.push_back(m_pKoldaButton->SigClicked().Connect(this, &CGuildWarehouseAddonGui::ClickedKoldaButton));
    // The drop mark is drawn from the button's paint signal, so it appears together with the
    // button it belongs to.
    m_vecSlots.push_back(m_pKoldaButton->SigPaint().Connect(this, &CGuildWarehouseAddonGui::OnPostPaint));
    m_pKolda =
        new gui::CStaticBox(CRectangle(56, 36, 138, 50), m_pRoot, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                            gui::CStaticBox::TEXT_STYLE_RIGHT, 0);
    m_pKolda->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pKolda->Enable(false);
    CQelGuildWarehouse* store = GuildStore();
    // This sets the amount known at creation; later changes come from the bar's warehouse notice
    // through SetKolda.
    SetKolda(store ? store->GetKolda() : 0);
    m_pKoldaIcon = Logic_CreateTexture("I_SYS_Kolda.png");
    m_DropEffect.SetSurface(GuildPageSurface("BasicBag.srf", "srfMoneyBtnWayFocus"));
    OnMove(0, 0);
    LinkMsg(g_EventIconMoveClick, nullptr, 0x8000);
    Show(false);
    return 1;
}

// The extra message and the icon texture belong to this class alone, so they are released before
// the base takes down the shared parts.
void CGuildWarehouseAddonGui::Destroy()
{
    UnLinkMsg(g_EventIconMoveClick);
    if (m_pKoldaIcon)
        Logic_DeleteTexture(m_pKoldaIcon);
    m_pKoldaIcon = nullptr;
    m_pKolda = nullptr;
    m_pKoldaButton = nullptr;
    CGuildWarehouseGui::Destroy();
}

void CGuildWarehouseAddonGui::SetKolda(std::uint32_t kolda)
{
    // The label exists only between Create and Destroy, so an amount arriving outside that time is
    // ignored.
    if (m_pKolda)
        m_pKolda->SetText(kolda);
}

void CGuildWarehouseAddonGui::OnMove(int oldX, int oldY)
{
    // The base handles its own parts first; the mark then follows at a fixed offset, so a window
    // at (200, 100) puts it at (231, 132).
    CGuildWarehouseGui::OnMove(oldX, oldY);
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_DropEffect.SetPosition(screen.left + 31, screen.top + 32);
}

// The button works both ways: with something carried it is a drop target, otherwise it asks how
// much to take out. An amount of 0 opens no popup.
void CGuildWarehouseAddonGui::ClickedKoldaButton(gui::CComponent*)
{
    if (!NeutralMode())
        return;
    CQelGuildWarehouse* store = GuildStore();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (moves && moves->IsPickedUp()) {
        // Kolda has no slot, so the NPC handle and kNone fill the places where an item drop passes
        // page and slot.
        moves->IconMovePutDown(PLACE_GUILD_WAREHOUSE_KOLDA, store ? store->GetNPCHandle() : kNone, kNone);
    } else if (store && store->GetKolda() > 0) {
        const CRectangle button = m_pKoldaButton->GetScreenRect();
        CVyrEventGenerator::CalcPopupShow(1, kNone, PLACE_GUILD_WAREHOUSE_KOLDA, button.right, button.bottom,
                                          store->GetKolda(), false);
    }
    SelectEffect(0, -1);
}

void CGuildWarehouseAddonGui::OnPostPaint()
{
    if (!m_bDropShown || !m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_DropEffect.SetPosition(screen.left + 31, screen.top + 32);
    m_DropEffect.Render(false);
}

void CGuildWarehouseAddonGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventIconMoveClick.GetRegisteredMsgs()) {
        // Here pData carries a number, not an address, and must not be dereferenced: zero means
        // the drag has ended.
        const bool started = static_cast<int>(reinterpret_cast<std::intptr_t>(msg.pData)) != 0;
        CIconMoveManager* moves = CIconMoveManager::GetInstance();
        if (!started)
            m_bDropShown = false;
        else if (moves && moves->GetSrcPlace() == PLACE_SUBBAG_KOLDA)
            m_bDropShown = true;
        return;
    }
    if (msg.Id == g_EventCalcPopupResult.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        // A count chosen for an item has another source place and falls through to the base, which
        // handles splits on this page too.
        if (p->nSrcPlace == static_cast<int>(PLACE_GUILD_WAREHOUSE_KOLDA)) {
            // Kolda has neither item handle nor slot, so kNone is passed for both and the chosen
            // amount travels as the count.
            if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
                moves->IconMovePickUp(kNone, PLACE_GUILD_WAREHOUSE_KOLDA, kNone, p->uiValue, m_pKoldaIcon);
            return;
        }
    }
    CGuildWarehouseGui::HandleEvents(msg);
}
