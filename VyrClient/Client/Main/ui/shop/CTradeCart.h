// The trade cart: dialog 18 at a shop, dialog 19 while trading with a player.
// At a shop its left column gathers the merchant's goods to buy and its right
// column bag items to sell, each column sent whole with one press. In a trade
// the cart moves nothing itself: each change of the avatar's offer is a
// request, shown once the server confirms it, and the partner's changes
// arrive as notices. Any change of either offer clears both acceptances, so
// the two players accept only what both last saw; with both acceptances the
// server makes the exchange and the cart closes.
#pragma once
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CKey;
struct SItemData;
struct CPos;
class CTradeMovil;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
class CTexture;
} // namespace gui

class CTradeCart : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kShopCartDialog = 18;
    static constexpr int kTradeDialog = 19;
    static constexpr int kNPCShopDialog = 100;
    static constexpr int kSlots = 12;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr int kNoSlot = 255;
    static constexpr int kLeft = 0, kRight = 1;

    enum eTradeCartTextureType { TEXTURE_TYPE_NORMAL = 0, TEXTURE_TYPE_TOURNAMENT = 1 };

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
        // The item's record as the server described it, for its information window.
        std::array<std::uint8_t, 132> abyItemData{};
    };

    explicit CTradeCart(const char* name = "TradeCart");
    ~CTradeCart() override;

    // Builds its page and links the cart's messages.
    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    // The touch trade window over the cart's frame, while it trades with the touch routes on.
    CTradeMovil* GetTouch() const { return m_pTouch.get(); }

    void SetTargetSerial(std::uint32_t serial) { m_hTargetSerial = serial; }
    std::uint32_t GetTargetSerial() const { return m_hTargetSerial; }
    int GetMode() const { return m_iMode; }
    eTradeCartTextureType GetTextureType() const { return m_eTextureType; }
    // Rebuilds the page from the scripts of that type (the tournament merchant's have their own).
    void ResetCartTexture(eTradeCartTextureType type);
    void Clear();
    void CheckInfoWindow();
    // Opens the cart as that dialog for the NPC or the partner; closes it, emptied, with its amounts reset.
    void OpenCart(int id, std::uint32_t target);
    void CloseCart(int id);

    // The avatar's requests, each addressed to the partner; counts and money
    // are held to what the avatar has.
    bool OfferItem(std::uint32_t itemHandle, std::uint8_t count);
    bool WithdrawItem(int slot);
    bool ChangeCount(int slot, std::uint8_t count);
    bool OfferKolda(std::uint32_t amount);
    // Buys the left column at the shop.
    bool ClickedBuyButton(gui::CComponent* = nullptr);
    // Sells the right column at the shop; in a trade accepts the offers as they stand, or takes the
    // acceptance back.
    bool ClickedSellButton(gui::CComponent* = nullptr);
    bool ClickedCloseButton(gui::CComponent* = nullptr);
    void ClickedKoldaButton(gui::CComponent* = nullptr);
    void ClickUpButton(gui::CComponent* button);
    void ClickDownButton(gui::CComponent* button);

    // The columns' counts (side 0 left, 1 right; slot 0-11).
    void ClearSlot(int side, int slot);
    void AddItem(int side, int slot, int step, std::uint32_t tblidx);
    void SubItem(int side, int slot, int step, std::uint32_t tblidx);
    void AddItemCount(int side, int slot, int delta, std::uint32_t tblidx);
    void UpdateCount(std::uint8_t side, std::uint8_t slot, std::uint8_t count);
    int FindEmptySlot(int side) const;
    int FindSlot(int side, std::uint32_t serial) const;
    int PtinSlot(int side, int x, int y) const;
    void CalcTotalBuyPrice();
    void CalcTotalSellPrice();
    // At the shop: a good dropped from the merchant's page, a bag item dropped on the sale side.
    void RegBuyItemByDrag(int slot);
    void RegSellItemByDrag(int slot);
    // In a trade: the avatar's item the server took into its offer, the partner's item it reported.
    void RegGiveItemByPacket(int slot, std::uint32_t itemHandle, std::uint8_t count);
    void RegTakeItemByPacket(int slot, std::uint32_t itemHandle, const SItemData* data, std::uint8_t count);

    // Pointer, wheel and painting on the page.
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnPaint();
    void OnPostPaint();
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    void OnCaptureMouseDown(const CKey& key);

    bool IsTrading() const { return m_iMode == kTradeDialog; }
    const sGiveSlot& GiveSlot(int slot) const { return m_aGive[slot]; }
    const sTakeSlot& TakeSlot(int slot) const { return m_aTake[slot]; }
    const sSHOP_BUY_CART& BuyLine(int slot) const { return m_aBuy[slot]; }
    const sSHOP_SELL_CART& SellLine(int slot) const { return m_aSell[slot]; }
    const CRegularSlotGui& Slot(int side, int slot) const { return m_aSlot[side][slot]; }
    std::uint32_t GetGiveKolda() const { return m_uiGiveKolda; }
    std::uint32_t GetTakeKolda() const { return m_uiTakeKolda; }
    std::uint32_t GetBuyTotal() const { return m_uiBuyTotal; }
    bool IsGiveLocked() const { return m_bGiveLock; }
    bool IsTakeLocked() const { return m_bTakeLock; }
    std::uint32_t GetPartnerCounter() const { return m_uiPartnerCounter; }
    int GetPartnerFreeSlots() const { return m_iPartnerFree; }
    gui::CStaticBox* GetTitleBox() const { return m_pTitle; }
    gui::CStaticBox* GetTotalBox(int side) const { return side == kLeft ? m_pLeftTotal : m_pRightTotal; }
    gui::CButton* GetArrow(bool up, int side, int slot) const { return (up ? m_apUp : m_apDown)[side][slot]; }

private:
    bool Build();
    // The side's line at the slot while it holds an item; a slot out of range is reported under the method.
    const CRegularSlotGui* FilledLine(int side, int slot, const char* method) const;
    void OnExit(gui::CComponent*);
    void OnBuy(gui::CComponent*);
    void OnSell(gui::CComponent*);
    void StartShop(std::uint32_t npc, bool eventItemShop);
    void EndShop();
    void HandleShop(const SVyrEventShop& shop);
    void RegBuyItemByEvent(int slot, const SVyrEventShop& shop);
    void RegSellItemByEvent(int slot, SVyrEventShop shop);
    // The sale rules an item must pass before it goes on the sale side; its record, or null.
    const sITEM_TBLDAT* SellableRecord(std::uint32_t handle, const char* how);
    void EmptyLeft(int slot);
    void EmptyRight(int slot);
    void GreyInBag(int slot, bool grey);
    void PlaceSlot(int side, int slot);
    void ShowMarker(int side, int from);
    void SetArrowsShown(int side, bool shown);
    void StartTrade(std::uint32_t partner, std::uint8_t partnerFree);
    void EndTrade();
    void ClearLocks();
    void Accepted(bool mine, const void* flag);
    void UnknownItem(const char* what, std::uint32_t itemHandle);
    bool TouchEntered() const;
    std::pair<int, int> SlotAt(int x, int y) const;
    std::pair<int, int> ArrowOf(gui::CComponent* button) const;

    std::uint8_t m_byInfoSlot = kNoSlot;
    std::wstring m_wstrInfoText;
    std::pair<int, int> m_pressed{-1, -1};
    gui::CTexture* m_pMoneyIcon = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pKolda = nullptr;
    gui::CButton* m_pBuy = nullptr;
    gui::CButton* m_pSell = nullptr;
    gui::CButton* m_apUp[2][kSlots] = {};
    gui::CButton* m_apDown[2][kSlots] = {};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pLeftTotal = nullptr;
    gui::CStaticBox* m_pRightTotal = nullptr;
    CSurfaceGui m_FocusEffect;
    CSurfaceGui m_BuyBar, m_SellBar, m_GiveBar, m_TakeBar;
    CSurfaceGui m_KoldaFocus;
    CWindowby3 m_LeftLock, m_RightLock;
    bool m_bFocus = false;
    bool m_bKoldaDragFocus = false;
    eTradeCartTextureType m_eTextureType = TEXTURE_TYPE_NORMAL;
    // The shop the opening event started, so a purchase goes to the request of that shop.
    CNPCShop::eShopType m_eShopType = CNPCShop::SHOP_TYPE_NORMAL;

    int m_iMode = kShopCartDialog;
    std::uint32_t m_hTargetSerial = kNone;
    std::array<std::array<CRegularSlotGui, kSlots>, 2> m_aSlot;
    std::array<sSHOP_BUY_CART, kSlots> m_aBuy{};
    std::array<sSHOP_SELL_CART, kSlots> m_aSell{};
    std::array<sGiveSlot, kSlots> m_aGive{};
    std::array<sTakeSlot, kSlots> m_aTake{};
    std::uint32_t m_uiGiveKolda = 0;
    std::uint32_t m_uiTakeKolda = 0;
    std::uint32_t m_uiBuyTotal = 0;
    int m_iPartnerFree = kSlots;
    int m_iOwnFree = kSlots;
    bool m_bGiveLock = false;
    bool m_bTakeLock = false;
    std::uint32_t m_uiPartnerCounter = 0;
    bool m_bUnknownReported = false;
    bool m_bLinked = false;
    bool m_bSlotsMade = false;
    std::vector<gui::CSlot> m_vecSlots;
    std::unique_ptr<CTradeMovil> m_pTouch;
};
