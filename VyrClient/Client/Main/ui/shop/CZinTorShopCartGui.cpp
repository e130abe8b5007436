// The point shop cart's lines, counts and total, the purchase of all its
// lines at once, and its page: two columns of six cells beside the shop, each
// with its good's icon, its count and the arrows that change it.
#include "VyrClient/Client/Main/ui/shop/CZinTorShopCartGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <string>

namespace czintorcart_detail {

using MovilW::Clickable;
using MovilW::SetText;
using MovilW::ShowIf;

// The point shop's messages the cart follows.
constexpr std::uint8_t kOpened = 0, kRegisterOne = 1, kRegisterStack = 2, kBought = 3, kClosed = 4;
constexpr int kLeftButton = 0, kRightButton = 1;
// The point shop's goods are dragged from this place.
constexpr std::uint32_t kPlaceShop = 9;
constexpr int kTabs = 4;
constexpr std::uint32_t kFirstMerchant = 1001;
constexpr int kInfoOwner = 18, kTradeOwner = 19;
constexpr int kCellX = 8, kCellY = 56, kCellW = 92, kCellH = 98, kCellGap = 4;
// The total and "Comprar" under the rows; the least height whose rows still hold cells and arrows apart.
constexpr int kFoot = 100, kLowest = kCellY + 6 * 90 + kFoot;

// The cart's height: its art's, or the screen's less a margin on a lower screen.
int HeightFor(int screenHeight)
{
    return std::clamp(screenHeight - 24, kLowest, CZinTorShopCartGui::kHeight);
}

int ScreenHeight()
{
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global && global->m_iClientHeight > 0 ? global->m_iClientHeight : 768;
}

// True when the information window was the cart's and is now hidden.
bool HideOwnInfo()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || (info->GetRequestGui() != kInfoOwner && info->GetRequestGui() != kTradeOwner))
        return false;
    info->ShowInfoWindow(false, 0, 0, 0, nullptr, kInfoOwner);
    return true;
}

// A good that lasts a while is bought through the extension dialog, not the cart.
bool HandOverTimed(const sITEM_TBLDAT* record, int tab, int pos)
{
    if (!ShopTouchParts::Timed(record))
        return false;
    if (tab >= 0 && tab < kTabs)
        CVyrEventGenerator::StartProcessBuyDurItemZintor(
            record->tblidx, kFirstMerchant + static_cast<std::uint32_t>(tab), static_cast<std::uint8_t>(pos));
    else
        RWS_ASSERT(false, "Wrong merchant tab index : " << tab);
    return true;
}

} // namespace czintorcart_detail

namespace zcc = czintorcart_detail;

CZinTorShopCartGui::CZinTorShopCartGui(const char* name) : CQelPLGui(name) {}

CZinTorShopCartGui::~CZinTorShopCartGui()
{
    if (m_bLinked)
        UnLinkMsg(g_EventZinTorShopEvent);
}

bool CZinTorShopCartGui::Create()
{
    m_pDlgMain = ShopTouchParts::OpenScript(*this, "", "gui\\ZinTorShopCartGui.srf", "gui\\ZinTorShopCartGui.frm");
    if (!m_pDlgMain)
        return false;
    m_pRoot = m_pDlgMain;
    gui::CComponent* root = m_pDlgMain;
    m_pBack = ShopTouchParts::Flat(root, {"qirna_crear_panel.png", 14, 18, 32, 235}, kWidth, kHeight);
    m_pTitle = ShopTouchParts::Label(root, kWidth - 16, 32, 190, ShopTouchParts::kCaption, ShopTouchParts::kCentre);
    zcc::SetText(m_pTitle, L"Carrito");
    const auto connect = [this](gui::CButton* button, void (CZinTorShopCartGui::*handler)(gui::CComponent*)) {
        m_vecSlots.push_back(button->SigClicked().Connect(this, handler));
    };
    for (sSlot& slot : m_aSlot) {
        // Cell, icon, count box and font, arrows and their font.
        slot.Make(root, {60, 52, 40, 22, 140, 44, 30, 220});
        connect(slot.pUp, &CZinTorShopCartGui::ClickUpButton);
        connect(slot.pDown, &CZinTorShopCartGui::ClickDownButton);
    }
    m_pTotal = ShopTouchParts::Label(root, kWidth - 24, 30, 170, ShopTouchParts::kBlue, ShopTouchParts::kRight);
    zcc::SetText(m_pTotal, L"0");
    m_pBuy = MovilW::NuevoBoton(root, kWidth - 24, 56, L"Comprar", 190, "qirna_crear_sig.png",
                                "qirna_crear_sig_abajo.png", 255, 140, 20);
    connect(m_pBuy, &CZinTorShopCartGui::ClickedBuyButton);
    m_pExit = MovilW::NuevoBoton(root, 40, 40, L"X", 200, "qirna_boton_redondo.png", "qirna_boton_redondo_abajo.png",
                                 160, 60, 40);
    connect(m_pExit, &CZinTorShopCartGui::ClickedCloseButton);
    if (gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager())
        m_FocusEffect.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_vecSlots.push_back(m_pDlgMain->SigMouseDown().Connect(this, &CZinTorShopCartGui::OnMouseDown));
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CZinTorShopCartGui::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CZinTorShopCartGui::OnMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseMove().Connect(this, &CZinTorShopCartGui::OnMouseMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseLeave().Connect(this, &CZinTorShopCartGui::OnMouseLeave));
    m_vecSlots.push_back(m_pDlgMain->SigPaint().Connect(this, &CZinTorShopCartGui::OnPaint));
    if (gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager()) {
        m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CZinTorShopCartGui::OnCaptureWheelMove));
        m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CZinTorShopCartGui::OnCaptureMouseDown));
    }
    Place();
    if (!m_bLinked) {
        LinkMsg(g_EventZinTorShopEvent, nullptr, 0x8000);
        m_bLinked = true;
    }
    Show(false);
    Clear();
    return true;
}

void CZinTorShopCartGui::Place()
{
    // A screen lower than the cart's art keeps its foot, the total and "Comprar", on the screen: the rows
    // close up and their arrows grow thinner.
    const int height = zcc::HeightFor(zcc::ScreenHeight());
    const int pitch = std::min(zcc::kCellH, (height - zcc::kCellY - zcc::kFoot) / (kSlots / 2));
    // The art's 4 pixels above and under the arrows, down to 2 with arrows 4 lower.
    const int gap = 2 + std::max(0, pitch - 90) / 4, arrows = std::max(1, pitch - 60 - 2 * gap);
    const CRectangle at = m_pDlgMain->GetPosition();
    m_pDlgMain->SetPosition(CRectangle(at.left, at.top, at.left + kWidth, at.top + height));
    GuiPanelRect(m_pBack, 0, 0, kWidth, height);
    m_pTitle->SetPosition(8, 12);
    m_pExit->SetPosition(kWidth - 48, 8);
    for (int i = 0; i < kSlots; ++i) {
        const int x = zcc::kCellX + (zcc::kCellW + zcc::kCellGap) * (i % 2), y = zcc::kCellY + pitch * (i / 2);
        sSlot& slot = m_aSlot[i];
        slot.pCell->SetPosition(x + 16, y);
        slot.pIcon->SetPosition(x + 20, y + 4);
        slot.pCount->SetPosition(x + 34, y + 38);
        GuiButtonRect(slot.pUp, x + 2, y + 60 + gap, 44, arrows);
        GuiButtonRect(slot.pDown, x + 46, y + 60 + gap, 44, arrows);
    }
    m_pTotal->SetPosition(12, height - 100);
    m_pBuy->SetPosition(12, height - 66);
}

void CZinTorShopCartGui::Destroy()
{
    if (zcc::HideOwnInfo())
        m_byHoverSlot = 255;
    ShopCartSlot::ReleaseLines(m_aSlot);
    if (m_bLinked) {
        UnLinkMsg(g_EventZinTorShopEvent);
        m_bLinked = false;
    }
    ShopTouchParts::DropScript(*this, m_vecSlots, m_pDlgMain, m_pRoot);
    CQelPLGui::Destroy();
}

int CZinTorShopCartGui::SwitchDialog(bool open)
{
    if (open) {
        Place();
        Show(true);
        RaiseTop();
        return 1;
    }
    // While a player trade runs, closing the cart asks the server to end the shop.
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (concepts && concepts->IsActivePlayConcept(WORLD_PLAY_TRADE)) {
        ClickedCloseButton();
        return 1;
    }
    Show(false);
    if (zcc::HideOwnInfo())
        m_byHoverSlot = 255;
    return 1;
}

bool CZinTorShopCartGui::SlotIndexOk(int slot, const char* what) const
{
    if (slot >= 0 && slot < kSlots)
        return true;
    RWS_ASSERT(false, "CZinTorShopCartGui::" << what << ", Unknown index " << slot);
    return false;
}

void CZinTorShopCartGui::ShowSlot(int slot)
{
    sSlot& s = m_aSlot[slot];
    s.ShowLine(s.pItem, s.uiSerial != kNone && s.pItem, m_aLine[slot].byStack, 52);
}

void CZinTorShopCartGui::EmptySlot(int slot)
{
    sSlot& s = m_aSlot[slot];
    s.uiSerial = kNone;
    s.uiPrice = 0;
    s.pItem = nullptr;
    m_aLine[slot] = sLine{};
    m_iPressedSlot = -1;
    ShowSlot(slot);
}

void CZinTorShopCartGui::SetCount(int slot, int count)
{
    if (count <= 0) {
        EmptySlot(slot);
        return;
    }
    m_aLine[slot].byStack = static_cast<std::uint8_t>(std::min(count, kMostPieces));
    ShowSlot(slot);
}

void CZinTorShopCartGui::AddItem(int side, int slot, int count)
{
    if (!SlotIndexOk(slot, "AddItem") || side != 0 || m_aSlot[slot].uiSerial == kNone || !m_aSlot[slot].pItem)
        return;
    if (m_aLine[slot].byStack + count > m_aSlot[slot].pItem->byMax_Stack)
        return;
    SetCount(slot, m_aLine[slot].byStack + count);
    CalcTotalBuyPrice();
}

void CZinTorShopCartGui::SubItem(int side, int slot, int count)
{
    if (!SlotIndexOk(slot, "SubItem") || side != 0 || m_aSlot[slot].uiSerial == kNone)
        return;
    SetCount(slot, m_aLine[slot].byStack - count);
    CalcTotalBuyPrice();
}

void CZinTorShopCartGui::RegBuyItemByEvent(int slot, const SVyrEventZinTorShopEvent& event)
{
    if (!SlotIndexOk(slot, "RegBuyItemByEvent"))
        return;
    sITEM_TBLDAT* record = Logic_GetItemDataFromTable(event.uiSerial);
    if (!record) {
        RWS_ASSERT(false, "Not exist item table of index : " << event.uiSerial);
        return;
    }
    FillSlot(slot, record, static_cast<std::uint32_t>(event.ulPrice), event.nPlace, event.nSlotIdx,
             event.nOverlapCount);
}

void CZinTorShopCartGui::FillSlot(int slot, sITEM_TBLDAT* record, std::uint32_t price, int tab, int pos, int count)
{
    if (zcc::HandOverTimed(record, tab, pos))
        return;
    sSlot& s = m_aSlot[slot];
    s.uiSerial = record->tblidx;
    s.pItem = record;
    s.uiPrice = price;
    m_aLine[slot].byMerchantTab = static_cast<std::uint8_t>(tab);
    m_aLine[slot].byItemPos = static_cast<std::uint8_t>(pos);
    SetCount(slot, count + m_aLine[slot].byStack);
    CalcTotalBuyPrice();
}

void CZinTorShopCartGui::RegBuyItemByDrag(int slot)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!moves || !SlotIndexOk(slot, "RegBuyItemByDrag"))
        return;
    sITEM_TBLDAT* record = Logic_GetItemDataFromTable(moves->GetSrcSerial());
    if (!record)
        return;
    if (m_aLine[slot].byStack == 0) {
        FillSlot(slot, record, static_cast<std::uint32_t>(moves->GetExData2()), static_cast<int>(moves->GetExData1()),
                 static_cast<int>(moves->GetSrcSlotIdx()), static_cast<int>(moves->GetSrcStackCount()));
        return;
    }
    if (zcc::HandOverTimed(record, static_cast<int>(moves->GetExData1()), static_cast<int>(moves->GetSrcSlotIdx())))
        return;
    if (m_aSlot[slot].uiSerial == record->tblidx && m_aLine[slot].byStack < record->byMax_Stack)
        AddItem(0, slot, 1);
}

CRectangle CZinTorShopCartGui::GetSlotRect(int slot) const
{
    const gui::CComponent* cell = m_aSlot[slot].pCell;
    return cell ? cell->GetPosition() : CRectangle();
}

int CZinTorShopCartGui::PtinSlot(int side, int x, int y) const
{
    if (side != 0)
        return -1;
    for (int i = 0; i < kSlots; ++i)
        if (GetSlotRect(i).PtInRect(x, y))
            return i;
    return -1;
}

int CZinTorShopCartGui::FindEmptySlot(int side) const
{
    if (side != 0)
        return -1;
    for (int i = 0; i < kSlots; ++i)
        if (m_aLine[i].byStack == 0)
            return i;
    return -1;
}

// The point shop asks its goods' point price, so the total is in points too.
void CZinTorShopCartGui::CalcTotalBuyPrice()
{
    std::uint32_t total = 0;
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].uiSerial != kNone && m_aSlot[i].pItem)
            total += m_aSlot[i].pItem->dwCommon_Point * m_aLine[i].byStack;
    m_uiTotal = total;
    zcc::SetText(m_pTotal, Logic_FormatKold(total));
    zcc::Clickable(m_pBuy, total != 0);
}

void CZinTorShopCartGui::Clear()
{
    for (int i = 0; i < kSlots; ++i)
        EmptySlot(i);
    CalcTotalBuyPrice();
}

void CZinTorShopCartGui::ClickedBuyButton(gui::CComponent*)
{
    sSHOP_BUY_CART lines[kSlots]{};
    std::uint8_t count = 0;
    for (const sLine& line : m_aLine)
        if (line.byItemPos != kEmptyPos)
            lines[count++] = sSHOP_BUY_CART{line.byMerchantTab, line.byItemPos, line.byStack};
    if (count == 0)
        return;
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendShopZinTorItemBuyReq(count, lines);
}

void CZinTorShopCartGui::ClickedCloseButton(gui::CComponent*)
{
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendShopZinTorItemEndReq();
}

void CZinTorShopCartGui::ClickUpButton(gui::CComponent* button)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].pUp == button)
            AddItem(0, i, 1);
}

void CZinTorShopCartGui::ClickDownButton(gui::CComponent* button)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].pDown == button)
            SubItem(0, i, 1);
}

void CZinTorShopCartGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventZinTorShopEvent || !msg.pData)
        return;
    const auto& event = *static_cast<const SVyrEventZinTorShopEvent*>(msg.pData);
    switch (event.byEventType) {
    case zcc::kOpened:
        // The shop's own layout: it buys, and its exit is the shop's.
        if (m_pBuy)
            m_pBuy->SetText(DisplayText("DST_TRADECART_BUY").c_str());
        zcc::Clickable(m_pBuy, false);
        zcc::ShowIf(m_pExit, false);
        zcc::ShowIf(m_pBuy, true);
        for (sSlot& slot : m_aSlot) {
            zcc::ShowIf(slot.pUp, true);
            zcc::ShowIf(slot.pDown, true);
        }
        SetMovable(false);
        break;
    case zcc::kRegisterOne: {
        for (int i = 0; i < kSlots; ++i) {
            const sSlot& s = m_aSlot[i];
            if (s.uiSerial == event.uiSerial && s.pItem && m_aLine[i].byStack < s.pItem->byMax_Stack) {
                // A line at its most pieces takes no more, and opens no second line either.
                if (m_aLine[i].byStack < kMostPieces)
                    AddItem(0, i, 1);
                return;
            }
        }
        const int slot = FindEmptySlot(0);
        if (slot >= 0)
            RegBuyItemByEvent(slot, event);
        else if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_TRADECART_NO_MORE_SLOT");
        break;
    }
    case zcc::kRegisterStack: {
        const int slot = FindEmptySlot(0);
        if (slot >= 0) {
            RegBuyItemByEvent(slot, event);
            return;
        }
        for (int i = 0; i < kSlots; ++i) {
            const sSlot& s = m_aSlot[i];
            if (s.uiSerial == event.uiSerial && s.pItem && m_aLine[i].byStack < s.pItem->byMax_Stack) {
                AddItem(0, i, s.pItem->byMax_Stack - m_aLine[i].byStack);
                return;
            }
        }
        break;
    }
    case zcc::kBought:
        for (int i = 0; i < kSlots; ++i)
            EmptySlot(i);
        CalcTotalBuyPrice();
        if (zcc::HideOwnInfo())
            m_byHoverSlot = 255;
        break;
    case zcc::kClosed:
        Clear();
        // Departure [point-shop-to-cart]: the shop opened the cart, so its end closes it too.
        if (CDialogManager* dialogs = CDialogManager::GetInstance(); dialogs && dialogs->IsOpenDialog(kDialogId))
            dialogs->CloseDialog(kDialogId, true);
        break;
    default: break;
    }
}

// ---- pointer, wheel, paint ----

void CZinTorShopCartGui::OnMouseDown(const CKey& key)
{
    m_iPressedSlot = -1;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN))
        return;
    const int slot = PtinSlot(0, static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (slot < 0)
        return;
    m_iPressedSlot = slot;
    m_pDlgMain->CaptureMouse();
}

void CZinTorShopCartGui::OnMouseUp(const CKey& key)
{
    m_pDlgMain->ReleaseMouse();
    const int pressed = m_iPressedSlot;
    m_iPressedSlot = -1;
    const int slot = IsShow() ? PtinSlot(0, static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)) : -1;
    if (slot < 0)
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    if (key.m_nID == zcc::kRightButton && !dragging && pressed == slot) {
        EmptySlot(slot);
        CalcTotalBuyPrice();
    } else if (key.m_nID == zcc::kLeftButton && dragging && moves->GetSrcPlace() == zcc::kPlaceShop) {
        RegBuyItemByDrag(slot);
        moves->IconMoveEnd();
    }
}

void CZinTorShopCartGui::OnMouseMove(int, int x, int y)
{
    m_bFocus = false;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    const int slot = PtinSlot(0, x, y);
    if (slot < 0) {
        m_byHoverSlot = 255;
        zcc::HideOwnInfo();
        return;
    }
    const CRectangle screen = m_pDlgMain->GetScreenRect();
    const CRectangle cell = GetSlotRect(slot);
    m_FocusEffect.SetRectWH(screen.left + cell.left, screen.top + cell.top, cell.GetWidth(), cell.GetHeight());
    m_bFocus = true;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if ((moves && moves->IsPickedUp()) || !info)
        return;
    const sSlot& s = m_aSlot[slot];
    if (s.uiSerial == kNone || !s.pItem || slot == m_byHoverSlot)
        return;
    info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, screen.left + cell.left,
                         screen.top + cell.top, s.pItem, zcc::kInfoOwner);
    m_byHoverSlot = static_cast<std::uint8_t>(slot);
}

void CZinTorShopCartGui::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    m_byHoverSlot = 255;
    zcc::HideOwnInfo();
}

// A moved cart leaves its hover as the pointer leaving it does.
void CZinTorShopCartGui::OnMove(int, int)
{
    OnMouseLeave(nullptr);
}

void CZinTorShopCartGui::OnPaint()
{
    if (m_bFocus)
        m_FocusEffect.Render(false);
}

void CZinTorShopCartGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!IsShow() || !m_pDlgMain || !Vyr_WheelReachesDialog(*this, m_pDlgMain, pos))
        return;
    const CRectangle screen = m_pDlgMain->GetScreenRect();
    const int slot = PtinSlot(0, pos.x - screen.left, pos.y - screen.top);
    if (slot < 0)
        return;
    if (delta >= 1)
        AddItem(0, slot, 1);
    else
        SubItem(0, slot, 1);
}

void CZinTorShopCartGui::OnCaptureMouseDown(const CKey& key)
{
    gui::CComponent* parent = m_pDlgMain ? m_pDlgMain->GetParent() : nullptr;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    if (!parent || parent->GetChildComponentReverseAt(x, y) != m_pDlgMain ||
        !m_pDlgMain->GetScreenRect().PtInRect(x, y))
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* cart = dialogs ? dialogs->GetDialog(kDialogId) : nullptr)
        cart->RaiseLinked();
}
