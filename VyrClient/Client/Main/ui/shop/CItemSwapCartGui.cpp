// The exchange cart: the confirmation that sends an exchange, and the sale
// lines the bag's right clicks fill while the exchange shop is open.
#include "VyrClient/Client/Main/ui/shop/CItemSwapCartGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <string>

namespace citemswapcart_detail {

using MovilW::Clickable;
using MovilW::SetText;
using MovilW::ShowIf;

// The shop's messages the cart follows.
constexpr int kSwapOpened = 1, kExchangeAsked = 2, kPutOnSale = 4, kBought = 5, kSold = 6, kClosed = 7;
constexpr std::uint8_t kSealed = 100;
// The cart's place for the bag: its lines grey their items there and give them back.
constexpr int kCartPlace = 10, kBagPlace = 2, kGrey = 1, kRestore = 2;
constexpr std::uint8_t kFirstBag = 1, kLastBag = 5;
constexpr int kLeftButton = 0, kRightButton = 1;
constexpr int kCellSize = 40;
constexpr int kCellX = 8, kCellY = 56, kCellW = 92, kCellH = 62, kCellGap = 4;

CQelSobItemAttr* ItemAttr(std::uint32_t handle)
{
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

void HideOwnInfo()
{
    ShopTouchParts::HideInfoOf(CItemSwapCartGui::kDialogId);
}

} // namespace citemswapcart_detail

namespace csc = citemswapcart_detail;

CItemSwapCartGui::CItemSwapCartGui(const char* name) : CQelPLGui(name) {}

CItemSwapCartGui::~CItemSwapCartGui()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventShop);
        UnLinkMsg(g_EventCharObjDelete);
    }
}

bool CItemSwapCartGui::Create()
{
    m_pDlgMain =
        ShopTouchParts::OpenScript(*this, "gui\\ItemSwapCart.rsr", "gui\\ItemSwapCart.srf", "gui\\ItemSwapCart.frm");
    if (!m_pDlgMain)
        return false;
    m_pRoot = m_pDlgMain;
    gui::CComponent* root = m_pDlgMain;
    const auto connect = [this](gui::CButton* button, void (CItemSwapCartGui::*handler)(gui::CComponent*)) {
        m_vecSlots.push_back(button->SigClicked().Connect(this, handler));
    };
    m_pBack = ShopTouchParts::Flat(root, {"qirna_crear_panel.png", 14, 18, 32, 235}, kWidth, kHeight);
    m_pTitle = ShopTouchParts::Label(root, kWidth - 16, 30, 180, ShopTouchParts::kCaption, ShopTouchParts::kCentre);
    csc::SetText(m_pTitle, L"Para vender");
    for (sSlot& slot : m_aSlot) {
        // Cell, icon, count box and font, arrows and their font.
        slot.Make(root, {40, 36, 30, 18, 120, 24, 19, 160});
        connect(slot.pUp, &CItemSwapCartGui::ClickUpButton);
        connect(slot.pDown, &CItemSwapCartGui::ClickDownButton);
    }
    m_pTotal = ShopTouchParts::Label(root, kWidth - 24, 26, 150, ShopTouchParts::kBlue, ShopTouchParts::kRight);
    m_pSell = MovilW::NuevoBoton(root, kWidth - 24, 40, L"Vender", 170, "qirna_crear_sig.png",
                                 "qirna_crear_sig_abajo.png", 255, 140, 20);
    connect(m_pSell, &CItemSwapCartGui::ClickedSellButton);
    m_vecSlots.push_back(m_pDlgMain->SigMouseDown().Connect(this, &CItemSwapCartGui::OnMouseDown));
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CItemSwapCartGui::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CItemSwapCartGui::OnMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseMove().Connect(this, &CItemSwapCartGui::OnMouseMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseLeave().Connect(this, &CItemSwapCartGui::OnMouseLeave));
    m_vecSlots.push_back(m_pDlgMain->SigPaint().Connect(this, &CItemSwapCartGui::OnPaint));
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CItemSwapCartGui::OnCaptureWheelMove));
    m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CItemSwapCartGui::OnCaptureMouseDown));
    if (gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager())
        m_FocusEffect.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    Place();
    if (!m_bLinked) {
        LinkMsg(g_EventShop, nullptr, 0x8000);
        LinkMsg(g_EventCharObjDelete, nullptr, 0x8000);
        m_bLinked = true;
    }
    Show(false);
    Clear();
    return true;
}

void CItemSwapCartGui::Place()
{
    GuiPanelRect(m_pBack, 0, 0, kWidth, kHeight);
    m_pTitle->SetPosition(8, 12);
    for (int i = 0; i < kSlots; ++i) {
        const int x = csc::kCellX + (csc::kCellW + csc::kCellGap) * (i % 2), y = csc::kCellY + csc::kCellH * (i / 2);
        sSlot& slot = m_aSlot[i];
        slot.pCell->SetPosition(x, y);
        slot.pIcon->SetPosition(x + 2, y + 2);
        slot.pCount->SetPosition(x + 8, y + 22);
        slot.pUp->SetPosition(x + 44, y);
        slot.pDown->SetPosition(x + 44, y + 21);
    }
    m_pTotal->SetPosition(12, kHeight - 80);
    m_pSell->SetPosition(12, kHeight - 50);
}

void CItemSwapCartGui::Destroy()
{
    csc::HideOwnInfo();
    ShopCartSlot::ReleaseLines(m_aSlot);
    if (m_bLinked) {
        UnLinkMsg(g_EventShop);
        UnLinkMsg(g_EventCharObjDelete);
        m_bLinked = false;
    }
    ShopTouchParts::DropScript(*this, m_vecSlots, m_pDlgMain, m_pRoot);
    CQelPLGui::Destroy();
}

int CItemSwapCartGui::SwitchDialog(bool open)
{
    Show(open);
    if (!open)
        csc::HideOwnInfo();
    return 1;
}

void CItemSwapCartGui::Opened(std::uint32_t npcHandle)
{
    if (!Logic_GetNPCDataFromSob(npcHandle)) {
        RWS_ASSERT(false, "Not exist npc table of sob handle : " << npcHandle);
        return;
    }
    Clear();
    csc::Clickable(m_pSell, false);
    m_hNPCSerial = npcHandle;
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->OpenDialog(kDialogId, kNone, false);
        dialogs->SwitchBag(true);
    }
}

void CItemSwapCartGui::Closed()
{
    Clear();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, false);
    m_uiTotal = 0;
}

void CItemSwapCartGui::RegBuyItemByEvent(const SVyrEventShop& event)
{
    sITEM_TBLDAT* goods = Logic_GetItemDataFromTable(event.uiSerial);
    if (!goods) {
        RWS_ASSERT(false, "Not exist item table of index : " << event.uiSerial);
        return;
    }
    const wchar_t* name = Logic_GetItemName(goods->tblidx);
    const std::wstring goodsName = name ? name : L"";
    const std::wstring needName = event.pcItemName ? event.pcItemName : L"";
    sMsgBoxData data;
    sMsgBoxSwapView{static_cast<std::uint8_t>(event.nPlace), static_cast<std::uint8_t>(event.nSlotIdx),
                    static_cast<std::uint8_t>(event.nOverlapCount)}
        .Write(data);
    data.hNPCHandle = m_hNPCSerial;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!alarms)
        return;
    const int count = event.nOverlapCount;
    const int price = static_cast<int>(event.ulPrice);
    if (event.uiValue != 0)
        alarms->FormattedAlarmMessage("DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM", 0, &data, goodsName.c_str(), count,
                                      needName.c_str(), static_cast<int>(event.uiValue), price);
    else
        alarms->FormattedAlarmMessage("DST_NPCSHOP_FREE_ITEMSWAP_BUY_CONFIRM", 0, &data, goodsName.c_str(), count,
                                      price);
}

int CItemSwapCartGui::FindEmptySlot() const
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aLine[i].byStack == 0)
            return i;
    return -1;
}

namespace citemswapcart_detail {

// The item's record when the cart may sell it; the checks in their order, each
// stopping with its assertion or alarm. `from` names the path in the assertions.
sITEM_TBLDAT* SellableRecord(std::uint32_t serial, const char* from)
{
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
    if (!item) {
        RWS_ASSERT(false, "CItemSwapCartGui::" << from << ", Can not found sob item of the handle : " << serial);
        return nullptr;
    }
    auto* attr = dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr());
    if (!attr) {
        RWS_ASSERT(false, "CItemSwapCartGui::" << from << ", Can not found sob item attr of the handle : " << serial);
        return nullptr;
    }
    if (attr->IsNeedToIdentify()) {
        Alarm("DST_TRADECART_CANNOT_SELL_ITEM");
        return nullptr;
    }
    sITEM_TBLDAT* record = attr->GetItemTbl();
    if (!record) {
        RWS_ASSERT(false, "CItemSwapCartGui::" << from << ", Not exist item table of item handle " << serial);
        return nullptr;
    }
    if (!Logic_IsCanSellItem(attr)) {
        Alarm("DST_TRADECART_CANNOT_SELL_ITEM");
        return nullptr;
    }
    if (attr->m_byRestrictState == kSealed) {
        Alarm("DST_SEALING_NOT_EXTRACT");
        return nullptr;
    }
    return record;
}

} // namespace citemswapcart_detail

void CItemSwapCartGui::RegSellItemByDrag(int slot)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (slot < 0 || slot >= kSlots || !moves || !moves->IsPickedUp())
        return;
    const std::uint32_t serial = moves->GetSrcSerial();
    sITEM_TBLDAT* record = csc::SellableRecord(serial, "RegSellItemByDrag");
    if (!record || moves->GetSrcStackCount() == 0)
        return;
    for (int i = 0; i < kSlots; ++i)
        if (i != slot && m_aSlot[i].hItem == serial)
            return;
    sSlot& s = m_aSlot[slot];
    if (s.hItem != kNone) {
        // Its own line takes one more; another item's line is left alone.
        if (s.hItem == serial)
            AddItem(slot, 1);
        return;
    }
    s.hItem = serial;
    s.pItem = record;
    m_aLine[slot].byPlace = Logic_WhichBagHasItem(serial);
    m_aLine[slot].byPos = static_cast<std::uint8_t>(moves->GetSrcSlotIdx());
    m_aLine[slot].byStack = 0;
    SetCount(slot, static_cast<int>(moves->GetSrcStackCount()));
    CalcTotalSellPrice();
    CVyrEventGenerator::DialogEvent(csc::kGrey, csc::kCartPlace, csc::kBagPlace,
                                    Logic_ConvertContainerTypeToBagIdx(m_aLine[slot].byPlace), m_aLine[slot].byPos,
                                    serial, kNone);
}

void CItemSwapCartGui::RegSellItemByEvent(int slot, const SVyrEventShop& event)
{
    if (slot < 0 || slot >= kSlots)
        return;
    sITEM_TBLDAT* record = csc::SellableRecord(event.uiSerial, "RegSellItemByEvent");
    if (!record)
        return;
    sSlot& s = m_aSlot[slot];
    s.hItem = event.uiSerial;
    s.pItem = record;
    m_aLine[slot].byPlace = Logic_WhichBagHasItem(event.uiSerial);
    m_aLine[slot].byPos = static_cast<std::uint8_t>(event.nSlotIdx);
    m_aLine[slot].byStack = static_cast<std::uint8_t>(std::clamp<int>(event.nOverlapCount, 1, record->byMax_Stack));
    ShowSlot(slot);
    CalcTotalSellPrice();
    CVyrEventGenerator::DialogEvent(csc::kGrey, csc::kCartPlace, csc::kBagPlace,
                                    Logic_ConvertContainerTypeToBagIdx(m_aLine[slot].byPlace), m_aLine[slot].byPos,
                                    event.uiSerial, kNone);
}

void CItemSwapCartGui::ShowSlot(int slot)
{
    sSlot& s = m_aSlot[slot];
    s.ShowLine(s.pItem, s.hItem != kNone && s.pItem, m_aLine[slot].byStack, 36);
}

void CItemSwapCartGui::SetCount(int slot, int count)
{
    const sSlot& s = m_aSlot[slot];
    const int most = s.pItem ? s.pItem->byMax_Stack : 1;
    count = std::min(count, most);
    if (count <= 0) {
        ClearSlot(slot);
        return;
    }
    m_aLine[slot].byStack = static_cast<std::uint8_t>(count);
    ShowSlot(slot);
}

void CItemSwapCartGui::AddItem(int slot, int n)
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CItemSwapCartGui::AddItem, Unknown index " << slot);
        return;
    }
    if (m_aSlot[slot].hItem == kNone)
        return;
    // No more than the bag's stack holds.
    const CQelSobItemAttr* attr = csc::ItemAttr(m_aSlot[slot].hItem);
    if (!attr || m_aLine[slot].byStack + n > attr->m_byStackCount)
        return;
    SetCount(slot, m_aLine[slot].byStack + n);
    CalcTotalSellPrice();
}

void CItemSwapCartGui::SubItem(int slot, int n)
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CItemSwapCartGui::SubItem, Unknown index " << slot);
        return;
    }
    if (m_aSlot[slot].hItem == kNone)
        return;
    SetCount(slot, m_aLine[slot].byStack - n);
    CalcTotalSellPrice();
}

void CItemSwapCartGui::ClearSlot(int slot)
{
    sSlot& s = m_aSlot[slot];
    const sLine& line = m_aLine[slot];
    // However a line empties, its item is given back in the bag, out of any drag.
    if (s.hItem != kNone && line.byPlace >= csc::kFirstBag && line.byPlace <= csc::kLastBag) {
        if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
            moves->IconMoveEnd();
        CVyrEventGenerator::DialogEvent(csc::kRestore, csc::kCartPlace, csc::kBagPlace,
                                        Logic_ConvertContainerTypeToBagIdx(line.byPlace), line.byPos, s.hItem, kNone);
    }
    s.hItem = kNone;
    s.pItem = nullptr;
    m_aLine[slot] = sLine{};
    ShowSlot(slot);
}

void CItemSwapCartGui::Clear()
{
    m_hNPCSerial = kNone;
    for (int i = 0; i < kSlots; ++i)
        ClearSlot(i);
    CalcTotalSellPrice();
}

void CItemSwapCartGui::CalcTotalSellPrice()
{
    std::uint32_t total = 0;
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].hItem != kNone && m_aSlot[i].pItem)
            total += m_aSlot[i].pItem->dwSell_Price * m_aLine[i].byStack;
    m_uiTotal = total;
    csc::SetText(m_pTotal, Logic_FormatKold(total));
    csc::Clickable(m_pSell, total != 0);
}

int CItemSwapCartGui::PtinSlot(int x, int y) const
{
    for (int i = 0; i < kSlots; ++i) {
        const gui::CPanel* cell = m_aSlot[i].pCell;
        if (!cell)
            continue;
        const CRectangle r = cell->GetPosition();
        if (x >= r.left && x < r.left + csc::kCellSize && y >= r.top && y < r.top + csc::kCellSize)
            return i;
    }
    return -1;
}

void CItemSwapCartGui::OnMouseDown(const CKey& key)
{
    m_iPressed = -1;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN))
        return;
    m_iPressed = PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (m_iPressed >= 0 && m_pDlgMain)
        m_pDlgMain->CaptureMouse();
}

void CItemSwapCartGui::OnMouseUp(const CKey& key)
{
    if (m_pDlgMain)
        m_pDlgMain->ReleaseMouse();
    const int pressed = m_iPressed;
    m_iPressed = -1;
    const int slot = PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (!IsShow() || slot < 0)
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    if (key.m_nID == csc::kRightButton) {
        if (pressed == slot && !dragging && m_aSlot[slot].hItem != kNone) {
            ClearSlot(slot);
            CalcTotalSellPrice();
        }
    } else if (key.m_nID == csc::kLeftButton && dragging &&
               moves->GetSrcPlace() == static_cast<std::uint32_t>(csc::kBagPlace)) {
        RegSellItemByDrag(slot);
        moves->IconMoveEnd();
    }
}

void CItemSwapCartGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!IsShow() || !m_pDlgMain || !m_pDlgMain->GetParent())
        return;
    if (m_pDlgMain->GetParent()->GetChildComponentReverseAt(pos.x, pos.y) != m_pDlgMain)
        return;
    const CRectangle at = m_pDlgMain->GetScreenRect();
    if (!at.PtInRect(pos.x, pos.y))
        return;
    const int slot = PtinSlot(pos.x - at.left, pos.y - at.top);
    if (slot < 0)
        return;
    if (delta >= 1)
        AddItem(slot, 1);
    else
        SubItem(slot, 1);
}

void CItemSwapCartGui::OnMouseMove(int, int x, int y)
{
    m_bFocus = false;
    const int slot = PtinSlot(x, y);
    if (slot < 0) {
        m_byInfoSlot = 255;
        csc::HideOwnInfo();
        return;
    }
    const CRectangle screen = m_pDlgMain->GetScreenRect();
    const CRectangle cell = m_aSlot[slot].pCell->GetPosition();
    m_FocusEffect.SetRectWH(screen.left + cell.left, screen.top + cell.top, csc::kCellSize, csc::kCellSize);
    m_bFocus = true;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if ((moves && moves->IsPickedUp()) || !info || m_aSlot[slot].hItem == kNone || slot == m_byInfoSlot)
        return;
    info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_ITEM, screen.left + cell.left, screen.top + cell.top,
                         dynamic_cast<CQelSobItem*>(CQelSobManager::Find(m_aSlot[slot].hItem)), kDialogId);
    m_byInfoSlot = static_cast<std::uint8_t>(slot);
}

void CItemSwapCartGui::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    m_byInfoSlot = 255;
    csc::HideOwnInfo();
}

// A moved cart leaves its hover as the pointer leaving it does.
void CItemSwapCartGui::OnMove(int, int)
{
    OnMouseLeave(nullptr);
}

void CItemSwapCartGui::OnPaint()
{
    if (m_bFocus)
        m_FocusEffect.Render(false);
}

void CItemSwapCartGui::OnCaptureMouseDown(const CKey& key)
{
    gui::CComponent* parent = m_pDlgMain ? m_pDlgMain->GetParent() : nullptr;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    if (!parent || parent->GetChildComponentReverseAt(x, y) != m_pDlgMain ||
        !m_pDlgMain->GetScreenRect().PtInRect(x, y))
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* shop = dialogs ? dialogs->GetDialog(kShopDialog) : nullptr)
        shop->RaiseLinked();
}

void CItemSwapCartGui::ClickedSellButton(gui::CComponent*)
{
    sSHOP_SELL_CART lines[kSlots]{};
    const sSHOP_SELL_CART* pointers[kSlots]{};
    for (int i = 0; i < kSlots; ++i) {
        lines[i] = sSHOP_SELL_CART{m_aLine[i].byPlace, m_aLine[i].byPos, m_aLine[i].byStack};
        pointers[i] = &lines[i];
    }
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendNPCShopSell(m_hNPCSerial, pointers);
}

void CItemSwapCartGui::ClickUpButton(gui::CComponent* button)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].pUp == button)
            AddItem(i, 1);
}

void CItemSwapCartGui::ClickDownButton(gui::CComponent* button)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].pDown == button)
            SubItem(i, 1);
}

void CItemSwapCartGui::HandleEvents(RWS::CMsg& msg)
{
    const bool open = m_hNPCSerial != kNone;
    if (msg.Id == g_EventCharObjDelete && msg.pData) {
        const auto& gone = *static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (open && gone.uiSerial == m_hNPCSerial && dialogs && dialogs->IsOpenDialog(kDialogId))
            Closed();
        return;
    }
    if (msg.Id != g_EventShop || !msg.pData)
        return;
    const auto& shop = *static_cast<const SVyrEventShop*>(msg.pData);
    if (shop.iType == csc::kSwapOpened) {
        Opened(shop.uiSerial);
        return;
    }
    if (!open)
        return;
    switch (shop.iType) {
    case csc::kExchangeAsked: RegBuyItemByEvent(shop); break;
    case csc::kPutOnSale: {
        int slot = -1;
        for (int i = 0; i < kSlots && slot < 0; ++i)
            if (m_aSlot[i].hItem == shop.uiSerial)
                slot = i;
        if (slot < 0)
            slot = FindEmptySlot();
        if (slot < 0)
            csc::Alarm("DST_TRADECART_NO_MORE_SLOT");
        else
            RegSellItemByEvent(slot, shop);
        break;
    }
    case csc::kBought: csc::HideOwnInfo(); break;
    case csc::kSold: {
        const std::uint32_t npc = m_hNPCSerial;
        Clear();
        m_hNPCSerial = npc;
        csc::HideOwnInfo();
        break;
    }
    case csc::kClosed: Closed(); break;
    default: break;
    }
}
