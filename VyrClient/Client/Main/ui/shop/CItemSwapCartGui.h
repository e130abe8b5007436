// The exchange shop's cart (dialog 47), beside the shop: it asks the player
// to confirm each exchange the shop raises and sends it, and it gathers up to
// twelve bag items to sell to the merchant, sold together. Its face comes
// from its scripts, on every device.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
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
class CStaticBox;
} // namespace gui

class CItemSwapCartGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ITEM_SWAP_CART;
    static constexpr int kShopDialog = 112;
    static constexpr int kSlots = 12;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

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
    // The cart built again from its scripts where it stood, linked to the shop again.
    void ResetCartTexture();
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    // The confirmation box of an exchange the shop asked for.
    void RegBuyItemByEvent(const SVyrEventShop& event);
    void RegSellItemByEvent(int slot, const SVyrEventShop& event);
    // A bag item dragged onto slot `slot`: a new line for it, or one more of it on its own line.
    void RegSellItemByDrag(int slot);
    void AddItem(int slot, int n, std::uint32_t itemIndex);
    void SubItem(int slot, int n, std::uint32_t itemIndex);
    void AddItemCount(int slot, int delta, std::uint32_t itemIndex);
    void ClearSlot(int slot);
    void Clear();
    void CalcTotalSellPrice();
    int FindEmptySlot() const;

    // The slot that holds the point (the dialog's own coordinates), -1 for none.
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
    std::uint32_t GetSerial(int slot) const { return m_aSlot[slot].GetSerial(); }
    const CRegularSlotGui& GetSlot(int slot) const { return m_aSlot[slot]; }
    std::uint32_t GetTotal() const { return m_uiTotal; }
    gui::CButton* GetSellButton() const { return m_pSellButton; }
    gui::CButton* GetExitButton() const { return m_pExitButton; }
    gui::CButton* GetUpButton(int slot) const { return m_apUp[slot]; }
    gui::CButton* GetDownButton(int slot) const { return m_apDown[slot]; }
    bool IsFocusShown() const { return m_bFocus; }

private:
    void Opened(std::uint32_t npcHandle);
    void Closed();
    std::uint32_t ItemIndexOf(int slot) const;

    std::uint32_t m_hNPCSerial = kNone;
    std::array<sLine, kSlots> m_aLine{};
    std::array<CRegularSlotGui, kSlots> m_aSlot{};
    std::array<gui::CButton*, kSlots> m_apUp{};
    std::array<gui::CButton*, kSlots> m_apDown{};
    std::uint32_t m_uiTotal = 0;
    int m_iPressed = -1; // the slot a press began on, -1 for none
    std::uint8_t m_byInfoSlot = 255;
    bool m_bFocus = false;
    CSurfaceGui m_FocusEffect;
    CSurfaceGui m_SellBar;

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CStaticBox* m_pTotal = nullptr;
    gui::CButton* m_pExitButton = nullptr;
    gui::CButton* m_pSellButton = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
