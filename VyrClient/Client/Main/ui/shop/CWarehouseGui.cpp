// A warehouse page: its slots show the children of the warehouse container
// the avatar's warehouse record names for its index; every move goes through
// the item move rules, which send the bank requests at the bar's NPC.
#include "VyrClient/Client/Main/ui/shop/CWarehouseGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace cwarehousegui_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr std::uint32_t kUpdateItem = 4;
constexpr int kLeftButton = 0, kRightButton = 1;
constexpr int kSplitModifier = 8;

RWS::CEventId* const kMessages[] = {&g_EventSobInfoUpdate, &g_EventCalcPopupResult, &g_EventPickedUpHide,
                                    &g_EventEnableItemIcon};

CQelWarehouse* Warehouse()
{
    return Avatar_Warehouse();
}

gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

bool NeutralMode()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return !dialogs || dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN);
}

bool NeedsIdentify(CQelSobItem* item)
{
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    return attr && attr->IsNeedToIdentify();
}

std::uint32_t StackOf(CQelSobItem* item)
{
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    return attr ? attr->m_byStackCount : 1;
}

const char* const kTitles[] = {"DST_WAREHOUSE_NAME_1", "DST_WAREHOUSE_NAME_2", "DST_WAREHOUSE_NAME_3",
                               "DST_WAREHOUSE_NAME_COMMON"};
} // namespace cwarehousegui_detail

namespace cwg = cwarehousegui_detail;

CWarehouseGui::CWarehouseGui(const char* name) : CQelPLGui(name) {}

CWarehouseGui::~CWarehouseGui()
{
    if (m_bLinked)
        for (RWS::CEventId* id : cwg::kMessages)
            UnLinkMsg(*id);
}

int CWarehouseGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\16Bag.srf", "gui\\Warehouse.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot || !Init())
        return 0;
    Show(false);
    return 1;
}

bool CWarehouseGui::Init()
{
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    if (!m_pExit || m_byWarehouseIndex >= CQelWarehouse::kWarehouseSlots)
        return false;
    m_pTitle = new gui::CStaticBox(CRectangle(10, 5, 150, 24), m_pRoot,
                                   CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                                   gui::CStaticBox::TEXT_STYLE_LEFT, 0);
    m_pTitle->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pTitle->Enable(false);
    m_pTitle->SetText(DisplayText(cwg::kTitles[m_byWarehouseIndex]).c_str());
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CWarehouseGui::ClickedCloseButton));
    m_FocusEffect.SetSurface(cwg::Surface("GameCommon.srf", "srfSlotFocusEffect"));
    m_SelectEffect.SetSurface(cwg::Surface("GameCommon.srf", "srfSlotGrayedEffect"));
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (int i = 0; i < kSlots; ++i) {
        CRegularSlotGui& slot = m_aSlots[static_cast<std::size_t>(i)];
        slot.Create(m_pRoot, DialogId(), REGULAR_SLOT_ITEM_SOB, 3);
        slot.SetParentPosition(screen.left, screen.top);
        slot.SetPosition_fromParent((i % 4) * 40 + 19, (i / 4) * 40 + SlotTop());
    }
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CWarehouseGui::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CWarehouseGui::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CWarehouseGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CWarehouseGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CWarehouseGui::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CWarehouseGui::OnPaint));
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureMouseDown().Connect(
        this, &CWarehouseGui::OnCaptureMouseDown));
    for (RWS::CEventId* id : cwg::kMessages)
        LinkMsg(*id, nullptr, cwg::kPriority);
    m_bLinked = true;
    return true;
}

void CWarehouseGui::Destroy()
{
    HideOwnInfoWindow();
    for (CRegularSlotGui& slot : m_aSlots)
        slot.Destroy();
    if (m_bLinked)
        for (RWS::CEventId* id : cwg::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    m_pTitle = nullptr;
    m_pExit = nullptr;
    if (m_pRoot) {
        DestroyComponents();
        m_pRoot = nullptr;
    }
    CQelPLGui::Destroy();
}

std::uint32_t CWarehouseGui::ContainerSerial() const
{
    CQelWarehouse* warehouse = cwg::Warehouse();
    return warehouse ? warehouse->GetSlotSerailID(m_byWarehouseIndex) : kNone;
}

CQelSobItem* CWarehouseGui::ItemAt(int slot) const
{
    const std::uint32_t container = ContainerSerial();
    auto* bag = container == kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(container));
    if (!bag || slot < 0 || slot >= kSlots || slot >= bag->GetChildCount())
        return nullptr;
    return bag->GetChildItem(slot);
}

void CWarehouseGui::UpdateItems()
{
    if (ContainerSerial() == kNone || !m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (int i = 0; i < kSlots; ++i) {
        CRegularSlotGui& slot = m_aSlots[static_cast<std::size_t>(i)];
        CQelSobItem* item = ItemAt(i);
        if (!item) {
            slot.Clear();
            continue;
        }
        slot.SetParentPosition(screen.left, screen.top);
        if (slot.GetSerial() == item->GetSerialID()) {
            slot.SetCount(cwg::StackOf(item));
            continue;
        }
        slot.Clear();
        slot.SetSerialType(cwg::NeedsIdentify(item) ? REGULAR_SLOT_CAPSULE : REGULAR_SLOT_ITEM_SOB);
        slot.SetIcon(item->GetSerialID(), cwg::StackOf(item));
    }
}

void CWarehouseGui::ClearLocks()
{
    for (CRegularSlotGui& slot : m_aSlots)
        slot.ShowLock(0);
}

int CWarehouseGui::PtinSlot(int x, int y) const
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlots[static_cast<std::size_t>(i)].PtInRect(x, y))
            return i;
    return -1;
}

void CWarehouseGui::SelectEffect(bool on, int slot)
{
    if (!on || slot < 0 || slot >= kSlots) {
        m_iSelectedSlot = -1;
        return;
    }
    m_iSelectedSlot = slot;
    const CRegularSlotGui& s = m_aSlots[static_cast<std::size_t>(slot)];
    m_SelectEffect.SetRectWH(s.GetParentX() + s.GetX_fromParent(), s.GetParentY() + s.GetY_fromParent(), 32, 32);
}

void CWarehouseGui::HideOwnInfoWindow()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == DialogId())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, DialogId());
    m_byInfoSlot = 255;
}

int CWarehouseGui::SwitchDialog(bool open)
{
    if (open) {
        UpdateItems();
    } else {
        SelectEffect(false, -1);
        HideOwnInfoWindow();
    }
    Show(open);
    return 1;
}

void CWarehouseGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (CRegularSlotGui& slot : m_aSlots)
        slot.SetParentPosition(screen.left, screen.top);
    SelectEffect(m_iSelectedSlot >= 0, m_iSelectedSlot);
    m_bFocus = false;
    HideOwnInfoWindow();
}

void CWarehouseGui::OnMouseDown(const CKey& key)
{
    if (!cwg::NeutralMode())
        return;
    const int slot = PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (m_iClickEffectSlot >= 0)
        m_aSlots[static_cast<std::size_t>(m_iClickEffectSlot)].ClickEffect(0);
    m_iMouseDownSlot = m_iClickEffectSlot = slot;
    if (slot < 0)
        return;
    m_pRoot->CaptureMouse();
    m_aSlots[static_cast<std::size_t>(slot)].ClickEffect(1);
}

void CWarehouseGui::OnMouseUp(const CKey& key)
{
    m_pRoot->ReleaseMouse();
    if (m_iClickEffectSlot >= 0)
        m_aSlots[static_cast<std::size_t>(m_iClickEffectSlot)].ClickEffect(0);
    m_iClickEffectSlot = -1;
    const int pressed = m_iMouseDownSlot;
    m_iMouseDownSlot = -1;
    if (!cwg::NeutralMode() || !IsShow() || pressed < 0 ||
        PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)) != pressed)
        return;
    CRegularSlotGui& slot = m_aSlots[static_cast<std::size_t>(pressed)];
    if (slot.IsShowLock())
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    CQelSobItem* item = ItemAt(pressed);
    if (key.m_nID == cwg::kRightButton) {
        if (dragging || !item)
            return;
        unsigned int bagPlace = 0, bagHandle = kNone, bagSlot = kNone;
        Logic_GetFirstEmptySlot_of_Bag(bagPlace, bagHandle, bagSlot);
        if (bagHandle == kNone || bagSlot == kNone)
            return;
        Logic_ItemMoveProc(item->GetSerialID(), PLACE_WAREHOUSE, static_cast<std::uint8_t>(pressed), PLACE_BAGCHILD,
                           bagHandle, static_cast<std::uint8_t>(bagSlot), cwg::StackOf(item));
        SelectEffect(false, -1);
        return;
    }
    if (key.m_nID != cwg::kLeftButton)
        return;
    if (dragging) {
        moves->IconMovePutDown(kPlace, ContainerSerial(), static_cast<std::uint32_t>(pressed));
        return;
    }
    if (!item || !moves)
        return;
    if (key.m_nCode == cwg::kSplitModifier) {
        const CRectangle screen = m_pRoot->GetScreenRect();
        CVyrEventGenerator::CalcPopupShow(1, item->GetSerialID(), static_cast<int>(kPlace), screen.left, screen.top,
                                          cwg::StackOf(item), false);
        return;
    }
    if (moves->IconMovePickUp(item->GetSerialID(), kPlace, static_cast<std::uint32_t>(pressed), cwg::StackOf(item),
                              slot.GetTexture()))
        SelectEffect(true, pressed);
}

void CWarehouseGui::OnMouseMove(int, int x, int y)
{
    const int slot = PtinSlot(x, y);
    if (slot < 0) {
        m_bFocus = false;
        if (m_iClickEffectSlot >= 0)
            m_aSlots[static_cast<std::size_t>(m_iClickEffectSlot)].ClickEffect(0);
        HideOwnInfoWindow();
        return;
    }
    const CRegularSlotGui& s = m_aSlots[static_cast<std::size_t>(slot)];
    const int sx = s.GetParentX() + s.GetX_fromParent(), sy = s.GetParentY() + s.GetY_fromParent();
    m_FocusEffect.SetRectWH(sx, sy, 32, 32);
    m_bFocus = true;
    if (m_iClickEffectSlot >= 0)
        m_aSlots[static_cast<std::size_t>(m_iClickEffectSlot)].ClickEffect(m_iClickEffectSlot == slot);
    CQelSobItem* item = ItemAt(slot);
    if (!item) {
        HideOwnInfoWindow();
        return;
    }
    if (slot == m_byInfoSlot)
        return;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance()) {
        info->ShowInfoWindow(1,
                             cwg::NeedsIdentify(item) ? CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM
                                                      : CInfoWndManager::INFOWND_STATE_ITEM,
                             sx, sy, item, DialogId());
        m_byInfoSlot = static_cast<std::uint8_t>(slot);
    }
}

void CWarehouseGui::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    HideOwnInfoWindow();
}

void CWarehouseGui::OnPaint()
{
    for (CRegularSlotGui& slot : m_aSlots)
        slot.Paint(false);
    if (m_iSelectedSlot >= 0)
        m_SelectEffect.Render(false);
    if (m_bFocus)
        m_FocusEffect.Render(false);
}

void CWarehouseGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, DialogId());
}

void CWarehouseGui::ClickedCloseButton(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(DialogId(), 1);
}

void CWarehouseGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobInfoUpdate.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (p && (p->uiUpdateType & cwg::kUpdateItem))
            UpdateItems();
        return;
    }
    if (msg.Id == g_EventPickedUpHide.GetRegisteredMsgs()) {
        if (static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(msg.pData)) == kPlace)
            SelectEffect(false, -1);
        return;
    }
    if (msg.Id == g_EventEnableItemIcon.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        if (p->ePlace == static_cast<int>(kPlace) && p->nPlaceIdx == m_byWarehouseIndex && p->uiSlotIdx < kSlots)
            m_aSlots[p->uiSlotIdx].ShowLock(p->bEnable == 0);
        return;
    }
    if (msg.Id == g_EventCalcPopupResult.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        if (p->nSrcPlace != static_cast<int>(kPlace) || p->uiValue == 0)
            return;
        // Only the page whose slot still shows the item starts the drag.
        for (int i = 0; i < kSlots; ++i) {
            const CRegularSlotGui& slot = m_aSlots[static_cast<std::size_t>(i)];
            if (slot.GetSerial() != p->uiSerial || !ItemAt(i))
                continue;
            const std::uint32_t count = std::min<std::uint32_t>(p->uiValue, cwg::StackOf(ItemAt(i)));
            if (CIconMoveManager* moves = CIconMoveManager::GetInstance();
                moves && moves->IconMovePickUp(p->uiSerial, kPlace, static_cast<std::uint32_t>(i), count,
                                               slot.GetTexture()))
                SelectEffect(true, i);
            return;
        }
    }
}
