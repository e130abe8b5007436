// The trade cart's side of a trade between players: the offers both sides
// make, as the server confirms and reports them, and the acceptances.
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"

#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/shop/CTradeMovil.h"
#include "gui/widgets/CButton.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "core/RwsDebugStream.h"

#include <algorithm>

namespace ctradecart_detail {

// Trade event kinds, as the trade replies raise them.
enum : std::uint8_t {
    kStarted = 0,
    kAdded = 1,
    kRemoved = 2,
    kRecounted = 3,
    kMoney = 4,
    kConfirmed = 5,
    kPartnerAdded = 6,
    kPartnerRemoved = 7,
    kPartnerRecounted = 8,
    kPartnerMoney = 9,
    kPartnerConfirmed = 10,
    kCancelled = 11,
};

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

CQelSobItemAttr* ItemAttr(std::uint32_t handle)
{
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

bool Sent(ESendResult result)
{
    return result == ESendResult::Sent;
}

} // namespace ctradecart_detail

namespace ctc = ctradecart_detail;

CTradeCart::CTradeCart(const char* name) : CQelPLGui(name) {}

CTradeCart::~CTradeCart()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventUserTrade);
        UnLinkMsg(g_EventCharObjDelete);
        UnLinkMsg(g_EventCalcPopupResult);
    }
}

bool CTradeCart::Create()
{
    if (!CQelPLGui::Create("gui\\TradeCart.rsr", "gui\\TradeCart.srf", "gui\\TradeCart.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    auto* exit = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    auto* accept = dynamic_cast<gui::CButton*>(GetComponent("SellButton"));
    if (!m_pRoot || !exit || !accept)
        return false;
    m_vecSlots.push_back(exit->SigClicked().Connect(this, &CTradeCart::OnExit));
    m_vecSlots.push_back(accept->SigClicked().Connect(this, &CTradeCart::OnAccept));
    // Made after the desktop widgets, so that it takes only those for desktop ones.
    m_pMovil = std::make_unique<CTradeMovil>(this);
    m_pMovil->Crear();
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    Show(false);
    if (!m_bLinked) {
        LinkMsg(g_EventUserTrade, nullptr, 0x8000);
        LinkMsg(g_EventCharObjDelete, nullptr, 0x8000);
        LinkMsg(g_EventCalcPopupResult, nullptr, 0x8000);
        m_bLinked = true;
    }
    return true;
}

void CTradeCart::OnExit(gui::CComponent*)
{
    ClickedCloseButton();
}

void CTradeCart::OnAccept(gui::CComponent*)
{
    ClickedSellButton();
}

void CTradeCart::Destroy()
{
    m_vecSlots.clear();
    if (m_bLinked) {
        UnLinkMsg(g_EventUserTrade);
        UnLinkMsg(g_EventCharObjDelete);
        UnLinkMsg(g_EventCalcPopupResult);
        m_bLinked = false;
    }
    if (m_pMovil) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        m_pMovil.reset();
        // The picker made for the trade goes with it, unless another window holds it open.
        if (CMovilSelectorItems* selector = CMovilSelectorItems::Existente(); selector && !selector->m_bActivo)
            CMovilSelectorItems::Destruir();
    }
    if (m_pRoot) {
        DestroyComponents();
        m_pRoot = nullptr;
    }
    CQelPLGui::Destroy();
}

int CTradeCart::SwitchDialog(bool open)
{
    // Closing a trade through the dialog manager only asks the server; the
    // cart closes with its cancel.
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (!open && IsTrading() && concepts && concepts->IsActivePlayConcept(WORLD_PLAY_TRADE)) {
        ClickedCloseButton();
        return 1;
    }
    // At the NPC shop its touch layout buys and sells itself: the cart stays out of sight.
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (open && !IsTrading() && dialogs && dialogs->IsOpenDialog(kNPCShopDialog)) {
        Show(false);
        return 1;
    }
    Show(open);
    if (!m_pMovil)
        return 1;
    if (open && IsTrading() && dialogs && dialogs->GetTouchLayer())
        m_pMovil->Entrar();
    else if (!open)
        m_pMovil->Salir();
    return 1;
}

void CTradeCart::Update(float elapsed)
{
    if (m_pMovil)
        m_pMovil->Actualizar(elapsed);
}

int CTradeCart::FindSlot(int side, std::uint32_t itemHandle) const
{
    for (int i = 0; i < kSlots; ++i)
        if ((side == 1 ? m_aGive[i].hItem : m_aTake[i].hItem) == itemHandle)
            return i;
    return kNoSlot;
}

void CTradeCart::ClearLocks()
{
    m_bGiveLock = false;
    m_bTakeLock = false;
}

void CTradeCart::UnknownItem(const char* what, std::uint32_t itemHandle)
{
    // A server that names items the cart never held would fill the log.
    if (m_bUnknownReported)
        return;
    m_bUnknownReported = true;
    RWS_WARNING(false, "CTradeCart: " << what << " of an item not in the cart: " << itemHandle);
}

void CTradeCart::StartTrade(std::uint32_t partner, std::uint8_t partnerFree)
{
    m_aGive = {};
    m_aTake = {};
    m_uiGiveKolda = 0;
    m_uiTakeKolda = 0;
    m_uiPartnerCounter = 0;
    m_bUnknownReported = false;
    ClearLocks();
    m_iPartnerFree = std::min<int>(partnerFree, kSlots);
    m_iMode = kTradeDialog;
    m_hTargetSerial = partner;
    if (!CQelSobManager::Find(partner))
        RWS_ASSERT(false, "CTradeCart::HandleEvents, Not exist trade target of handle : " << partner);
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->UnRegistDialog(kShopCartDialog);
        dialogs->RegistDialog(kTradeDialog, this, &CTradeCart::SwitchDialog);
        dialogs->OpenDialog(kTradeDialog, partner, 1);
    }
}

void CTradeCart::EndTrade()
{
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TRADE);
    m_aGive = {};
    m_aTake = {};
    m_uiGiveKolda = 0;
    m_uiTakeKolda = 0;
    m_uiPartnerCounter = 0;
    m_iPartnerFree = kSlots;
    ClearLocks();
    m_iMode = kShopCartDialog;
    m_hTargetSerial = kNone;
    if (m_pMovil)
        m_pMovil->Salir();
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->CloseDialog(kTradeDialog, 1);
        dialogs->UnRegistDialog(kTradeDialog);
        dialogs->RegistDialog(kShopCartDialog, this, &CTradeCart::SwitchDialog);
    }
    Show(false);
}

void CTradeCart::Accepted(bool mine, const void* flag)
{
    const bool on = flag && *static_cast<const std::uint8_t*>(flag) == 1;
    (mine ? m_bGiveLock : m_bTakeLock) = on;
    if (m_bGiveLock && m_bTakeLock)
        EndTrade();
}

bool CTradeCart::OfferItem(std::uint32_t itemHandle, std::uint8_t count)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game || FindSlot(1, itemHandle) != kNoSlot)
        return false;
    int taken = 0;
    for (const sGiveSlot& slot : m_aGive)
        taken += slot.hItem != kNone ? 1 : 0;
    if (taken >= m_iPartnerFree)
        return false;
    CQelSobItemAttr* attr = ctc::ItemAttr(itemHandle);
    const std::uint8_t held = attr ? attr->m_byStackCount : 1;
    count = std::clamp<std::uint8_t>(count, 1, std::max<std::uint8_t>(held, 1));
    return ctc::Sent(game->SendTradeAddReq(m_hTargetSerial, itemHandle, count));
}

bool CTradeCart::WithdrawItem(int slot)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game || slot < 0 || slot >= kSlots || m_aGive[slot].hItem == kNone)
        return false;
    return ctc::Sent(game->SendTradeDelReq(m_hTargetSerial, m_aGive[slot].hItem));
}

bool CTradeCart::ChangeCount(int slot, std::uint8_t count)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game || slot < 0 || slot >= kSlots || m_aGive[slot].hItem == kNone)
        return false;
    CQelSobItemAttr* attr = ctc::ItemAttr(m_aGive[slot].hItem);
    const std::uint8_t held = attr ? attr->m_byStackCount : m_aGive[slot].byCount;
    count = std::min(count, held);
    if (count == 0 || count == m_aGive[slot].byCount)
        return false;
    return ctc::Sent(game->SendTradeUpdateItem(m_hTargetSerial, m_aGive[slot].hItem, count));
}

bool CTradeCart::OfferKolda(std::uint32_t amount)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game)
        return false;
    amount = std::min(amount, Logic_GetKolda());
    if (amount == m_uiGiveKolda)
        return false;
    return ctc::Sent(game->SendTradeKoldaUpdateReq(m_hTargetSerial, amount));
}

bool CTradeCart::ClickedSellButton()
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game)
        return false;
    return ctc::Sent(game->SendTradeEndReq(m_hTargetSerial, m_uiPartnerCounter, !m_bGiveLock));
}

bool CTradeCart::ClickedCloseButton()
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game)
        return false;
    return ctc::Sent(game->SendTradeCancelReq(m_hTargetSerial));
}

void CTradeCart::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventCharObjDelete) {
        const auto& gone = *static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (IsTrading() && gone.uiSerial == m_hTargetSerial && !(dialogs && dialogs->IsOpenDialog(kShopCartDialog)))
            EndTrade();
        return;
    }
    if (msg.Id == g_EventCalcPopupResult) {
        const auto& result = *static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        if (result.nSrcPlace == CTradeMovil::kKoldaPopup && IsTrading())
            OfferKolda(result.uiValue);
        return;
    }
    if (msg.Id != g_EventUserTrade)
        return;
    const auto& trade = *static_cast<const SVyrEventUserTrade*>(msg.pData);
    if (trade.byEventType == ctc::kStarted) {
        StartTrade(trade.uiSerial, trade.byValue);
        return;
    }
    if (!IsTrading())
        return;
    switch (trade.byEventType) {
    case ctc::kAdded: {
        ClearLocks();
        const int slot = FindSlot(1, kNone);
        if (slot == kNoSlot)
            return;
        sGiveSlot& give = m_aGive[slot];
        give.hItem = trade.uiValue;
        give.byCount = trade.byValue;
        give.byPlace = Logic_WhichBagHasItem(trade.uiValue);
        if (auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(trade.uiValue)))
            give.byPos = static_cast<std::uint8_t>(item->GetItemSlotIdx());
        return;
    }
    case ctc::kRemoved:
    case ctc::kRecounted: {
        const int slot = FindSlot(1, trade.uiValue);
        if (slot == kNoSlot) {
            UnknownItem(trade.byEventType == ctc::kRemoved ? "removal" : "new count", trade.uiValue);
            return;
        }
        ClearLocks();
        if (trade.byEventType == ctc::kRemoved)
            m_aGive[slot] = {};
        else
            m_aGive[slot].byCount = trade.byValue;
        return;
    }
    case ctc::kMoney:
        ClearLocks();
        m_uiGiveKolda = trade.uiValue;
        return;
    case ctc::kConfirmed: Accepted(true, trade.pExData); return;
    case ctc::kPartnerAdded: {
        ++m_uiPartnerCounter;
        ClearLocks();
        const int slot = FindSlot(0, kNone);
        if (slot == kNoSlot)
            return;
        sTakeSlot& take = m_aTake[slot];
        take.hItem = trade.uiValue;
        take.byCount = trade.byValue;
        if (const auto* data = static_cast<const SItemData*>(trade.pExData)) {
            take.uiTblidx = data->itemTblidx;
            take.bUnidentified = (data->bNeedToIdentify & 1) != 0;
        }
        return;
    }
    case ctc::kPartnerRemoved:
    case ctc::kPartnerRecounted: {
        const int slot = FindSlot(0, trade.uiValue);
        if (slot == kNoSlot) {
            UnknownItem(trade.byEventType == ctc::kPartnerRemoved ? "partner's removal" : "partner's new count",
                        trade.uiValue);
            return;
        }
        ++m_uiPartnerCounter;
        ClearLocks();
        if (trade.byEventType == ctc::kPartnerRemoved)
            m_aTake[slot] = {};
        else
            m_aTake[slot].byCount = trade.byValue;
        return;
    }
    case ctc::kPartnerMoney:
        ++m_uiPartnerCounter;
        ClearLocks();
        m_uiTakeKolda = trade.uiValue;
        return;
    case ctc::kPartnerConfirmed: Accepted(false, trade.pExData); return;
    case ctc::kCancelled: EndTrade(); return;
    default: return;
    }
}
