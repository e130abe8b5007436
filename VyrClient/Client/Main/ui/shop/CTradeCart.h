// The trade cart: dialog 18 at a shop, dialog 19 while trading with a player.
// In a trade the cart moves nothing itself: each change of the avatar's offer
// is a request, shown once the server confirms it, and the partner's changes
// arrive as notices. Any change of either offer clears both acceptances, so
// the two players accept only what both last saw; with both acceptances the
// server makes the exchange and the cart closes.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CTradeMovil;
namespace gui {
class CComponent;
}

class CTradeCart : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kShopCartDialog = 18;
    static constexpr int kTradeDialog = 19;
    static constexpr int kNPCShopDialog = 100;
    static constexpr int kSlots = 12;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr int kNoSlot = 255;

    // One item of the avatar's offer: the item and where it lies in the bags.
    struct sGiveSlot {
        std::uint32_t hItem = kNone;
        std::uint8_t byCount = 0;
        std::uint8_t byPlace = 0xFF;
        std::uint8_t byPos = 0xFF;
    };
    // One item of the partner's offer, as the server described it.
    struct sTakeSlot {
        std::uint32_t hItem = kNone;
        std::uint32_t uiTblidx = kNone;
        std::uint8_t byCount = 0;
        bool bUnidentified = false;
    };

    explicit CTradeCart(const char* name = "TradeCart");
    ~CTradeCart() override;

    // Builds its page and links the trade's messages.
    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    // The touch trade window over the cart's frame, while it trades with the touch routes on.
    CTradeMovil* GetMovil() const { return m_pMovil.get(); }

    void SetTargetSerial(std::uint32_t serial) { m_hTargetSerial = serial; }
    std::uint32_t GetTargetSerial() const { return m_hTargetSerial; }

    // The avatar's requests, each addressed to the partner; counts and money
    // are held to what the avatar has.
    bool OfferItem(std::uint32_t itemHandle, std::uint8_t count);
    bool WithdrawItem(int slot);
    bool ChangeCount(int slot, std::uint8_t count);
    bool OfferKolda(std::uint32_t amount);
    // Accepts the offers as they stand, or takes the acceptance back.
    bool ClickedSellButton();
    bool ClickedCloseButton();

    int FindSlot(int side, std::uint32_t itemHandle) const;
    bool IsTrading() const { return m_iMode == kTradeDialog; }
    const sGiveSlot& GiveSlot(int slot) const { return m_aGive[slot]; }
    const sTakeSlot& TakeSlot(int slot) const { return m_aTake[slot]; }
    std::uint32_t GetGiveKolda() const { return m_uiGiveKolda; }
    std::uint32_t GetTakeKolda() const { return m_uiTakeKolda; }
    bool IsGiveLocked() const { return m_bGiveLock; }
    bool IsTakeLocked() const { return m_bTakeLock; }
    std::uint32_t GetPartnerCounter() const { return m_uiPartnerCounter; }
    int GetPartnerFreeSlots() const { return m_iPartnerFree; }

private:
    void OnExit(gui::CComponent*);
    void OnAccept(gui::CComponent*);
    void StartTrade(std::uint32_t partner, std::uint8_t partnerFree);
    void EndTrade();
    void ClearLocks();
    void Accepted(bool mine, const void* flag);
    void UnknownItem(const char* what, std::uint32_t itemHandle);

    int m_iMode = kShopCartDialog;
    std::uint32_t m_hTargetSerial = kNone;
    std::array<sGiveSlot, kSlots> m_aGive{};
    std::array<sTakeSlot, kSlots> m_aTake{};
    std::uint32_t m_uiGiveKolda = 0;
    std::uint32_t m_uiTakeKolda = 0;
    int m_iPartnerFree = kSlots;
    bool m_bGiveLock = false;
    bool m_bTakeLock = false;
    std::uint32_t m_uiPartnerCounter = 0;
    bool m_bUnknownReported = false;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
    std::unique_ptr<CTradeMovil> m_pMovil;
};
