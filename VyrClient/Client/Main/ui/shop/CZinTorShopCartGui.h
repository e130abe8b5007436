// The point shop's cart (dialog 21): up to twelve purchase lines, each a good
// of the point shop with its count, bought together in one request. The cart
// follows the point shop's messages whether it is shown or not, and empties
// when the server confirms the purchase or ends the shop.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/shop/ShopCartSlot.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

struct sITEM_TBLDAT;
struct SVyrEventZinTorShopEvent;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CZinTorShopCartGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ZINTOR_SHOP_CART;
    static constexpr int kSlots = 12;
    static constexpr int kMostPieces = 20;
    static constexpr std::uint8_t kEmptyPos = 255;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr int kWidth = 200, kHeight = 744;

    // Sent as stored: the tab, the position in it (255 = empty) and the count.
    struct sLine {
        std::uint8_t byMerchantTab = 0;
        std::uint8_t byItemPos = kEmptyPos;
        std::uint8_t byStack = 0;
    };

    explicit CZinTorShopCartGui(const char* name);
    ~CZinTorShopCartGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void AddItem(int side, int slot, int count);
    void SubItem(int side, int slot, int count);
    void RegBuyItemByEvent(int slot, const SVyrEventZinTorShopEvent& event);
    int FindEmptySlot(int side) const;
    void CalcTotalBuyPrice();
    void Clear();

    void ClickedBuyButton(gui::CComponent* = nullptr);
    void ClickedCloseButton(gui::CComponent* = nullptr);
    void ClickUpButton(gui::CComponent* button);
    void ClickDownButton(gui::CComponent* button);

    // What the cart holds and shows, for tests.
    const sLine& GetLine(int slot) const { return m_aLine[slot]; }
    std::uint32_t GetSerial(int slot) const { return m_aSlot[slot].uiSerial; }
    std::uint32_t GetTotal() const { return m_uiTotal; }
    gui::CButton* GetBuyButton() const { return m_pBuy; }
    gui::CButton* GetUpButton(int slot) const { return m_aSlot[slot].pUp; }
    gui::CButton* GetDownButton(int slot) const { return m_aSlot[slot].pDown; }

private:
    struct sSlot : ShopCartSlot {
        std::uint32_t uiSerial = kNone;
        std::uint32_t uiPrice = 0;
        sITEM_TBLDAT* pItem = nullptr;
    };

    void EmptySlot(int slot);
    void SetCount(int slot, int count);
    void ShowSlot(int slot);
    bool SlotIndexOk(int slot, const char* what) const;
    void Place();

    std::array<sLine, kSlots> m_aLine{};
    std::array<sSlot, kSlots> m_aSlot{};
    std::uint32_t m_uiTotal = 0;

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CPanel* m_pBack = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pTotal = nullptr;
    gui::CButton* m_pBuy = nullptr;
    gui::CButton* m_pExit = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
