// CPrivateShopCartGui: its slots, the selections it registers, the sales that
// mark them and the one buying request.
#include "VyrClient/Client/Main/ui/shop/CPrivateShopCartGui.h"

#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

#include <algorithm>
#include <string>

namespace cprivateshopcartgui_detail {

// Index into the item data bytes. SetItem draws the item as a capsule when this byte is non-zero,
// and ShowInfoWindow reads the same byte from the stored copy.
constexpr std::size_t kNeedsIdentify = 21;

// Lays the slots out in two columns, 42 pixels apart across and 57 down, relative to the dialog's
// corner. Slot 3 gets x = 18 + 42 = 60 and y = 57 + 57 = 114, so its rectangle is (60, 114, 92,
// 146). Drawing, hit testing and tooltips all use this one formula, so they stay aligned.
CRectangle SlotRect(int i)
{
    const int x = 18 + 42 * (i % 2), y = 57 + 57 * (i / 2);
    return CRectangle(x, y, x + 32, y + 32);
}

// Returns null while there is no CVyrGlobal instance, so callers test the result before sending.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// Closes the info window only if this dialog was the one that asked for it, so a tooltip requested
// by another window is left alone.
void HideOwnTooltip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == CPrivateShopCartGui::kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CPrivateShopCartGui::kDialogId);
}

} // namespace cprivateshopcartgui_detail

namespace pcart = cprivateshopcartgui_detail;

// Fills the slot with one shop item. A non-null data must point to at least kItemDataBytes bytes.
// With null data the stored bytes stay as they were, and uiSold is not touched here, so the slot
// relies on Empty() having reset both.
void CPrivateShopCartGui::sCART_SLOT::SetItem(std::uint32_t tblidx, std::uint32_t count, std::uint32_t price,
                                              std::uint8_t shopPos, const std::uint8_t* data)
{
    const bool unidentified = data && data[pcart::kNeedsIdentify] != 0;
    const eREGULAR_SLOT_TYPE type = unidentified ? REGULAR_SLOT_CAPSULE : REGULAR_SLOT_ITEM_TABLE;
    // The slot is cleared only when the type changes, for example from an item table entry to a
    // capsule; otherwise the new icon and price simply replace the old ones.
    if (slot.GetSerialType() != type) {
        slot.Clear();
        slot.SetSerialType(type);
    }
    slot.SetIcon(tblidx, count);
    slot.SetPrice(price);
    byShopPos = shopPos;
    if (data)
        std::copy_n(data, kItemDataBytes, abyItemData.begin());
}

// Resets everything SetItem leaves alone as well: a leftover uiSold would paint the sold mark over
// the next item, and leftover bytes would show up in its tooltip.
void CPrivateShopCartGui::sCART_SLOT::Empty()
{
    slot.Clear();
    byShopPos = kNoPosition;
    uiSold = 0;
    abyItemData.fill(0);
}

CPrivateShopCartGui::CPrivateShopCartGui(const char* name) : CQelPLGui(name) {}

CPrivateShopCartGui::~CPrivateShopCartGui()
{
    // Destroy() unlinks too and then drops the flag, so the events are unlinked here only if
    // Destroy() has not already done it.
    if (m_bLinked) {
        UnLinkMsg(g_EventPrivateShopStateVisitor);
        UnLinkMsg(g_EventPrivateShopItemBuying);
        UnLinkMsg(g_EventRegPrivateShopCartItem);
    }
}

bool CPrivateShopCartGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\PrivateShopCart.srf", "gui\\PrivateShopCart.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    dlgMain = GetComponent("dlgMain");
    stbTotalBuyMoneyTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTotalBuyMoneyTitle"));
    stbTotalBuyMoney = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTotalBuyMoney"));
    btnBuy = dynamic_cast<gui::CButton*>(GetComponent("btnBuy"));
    // dynamic_cast gives null both for a missing component and for one of another type, so this
    // test covers both. Returning here happens before any event is linked or any slot is created.
    if (!dlgMain || !stbTotalBuyMoneyTitle || !stbTotalBuyMoney || !btnBuy)
        return false;
    m_pRoot = dlgMain;
    dlgMain->SetPriority(0x7FFF);
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    for (int i = 0; i < kSlots; ++i) {
        sCART_SLOT& s = m_aSlot[static_cast<std::size_t>(i)];
        const CRectangle at = pcart::SlotRect(i);
        s.slot.Create(dlgMain, kDialogId, REGULAR_SLOT_ITEM_TABLE, 1);
        // The item and its sold mark share the same corner, so the mark covers the icon when
        // OnPaint draws both.
        s.slot.SetPosition_fromParent(at.left, at.top);
        s.sold.SetSurface(surfaces->GetSurface("PrivateShopCart.srf", "srfShopItemSold"));
        s.sold.SetPositionfromParent(at.left, at.top);
    }
    m_Focus.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_vecSlots.push_back(dlgMain->SigMove().Connect(this, &CPrivateShopCartGui::OnMove));
    m_vecSlots.push_back(dlgMain->SigPaint().Connect(this, &CPrivateShopCartGui::OnPaint));
    m_vecSlots.push_back(dlgMain->SigMouseUp().Connect(this, &CPrivateShopCartGui::OnMouseUp));
    m_vecSlots.push_back(dlgMain->SigMouseDown().Connect(this, &CPrivateShopCartGui::OnMouseDown));
    m_vecSlots.push_back(dlgMain->SigMouseMove().Connect(this, &CPrivateShopCartGui::OnMouseMove));
    m_vecSlots.push_back(dlgMain->SigMouseLeave().Connect(this, &CPrivateShopCartGui::OnMouseLeave));
    m_vecSlots.push_back(btnBuy->SigClicked().Connect(this, &CPrivateShopCartGui::OnBuyButtonClicked));
    // This signal belongs to the GUI manager and not to dlgMain, which is why OnCaptureMouseDown
    // does its own hit test.
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CPrivateShopCartGui::OnCaptureMouseDown));
    stbTotalBuyMoneyTitle->SetText(DisplayText("DST_PRIVATESHOP_CART_PRICE").c_str());
    btnBuy->SetText(DisplayText("DST_PRIVATESHOP_CART_BUY").c_str());
    stbTotalBuyMoney->SetText(L"0");
    LinkMsg(g_EventPrivateShopStateVisitor, nullptr, 0x8000);
    LinkMsg(g_EventPrivateShopItemBuying, nullptr, 0x8000);
    LinkMsg(g_EventRegPrivateShopCartItem, nullptr, 0x8000);
    m_bLinked = true;
    // Clear() writes to the total text and the buy button, so it can run only after both have been
    // found.
    Clear();
    Show(false);
    return true;
}

void CPrivateShopCartGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventPrivateShopStateVisitor);
        UnLinkMsg(g_EventPrivateShopItemBuying);
        UnLinkMsg(g_EventRegPrivateShopCartItem);
    }
    m_bLinked = false;
    // The signal connections go first, while the components they were made on still exist; the
    // slots follow, ahead of dlgMain, which they were created under.
    m_vecSlots.clear();
    for (sCART_SLOT& s : m_aSlot)
        s.slot.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CPrivateShopCartGui::SwitchDialog(bool open)
{
    // The touch shop window shows the basket; this one stays hidden.
    Show(false);
    // Only closing empties the basket. HandleEvents stores m_hOwner before it asks for the dialog
    // to open, and clearing on open would set it back to kNone.
    if (!open)
        Clear();
    return 1;
}

void CPrivateShopCartGui::Clear()
{
    for (sCART_SLOT& s : m_aSlot)
        s.Empty();
    // The drop target stays: it waits for the next registration, whatever comes between.
    m_iHovered = -1;
    // Runs after the slots are emptied, so the total falls back to 0.
    CalcPrice();
    btnBuy->ClickEnable(0);
    m_hOwner = kNone;
}

// Adds up the prices of the slots for which Reserved() holds and shows the sum. Reserved slots
// priced 1500 and 250 give 1750; the price is taken per slot, without multiplying by the stack
// count.
void CPrivateShopCartGui::CalcPrice()
{
    std::uint32_t total = 0;
    for (const sCART_SLOT& s : m_aSlot)
        if (s.Reserved())
            total += s.slot.GetPrice();
    m_uiTotal = total;
    stbTotalBuyMoney->SetText(std::to_wstring(total).c_str());
}

// Uses the same Reserved() test as CalcPrice. Code that changes slots calls both, so the total and
// the button agree.
void CPrivateShopCartGui::CheckEnableBuy()
{
    const bool any = std::any_of(m_aSlot.begin(), m_aSlot.end(), [](const sCART_SLOT& s) { return s.Reserved(); });
    btnBuy->ClickEnable(any ? 1 : 0);
}

// Packs the shop positions of the occupied slots at the front of the array and leaves kNoPosition
// in the rest: slots holding 4, nothing and 9 send 4, 9, then kNoPosition. Sold slots have lost
// their position and are skipped. The basket itself changes only when the buying event arrives.
void CPrivateShopCartGui::OnBuyButtonClicked(gui::CComponent*)
{
    std::uint8_t positions[kSlots];
    std::fill(std::begin(positions), std::end(positions), kNoPosition);
    int n = 0;
    for (const sCART_SLOT& s : m_aSlot)
        if (s.byShopPos != kNoPosition)
            positions[n++] = s.byShopPos;
    if (CGamePacketGenerator* game = pcart::Game())
        game->SendPrivateShopItemBuyingReq(m_hOwner, positions);
}

// Puts a selected item into the basket. If ClickSlot has recorded a drop target, the item goes to
// that slot; otherwise the slots are searched from the first.
void CPrivateShopCartGui::Register(const SVyrEventRegPrivateShopCartItem& item)
{
    const auto position = static_cast<std::uint8_t>(item.uiPos);
    const auto* data = static_cast<const std::uint8_t*>(item.pData);
    if (m_iDropTarget >= 0) {
        sCART_SLOT& target = m_aSlot[static_cast<std::size_t>(m_iDropTarget)];
        // Refuses the item if the target has been filled meanwhile or if some slot already holds
        // the same shop position.
        const bool held = target.Filled() || std::any_of(m_aSlot.begin(), m_aSlot.end(), [&](const sCART_SLOT& s) {
                              return s.Filled() && s.byShopPos == position;
                          });
        // The target is used up even when the item is refused, so it cannot steer a later
        // registration.
        m_iDropTarget = -1;
        if (held)
            return;
        target.SetItem(item.uiSerial, item.uiStackCount, item.uiPrice, position, data);
    } else {
        for (sCART_SLOT& s : m_aSlot) {
            if (s.Filled()) {
                if (s.byShopPos == position)
                    break;
                continue;
            }
            s.SetItem(item.uiSerial, item.uiStackCount, item.uiPrice, position, data);
            break;
        }
    }
    CalcPrice();
    CheckEnableBuy();
}

void CPrivateShopCartGui::HandleEvents(RWS::CMsg& msg)
{
    // Every branch below reads through pData, so an event without data is dropped first.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventPrivateShopStateVisitor) {
        const auto* r = static_cast<const SQelEventPrivateShopStateVisitor*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (r->uiEventType == 0) {
            // The owner handle must be known before the dialog opens, since each select and buy
            // request carries it.
            if (r->pPrivateShopData)
                m_hOwner = r->pPrivateShopData->hOwner;
            if (dialogs)
                dialogs->OpenDialog(kDialogId, kNone, 1);
        } else if (r->uiEventType == 1 && dialogs) {
            dialogs->CloseDialog(kDialogId, 1);
        }
    } else if (msg.Id == g_EventRegPrivateShopCartItem) {
        const auto* r = static_cast<const SVyrEventRegPrivateShopCartItem*>(msg.pData);
        // Takes only registrations meant for kShopPlace that carry a real serial.
        if (r->uiPlace == static_cast<std::uint32_t>(kShopPlace) && r->uiSerial != kNone)
            Register(*r);
    } else if (msg.Id == g_EventPrivateShopItemBuying) {
        const auto* r = static_cast<const SQelEventPrivateShopItemBuying*>(msg.pData);
        // With bIsBuyAvatar set, the slots not marked as sold are emptied and the marked ones
        // stay. Otherwise the listed positions were sold, and matching slots are marked instead of
        // emptied.
        if (r->bIsBuyAvatar) {
            for (sCART_SLOT& s : m_aSlot)
                if (s.uiSold == 0)
                    s.Empty();
        } else {
            // Caps the count at kPrivateShopSlots, whatever byBuyerCount says.
            const int count = std::min<int>(r->byBuyerCount, kPrivateShopSlots);
            for (int i = 0; i < count; ++i) {
                const std::uint8_t position = r->asPrivateShopItemData[i].byPrivateShopInventorySlotPos;
                // Empty and already sold slots hold kNoPosition themselves, so without this skip
                // an unused entry would mark them all as sold.
                if (position == kNoPosition)
                    continue;
                for (sCART_SLOT& s : m_aSlot)
                    if (s.byShopPos == position) {
                        // Dropping the position keeps the item out of the next buying request,
                        // while uiSold makes OnPaint draw the mark. The icon stays until the slot
                        // is emptied.
                        s.byShopPos = kNoPosition;
                        s.uiSold = 1;
                    }
            }
        }
        CalcPrice();
        CheckEnableBuy();
    }
}

// Takes dialog-relative coordinates. The right and bottom edges are exclusive, and the gaps
// between slots belong to none: on the first row x = 49 is slot 0, x = 55 gives -1 and x = 60 is
// slot 1.
int CPrivateShopCartGui::SlotAt(int x, int y) const
{
    for (int i = 0; i < kSlots; ++i) {
        const CRectangle r = pcart::SlotRect(i);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return i;
    }
    return -1;
}

// Button 1 takes an item out of the basket; button 0 drops an icon picked up from the shop.
void CPrivateShopCartGui::ClickSlot(int slot, int button)
{
    if (slot < 0 || slot >= kSlots)
        return;
    sCART_SLOT& s = m_aSlot[static_cast<std::size_t>(slot)];
    CGamePacketGenerator* game = pcart::Game();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (button == 1 && s.Filled()) {
        // The request needs byShopPos, so it goes out before Empty() resets it. A sold slot has no
        // position left and is just emptied.
        if (s.uiSold == 0 && game)
            game->SendPrivateShopItemSelectReq(m_hOwner, s.byShopPos, 2);
        s.Empty();
    } else if (button == 0 && moves && moves->IsPickedUp() &&
               moves->GetSrcPlace() == static_cast<std::uint32_t>(kShopPlace)) {
        // The slot is not filled here. The request goes out and the slot is remembered as the drop
        // target; the item arrives later with the registration event, and Register places it.
        if (!s.Filled()) {
            if (game)
                game->SendPrivateShopItemSelectReq(m_hOwner, static_cast<std::uint8_t>(moves->GetSrcSlotIdx()), 1);
            m_iDropTarget = slot;
        }
        // The drag ends even if the slot was occupied and nothing was requested.
        moves->IconMoveEnd();
    }
    CalcPrice();
    CheckEnableBuy();
}

// Shows the tooltip of a slot that holds an item; with show at 0, an index out of range or an
// empty slot it hides this dialog's tooltip instead.
void CPrivateShopCartGui::ShowInfoWindow(int show, int slot)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (show && slot >= 0 && slot < kSlots && m_aSlot[static_cast<std::size_t>(slot)].slot.GetSerial() != kNone) {
        sCART_SLOT& s = m_aSlot[static_cast<std::size_t>(slot)];
        const CRectangle at = dlgMain->GetScreenRect();
        const CRectangle r = pcart::SlotRect(slot);
        // An item whose flag byte is 1 gets window type 6 with no data, so its bytes are not
        // passed on; others get type 2 with the stored bytes.
        if (s.abyItemData[pcart::kNeedsIdentify] == 1)
            info->ShowInfoWindow(1, 6, at.left + r.left, at.top + r.top, nullptr, kDialogId);
        else
            info->ShowInfoWindow(1, 2, at.left + r.left, at.top + r.top, s.abyItemData.data(), kDialogId);
        return;
    }
    pcart::HideOwnTooltip();
}

void CPrivateShopCartGui::OnMouseMove(int, int x, int y)
{
    m_iHovered = SlotAt(x, y);
    if (m_iHovered < 0) {
        pcart::HideOwnTooltip();
        return;
    }
    const CRectangle at = dlgMain->GetScreenRect();
    const CRectangle r = pcart::SlotRect(m_iHovered);
    // The focus frame is placed in screen coordinates: with the dialog at (100, 200), slot 1 gives
    // (160, 257, 192, 289).
    m_Focus.SetRect(CRectangle(at.left + r.left, at.top + r.top, at.left + r.right, at.top + r.bottom));
    ShowInfoWindow(1, m_iHovered);
}

void CPrivateShopCartGui::OnMouseLeave(gui::CComponent*)
{
    // m_iPressed is kept, so a release after leaving no longer matches the hovered slot and does
    // not count as a click.
    m_iHovered = -1;
    pcart::HideOwnTooltip();
}

void CPrivateShopCartGui::OnMouseDown(const CKey& key)
{
    // Takes over -1 as well, so a press between slots makes OnMouseUp return at once.
    m_iPressed = m_iHovered;
    if (m_iPressed < 0)
        return;
    if (key.m_nID == 1)
        m_aSlot[static_cast<std::size_t>(m_iPressed)].slot.ClickEffect(1);
    dlgMain->CaptureMouse();
}

void CPrivateShopCartGui::OnMouseUp(const CKey& key)
{
    if (m_iPressed < 0)
        return;
    // A click counts only if the button is released over the slot where it was pressed; pressing
    // slot 0 and releasing over slot 1 does nothing.
    if (m_iPressed == m_iHovered)
        ClickSlot(m_iPressed, key.m_nID);
    // The effect and the mouse capture are undone whether or not the click counted, matching what
    // OnMouseDown set up.
    m_aSlot[static_cast<std::size_t>(m_iPressed)].slot.ClickEffect(0);
    dlgMain->ReleaseMouse();
    m_iPressed = -1;
}

void CPrivateShopCartGui::OnMove(int, int)
{
    const CRectangle at = dlgMain->GetScreenRect();
    for (sCART_SLOT& s : m_aSlot) {
        s.slot.SetParentPosition(at.left, at.top);
        s.sold.SetPositionbyParent(at.left, at.top);
    }
    // m_Focus holds absolute coordinates, so it has to be worked out again when the dialog moves
    // under a hovered slot.
    if (m_iHovered >= 0) {
        const CRectangle r = pcart::SlotRect(m_iHovered);
        m_Focus.SetRect(CRectangle(at.left + r.left, at.top + r.top, at.left + r.right, at.top + r.bottom));
    }
}

void CPrivateShopCartGui::OnPaint()
{
    // Drawing order matters: the sold mark goes over its icon, and the focus frame comes last,
    // above all slots.
    for (sCART_SLOT& s : m_aSlot) {
        s.slot.Paint(false);
        if (s.uiSold)
            s.sold.Render();
    }
    if (m_iHovered >= 0)
        m_Focus.Render();
}

// A press on the cart where nothing lies over it brings the shop and the cart to the top together.
void CPrivateShopCartGui::OnCaptureMouseDown(const CKey& key)
{
    gui::CComponent* parent = dlgMain ? dlgMain->GetParent() : nullptr;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    // Both tests are needed: dlgMain must be the child found at that point, and the point must lie
    // inside its screen rectangle.
    if (!parent || parent->GetChildComponentReverseAt(x, y) != dlgMain || !dlgMain->GetScreenRect().PtInRect(x, y))
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* shop = dialogs ? dialogs->GetDialog(61) : nullptr)
        shop->RaiseLinked();
}
