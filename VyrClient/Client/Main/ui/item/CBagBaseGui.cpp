// The bag windows read their bag anew on every redraw: the bag bar hands them
// the avatar's item updates, so they never keep an item between calls.
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/RwsDebugStream.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "presentation/core/QelPLEvent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptTrade.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CParticleBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"

namespace bagwin {
// Where something is picked up from or put down, as the icon mover and the popup events number it.
// HandleEvents compares an event's place with these values and ignores events meant for other
// places.
constexpr std::uint32_t kPlaceBagChild = 2, kPlaceKolda = 36, kPlaceBagMenu = 37;
constexpr int kItemTexts = 3;
constexpr int kPopupCalc = 2;
// Dialog manager modes that give a left click on an item another meaning; MouseUp tests for them
// before it thinks of picking the item up.
constexpr int kModeRepair = 0, kModeIdentify = 1, kModeIdentifyShop = 2, kModeDisassemble = 8, kModeBead = 9;
// The dialogs a right click looks at.
constexpr int kVehicle = 15, kTrade = 19, kPrivateShop = 61, kMail = 62, kCraft = 67, kOptionReroll = 89,
              kQuickTeleport = 90, kUpgrade = 96, kBattleAttribute = 97, kNpcShop = 100, kWarehouseBar = 103,
              kGuildWarehouseBar = 106, kUniform = 109, kDojoUpgrade = 110, kSealing = 111, kSwapShop = 112,
              kAuction = 121, kBattleDungeon = 122;
// Item types from the item table that DecideBagRightClick treats specially.
constexpr std::uint8_t kTypeFuel = 35, kTypeDojoMaterial = 43, kTypeUniform = 44, kTypeQuickTeleport = 48,
                       kTypeReroll = 89, kTypeBead = 90;
// Input kinds the tutorial may forbid. MouseDown asks for 24 while an icon is being carried and
// for 23 otherwise; CloseByButton asks for 25.
constexpr unsigned int kTutorialDown = 23, kTutorialDownDragging = 24, kTutorialClose = 25;
constexpr unsigned int kTutorialOpened = 18, kTutorialClosed = 19;
// A movie is twice as wide as a 32-pixel slot, so once centred it overhangs the slot by 16 pixels
// on each side.
constexpr int kMovieSize = 64;
// The dialog messages that take a bag item into another dialog (odd) and give it back (even).
constexpr int kLastItemDialogEvent = 6;

CDialogManager* Dialogs()
{
    // The result can be null, and the callers here test it before use.
    return CDialogManager::GetInstance();
}

CIconMoveManager* Moves()
{
    return CIconMoveManager::GetInstance();
}

bool Dragging()
{
    CIconMoveManager* moves = Moves();
    return moves && moves->IsPickedUp();
}

gui::CSurfaceManager* Surfaces()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetSurfaceManager() : nullptr;
}

void SetCommonSurface(CSurfaceGui& surface, const char* name)
{
    // With no surface manager the surface is left as it was.
    if (gui::CSurfaceManager* surfaces = Surfaces())
        surface.SetSurface(surfaces->GetSurface("GameCommon.srf", name));
}

CRectangle Moved(const CRectangle& r, int dx, int dy)
{
    // Shifts all four edges alike, so the size is kept. It turns a slot's rectangle inside the
    // window into screen coordinates when given the window's screen corner.
    return CRectangle(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

std::wstring ItemName(const sITEM_TBLDAT* record)
{
    std::wstring name;
    // Without a table record the name stays empty.
    if (record)
        Logic_GetTableText(kItemTexts, record->dwName, name);
    return name;
}

// A bag has no input box: after a click the keyboard and the pointer's world focus go back to the world.
void KeyboardBackToTheWorld()
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        if (gui::CGUIManager* root = guis->GetGuiManager())
            root->SetFocus(root);
}

bool Tutorial(unsigned int kind)
{
    return Logic_CanMouseInput_in_Tutorial(kind);
}
} // namespace bagwin

// Chooses the window class from the number of slots. Sixteen slots are the one ambiguous case: at
// bag index 0 that is the main bag, at index 3 an ordinary 16-slot bag. A count with no window,
// such as 10, gives None, for which MakeBagWindow returns null.
EBagWindowKind BagWindowKindFor(int childSlots, int bagIndex)
{
    switch (childSlots) {
    case 4: return EBagWindowKind::Space4;
    case 8: return EBagWindowKind::Space8;
    case 12: return EBagWindowKind::Space12;
    case 16: return bagIndex == 0 ? EBagWindowKind::Basic : EBagWindowKind::Space16;
    case 20: return EBagWindowKind::Space20;
    case 24: return EBagWindowKind::Space24;
    case 28: return EBagWindowKind::Space28;
    case 32: return EBagWindowKind::Space32;
    default: return EBagWindowKind::None;
    }
}

// Slots are 32 pixels square, four to a row and 40 pixels apart, relative to the window's corner.
// Slot 5 of the main bag has c = 1 and r = 1, so it spans 59 to 91 across and 101 to 133 down; in
// another bag it starts 30 pixels higher.
CRectangle BagSlotRect(bool mainBag, int slot)
{
    const int y0 = mainBag ? 61 : 31;
    const int c = slot % 4, r = slot / 4;
    return CRectangle(19 + 40 * c, y0 + 40 * r, 51 + 40 * c, y0 + 32 + 40 * r);
}

int BagSlotAt(bool mainBag, int count, int x, int y)
{
    for (int i = 0; i < count; ++i) {
        const CRectangle r = BagSlotRect(mainBag, i);
        // Right and bottom edges are exclusive: slot 0 takes x from 19 to 50. The 8-pixel gaps
        // between slots belong to none and give -1.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return i;
    }
    return -1;
}

// Picks the one action of a right click from plain facts, without touching the item or any window.
// The first test that holds wins, so the order of the tests is the rule: moving one changes what
// happens when several windows are open at once.
EBagRightClick DecideBagRightClick(const SBagRightClickFacts& f)
{
    // An unset isOpen counts as no dialog being open, where calling an empty std::function would
    // throw.
    const auto open = [&f](int dialog) { return f.isOpen && f.isOpen(dialog); };
    const bool record = f.hasRecord;
    // An expired item that can be renewed offers its renewal ahead of every open window.
    if (record && f.timeLimited && f.remainSeconds <= 0 && f.canRenewal)
        return EBagRightClick::Renew;
    if (open(bagwin::kWarehouseBar))
        return EBagRightClick::Warehouse;
    if (open(bagwin::kGuildWarehouseBar))
        return EBagRightClick::GuildWarehouse;
    if (open(bagwin::kPrivateShop))
        return EBagRightClick::PrivateShop;
    if (open(bagwin::kMail))
        return EBagRightClick::Mail;
    // The dojo window claims only its own material; with any other item the decision runs on to
    // the tests below.
    if (record && f.itemType == bagwin::kTypeDojoMaterial && open(bagwin::kDojoUpgrade))
        return EBagRightClick::DojoUpgrade;
    if (open(bagwin::kAuction))
        return EBagRightClick::Auction;
    if (open(bagwin::kTrade))
        return EBagRightClick::Trade;
    // An unidentified item gets no further than the storage, private shop, mail, dojo, auction and
    // trade windows above. With the mail open it is attached, but with only a shop open the click
    // does nothing.
    if (f.needIdentify)
        return EBagRightClick::None;
    if (open(bagwin::kNpcShop) || open(bagwin::kSwapShop))
        return EBagRightClick::Sell;
    if (record && f.itemType == bagwin::kTypeUniform && open(bagwin::kUniform))
        return EBagRightClick::Uniform;
    // A sealed item asks for its seal to be taken off before it can reach the upgrade, craft or
    // equip cases; an open shop still comes first.
    if (record && f.sealed)
        return EBagRightClick::SealExtract;
    if (record && f.itemType == bagwin::kTypeBead)
        return EBagRightClick::Bead;
    if (open(bagwin::kUpgrade))
        return EBagRightClick::Upgrade;
    if (open(bagwin::kBattleAttribute))
        return EBagRightClick::BattleAttribute;
    if (record && open(bagwin::kVehicle) && f.itemType == bagwin::kTypeFuel)
        return EBagRightClick::VehicleFuel;
    if (open(bagwin::kSealing))
        return EBagRightClick::Sealing;
    if (open(bagwin::kCraft))
        return EBagRightClick::Craft;
    if (open(bagwin::kBattleDungeon))
        return EBagRightClick::Coupon;
    // Either side is enough: the open window takes whatever item is clicked, while an item of the
    // reroll type needs no window.
    if (open(bagwin::kOptionReroll) || (record && f.itemType == bagwin::kTypeReroll))
        return EBagRightClick::OptionReroll;
    // Once the quick teleport window is open, the item falls through to the equip and use tests.
    if (record && f.itemType == bagwin::kTypeQuickTeleport && !open(bagwin::kQuickTeleport))
        return EBagRightClick::QuickTeleport;
    // Equipment and bags are put on, even where their icon also says they can be used.
    if (f.equipOrBag)
        return EBagRightClick::Equip;
    if (f.usePossible)
        return EBagRightClick::Use;
    return EBagRightClick::None;
}

// The caller owns the window, which is only constructed here: it has no slots or components until
// its Create has run. Kind None ends in the null at the bottom, so the result needs a test.
std::unique_ptr<CBagBaseGui> MakeBagWindow(EBagWindowKind kind)
{
    switch (kind) {
    case EBagWindowKind::Basic: return std::make_unique<CBasicBagGui>();
    case EBagWindowKind::Space4: return std::make_unique<CBag4SpaceGui>();
    case EBagWindowKind::Space8: return std::make_unique<CBag8SpaceGui>();
    case EBagWindowKind::Space12: return std::make_unique<CBag12SpaceGui>();
    case EBagWindowKind::Space16: return std::make_unique<CBag16SpaceGui>();
    case EBagWindowKind::Space20: return std::make_unique<CBag20SpaceGui>();
    case EBagWindowKind::Space24: return std::make_unique<CBag24SpaceGui>();
    case EBagWindowKind::Space28: return std::make_unique<CBag28SpaceGui>();
    case EBagWindowKind::Space32: return std::make_unique<CBag32SpaceGui>();
    case EBagWindowKind::None: break;
    }
    return nullptr;
}

CBagBaseGui::CBagBaseGui() : CQelPLGui("") {}

CBagBaseGui::~CBagBaseGui()
{
    // Destroy clears the flag when it unlinks, so this takes effect only for a window that goes
    // away still linked.
    if (m_bLinked)
        LinkEvents(false);
}

// One list serves both directions, so an event added here is also unlinked. HandleEvents answers
// g_EventSobInfoUpdate too, but that one isn't in the list, because it is handed over by the bag
// bar.
void CBagBaseGui::LinkEvents(bool link)
{
    for (RWS::CEventId* id :
         {&g_EventCalcPopupResult, &g_EventIconPopupResult, &g_EventPickedUpHide, &g_EventDialog, &g_EventSobCooling,
          &g_EventEnableItemIcon, &g_EventCapsuleLockItem, &g_EventGambleUseEffect, &g_EventGameServerChangeOut,
          &g_EventItemIdentifyEffect, &g_EventResize}) {
        if (link)
            LinkMsg(*id, nullptr, 0x8000);
        else
            UnLinkMsg(*id);
    }
    m_bLinked = link;
}

// Shared creation for the bag windows: it loads the form, connects the root's signals, builds the
// slots and places them. Count and bag kind have to be stored before the later steps, as Create
// builds m_iSlotCount slots and SetSlotRectHardCode reads both.
bool CBagBaseGui::CreateBag(const char* srf, const char* frm, int slots, bool mainBag)
{
    if (!CQelPLGui::Create("", srf, frm))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnBagExit"));
    if (!m_pRoot || !m_pExit)
        return false;
    m_slotDown = m_pRoot->SigMouseDown().Connect(this, &CBagBaseGui::OnMouseDown);
    m_slotUp = m_pRoot->SigMouseUp().Connect(this, &CBagBaseGui::OnMouseUp);
    m_slotMove = m_pRoot->SigMouseMove().Connect(this, &CBagBaseGui::OnMouseMove);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CBagBaseGui::OnMouseOut);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CBagBaseGui::OnPaint);
    m_slotMoveDlg = m_pRoot->SigMove().Connect(this, &CBagBaseGui::OnMove);
    m_slotExit = m_pExit->SigClicked().Connect(this, &CBagBaseGui::OnExitButtonClick);
    m_iSlotCount = slots;
    m_bMainBag = mainBag;
    // The qualified name runs the base step itself. CBasicBagGui::Create calls CreateBag, so a
    // virtual call here would lead back into it.
    if (!CBagBaseGui::Create())
        return false;
    // Needs the slots that Create has just built, since it writes a rectangle into each of them.
    SetSlotRectHardCode();
    return true;
}

// Builds what the form file doesn't contain: the overlay surfaces, one record per slot with its
// movie, and the particle box. Event links and the frame update come last, because their handlers
// index into m_aSlot.
bool CBagBaseGui::Create()
{
    bagwin::SetCommonSurface(m_surFocus, "srfSlotFocusEffect");
    bagwin::SetCommonSurface(m_surPicked, "srfSlotGrayedEffect");
    m_bFocusShown = false;
    // A window without a slot count fails here, before anything has been linked or registered.
    if (m_iSlotCount <= 0)
        return false;
    m_aSlot.clear();
    for (int i = 0; i < m_iSlotCount; ++i) {
        // Slots are held by pointer, so a slot's address stays the same while the vector grows.
        auto slot = std::make_unique<SSlot>();
        // Without a root a slot has no movie. The methods that use the movie therefore test for
        // null.
        if (m_pRoot) {
            slot->movie = new gui::CFlash(m_pRoot, bagwin::Surfaces());
            slot->movie->SetPosition(CRectangle(0, 0, bagwin::kMovieSize, bagwin::kMovieSize));
            slot->movie->SetResizeType(gui::CFlash::RESIZE_EXACTFIT);
            slot->movie->Enable(false);
            slot->movie->Show(false);
            slot->movieEnd = slot->movie->SigMovieEnd().Connect(this, &CBagBaseGui::OnMovieEnd);
        }
        m_aSlot.push_back(std::move(slot));
    }
    if (m_pRoot) {
        m_pParticle = new gui::CParticleBox(m_pRoot, bagwin::Surfaces());
        m_pParticle->Load("ItemEffect");
    }
    gui::CSurfaceManager* surfaces = bagwin::Surfaces();
    for (auto& slot : m_aSlot) {
        // The cooling sweep uses the same grayed surface as the mark on a picked-up slot.
        if (surfaces)
            slot->sweep.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect"));
        bagwin::SetCommonSurface(slot->disable, "srfSlotDisableEffect");
        slot->disable.Show(false);
        slot->icon.Show(false);
        slot->fritz.Show(false);
    }
    // The title is optional: its absence doesn't fail the creation, and SetBagName checks for it.
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    // This signal belongs to the GUI manager and not to the window's root, so OnCaptureMouseDown
    // has to work out for itself whether a press concerns this window.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        m_slotCapture = guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CBagBaseGui::OnCaptureMouseDown);
    LinkEvents(true);
    // Has its counterpart in Destroy, which takes the window off the update list again.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
    return true;
}

// Takes the window down from the inside out: slot contents, update and event links, movies and
// particles, signal connections, and at last the components. The order matters because stack
// numbers, movies and the particle box were all created under the root, which goes in the last
// part.
void CBagBaseGui::Destroy()
{
    // Also bounded by the vector, because Create can fail before the slots exist and
    // ClearInventorySlot asserts on an index without a slot.
    for (int i = 0; i < m_iSlotCount && i < static_cast<int>(m_aSlot.size()); ++i)
        ClearInventorySlot(i);
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    if (m_bLinked)
        LinkEvents(false);
    for (auto& slot : m_aSlot) {
        // The end signal is cut before the movie is deleted, so OnMovieEnd can't be called for a
        // movie on its way out.
        slot->movieEnd = gui::CSlot();
        delete slot->movie;
        slot->movie = nullptr;
    }
    delete m_pParticle;
    m_pParticle = nullptr;
    m_iCapsuleLocked = -1;
    // All the signal connections are released while the components they came from are still there.
    m_slotDown = m_slotUp = m_slotMove = m_slotLeave = m_slotPaint = m_slotMoveDlg = m_slotExit = m_slotCapture =
        gui::CSlot();
    m_aSlot.clear();
    DestroyComponents();
    m_pTitle = nullptr;
    m_pExit = nullptr;
    CQelPLGui::Destroy();
}

// Sets each slot's rectangle inside the window and moves its overlays to match. The overlays are
// drawn in screen coordinates, so this must run again whenever the window moves; Move does so.
void CBagBaseGui::SetSlotRectHardCode()
{
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    for (int i = 0; i < m_iSlotCount; ++i) {
        SSlot& s = *m_aSlot[i];
        s.rect = BagSlotRect(m_bMainBag, i);
        const CRectangle at = bagwin::Moved(s.rect, screen.left, screen.top);
        s.icon.SetRect(at);
        s.disable.SetRect(at);
        s.fritz.SetRect(at);
        s.sweep.SetPosition(at.left, at.top);
    }
    if (!m_bMainBag)
        PlaceMovies();
}

// The movies are children of the main component, centred on their slots.
void CBagBaseGui::PlaceMovies()
{
    for (auto& slot : m_aSlot) {
        if (!slot->movie)
            continue;
        // Only the size is taken from the old position, so placing twice gives the same result. A
        // 64-pixel movie over slot 0 of an ordinary bag gets left = 19 - (64 - 32) / 2 = 3 and top
        // = 31 - 16 = 15.
        const CRectangle size = slot->movie->GetPosition();
        const int w = size.right - size.left, h = size.bottom - size.top;
        const int left = slot->rect.left - (w - (slot->rect.right - slot->rect.left)) / 2;
        const int top = slot->rect.top - (h - (slot->rect.bottom - slot->rect.top)) / 2;
        slot->movie->SetPosition(CRectangle(left, top, left + w, top + h));
    }
}

// The arguments aren't needed, because the new place is read from the root's screen rectangle.
void CBagBaseGui::Move(int, int)
{
    SetSlotRectHardCode();
    PlaceMovies();
    // The picked-up mark has a screen rectangle of its own and would otherwise stay behind at the
    // old place.
    if (m_iPickedUpSlot >= 0)
        ShowPickedUp(true, m_iPickedUpSlot);
}

// Looks the bag up by serial on each call and keeps no pointer. The result is null when no bag is
// set, when the serial is no longer known or when it belongs to something other than an item.
CQelSobItem* CBagBaseGui::BagObject() const
{
    return m_hBagSerial == kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(m_hBagSerial));
}

CQelSobItem* CBagBaseGui::ItemInSlot(int slot) const
{
    CQelSobItem* bag = BagObject();
    // The window's slot count and the bag's child count are checked separately, so a mismatch
    // between the two gives null instead of a read out of range.
    if (!bag || slot < 0 || slot >= m_iSlotCount || slot >= bag->GetChildCount())
        return nullptr;
    return bag->GetChildItem(slot);
}

bool CBagBaseGui::IsSlotDisabled(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_aSlot.size()) && m_aSlot[slot]->disable.IsShow();
}

std::wstring CBagBaseGui::StackText(int slot) const
{
    // A slot without a number box, empty or not stackable, gives an empty text.
    if (slot < 0 || slot >= static_cast<int>(m_aSlot.size()) || !m_aSlot[slot]->stack)
        return {};
    return m_aSlot[slot]->stack->GetText();
}

// The pointer leads into the slot itself and is valid until the slots are cleared by Destroy or
// rebuilt by Create.
const gui::CRadarEffect* CBagBaseGui::GetCoolingSweep(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_aSlot.size()) ? &m_aSlot[static_cast<std::size_t>(slot)]->sweep
                                                                 : nullptr;
}

CBagBaseGui::eFRITZEFFECT CBagBaseGui::GetFritz(int slot) const
{
    // The stored type counts only while its mark is visible.
    if (slot < 0 || slot >= static_cast<int>(m_aSlot.size()) || !m_aSlot[slot]->fritz.IsShow())
        return FRITZ_NONE;
    return m_aSlot[slot]->fritzType;
}

// Redraws the slots from the bag as it is now: icon, stack number, cooling sweep and wear mark,
// then the open tooltip. It can be called as often as needed, since it reuses what a slot already
// has and clears slots that have become empty.
void CBagBaseGui::UpdateData()
{
    if (!BagObject())
        return;
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    for (int i = 0; i < m_iSlotCount; ++i) {
        CQelSobItem* item = ItemInSlot(i);
        CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        if (!item || !attr) {
            ClearInventorySlot(i);
            continue;
        }
        SSlot& s = *m_aSlot[i];
        CQelSobIcon* icon = item->GetIcon();
        s.icon.SetTexture(icon ? icon->GetImage() : nullptr, 0);
        s.icon.SetRect(bagwin::Moved(s.rect, screen.left, screen.top));
        s.icon.Show(true);
        const sITEM_TBLDAT* record = attr->GetItemTbl();
        // An item that can stack shows its number even at a count of 1; one with a maximum stack
        // of 1 shows none.
        if (record && record->byMax_Stack > 1 && attr->m_byStackCount != 0) {
            // An existing box just gets the new text; a box is built only for a slot that has
            // none.
            if (!s.stack)
                CreateStackNumber(i, attr->m_byStackCount);
            else
                s.stack->SetText(static_cast<int>(attr->m_byStackCount));
        } else if (s.stack) {
            // The slot may have held a stack before, and its number must not remain over an item
            // that doesn't stack.
            delete s.stack;
            s.stack = nullptr;
        }
        // The sweep gets the full cooling time here; the current time comes from the icon in
        // Update.
        if (icon && icon->GetIconState() == ICON_STATE_COOLING)
            s.sweep.StartProc(icon->GetMaxCoolingTime(), 1, 0);
        else
            s.sweep.EndProc();
        // Departure [fritz-needs-durability]: a zero durability marks worn-out only an item that has durability,
        // so potions, stones and every other item without it never show the worn-out mark.
        const std::uint8_t maxDurability = record ? record->byDurability : 0;
        // The full mark is for an expired time-limited item or one whose durability has reached 0.
        // Otherwise the half mark starts at 30 percent: with a maximum of 100, a durability of 25
        // is marked and 31 isn't.
        if ((attr->IsTimeLimited() && attr->m_nRemainTime < 1) || (maxDurability > 0 && attr->m_byDurability == 0))
            FritzEffect(FRITZ_FULL, i);
        else if (maxDurability > 0 &&
                 static_cast<float>(attr->m_byDurability) / static_cast<float>(maxDurability) <= 0.3f)
            FritzEffect(FRITZ_HALF, i);
        else
            FritzEffect(FRITZ_NONE, i);
    }
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The item under the pointer may have changed or gone, so the tooltip is shown anew or closed.
    // It is touched only if this window asked for it.
    if (m_iTooltipSlot >= 0 && info && info->GetRequestGui() == GetDialogId()) {
        if (CQelSobItem* item = ItemInSlot(m_iTooltipSlot))
            ShowItemInfo(m_iTooltipSlot, item);
        else
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
    }
}

// Sets or removes the wear mark of a slot and remembers which kind it is, so that GetFritz can
// report it.
void CBagBaseGui::FritzEffect(eFRITZEFFECT type, int slot)
{
    if (slot < 0 || slot >= m_iSlotCount)
        return;
    SSlot& s = *m_aSlot[slot];
    s.fritzType = type;
    if (type == FRITZ_NONE) {
        s.fritz.Show(false);
        return;
    }
    // One overlay serves both kinds of mark, so the matching surface has to be set each time.
    bagwin::SetCommonSurface(s.fritz, type == FRITZ_HALF ? "srfHalfFritzSlotEffect" : "srfFritzSlotEffect");
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    s.fritz.SetRect(bagwin::Moved(s.rect, screen.left, screen.top));
    s.fritz.Show(true);
}

// Puts a number box over a slot as a child of the root, replacing the old one. It fails without a
// root or with a slot out of range.
bool CBagBaseGui::CreateStackNumber(int slot, int count)
{
    if (slot < 0 || slot >= m_iSlotCount || !m_pRoot)
        return false;
    SSlot& s = *m_aSlot[slot];
    delete s.stack;
    // The box is measured from the slot's bottom edge upwards. For slot 0 of the main bag that
    // gives 19, 61, 51, 93, which is the slot itself.
    const CRectangle r(s.rect.left, s.rect.bottom - 32, s.rect.left + 32, s.rect.bottom);
    s.stack = new gui::CStaticBox(r, m_pRoot, bagwin::Surfaces(), 0x84, 0);
    char font[] = "detail";
    s.stack->CreateFontStd(font, 75, 0);
    s.stack->SetEffectMode(2, 0);
    s.stack->SetText(count);
    s.stack->Enable(false);
    return true;
}

// Returns a slot to its empty look. The movie is left alone on purpose of its own end signal: an
// effect already playing runs on until OnMovieEnd.
void CBagBaseGui::ClearInventorySlot(int slot)
{
    if (slot < 0 || slot >= m_iSlotCount || slot >= static_cast<int>(m_aSlot.size())) {
        RWS_ASSERT(false, "CBagBaseGui::ClearInventorySlot : Invalid SlotIndex");
        return;
    }
    SSlot& s = *m_aSlot[slot];
    s.icon.Show(false);
    s.icon.UnsetTexture();
    delete s.stack;
    // The null is what UpdateData tests for a missing box, and it makes a second clear harmless.
    s.stack = nullptr;
    s.sweep.EndProc();
    s.disable.Show(false);
    s.fritz.Show(false);
    s.fritzType = FRITZ_NONE;
}

// Titles the window with the bag item's own name. Without a bag or a table record it falls back to
// the general bag title.
void CBagBaseGui::SetBagName()
{
    if (!m_pTitle)
        return;
    CQelSobItem* bag = BagObject();
    CQelSobItemAttr* attr = bag ? bag->GetItemAttr() : nullptr;
    if (attr && attr->GetItemTbl()) {
        m_pTitle->SetText(bagwin::ItemName(attr->GetItemTbl()).c_str());
        return;
    }
    if (CDisplayStringManager* strings = CDisplayStringManager::GetInstance())
        if (const wchar_t* text = strings->GetString("DST_BAG_TITLE"))
            m_pTitle->SetText(text);
}

// Opens or closes the window together with what depends on it, and then has the bag windows
// arranged again. It returns 1 even when a disabled window refuses to open.
int CBagBaseGui::SwitchDialog(bool open)
{
    if (open) {
        // A window that isn't enabled stays hidden, and the tutorial isn't told that it opened.
        if (m_bEnable) {
            RaiseTop();
            Show(true);
            UpdateData();
            Logic_SendTutorialCondition(bagwin::kTutorialOpened, -1);
            CVyrEventGenerator::OpenBagGui();
        }
    } else {
        HideOwnInfo();
        // The calculator popup is what MouseUp opens to split a stack, so it is closed along with
        // the bag.
        if (CPopupManager* popups = CPopupManager::GetInstance();
            popups && popups->IsVisiblePopupGui(bagwin::kPopupCalc))
            popups->AllPopupClose();
        // Disassembling and bead use are carried out by clicking an item in a bag, so these two
        // modes end when the bag closes. The repair and identify modes are left on.
        if (CDialogManager* dialogs = bagwin::Dialogs();
            dialogs && (dialogs->IsMode(static_cast<CDialogManager::eDialogMode>(bagwin::kModeDisassemble)) ||
                        dialogs->IsMode(static_cast<CDialogManager::eDialogMode>(bagwin::kModeBead))))
            dialogs->OffMode();
        Show(false);
        Logic_SendTutorialCondition(bagwin::kTutorialClosed, -1);
    }
    if (CDialogManager* dialogs = bagwin::Dialogs())
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            dialogs->LocateBag(global->m_iClientWidth, global->m_iClientHeight, 0);
    return 1;
}

// The info window is shared. It is closed only when its last request carries this window's dialog
// id, so a tooltip opened by another window survives.
void CBagBaseGui::HideOwnInfo()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == GetDialogId())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
}

void CBagBaseGui::Update(float elapsed)
{
    // Without a bag object neither sweeps nor movies advance.
    if (!BagObject())
        return;
    if (m_pParticle)
        m_pParticle->Update(elapsed);
    // Only a playing movie is advanced: an empty one would report its end every frame.
    for (int i = 0; i < static_cast<int>(m_aSlot.size()); ++i) {
        SSlot& s = *m_aSlot[static_cast<std::size_t>(i)];
        // The sweep doesn't keep time by itself here: the icon's cooling time is passed to it each
        // frame. If the item is gone, the sweep stands still until the slot is redrawn or cleared.
        if (s.sweep.m_nRunning) {
            CQelSobItem* item = ItemInSlot(i);
            if (CQelSobIcon* icon = item ? item->GetIcon() : nullptr)
                s.sweep.Update(icon->GetCoolingTime());
        }
        if (s.moviePlaying && s.movie)
            s.movie->Update(elapsed);
    }
}

// Draws from the bottom up: icon, cooling sweep, wear mark, disable mark. The picked-up and focus
// surfaces come after the slot loop, so that they lie over the contents of whichever slot they
// cover.
void CBagBaseGui::Paint()
{
    if (!m_pRoot)
        return;
    for (int i = 0; i < m_iSlotCount; ++i) {
        SSlot& s = *m_aSlot[i];
        if (s.icon.IsShow())
            s.icon.Render();
        if (s.sweep.m_nRunning)
            s.sweep.Render();
        if (s.fritz.IsShow())
            s.fritz.Render();
        if (s.disable.IsShow())
            s.disable.Render();
    }
    if (m_iPickedUpSlot >= 0)
        m_surPicked.Render();
    if (m_bFocusShown)
        m_surFocus.Render();
}

// The slot index alone switches the mark: Paint draws it and Move places it again as long as the
// index isn't -1. Hiding it, or naming a slot out of range, resets the index.
void CBagBaseGui::ShowPickedUp(int show, int slot)
{
    if (!show || slot < 0 || slot >= m_iSlotCount) {
        m_iPickedUpSlot = -1;
        return;
    }
    m_iPickedUpSlot = slot;
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    m_surPicked.SetRect(bagwin::Moved(m_aSlot[slot]->rect, screen.left, screen.top));
}

// Starts or ends the sweep of the item with this serial. A serial that isn't in this bag changes
// nothing, which matters because the cooling event isn't addressed to one bag.
void CBagBaseGui::CoolingEffectProc(std::uint32_t serial, int start)
{
    CQelSobItem* bag = BagObject();
    if (!bag)
        return;
    for (int i = 0; i < m_iSlotCount && i < bag->GetChildCount(); ++i)
        if (bag->GetChildSerial(i) == serial) {
            gui::CRadarEffect& sweep = m_aSlot[static_cast<std::size_t>(i)]->sweep;
            CQelSobItem* item = bag->GetChildItem(i);
            CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
            // An item without an icon has no cooling time to run, so a start then ends the sweep
            // instead.
            if (start && icon)
                sweep.StartProc(icon->GetMaxCoolingTime(), 1, 0);
            else
                sweep.EndProc();
            return;
        }
}

// Locks or unlocks one slot, remembered in m_iCapsuleLocked. Unlocking ignores the slot argument
// and releases the remembered one, which is why HandleEvents can pass -1.
void CBagBaseGui::CapsuleLockSlot(int lock, int slot)
{
    CQelSobItem* bag = BagObject();
    if (lock) {
        // A lock needs an item to name in its event, so an empty slot is refused.
        if (!bag || slot < 0 || slot >= m_iSlotCount || slot >= bag->GetChildCount() ||
            bag->GetChildSerial(slot) == kNone)
            return;
        CVyrEventGenerator::CapsuleLockItemWithoutBag(true, bag->GetChildSerial(slot));
        m_iCapsuleLocked = slot;
        m_aSlot[slot]->disable.Show(true);
        return;
    }
    // With nothing locked here the unlock ends quietly, so it may be sent to windows that never
    // held the lock.
    if (m_iCapsuleLocked < 0 || !bag || m_iCapsuleLocked >= bag->GetChildCount())
        return;
    const std::uint32_t serial = bag->GetChildSerial(m_iCapsuleLocked);
    if (serial == kNone)
        return;
    m_aSlot[m_iCapsuleLocked]->disable.Show(false);
    m_iCapsuleLocked = -1;
    CVyrEventGenerator::CapsuleLockItemWithoutBag(false, serial);
}

int CBagBaseGui::SlotOfSerial(std::uint32_t serial) const
{
    CQelSobItem* bag = BagObject();
    // kNone is refused up front, because an empty slot carries that value and would be taken for a
    // match.
    if (!bag || serial == kNone)
        return -1;
    for (int i = 0; i < m_iSlotCount && i < bag->GetChildCount(); ++i)
        if (bag->GetChildSerial(i) == serial)
            return i;
    return -1;
}

bool CBagBaseGui::IsMoviePlaying(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_aSlot.size()) && m_aSlot[slot]->moviePlaying != 0;
}

// Can be null even for a valid slot, when the window was created without a root.
gui::CFlash* CBagBaseGui::GetSlotMovie(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(m_aSlot.size()) ? m_aSlot[slot]->movie : nullptr;
}

// Plays an effect movie over the slot that holds the item. An item in another bag is ignored; a
// missing name or a file that won't load is asserted, and the slot stays as it was.
void CBagBaseGui::BoomEffectProc(std::uint32_t serial, const char* movie)
{
    const int slot = SlotOfSerial(serial);
    if (slot < 0 || !m_aSlot[slot]->movie)
        return;
    SSlot& s = *m_aSlot[slot];
    if (!movie || !*movie || !s.movie->Load(movie, false)) {
        RWS_ASSERT(false, "CBagBaseGui::BoomEffectProc - not exist flash file " << (movie && *movie ? movie : "NULL"));
        return;
    }
    s.movie->PlayMovie(true);
    s.movie->RestartMovie();
    s.movie->Show(true);
    // While this is set, Update advances the movie and clicks on the slot are ignored by MouseUp
    // and RightButtonProc. OnMovieEnd clears it.
    s.moviePlaying = 1;
}

// Departure [movie-end-by-component]: the sender is told by its own component, not by its screen rectangle:
// the main bag's movies share one rectangle until the window first moves, so a rectangle would name slot 0.
void CBagBaseGui::OnMovieEnd(gui::CComponent* movie)
{
    for (int i = 0; i < static_cast<int>(m_aSlot.size()); ++i) {
        SSlot& s = *m_aSlot[i];
        if (!movie || s.movie != movie)
            continue;
        CQelSobItem* bag = BagObject();
        // The serial is read now and not when the movie started, so it names what the slot holds
        // at the end, or kNone if the bag is gone or too small.
        const std::uint32_t child = bag && i < bag->GetChildCount() ? bag->GetChildSerial(i) : kNone;
        CVyrEventGenerator::ItemCreatedEffect(child, static_cast<std::uint8_t>(m_byBagIndex),
                                              static_cast<std::uint8_t>(i));
        s.movie->Show(false);
        s.moviePlaying = 0;
        // The movie object is kept for the next effect and only its content is dropped. With
        // moviePlaying at 0, Update leaves it alone from here on.
        s.movie->Unload();
        return;
    }
    RWS_ASSERT(false, "CBagBaseGui::OnMovieEnd - Invalid flash component");
}

// A pick-up needs a working icon mover, an item whose icon allows dragging, and a slot that isn't
// disabled. BagSlotAt's -1 for a miss is accepted as input and refused first.
bool CBagBaseGui::IsEnableBagChildPickUp(int slot)
{
    if (slot < 0)
        return false;
    CIconMoveManager* moves = bagwin::Moves();
    if (!moves || !moves->IsEnable())
        return false;
    CQelSobItem* item = ItemInSlot(slot);
    CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
    if (!icon || !icon->IsDragAndDropPossible())
        return false;
    return slot < m_iSlotCount && !m_aSlot[slot]->disable.IsShow();
}

// Brings the pressed icon back to full size but keeps m_iPressed, so MouseMove can shrink it again
// if the pointer returns to the slot.
void CBagBaseGui::RestorePressed()
{
    if (m_iPressed < 0 || m_iPressed >= m_iSlotCount)
        return;
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    m_aSlot[m_iPressed]->icon.SetRect(bagwin::Moved(m_aSlot[m_iPressed]->rect, screen.left, screen.top));
}

// Only notes which slot was pressed; the action follows in MouseUp, and only if the button is
// released over the same slot.
void CBagBaseGui::MouseDown(const CKey& key)
{
    const bool dragging = bagwin::Dragging();
    if (!bagwin::Tutorial(dragging ? bagwin::kTutorialDownDragging : bagwin::kTutorialDown))
        return;
    const int slot = BagSlotAt(m_bMainBag, m_iSlotCount, static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (slot >= 0 && !dragging) {
        const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
        const CRectangle r = bagwin::Moved(m_aSlot[slot]->rect, screen.left, screen.top);
        // Two pixels off each side shrink the icon from 32 to 28 pixels, which makes it look
        // pressed.
        m_aSlot[slot]->icon.SetRect(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
        m_iPressed = slot;
    }
    // Key 1 is the right button and key 0 the left. A right press counts only when no icon is
    // being carried.
    if (key.m_nID == 1) {
        if (slot >= 0 && !dragging && !m_aSlot[slot]->disable.IsShow())
            m_iRightDown = slot;
    } else if (key.m_nID == 0) {
        if (dragging) {
            // A carried icon may be dropped on an empty slot, so here only the disable mark
            // matters; without one, the slot must hold an item that can be picked up.
            if (slot >= 0 && !m_aSlot[slot]->disable.IsShow())
                m_iLeftDown = slot;
        } else if (IsEnableBagChildPickUp(slot)) {
            m_iLeftDown = slot;
        }
    }
    // With the mouse captured, the release comes to this window even when it happens outside, and
    // MouseUp can clear the pressed state.
    if (m_pRoot)
        m_pRoot->CaptureMouse();
    // Pressing the second button while the first is held cancels both clicks, so neither release
    // will act.
    if (m_iLeftDown >= 0 && m_iRightDown >= 0) {
        m_iLeftDown = m_iRightDown = -1;
        RestorePressed();
        m_iPressed = -1;
        if (m_pRoot)
            m_pRoot->ReleaseMouse();
    }
}

// Finishes the click begun in MouseDown. The pressed look and the capture are undone before any
// test, so that every early return leaves the window in order.
void CBagBaseGui::MouseUp(const CKey& key)
{
    const int slot = BagSlotAt(m_bMainBag, m_iSlotCount, static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    RestorePressed();
    m_iPressed = -1;
    if (m_pRoot)
        m_pRoot->ReleaseMouse();
    bagwin::KeyboardBackToTheWorld();
    // A release beside the slots, on a hidden window or on a slot whose effect is playing drops
    // both pending presses.
    if (slot < 0 || !IsShow() || IsMoviePlaying(slot)) {
        m_iLeftDown = m_iRightDown = -1;
        return;
    }
    // Mouse keys carry their modifier flags in the code field.
    const int modifiers = key.m_nCode;
    if (key.m_nID == 1) {
        if (slot == m_iRightDown) {
            // Modifier bit 0x4 sends the right click to bead removal instead of the usual choice
            // of action.
            if (modifiers & 0x4)
                Logic_ItemBeadDestroyProc(static_cast<std::uint8_t>(m_byBagIndex), static_cast<std::uint8_t>(slot));
            else
                RightButtonProc(slot);
        }
        m_iRightDown = -1;
        return;
    }
    if (key.m_nID != 0)
        return;
    // Released over another slot than it was pressed on, the click is dropped.
    if (slot != m_iLeftDown) {
        m_iLeftDown = -1;
        return;
    }
    m_iLeftDown = -1;
    CDialogManager* dialogs = bagwin::Dialogs();
    const auto mode = [dialogs](int m) {
        return dialogs && dialogs->IsMode(static_cast<CDialogManager::eDialogMode>(m));
    };
    const auto bagIndex = static_cast<std::uint8_t>(m_byBagIndex);
    const auto pos = static_cast<std::uint8_t>(slot);
    CIconMoveManager* moves = bagwin::Moves();
    // A carried icon comes first: even with a mode on, the click puts it down in this slot. The
    // modes are tried next, then the split, and the plain pick-up is last.
    if (moves && moves->IsPickedUp()) {
        moves->IconMovePutDown(bagwin::kPlaceBagChild, m_hBagSerial, static_cast<std::uint32_t>(slot));
    } else if (mode(bagwin::kModeRepair)) {
        Logic_ItemRepairProc(Logic_ConvertBagIdxToContainerType(bagIndex), pos);
    } else if (mode(bagwin::kModeIdentify)) {
        Logic_ItemIdentificationProc(bagIndex, pos);
    } else if (mode(bagwin::kModeIdentifyShop)) {
        Logic_ItemIdentification_in_NPCShop_Proc(bagIndex, pos);
    } else if (mode(bagwin::kModeDisassemble)) {
        CQelSobItem* item = ItemInSlot(slot);
        CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        // An item that still has to be identified, or that is sealed, isn't sent for disassembly;
        // restriction state 100 is the one RightButtonProc treats as sealed.
        if (attr && !attr->IsNeedToIdentify() && attr->m_byRestrictState != 100 && global &&
            global->GetGamePacketGenerator())
            global->GetGamePacketGenerator()->SendItemDisassembleReq(Logic_ConvertBagIdxToContainerType(bagIndex), pos);
    } else if (mode(bagwin::kModeBead)) {
        Logic_ItemBeadProc(bagIndex, pos);
        // Bead mode lasts for a single click, while the repair, identify and disassemble branches
        // leave their mode on for the next item.
        if (dialogs)
            dialogs->OffMode();
    } else if (modifiers & 0x8) {
        CQelSobItem* item = ItemInSlot(slot);
        CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        // Splitting needs at least two pieces. The popup is given the stack size as its limit, and
        // the chosen amount comes back to HandleEvents as g_EventCalcPopupResult, where the
        // pick-up takes place.
        if (attr && attr->m_byStackCount >= 2 && m_pRoot) {
            const CRectangle screen = m_pRoot->GetScreenRect();
            CVyrEventGenerator::CalcPopupShow(1, item->GetSerialID(), static_cast<int>(bagwin::kPlaceBagChild), screen.left, screen.top,
                                              attr->m_byStackCount, false);
        }
    } else if (CQelSobItem* item = ItemInSlot(slot); item && moves) {
        CQelSobItemAttr* attr = item->GetItemAttr();
        CQelSobIcon* icon = item->GetIcon();
        // A plain click picks up the whole stack. The slot is marked only if the mover accepts, so
        // a refused pick-up leaves no mark behind.
        if (moves->IconMovePickUp(item->GetSerialID(), bagwin::kPlaceBagChild, static_cast<std::uint32_t>(slot),
                                  attr ? attr->m_byStackCount : 1, icon ? icon->GetImage() : nullptr))
            ShowPickedUp(true, slot);
    }
}

void CBagBaseGui::ShowItemInfo(int slot, CQelSobItem* item)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || slot < 0 || slot >= m_iSlotCount)
        return;
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    const CRectangle& r = m_aSlot[slot]->rect;
    // The dialog id marks the request as this window's; HideOwnInfo and UpdateData compare it
    // before they touch the info window.
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, r.left + screen.left, r.top + screen.top, item,
                         GetDialogId());
}

// Keeps the focus frame, the tooltip and the pressed look in step with the pointer, whose position
// is given relative to the window.
void CBagBaseGui::MouseMove(int, int x, int y)
{
    const int slot = BagSlotAt(m_bMainBag, m_iSlotCount, x, y);
    if (slot < 0) {
        m_bFocusShown = false;
        // The pointer is in a gap or on the frame: the tooltip is closed, and a held icon gets its
        // full size back.
        if (m_iTooltipSlot >= 0) {
            HideOwnInfo();
            RestorePressed();
            m_iTooltipSlot = -1;
        }
        return;
    }
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    const CRectangle at = bagwin::Moved(m_aSlot[slot]->rect, screen.left, screen.top);
    m_surFocus.SetRect(at);
    m_bFocusShown = true;
    // While the pointer stays within the slot, the tooltip isn't requested again for each small
    // movement.
    if (slot == m_iTooltipSlot)
        return;
    if (CQelSobItem* item = ItemInSlot(slot)) {
        ShowItemInfo(slot, item);
        m_iTooltipSlot = slot;
    }
    // Coming back to the slot that is still held down shows its icon pressed again; over another
    // slot it goes back to full size.
    if (slot == m_iPressed)
        m_aSlot[slot]->icon.SetRect(at.left + 2, at.top + 2, at.right - 2, at.bottom - 2);
    else
        RestorePressed();
}

// Ends the hover as MouseMove does when it leaves the slots; m_iPressed is kept, since the button
// may still be held.
void CBagBaseGui::MouseOut()
{
    m_bFocusShown = false;
    if (m_iTooltipSlot >= 0) {
        HideOwnInfo();
        RestorePressed();
        m_iTooltipSlot = -1;
    }
}

// Brings the window to the front when it is pressed. The signal comes from the GUI manager with
// screen coordinates, so the point is compared with the window's screen rectangle.
void CBagBaseGui::OnCaptureMouseDown(const CKey& key)
{
    // A hidden window must not come forward because of a press at the place where it last stood.
    if (!m_pRoot || !m_pRoot->GetParent() || !IsShow())
        return;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    // A press on a window lying over this one is that window's.
    if (m_pRoot->GetParent()->GetChildComponentReverseAt(x, y) != m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    if (x < screen.left || x >= screen.right || y < screen.top || y >= screen.bottom)
        return;
    RaiseLinked();
    if (CDialogManager* dialogs = bagwin::Dialogs())
        dialogs->RaiseDialogbyUser(GetDialogId());
}

void CBagBaseGui::CloseByButton()
{
    // The tutorial can keep the bag from being closed; in that case there is no sound either.
    if (!bagwin::Tutorial(bagwin::kTutorialClose))
        return;
    Logic_PlayGUISound("System\\SYSTEM_WINDOW_CLOSE.wav");
    // Closing goes through the dialog manager and doesn't hide the window directly, because the
    // tidying up of tooltip, popup and modes is done in SwitchDialog.
    if (CDialogManager* dialogs = bagwin::Dialogs())
        dialogs->SwitchDialog(GetDialogId());
}

// Gathers the facts about the item, lets DecideBagRightClick choose, and carries out the choice.
// To add an action, extend the decision and this switch together.
void CBagBaseGui::RightButtonProc(int slot)
{
    CQelSobItem* item = ItemInSlot(slot);
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    // Nothing happens while an icon is being carried or while the slot's effect is playing.
    if (!item || !attr || bagwin::Dragging() || IsMoviePlaying(slot))
        return;
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    CQelSobIcon* icon = item->GetIcon();
    CDialogManager* dialogs = bagwin::Dialogs();
    SBagRightClickFacts facts;
    facts.hasRecord = record != nullptr;
    facts.needIdentify = attr->IsNeedToIdentify();
    facts.sealed = attr->m_byRestrictState == 100;
    facts.timeLimited = attr->IsTimeLimited();
    facts.remainSeconds = attr->m_nRemainTime;
    facts.canRenewal = record && record->bCan_Renewal == 1;
    // Without a record the type is 0, and the decision also tests hasRecord before it compares
    // types.
    facts.itemType = record ? record->byItem_Type : 0;
    facts.equipOrBag = attr->IsEquipItem() || attr->IsBagItem();
    facts.usePossible = icon && icon->IsUsePossible();
    facts.isOpen = [dialogs](int dialog) { return dialogs && dialogs->IsOpenDialog(dialog); };

    const std::uint32_t serial = item->GetSerialID();
    const int bag = m_byBagIndex;
    const std::uint32_t count = attr->m_byStackCount;
    // Packs the item's serial, place, bag and slot for the message box, so that its answer can
    // find the item again. The bag number is a parameter because renewal passes the bag index and
    // seal extraction the container type.
    const auto boxData = [&](std::uint32_t bagNumber) {
        sMsgBoxData data;
        sMsgVyrItemInfo view{serial, static_cast<std::int32_t>(bagwin::kPlaceBagChild),
                             static_cast<std::int32_t>(bagNumber), slot};
        view.Write(data);
        return data;
    };
    switch (DecideBagRightClick(facts)) {
    case EBagRightClick::None: return;
    case EBagRightClick::Renew: {
        // The slot is disabled before the question is put, so that the item can't be picked up or
        // clicked while the box is open.
        CVyrEventGenerator::EnableItemIcon(false, bagwin::kPlaceBagChild, static_cast<std::uint32_t>(slot), bag);
        sMsgBoxData data = boxData(static_cast<std::uint32_t>(bag));
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->FormattedAlarmMessage("DST_COMMERCIAL_MB_USE_TERM_LIMETED_ITEM_MSG", 0, &data,
                                          bagwin::ItemName(record));
        return;
    }
    case EBagRightClick::Warehouse: {
        unsigned char place = 0, freeSlot = 0;
        unsigned int bagHandle = kNone;
        Logic_GetFirstEmptySlot_of_Warehouse(place, bagHandle, freeSlot);
        // An untouched kNone means that no free slot was found. The player is told, and no move is
        // started.
        if (bagHandle == kNone) {
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->AlarmMessage("DST_WAREHOUSE_FULL");
            return;
        }
        Logic_ItemMoveSubProcBagChildToWarehouse(serial, static_cast<std::uint8_t>(slot), bagHandle, freeSlot, count);
        return;
    }
    case EBagRightClick::GuildWarehouse: {
        // Both start at 255, and a page still at 255 after the search means that the guild
        // warehouse is full.
        unsigned char page = 255, freeSlot = 255;
        Logic_GetFirstEmptySlot_of_GuildWarehouse(page, freeSlot);
        if (page == 255) {
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->AlarmMessage("DST_WAREHOUSE_FULL");
            return;
        }
        Logic_ItemMoveSubProcBagChildToGuildWarehouse(serial, static_cast<std::uint8_t>(slot), page, freeSlot, count);
        return;
    }
    case EBagRightClick::PrivateShop: CVyrEventGenerator::RegPrivateShopItem(bagwin::kPlaceBagChild, bag, slot); return;
    case EBagRightClick::Mail:
        CVyrEventGenerator::RegMailAttatchItem(serial, bagwin::kPlaceBagChild, bag, slot);
        return;
    case EBagRightClick::DojoUpgrade:
        CVyrEventGenerator::DirectMoveIcon(serial, bagwin::kPlaceBagChild, 17, static_cast<std::uint32_t>(slot), count);
        return;
    case EBagRightClick::Auction:
        CVyrEventGenerator::RegAuctionHouseItem(serial, bagwin::kPlaceBagChild, bag, slot);
        return;
    // The partner is the one the trade concept keeps; the item goes in whole, and shows once the server takes it.
    case EBagRightClick::Trade: {
        CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        auto* trade = concepts
                          ? dynamic_cast<CQelWorldConceptTrade*>(concepts->GetWorldConceptController(WORLD_PLAY_TRADE))
                          : nullptr;
        if (!trade) {
            RWS_ASSERT(false, "CBagBaseGui::RightButtonProc, Not exist trade concept");
            return;
        }
        if (CVyrGlobal* global = CVyrGlobal::GetInstance(); global && global->GetGamePacketGenerator())
            global->GetGamePacketGenerator()->SendTradeAddReq(trade->GetOtherPCHandle(), serial,
                                                              static_cast<std::uint8_t>(count));
        return;
    }
    case EBagRightClick::Sell:
        CVyrEventGenerator::ShopEvent(4, serial, 0, nullptr, bagwin::kPlaceBagChild, slot, static_cast<int>(count), 0);
        return;
    case EBagRightClick::Uniform:
        CVyrEventGenerator::DirectMoveIcon(serial, bagwin::kPlaceBagChild, 18, static_cast<std::uint32_t>(slot), count);
        return;
    case EBagRightClick::SealExtract: {
        // The server-side container number goes into the record here, not the bag index that the
        // window uses.
        sMsgBoxData data = boxData(Logic_ConvertBagIdxToContainerType(static_cast<std::uint8_t>(bag)));
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_SEALING_EXTRACT_CONFIRM_BOX", 0, &data);
        return;
    }
    case EBagRightClick::Bead:
        if (dialogs) {
            // Any other mode is ended first, then the bead is stored as the mode's item. The next
            // left click on a bag item reaches the bead branch of MouseUp, which applies it.
            dialogs->OffMode();
            dialogs->OnMode(static_cast<CDialogManager::eDialogMode>(bagwin::kModeBead));
            dialogs->SetModeItem(serial);
        }
        // The bead's own slot is disabled, so the next click can't choose the bead as its own
        // target.
        CVyrEventGenerator::EnableItemIcon(false, bagwin::kPlaceBagChild, static_cast<std::uint32_t>(slot), bag);
        return;
    case EBagRightClick::Upgrade: CVyrEventGenerator::RegistItemUpgrade(serial, bagwin::kPlaceBagChild, slot); return;
    case EBagRightClick::BattleAttribute:
        CVyrEventGenerator::RegisterItemChangeBattleAttribute(serial, bagwin::kPlaceBagChild, slot);
        return;
    case EBagRightClick::VehicleFuel:
        CQelSLEventGenerator::SobVehicleEngine(CQelSLGlobal::FindAvatarSerial(), 1, serial);
        return;
    case EBagRightClick::Sealing:
        CVyrEventGenerator::RegBindSealingItem(serial, bagwin::kPlaceBagChild, bag, slot);
        return;
    case EBagRightClick::Craft:
        CVyrEventGenerator::RegQuiBoMixMaterialItem(serial, bagwin::kPlaceBagChild, bag, slot);
        return;
    case EBagRightClick::Coupon:
        CVyrEventGenerator::RegQWXJCouponItem(serial, bagwin::kPlaceBagChild, bag, slot);
        return;
    case EBagRightClick::OptionReroll:
        CVyrEventGenerator::RegOptionReconstructItem(serial, bagwin::kPlaceBagChild, bag, slot);
        return;
    case EBagRightClick::QuickTeleport:
        CVyrEventGenerator::EventOpenQuickTeleport(serial, bagwin::kPlaceBagChild, bag, slot);
        return;
    case EBagRightClick::Equip:
        Logic_ItemDirectEquipProc(serial, static_cast<EPlace>(bagwin::kPlaceBagChild), static_cast<std::uint8_t>(slot));
        return;
    case EBagRightClick::Use: Logic_UseProc(serial, 255, kNone, false); return;
    }
}

// Answers the linked events and the avatar updates passed on by the bag bar. Several bag windows
// can hear the same event, so most branches first check that the place, bag index or serial
// belongs to this window.
void CBagBaseGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Only the avatar's own update with bit 0x4 set leads to a redraw.
        if (p && p->hSerialId == CQelSLGlobal::FindAvatarSerial() && (p->uiUpdateType & 0x4))
            UpdateData();
    } else if (msg.Id == g_EventCalcPopupResult) {
        const auto* p = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        // An amount of 0 picks nothing up, and results for another place, such as the money,
        // aren't for the slots.
        if (!p || p->nSrcPlace != static_cast<std::int32_t>(bagwin::kPlaceBagChild) || p->uiValue == 0)
            return;
        auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(p->uiSerial));
        CIconMoveManager* moves = bagwin::Moves();
        // The event names an item and no bag, so the window whose bag is the item's parent is the
        // one that acts.
        if (!item || !moves || item->GetParentItemSerial() != m_hBagSerial)
            return;
        const auto slot = static_cast<int>(item->GetItemSlotIdx());
        CQelSobIcon* icon = item->GetIcon();
        if (moves->IconMovePickUp(p->uiSerial, bagwin::kPlaceBagChild, static_cast<std::uint32_t>(slot), p->uiValue,
                                  icon ? icon->GetImage() : nullptr))
            ShowPickedUp(true, slot);
    } else if (msg.Id == g_EventPickedUpHide) {
        // Here pData is no pointer: the place number itself is stored in it and must not be
        // dereferenced.
        if (static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(msg.pData)) == bagwin::kPlaceBagChild)
            m_iPickedUpSlot = -1;
    } else if (msg.Id == g_EventSobCooling) {
        const auto* p = static_cast<const SQelEventSobCooling*>(msg.pData);
        if (p)
            CoolingEffectProc(p->hSerialId, p->bStartOrEnd);
    } else if (msg.Id == g_EventEnableItemIcon) {
        const auto* p = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        // All of place, bag and slot must fit. The comparison is unsigned, so a negative slot sent
        // as a large number fails it as well.
        if (p && p->ePlace == static_cast<std::int32_t>(bagwin::kPlaceBagChild) && p->nPlaceIdx == m_byBagIndex &&
            p->uiSlotIdx < static_cast<std::uint32_t>(m_iSlotCount))
            m_aSlot[p->uiSlotIdx]->disable.Show(p->bEnable == 0);
    } else if (msg.Id == g_EventDialog) {
        const auto* p = static_cast<const SVyrEventDialog*>(msg.pData);
        // Types 1 to 6 are the item messages, and iUserData carries the bag index they are meant
        // for. Type 3 disables the slot given in iUserData2, type 4 enables it again.
        if (!p || p->iUserData != m_byBagIndex || p->iType < 1 || p->iType > bagwin::kLastItemDialogEvent)
            return;
        // Odd: taken into the other dialog; even: given back.
        CVyrEventGenerator::EnableItemIcon(p->iType % 2 == 0, static_cast<int>(bagwin::kPlaceBagChild),
                                           static_cast<std::uint32_t>(p->iUserData2), m_byBagIndex);
    } else if (msg.Id == g_EventCapsuleLockItem) {
        // The third field is the bag, the fourth the slot in it.
        const auto* p = static_cast<const SVyrEventCapsuleLockItem*>(msg.pData);
        if (!p || p->ePlace != static_cast<std::int32_t>(bagwin::kPlaceBagChild))
            return;
        // An unlock isn't matched against the bag; CapsuleLockSlot ignores it where nothing is
        // locked.
        if (!p->bLock)
            CapsuleLockSlot(false, -1);
        else if (p->nSlotIdx == m_byBagIndex)
            CapsuleLockSlot(true, static_cast<int>(p->uiSerial));
    } else if (msg.Id == g_EventGambleUseEffect) {
        const auto* p = static_cast<const SVyrEventGambleUseEffect*>(msg.pData);
        if (p) {
            // The name field may fill its array without an end mark. The copy is one byte longer
            // and zeroed, so it always ends in one.
            char movie[sizeof p->szEffectName + 1] = {};
            std::memcpy(movie, p->szEffectName, sizeof p->szEffectName);
            BoomEffectProc(p->uiValue, movie);
        }
    } else if (msg.Id == g_EventItemIdentifyEffect) {
        const auto* p = static_cast<const SVyrEventItemIdentifyEffect*>(msg.pData);
        if (!p)
            return;
        int slot = -1;
        // The item is named either by its serial or by container and position. Container 1 is bag
        // index 0, hence the minus one.
        if (p->bHandle) {
            slot = SlotOfSerial(p->uiSerial);
        } else if (static_cast<int>(p->byPlace) - 1 == m_byBagIndex) {
            CQelSobItem* bag = BagObject();
            if (bag && p->byPos < bag->GetChildCount())
                slot = SlotOfSerial(bag->GetChildSerial(p->byPos));
        }
        if (slot < 0 || !m_pParticle)
            return;
        const CRectangle& r = m_aSlot[slot]->rect;
        // The particles start from the middle of the slot, relative to the window: 35, 77 for slot
        // 0 of the main bag.
        m_pParticle->SetPosition(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2);
        m_pParticle->Play(false);
    } else if (msg.Id == g_EventGameServerChangeOut) {
        // The items belong to the server being left, so no slot may go on showing them.
        for (int i = 0; i < m_iSlotCount; ++i)
            ClearInventorySlot(i);
    } else if (msg.Id == g_EventResize) {
        Logic_LocateDialog_in_CleintRect(this, false);
    }
}

// The main bag.

CBasicBagGui::~CBasicBagGui() = default;

// Adds the money display and the three extra buttons to the shared window. The common part runs
// first, because the lookups below need the components it creates.
bool CBasicBagGui::Create()
{
    if (!CreateBag("gui\\BasicBag.srf", "gui\\BasicBag.frm", 16, true))
        return false;
    m_pPopupMenu = dynamic_cast<gui::CButton*>(GetComponent("btnPopupMenu"));
    m_pKolda = dynamic_cast<gui::CStaticBox*>(GetComponent("sttKolda"));
    m_pKoldaBtn = dynamic_cast<gui::CButton*>(GetComponent("btnKolda"));
    m_pDiscard = dynamic_cast<gui::CButton*>(GetComponent("btnDiscard"));
    m_pKoldaFocus = GetComponent("pnlKoldaFocus");
    // All five are required, so a form that lacks one fails the creation.
    if (!m_pPopupMenu || !m_pKolda || !m_pKoldaBtn || !m_pDiscard || !m_pKoldaFocus)
        return false;
    m_pKoldaFocus->Show(false);
    m_pKolda->Enable(false);
    m_slotKolda = m_pKoldaBtn->SigClicked().Connect(this, &CBasicBagGui::OnClickKoldaBtn);
    m_slotDiscard = m_pDiscard->SigClicked().Connect(this, &CBasicBagGui::OnClickDiscardBtn);
    m_slotPopup = m_pPopupMenu->SigClicked().Connect(this, &CBasicBagGui::OnClickPopupMenuBtn);
    // This window owns the texture, which serves as the carried icon when money is picked up;
    // Destroy deletes it.
    m_pMoneyIcon = Logic_CreateTexture("I_SYS_Kolda.png", TEXTTYPE_ICON);
    if (CDisplayStringManager* strings = CDisplayStringManager::GetInstance()) {
        if (const wchar_t* tip = strings->GetString("DST_KOLDA_BTN"))
            m_pKoldaBtn->SetToolTip(tip);
        if (const wchar_t* tip = strings->GetString("DST_DISCARD_BTN"))
            m_pDiscard->SetToolTip(tip);
        if (const wchar_t* tip = strings->GetString("DST_POPUPMENU_BUTTON_TOOLTIP"))
            m_pPopupMenu->SetToolTip(tip);
    }
    // Stands until the first ShowMoney brings the real amount.
    m_pKolda->SetText("0");
    LinkMsg(g_EventIconMoveClick, nullptr, 0x8000);
    return true;
}

// Releases the main bag's own link, connections and texture, and only then calls the base, which
// destroys the components that these members point to.
void CBasicBagGui::Destroy()
{
    UnLinkMsg(g_EventIconMoveClick);
    m_slotKolda = m_slotDiscard = m_slotPopup = gui::CSlot();
    if (m_pMoneyIcon) {
        Logic_DeleteTexture(m_pMoneyIcon);
        m_pMoneyIcon = nullptr;
    }
    m_pPopupMenu = m_pKoldaBtn = m_pDiscard = nullptr;
    m_pKolda = nullptr;
    m_pKoldaFocus = nullptr;
    CBagBaseGui::Destroy();
}

std::wstring CBasicBagGui::MoneyText() const
{
    return m_pKolda ? std::wstring(m_pKolda->GetText()) : std::wstring();
}

void CBasicBagGui::ShowMoney()
{
    if (m_pKolda)
        m_pKolda->SetText(Logic_FormatKold(Logic_GetKolda()).c_str());
}

// The base returns early when there is no bag object; the money is still refreshed, since it
// doesn't depend on one.
void CBasicBagGui::UpdateData()
{
    CBagBaseGui::UpdateData();
    ShowMoney();
}

// The base sees each message first. Both handle the calculator's result, but the base takes only
// the bag's place and this one only the money's, so an amount is never picked up twice.
void CBasicBagGui::HandleEvents(RWS::CMsg& msg)
{
    CBagBaseGui::HandleEvents(msg);
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Bit 0x1000 marks a change of the avatar's money, for which the text is enough and no
        // slot is redrawn.
        if (p && p->hSerialId == CQelSLGlobal::FindAvatarSerial() && (p->uiUpdateType & 0x1000))
            ShowMoney();
    } else if (msg.Id == g_EventIconMoveClick) {
        // pData is used as a plain flag: not zero means that something has been picked up.
        const bool picked = reinterpret_cast<std::intptr_t>(msg.pData) != 0;
        CIconMoveManager* moves = bagwin::Moves();
        if (m_pKoldaFocus)
            m_pKoldaFocus->Show(picked && moves && moves->IsActiveKolda());
    } else if (msg.Id == g_EventCalcPopupResult) {
        const auto* p = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        // Money has no serial and no slot, so kNone stands for both and only the place and the
        // amount describe it.
        if (p && p->nSrcPlace == static_cast<std::int32_t>(bagwin::kPlaceKolda) && p->uiValue != 0)
            if (CIconMoveManager* moves = bagwin::Moves())
                moves->IconMovePickUp(kNone, bagwin::kPlaceKolda, kNone, p->uiValue, m_pMoneyIcon);
    }
}

// The money button has two uses. With something carried, the click puts it down on the money; with
// empty hands, it asks for the amount to take out.
void CBasicBagGui::OnClickKoldaBtn(gui::CComponent*)
{
    CIconMoveManager* moves = bagwin::Moves();
    if (moves && moves->IsPickedUp()) {
        moves->IconMovePutDown(bagwin::kPlaceKolda, kNone, kNone);
        return;
    }
    if (!m_pKoldaBtn)
        return;
    const CRectangle r = m_pKoldaBtn->GetScreenRect();
    // The whole purse is the limit. The chosen amount returns as g_EventCalcPopupResult with the
    // money's place, and HandleEvents then picks it up.
    CVyrEventGenerator::CalcPopupShow(true, kNone, bagwin::kPlaceKolda, r.left - 104, r.top, Logic_GetKolda(), false);
}

void CBasicBagGui::OnClickDiscardBtn(gui::CComponent*)
{
    Logic_ItemDropConfirmProc();
}

void CBasicBagGui::OnClickPopupMenuBtn(gui::CComponent*)
{
    const CRectangle r = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    // The menu opens 35 pixels to the left of the window's corner and 145 above it; without a root
    // it is placed relative to a default rectangle.
    CVyrEventGenerator::IconPopupShow(true, kNone, bagwin::kPlaceBagMenu, 0, r.left - 35, r.top - 145);
}
