// The bar rebuilds a slot's window whenever the slot's bag serial changes,
// even for a bag of the same size: the old window with its open state goes.
#include "VyrClient/Client/Main/ui/item/CBagSlotGui.h"

#include <algorithm>
#include <cstdio>

#include "core/RwsDebugStream.h"

#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CStaticBox.h"

namespace bagbar {
// Place codes shared with the icon move manager: OnMouseUp passes kPlaceBagSlot when a drag starts
// or ends on the bar, and HandleEvents compares both with the drag's source place and with the
// place in the icon enable event.
constexpr std::uint32_t kPlaceBagChild = 2, kPlaceBagSlot = 4;
// Step numbers put to the tutorial logic before a right click opens or closes a bag window; a
// refused step leaves the window as it is.
constexpr unsigned int kTutorialOpenBag = 21, kTutorialCloseBag = 22;
// Both are in the unit of the elapsed time given to Update: one get-item flight lasts kFlight, and
// each flight already listed delays a new one by kTurn.
constexpr float kFlight = 1.0f, kTurn = 0.2f;

gui::CSurfaceManager* Surfaces()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetSurfaceManager() : nullptr;
}

// Leaves the surface as it was when there is no GUI manager or surface manager.
void SetCommonSurface(CSurfaceGui& surface, const char* name)
{
    if (gui::CSurfaceManager* surfaces = Surfaces())
        surface.SetSurface(surfaces->GetSurface("GameCommon.srf", name));
}

CQelInventory* Inventory()
{
    return Avatar_Inventory();
}

bool Dragging()
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    return moves && moves->IsPickedUp();
}

// Counts the child entries that hold a serial. The bag is dereferenced unchecked, so callers test
// it for null first.
int UsedChildren(const CQelSobItem* bag)
{
    int used = 0;
    for (int i = 0; i < bag->GetChildCount(); ++i)
        if (bag->GetChildSerial(i) != CBagSlotGui::kNone)
            ++used;
    return used;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}
} // namespace bagbar

// A cubic Bezier over the flight, with its inner control points at 80% and 90% of the way, so the
// icon drops fast and then settles. From 100 to 164 the control points are 100, 151.2, 157.6 and
// 164; at half time the result is 148.8, already 48.8 of the 64 pixels.
float GetItemEffectY(float startY, float endY, float clock)
{
    // Clamped so that a clock before the start or past the end gives exactly startY or endY and
    // the curve is never extrapolated.
    const float t = std::clamp(clock / bagbar::kFlight, 0.0f, 1.0f);
    const float p0 = startY, p1 = startY + 0.8f * (endY - startY), p2 = startY + 0.9f * (endY - startY), p3 = endY;
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

// Takes the screen position of the slot's top left corner. The 32-pixel icon is placed by its
// centre, hence the +16: it starts 48 pixels above the slot's top edge and lands on the slot's
// centre, 64 pixels further down.
void CGetItemEffect::StartProc(int x, int y, gui::CTexture* icon, float delay, std::uint32_t serial)
{
    gui::CSurface surface;
    surface.m_pTexture = icon;
    surface.m_BaseShot.rtRect = CRectangle(0, 0, 32, 32);
    surface.m_DrawShot = surface.m_BaseShot;
    m_Flicker = gui::CFlickerEffect();
    m_Flicker.SetSurface(surface);
    // Once over the flight: alpha 255 to 0 and 32 to 16 pixels, no repeat.
    m_Flicker.m_fTotalTime = bagbar::kFlight;
    m_Flicker.m_fPeriod = bagbar::kFlight;
    m_Flicker.m_uAlphaA = 255;
    m_Flicker.m_uAlphaB = 0;
    m_Flicker.m_nWidthA = m_Flicker.m_nHeightA = 32;
    m_Flicker.m_nWidthB = m_Flicker.m_nHeightB = 16;
    m_Flicker.m_nFlags = gui::CFlickerEffect::FLAG_ALPHA | gui::CFlickerEffect::FLAG_SIZE;
    m_Flicker.m_nRepeat = 0;
    m_Flicker.m_nRunning = 1;
    // A negative clock is the waiting time: Update moves nothing until the clock reaches zero.
    // With a delay of 0.4 the flight begins once 0.4 of elapsed time has been added.
    m_fClock = -delay;
    m_iX = x + 16;
    m_iStartY = y - 48;
    m_iEndY = y + 16;
    m_iCenterY = m_iStartY;
    m_Flicker.SetCenterPos(m_iX, m_iStartY);
    m_hSerial = serial;
    m_bActive = true;
}

// Returns false just once, on the call that ends the flight, which tells CBagSlotGui::Update to
// erase the effect. Waiting, flying and inactive effects return true.
bool CGetItemEffect::Update(float elapsed)
{
    if (!m_bActive)
        return true;
    m_fClock += elapsed;
    if (m_fClock < 0.0f)
        return true;
    // The flicker gets time only after the delay, which keeps its fade and shrink in step with the
    // fall.
    m_Flicker.Update(elapsed);
    if (m_fClock >= bagbar::kFlight) {
        m_bActive = false;
        m_fClock = 0.0f;
        m_Flicker.m_nRunning = 0;
        return false;
    }
    m_iCenterY = static_cast<int>(GetItemEffectY(static_cast<float>(m_iStartY), static_cast<float>(m_iEndY), m_fClock));
    m_Flicker.SetCenterPos(m_iX, m_iCenterY);
    return true;
}

void CGetItemEffect::Render()
{
    if (m_bActive)
        m_Flicker.Render();
}

CBagSlotGui::CBagSlotGui(const char* name) : CQelPLGui(name) {}

// Covers a bar that goes away without Destroy. Destroy clears m_bLinked after unlinking, so the
// messages are not unlinked twice.
CBagSlotGui::~CBagSlotGui()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventSobInfoUpdate);
        UnLinkMsg(g_EventIconMoveClick);
        UnLinkMsg(g_EventIconPopupResult);
        UnLinkMsg(g_EventEnableItemIcon);
        UnLinkMsg(g_EventItemCreatedEffect);
        UnLinkMsg(g_EventKoldaLootingEffect);
        UnLinkMsg(g_EventGameServerChangeOut);
        UnLinkMsg(g_EventSobItemDelete);
        UnLinkMsg(g_EventSobItemAdd);
        UnLinkMsg(g_EventSobItemMove);
        UnLinkMsg(g_EventSobItemUpdate);
        UnLinkMsg(g_EventSobItemStackMove);
    }
}

// Relative to the bar's window: 32 x 32 on a 35-pixel pitch. Slot 2 runs from x 71 to 103 and from
// y 3 to 35.
CRectangle CBagSlotGui::SlotRect(int slot)
{
    return CRectangle(1 + 35 * slot, 3, 33 + 35 * slot, 35);
}

// Right and bottom edges are outside, and the 3 pixels between slots belong to none: x 32 is still
// slot 0, x 33 to 35 give -1, and x 36 is slot 1.
int CBagSlotGui::GetBagSlotIdx(int x, int y)
{
    for (int i = 0; i < kSlots; ++i) {
        const CRectangle r = SlotRect(i);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return i;
    }
    return -1;
}

// Returns 0 when the layout does not load or has no dlgMain. The root must be found before the
// signals are connected and before the slots are laid out, as both use it. No bag is read here;
// the windows come later from UpdateData.
int CBagSlotGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\BagSlot.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_pRoot->SetPriority(32567);
    m_slotDown = m_pRoot->SigMouseDown().Connect(this, &CBagSlotGui::OnMouseDown);
    m_slotUp = m_pRoot->SigMouseUp().Connect(this, &CBagSlotGui::OnMouseUp);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CBagSlotGui::OnMouseOut);
    m_slotMove = m_pRoot->SigMouseMove().Connect(this, &CBagSlotGui::OnMouseMove);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CBagSlotGui::OnPaint);
    m_slotMoveDlg = m_pRoot->SigMove().Connect(this, &CBagSlotGui::OnMove);
    SetSlotRectHardCode();
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventIconMoveClick, nullptr, 0x8000);
    LinkMsg(g_EventIconPopupResult, nullptr, 0x8000);
    LinkMsg(g_EventEnableItemIcon, nullptr, 0x8000);
    LinkMsg(g_EventItemCreatedEffect, nullptr, 0x8000);
    LinkMsg(g_EventKoldaLootingEffect, nullptr, 0x8000);
    LinkMsg(g_EventGameServerChangeOut, nullptr, 0x8000);
    LinkMsg(g_EventSobItemDelete, nullptr, 0x8000);
    // The inventory tells its changes by these rather than by an item update of the avatar.
    LinkMsg(g_EventSobItemAdd, nullptr, 0x8000);
    LinkMsg(g_EventSobItemMove, nullptr, 0x8000);
    LinkMsg(g_EventSobItemUpdate, nullptr, 0x8000);
    LinkMsg(g_EventSobItemStackMove, nullptr, 0x8000);
    // Tells Destroy and the destructor that there are links to undo. Every message linked above
    // needs its UnLinkMsg in both of them.
    m_bLinked = true;
    guis->AddUpdateFunc(this);
    return 1;
}

// Stops the incoming calls first (updates, then messages), then drops the bag windows, and only
// then takes down the bar's own components.
void CBagSlotGui::Destroy()
{
    m_listEffect.clear();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventSobInfoUpdate);
        UnLinkMsg(g_EventIconMoveClick);
        UnLinkMsg(g_EventIconPopupResult);
        UnLinkMsg(g_EventEnableItemIcon);
        UnLinkMsg(g_EventItemCreatedEffect);
        UnLinkMsg(g_EventKoldaLootingEffect);
        UnLinkMsg(g_EventGameServerChangeOut);
        UnLinkMsg(g_EventSobItemDelete);
        UnLinkMsg(g_EventSobItemAdd);
        UnLinkMsg(g_EventSobItemMove);
        UnLinkMsg(g_EventSobItemUpdate);
        UnLinkMsg(g_EventSobItemStackMove);
        m_bLinked = false;
    }
    for (int i = 0; i < kSlots; ++i) {
        DropWindow(i);
        // Forgetting the serial along with the window makes a later UpdateData treat any bag in
        // this slot as new and build its window again.
        m_aSerial[i] = kNone;
    }
    // Assigning empty slots lets go of the mouse, paint and move connections before the component
    // they were made on is destroyed.
    m_slotDown = m_slotUp = m_slotLeave = m_slotMove = m_slotPaint = m_slotMoveDlg = gui::CSlot();
    for (int i = 0; i < kSlots; ++i)
        m_aIcon[i].UnsetTexture();
    DestroyComponents();
    // The count boxes were created as children of the root component, so after DestroyComponents
    // the pointers are just forgotten, not deleted.
    m_aCount.fill(nullptr);
    CQelPLGui::Destroy();
}

int CBagSlotGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

// Does nothing for a slot without a window. Otherwise the window takes down its own components
// before it is freed, and its dialog id is withdrawn, because UpdateData gave the dialog manager a
// raw pointer to it.
void CBagSlotGui::DropWindow(int slot)
{
    if (!m_aWindow[slot])
        return;
    m_aWindow[slot]->Destroy();
    m_aWindow[slot].reset();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistDialog(CBagBaseGui::kFirstDialogId + slot);
}

CBagBaseGui* CBagSlotGui::GetBagWindow(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_aWindow[slot].get() : nullptr;
}

// Keeps two coordinate systems: m_aRect stays relative to the window for hit tests and the count
// boxes, while the surfaces get screen positions, which OnMove must refresh when the bar moves.
void CBagSlotGui::SetSlotRectHardCode()
{
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    for (int i = 0; i < kSlots; ++i) {
        m_aRect[i] = SlotRect(i);
        const CRectangle& r = m_aRect[i];
        const CRectangle at(r.left + screen.left, r.top + screen.top, r.right + screen.left, r.bottom + screen.top);
        m_aIcon[i].SetRect(at);
        bagbar::SetCommonSurface(m_aBack[i], "srfIconSlotBack");
        // The background is 2 pixels wider and 4 taller than the slot, 34 x 36, starting from the
        // same corner.
        m_aBack[i].SetRect(at.left, at.top, at.right + 2, at.bottom + 4);
        bagbar::SetCommonSurface(m_aFocus[i], "srfSlotFocusEffect");
        m_aFocus[i].SetRect(at);
        bagbar::SetCommonSurface(m_aDisable[i], "srfSlotDisableEffect");
        m_aDisable[i].SetRect(at);
        // The disable overlay's visibility is also the slot's disabled state, read back by
        // IsDisableSlot, so hiding it here means that slots start out enabled.
        m_aDisable[i].Show(false);
        m_aFritz[i].Show(false);
    }
}

// The arguments are ignored; the new place is read from the root's screen rectangle. All five
// surfaces of a slot share its top left corner, so one position serves them despite their
// different sizes. Flights already under way keep the position they started with.
void CBagSlotGui::OnMove(int, int)
{
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    for (int i = 0; i < kSlots; ++i) {
        const int x = m_aRect[i].left + screen.left, y = m_aRect[i].top + screen.top;
        for (CSurfaceGui* surface : {&m_aBack[i], &m_aIcon[i], &m_aDisable[i], &m_aFocus[i], &m_aFritz[i]})
            surface->SetPosition(x, y);
    }
}

// Null for a slot out of range, for an empty slot, and for a serial that finds no object or one
// that is not an item, so callers need just one test.
CQelSobItem* CBagSlotGui::BagInSlot(int slot) const
{
    if (slot < 0 || slot >= kSlots || m_aSerial[slot] == kNone)
        return nullptr;
    return dynamic_cast<CQelSobItem*>(CQelSobManager::Find(m_aSerial[slot]));
}

// Brings the bar in line with the avatar's inventory. A slot whose serial changed gets its window,
// icon and dialog registration anew; the count text and the expiry overlay are refreshed for every
// slot. False means there was no inventory or a window could not be made, and the slots after that
// one were not visited.
bool CBagSlotGui::UpdateData()
{
    CQelInventory* inventory = bagbar::Inventory();
    if (!inventory)
        return false;
    for (int i = 0; i < kSlots; ++i) {
        const std::uint32_t serial = inventory->GetBagItem(i);
        // An unchanged serial skips the rebuild, so an ordinary content change leaves an open bag
        // window open.
        if (serial != m_aSerial[i]) {
            m_aSerial[i] = serial;
            // The old window goes before the new one is registered, since both use the same dialog
            // id.
            DropWindow(i);
            if (serial == kNone) {
                m_aIcon[i].UnsetTexture();
                // An emptied slot loses its disabled state, so the next bag put there does not
                // inherit it.
                ShowDisableSlot(false, i);
            } else {
                auto* bag = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
                CQelSobIcon* icon = bag ? bag->GetIcon() : nullptr;
                m_aIcon[i].SetTexture(icon ? icon->GetImage() : nullptr, 0);
                CQelSobItemAttr* attr = bag ? bag->GetItemAttr() : nullptr;
                // A bag without an object or attributes is looked up with 0 child slots. The slot
                // index matters as well, because the main bag's window belongs to slot 0 alone.
                const EBagWindowKind kind = BagWindowKindFor(attr ? attr->GetChildSlotSize() : 0, i);
                if (kind == EBagWindowKind::None) {
                    RWS_ASSERT(false, "Invalid Bag Size");
                    return false;
                }
                std::unique_ptr<CBagBaseGui> window = MakeBagWindow(kind);
                // Until the end of this branch the window belongs to the local pointer, so a
                // failed Create frees it and no dialog id is left pointing to it.
                if (!window->Create()) {
                    window->Destroy();
                    return false;
                }
                window->Show(false);
                window->SetBagSerial(serial);
                window->SetBagIndex(i);
                window->SetBagName();
                // The disabled state lives in the bar, so a bag that replaces another in a
                // disabled slot gets a disabled window too.
                window->SetEnable(!m_aDisable[i].IsShow());
                if (CDialogManager* dialogs = CDialogManager::GetInstance())
                    dialogs->RegistDialog(CBagBaseGui::kFirstDialogId + i, window.get(), &CBagBaseGui::SwitchDialog);
                // Moving the pointer changes the owner, not the address, so the pointer registered
                // just above stays valid until DropWindow.
                m_aWindow[i] = std::move(window);
            }
        }
        CQelSobItem* bag = BagInSlot(i);
        if (!bag) {
            DestroyStackNumber(i);
            m_aFritz[i].Show(false);
            continue;
        }
        // The text reads used/total: a bag of 16 child slots with 5 of them empty shows 11/16.
        const int total = bag->GetChildCount(), used = bagbar::UsedChildren(bag);
        if (!m_aCount[i]) {
            CreateStackNumber(i, total, used);
        } else {
            char text[32];
            std::snprintf(text, sizeof text, "%d/%d", used, total);
            m_aCount[i]->SetText(text);
        }
        CQelSobItemAttr* attr = bag->GetItemAttr();
        // Marks a time-limited bag whose remaining time is zero or less. A bag without attributes
        // counts as not expired.
        FritzEffect(attr && attr->IsTimeLimited() && attr->m_nRemainTime <= 0 ? FRITZ_FULL : FRITZ_NONE, i);
    }
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // Rebuilds the tip under the pointer with the new contents, but only while this bar is the one
    // that requested the info window; another dialog's tip is not replaced.
    if (m_iTooltip >= 0 && info && info->GetRequestGui() == kDialogId)
        ShowSlotInfo(m_iTooltip);
    return true;
}

std::wstring CBagSlotGui::CountText(int slot) const
{
    return slot >= 0 && slot < kSlots && m_aCount[slot] ? m_aCount[slot]->GetText() : std::wstring();
}

// Replaces any earlier box of the slot. It needs the root component as parent and returns false
// without one, as well as for an index out of range.
bool CBagSlotGui::CreateStackNumber(int slot, int total, int used)
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CBagSlotGui::CreateStackNumbert : Invalid array index");
        return false;
    }
    if (!m_pRoot)
        return false;
    DestroyStackNumber(slot);
    const CRectangle& r = m_aRect[slot];
    // Given relative to the root, so it uses m_aRect without the screen offset that the surfaces
    // need. As a slot is 32 pixels high, the box covers the whole slot.
    auto* box = new gui::CStaticBox(CRectangle(r.left, r.bottom - 32, r.left + 32, r.bottom), m_pRoot,
                                    bagbar::Surfaces(), 0x84, 0);
    char font[] = "detail";
    box->CreateFontStd(font, 75, 0);
    box->SetEffectMode(2, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", used, total);
    box->SetText(text);
    box->Enable(false);
    m_aCount[slot] = box;
    return true;
}

// Harmless on a slot without a box, which UpdateData relies on when it calls this for every empty
// slot. The null left behind is what makes UpdateData create a new box for the next bag.
void CBagSlotGui::DestroyStackNumber(int slot)
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CBagSlotGui::DestroyStackNumber : Invalid array index");
        return;
    }
    delete m_aCount[slot];
    m_aCount[slot] = nullptr;
}

// Any type other than FRITZ_NONE picks one of two overlay images and lays it over the icon's
// present screen rectangle.
void CBagSlotGui::FritzEffect(eFRITZEFFECT type, int slot)
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CBagSlotGui::FritzEffect : Invalid array index");
        return;
    }
    if (type == FRITZ_NONE) {
        m_aFritz[slot].Show(false);
        return;
    }
    bagbar::SetCommonSurface(m_aFritz[slot], type == FRITZ_HALF ? "srfHalfFritzSlotEffect" : "srfFritzSlotEffect");
    m_aFritz[slot].SetRect(m_aIcon[slot].GetRect());
    m_aFritz[slot].Show(true);
}

// Keeps the overlay and the slot's bag window in agreement. Disabling also closes an open window
// through the dialog manager, by its id: slot 2 closes dialog 70.
void CBagSlotGui::ShowDisableSlot(int disable, int slot)
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CBagSlotGui::ShowDisableSlot : Invalid array index");
        return;
    }
    m_aDisable[slot].Show(disable != 0);
    if (CBagBaseGui* window = m_aWindow[slot].get()) {
        window->SetEnable(disable == 0);
        if (disable && window->IsShow())
            if (CDialogManager* dialogs = CDialogManager::GetInstance())
                dialogs->CloseDialog(CBagBaseGui::kFirstDialogId + slot, 1);
    }
}

bool CBagSlotGui::IsDisableSlot(int slot) const
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CBagSlotGui::IsDisableSlot : Invalid array index");
        return false;
    }
    return m_aDisable[slot].IsShow();
}

// Restores only the icon's full size and leaves m_iPressed set, so that OnMouseMove can press the
// icon again when the pointer comes back with the button still down.
void CBagSlotGui::RestorePressed()
{
    if (m_iPressed >= 0 && m_iPressed < kSlots) {
        const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
        const CRectangle& r = m_aRect[m_iPressed];
        m_aIcon[m_iPressed].SetRect(r.left + screen.left, r.top + screen.top, r.right + screen.left,
                                    r.bottom + screen.top);
    }
}

// Pressing shrinks the icon by 2 pixels on each side, from 32 to 28, and remembers the slot.
// Releasing restores the remembered slot and then stores the given one, so OnMouseUp passes -1 to
// forget it.
void CBagSlotGui::ClickEffect(int press, int slot)
{
    if (press) {
        if (slot < 0 || slot >= kSlots) {
            RWS_ASSERT(false, "CBagSlotGui::ClickEffect : Invalid array index");
            return;
        }
        const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
        const CRectangle& r = m_aRect[slot];
        m_aIcon[slot].SetRect(r.left + screen.left + 2, r.top + screen.top + 2, r.right + screen.left - 2,
                              r.bottom + screen.top - 2);
        m_iPressed = slot;
        return;
    }
    // Must come before the assignment below, because it reads m_iPressed to know which icon to
    // restore.
    RestorePressed();
    m_iPressed = slot;
}

// Says whether a bag may be dragged off the bar: never the main bag in slot 0, and otherwise only
// an existing, empty bag in an enabled slot whose icon allows dragging. The main bag and a bag
// with contents also raise an alarm message; the other refusals are silent. A press outside the
// slots arrives as -1 and is refused first.
bool CBagSlotGui::IsEnableBagPickUp(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return false;
    if (slot == 0) {
        bagbar::Alarm("DST_MAIN_CAPSULEKIT_CANT_MOVE");
        return false;
    }
    CQelSobItem* bag = BagInSlot(slot);
    if (!bag)
        return false;
    if (bagbar::UsedChildren(bag) > 0) {
        bagbar::Alarm("DST_DO_EMPTY_CAPSULEKIT");
        return false;
    }
    if (IsDisableSlot(slot))
        return false;
    CQelSobIcon* icon = bag->GetIcon();
    return icon && icon->IsDragAndDropPossible();
}

// A press only arms a slot; the action follows in OnMouseUp if the button is released over the
// same slot. Key id 1 is the right button, 0 the left.
void CBagSlotGui::OnMouseDown(const CKey& key)
{
    const int slot = GetBagSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    const bool dragging = bagbar::Dragging();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool enabled = moves && moves->IsEnable();
    if (slot >= 0 && !dragging)
        ClickEffect(true, slot);
    if (key.m_nID == 1) {
        // The right button arms only a slot with a bag, so OnMouseUp does not toggle a window for
        // an empty one.
        if (!dragging && enabled && slot >= 0 && !IsDisableSlot(slot) && BagInSlot(slot))
            m_iRightDown = slot;
    } else if (key.m_nID == 0) {
        if (dragging) {
            // With an icon in hand any enabled slot is armed, even an empty one, since it is the
            // target of the drop. Without one, the slot must hold a bag that may be picked up.
            if (enabled && slot >= 0 && !IsDisableSlot(slot))
                m_iLeftDown = slot;
        } else if (IsEnableBagPickUp(slot)) {
            m_iLeftDown = slot;
        }
    }
    if (m_pRoot)
        m_pRoot->CaptureMouse();
    // Holding both buttons cancels the click. With slot 2 armed by the right button and then by
    // the left, both are reset, so neither release matches its slot and nothing opens or moves.
    if (m_iLeftDown >= 0 && m_iRightDown >= 0) {
        m_iLeftDown = m_iRightDown = -1;
        RestorePressed();
        // Cleared after the restore, or OnMouseMove would shrink the icon again.
        m_iPressed = -1;
        if (m_pRoot)
            m_pRoot->ReleaseMouse();
    }
}

// Completes what OnMouseDown armed: the right button toggles the bag's window, the left one drops
// the dragged icon or picks the bag up. The press effect, the mouse capture and the focus are
// given back first, on every path.
void CBagSlotGui::OnMouseUp(const CKey& key)
{
    const int slot = GetBagSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    ClickEffect(false, -1);
    if (m_pRoot)
        m_pRoot->ReleaseMouse();
    // The bar has no input box: the keyboard and the world focus go back to the world.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        if (gui::CGUIManager* root = guis->GetGuiManager())
            root->SetFocus(root);
    // A release beside the slots, or after the bar was hidden, disarms both buttons so that a
    // later release cannot use an old press.
    if (slot < 0 || !IsShow()) {
        m_iLeftDown = m_iRightDown = -1;
        return;
    }
    if (key.m_nID == 1) {
        if (slot != m_iRightDown) {
            m_iRightDown = -1;
            return;
        }
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (!dialogs)
            return;
        // The dialog id follows from the slot, as in DropWindow and UpdateData: slot 3 toggles
        // dialog 71.
        const int id = CBagBaseGui::kFirstDialogId + slot;
        if (dialogs->IsOpenDialog(id)) {
            if (!Logic_CanMouseInput_in_Tutorial(bagbar::kTutorialCloseBag))
                return;
            dialogs->CloseDialog(id, 1);
        } else {
            if (!Logic_CanMouseInput_in_Tutorial(bagbar::kTutorialOpenBag))
                return;
            dialogs->OpenDialog(id, kNone, 1);
        }
        m_iRightDown = -1;
        return;
    }
    if (key.m_nID != 0)
        return;
    if (slot != m_iLeftDown) {
        m_iLeftDown = -1;
        return;
    }
    m_iLeftDown = -1;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!moves)
        return;
    if (moves->IsPickedUp()) {
        // Only the target place and slot are given; the bag bar has no parent item, so the serial
        // is kNone.
        moves->IconMovePutDown(bagbar::kPlaceBagSlot, kNone, static_cast<std::uint32_t>(slot));
    } else if (CQelSobItem* bag = BagInSlot(slot)) {
        CQelSobItemAttr* attr = bag->GetItemAttr();
        CQelSobIcon* icon = bag->GetIcon();
        // The bag is looked up again because it may have left the slot between press and release.
        // Without attributes a stack count of 1 is used, without an icon a null image.
        moves->IconMovePickUp(bag->GetSerialID(), bagbar::kPlaceBagSlot, static_cast<std::uint32_t>(slot),
                              attr ? attr->m_byStackCount : 1, icon ? icon->GetImage() : nullptr);
    }
}

// Shows the item's info for a bag and a plain text for an empty slot. Passing kDialogId as the
// requester is what lets UpdateData recognise the tip as the bar's own later on.
void CBagSlotGui::ShowSlotInfo(int slot)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || slot < 0 || slot >= kSlots)
        return;
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    const int x = m_aRect[slot].left + screen.left, y = m_aRect[slot].top + screen.top;
    if (CQelSobItem* bag = BagInSlot(slot)) {
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, x, y, bag, kDialogId);
        return;
    }
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    const wchar_t* text = strings ? strings->GetString("DST_BAG_SLOT") : nullptr;
    // A missing string becomes an empty text. The copy gives the call a writable buffer, which
    // lives only until this function returns.
    std::wstring copy = text ? text : L"";
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, x, y, copy.data(), kDialogId);
}

// Hides the info window without asking who requested it, so the callers first check that
// m_iTooltip names a slot of the bar.
void CBagSlotGui::HideOwnInfo()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
}

// Bit 2 of a mark means the pointer is over the slot; bit 1, set by ShowIconDestination, means the
// dragged icon may go there. Only the hover bit is changed here, so drag highlights survive the
// pointer's moves.
void CBagSlotGui::OnMouseMove(int, int x, int y)
{
    const int over = GetBagSlotIdx(x, y);
    for (int i = 0; i < kSlots; ++i) {
        if (i != over) {
            m_aMark[i] &= ~2u;
            continue;
        }
        m_aMark[i] |= 2u;
        // The tip is requested on entering a slot, not on each move within it. Entering the
        // pressed slot shrinks its icon again, while entering another one restores it.
        if (i != m_iTooltip) {
            ShowSlotInfo(i);
            if (i == m_iPressed)
                ClickEffect(true, i);
            else
                RestorePressed();
            m_iTooltip = i;
        }
    }
    // Also reached in the gaps between slots, where the pointer is still inside the window and no
    // mouse-out arrives.
    if (over < 0 && m_iTooltip >= 0) {
        HideOwnInfo();
        RestorePressed();
        m_iTooltip = -1;
    }
}

void CBagSlotGui::OnMouseOut(gui::CComponent*)
{
    for (std::uint32_t& mark : m_aMark)
        mark &= ~2u;
    if (m_iTooltip >= 0) {
        HideOwnInfo();
        RestorePressed();
        m_iTooltip = -1;
    }
}

// Marks the slots that can take the dragged item. A bag fits an empty slot or the one it came
// from; any other item fits a bag with room that it is not in already. Without a drag all marks
// go, the hover bits included, and if the dragged serial finds no item they stay as they are.
void CBagSlotGui::ShowIconDestination()
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!moves || !moves->IsPickedUp()) {
        m_aMark.fill(0);
        return;
    }
    auto* dragged = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(moves->GetSrcSerial()));
    if (!dragged)
        return;
    CQelSobItemAttr* attr = dragged->GetItemAttr();
    if (attr && attr->IsBagItem()) {
        for (int i = 0; i < kSlots; ++i) {
            if (m_aSerial[i] == kNone || m_aSerial[i] == dragged->GetSerialID())
                m_aMark[i] |= 1u;
            else
                m_aMark[i] = 0;
        }
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        CQelSobItem* bag = BagInSlot(i);
        // An empty bag slot cannot take an ordinary item; its mark is left untouched.
        if (!bag)
            continue;
        // For an item lying in bag A, with B full and C half full, only C is marked: A is its
        // parent already and B has no room.
        const bool room = bag->GetChildCount() == 0 || !bag->FullChild();
        if (room && dragged->GetParentItemSerial() != bag->GetSerialID())
            m_aMark[i] |= 1u;
        else
            m_aMark[i] = 0;
    }
}

// The order is the layering: background, icon, expiry overlay, disable overlay, focus. The flights
// come after all slots so that no neighbouring slot covers them.
void CBagSlotGui::OnPaint()
{
    for (int i = 0; i < kSlots; ++i) {
        m_aBack[i].Render();
        if (m_aIcon[i].GetTexture())
            m_aIcon[i].Render();
        if (m_aFritz[i].IsShow())
            m_aFritz[i].Render();
        if (m_aDisable[i].IsShow())
            m_aDisable[i].Render();
        // Any bit lights the focus frame, so hovering and being a drop target look the same.
        if (m_aMark[i] != 0)
            m_aFocus[i].Render();
    }
    for (const auto& effect : m_listEffect)
        effect->Render();
}

// The delay grows with the flights still listed: with two of them the new one waits 0.4, so items
// gained together fall one after another. The size is read before the new effect is added, which
// gives a lone effect no delay.
void CBagSlotGui::StartGetItemEffect(int slot, gui::CTexture* icon, std::uint32_t serial)
{
    if (slot < 0 || slot >= kSlots)
        return;
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    auto effect = std::make_unique<CGetItemEffect>();
    effect->StartProc(m_aRect[slot].left + screen.left, m_aRect[slot].top + screen.top, icon,
                      bagbar::kTurn * static_cast<float>(m_listEffect.size()), serial);
    m_listEffect.push_back(std::move(effect));
}

// Ends at most one flight, the earliest listed with this serial; an unknown serial changes
// nothing.
void CBagSlotGui::RemoveGetItemEffect(std::uint32_t serial)
{
    const auto it = std::find_if(m_listEffect.begin(), m_listEffect.end(),
                                 [serial](const auto& effect) { return effect->GetSerial() == serial; });
    if (it != m_listEffect.end())
        m_listEffect.erase(it);
}

void CBagSlotGui::Update(float elapsed)
{
    // Until the avatar's inventory exists there is nothing to build: try again next frame.
    if (m_bDirty && bagbar::Inventory()) {
        // Cleared before the rebuild, so a change reported while it runs asks for another pass.
        m_bDirty = false;
        // The windows refresh their contents only after the bar has matched them to the current
        // bags, and not at all if that failed.
        if (UpdateData())
            for (auto& window : m_aWindow)
                if (window)
                    window->UpdateData();
    }
    for (auto it = m_listEffect.begin(); it != m_listEffect.end();) {
        if (!(*it)->Update(elapsed))
            it = m_listEffect.erase(it);
        else
            ++it;
    }
}

// Each message id decides which structure pData is read as. An avatar info update is handled at
// once, while inventory changes only set m_bDirty, so a burst of them between two frames costs a
// single rebuild in Update.
void CBagSlotGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (!p || p->hSerialId != CQelSLGlobal::FindAvatarSerial())
            return;
        if (p->uiUpdateType & 0x4) {
            // The bar goes first, so that the message is passed on to windows of the current bags
            // and not to ones about to be dropped.
            UpdateData();
            for (auto& window : m_aWindow)
                if (window)
                    window->HandleEvents(msg);
        } else if ((p->uiUpdateType & 0x1000) && m_aWindow[0]) {
            // With this bit and without 0x4 only the window in slot 0 is told, and the bar itself
            // is not rebuilt.
            m_aWindow[0]->HandleEvents(msg);
        }
    } else if (msg.Id == g_EventSobItemAdd || msg.Id == g_EventSobItemMove || msg.Id == g_EventSobItemUpdate ||
               msg.Id == g_EventSobItemStackMove) {
        m_bDirty = true;
    } else if (msg.Id == g_EventIconMoveClick) {
        CIconMoveManager* moves = CIconMoveManager::GetInstance();
        if (moves && (moves->GetSrcPlace() == bagbar::kPlaceBagSlot || moves->GetSrcPlace() == bagbar::kPlaceBagChild))
            ShowIconDestination();
        else if (moves && !moves->IsPickedUp())
            m_aMark.fill(0);
    } else if (msg.Id == g_EventEnableItemIcon) {
        const auto* p = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        // The event says enabled and the method takes disabled, hence the comparison with zero. A
        // slot index out of range is turned away inside ShowDisableSlot.
        if (p && p->ePlace == static_cast<std::int32_t>(bagbar::kPlaceBagSlot))
            ShowDisableSlot(p->bEnable == 0, static_cast<int>(p->uiSlotIdx));
    } else if (msg.Id == g_EventItemCreatedEffect) {
        const auto* p = static_cast<const SVyrEventItemCreatedEffect*>(msg.pData);
        if (!p || p->byBagIdx >= kSlots)
            return;
        auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(p->hSerial));
        CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
        // An item not found by its serial gets no flight; one without an icon still gets its turn,
        // with a null image.
        if (item)
            StartGetItemEffect(p->byBagIdx, icon ? icon->GetImage() : nullptr, p->hSerial);
    } else if (msg.Id == g_EventKoldaLootingEffect) {
        // The money's flight needs the main bag's money icon, which only its window loads.
        if (m_aWindow[0] && m_aWindow[0]->IsMainBag())
            StartGetItemEffect(0, static_cast<CBasicBagGui*>(m_aWindow[0].get())->GetMoneyIcon(), kNone);
    } else if (msg.Id == g_EventGameServerChangeOut) {
        for (int i = 0; i < kSlots; ++i) {
            DropWindow(i);
            // Resetting the serials along with the windows makes the next UpdateData build every
            // slot afresh, even if a bag returns with the same serial.
            m_aSerial[i] = kNone;
            m_aIcon[i].UnsetTexture();
            m_aDisable[i].Show(false);
            DestroyStackNumber(i);
        }
    } else if (msg.Id == g_EventSobItemDelete) {
        const auto* p = static_cast<const SQelEventSobItemDelete*>(msg.pData);
        // A flight still showing the deleted item is cut short, for these places only; the rebuild
        // is requested in every case.
        if (p && p->byPlace >= 1 && p->byPlace <= 5)
            RemoveGetItemEffect(p->hItemSerialId);
        m_bDirty = true;
    }
}
