// The exchange shop's cart (dialog 47), beside the shop: it asks the player
// to confirm each exchange the shop raises and sends it, and it gathers up to
// twelve bag items to sell to the merchant, sold together.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/shop/ShopCartSlot.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

class CKey;
struct CPos;
struct SVyrEventShop;
struct sITEM_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CItemSwapCartGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ITEM_SWAP_CART;
    static constexpr int kShopDialog = 112;
    static constexpr int kSlots = 12;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr int kWidth = 200, kHeight = 476;

    // One sale line: the bag container (1 to 5), the slot in it and how many.
    struct sLine {
        std::uint8_t byPlace = 0;
        std::uint8_t byPos = 0;
        std::uint8_t byStack = 0;
    };

    explicit CItemSwapCartGui(const char* name);
    ~CItemSwapCartGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    // The confirmation box of an exchange the shop asked for.
    void RegBuyItemByEvent(const SVyrEventShop& event);
    void RegSellItemByEvent(int slot, const SVyrEventShop& event);
    // A bag item dragged onto slot `slot`: a new line for it, or one more of it on its own line.
    void RegSellItemByDrag(int slot);
    void AddItem(int slot, int n);
    void SubItem(int slot, int n);
    void ClearSlot(int slot);
    void Clear();
    void CalcTotalSellPrice();
    int FindEmptySlot() const;

    // The slot whose cell holds the point (the dialog's own coordinates), -1 for none.
    int PtinSlot(int x, int y) const;

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    // Over a line the focus and its item's information; a press on the cart raises the shop with it.
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnMove(int x, int y);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);

    void ClickedSellButton(gui::CComponent* = nullptr);
    void ClickUpButton(gui::CComponent* button);
    void ClickDownButton(gui::CComponent* button);

    std::uint32_t GetNPCHandle() const { return m_hNPCSerial; }
    const sLine& GetLine(int slot) const { return m_aLine[slot]; }
    std::uint32_t GetSerial(int slot) const { return m_aSlot[slot].hItem; }
    std::uint32_t GetTotal() const { return m_uiTotal; }
    gui::CButton* GetSellButton() const { return m_pSell; }
    bool IsFocusShown() const { return m_bFocus; }

private:
    struct sSlot : ShopCartSlot {
        std::uint32_t hItem = kNone;
        sITEM_TBLDAT* pItem = nullptr;
    };

    void Opened(std::uint32_t npcHandle);
    void Closed();
    void ShowSlot(int slot);
    void SetCount(int slot, int count);
    void Place();

    std::uint32_t m_hNPCSerial = kNone;
    std::array<sLine, kSlots> m_aLine{};
    std::array<sSlot, kSlots> m_aSlot{};
    std::uint32_t m_uiTotal = 0;
    int m_iPressed = -1; // the slot a press began on, -1 for none
    std::uint8_t m_byInfoSlot = 255;
    bool m_bFocus = false;
    CSurfaceGui m_FocusEffect;

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CPanel* m_pBack = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pTotal = nullptr;
    gui::CButton* m_pSell = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
