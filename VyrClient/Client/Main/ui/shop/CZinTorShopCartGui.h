// The point shop's cart (dialog 21): up to twelve purchase lines, each a good
// of the point shop with its count, bought together in one request. The cart
// follows the point shop's messages whether it is shown or not, and empties
// when the server confirms the purchase or ends the shop.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

class CKey;
struct CPos;
struct sITEM_TBLDAT;
struct SVyrEventZinTorShopEvent;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CZinTorShopCartGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ZINTOR_SHOP_CART;
    static constexpr int kSlots = 12;
    static constexpr int kMostPieces = 20;
    static constexpr std::uint8_t kEmptyPos = 255;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    // The face of its script: two columns of six slots, the total and the buy button under them.
    static constexpr int kWidth = 110, kHeight = 470;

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
    // A good dragged from the point shop and let go on the slot.
    void RegBuyItemByDrag(int slot);
    int FindEmptySlot(int side) const;
    int PtinSlot(int side, int x, int y) const;
    void CalcTotalBuyPrice();
    void Clear();

    void ClickedBuyButton(gui::CComponent* = nullptr);
    void ClickedCloseButton(gui::CComponent* = nullptr);
    void ClickUpButton(gui::CComponent* button);
    void ClickDownButton(gui::CComponent* button);

    // Pointer, wheel and painting on the page.
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnMove(int x, int y);
    void OnPaint();
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    void OnCaptureMouseDown(const CKey& key);

    // What the cart holds and shows, for tests.
    const sLine& GetLine(int slot) const { return m_aLine[slot]; }
    std::uint32_t GetSerial(int slot) const { return m_aSlot[slot].uiSerial; }
    const CRegularSlotGui& GetSlot(int slot) const { return m_aSlot[slot].slot; }
    std::uint32_t GetTotal() const { return m_uiTotal; }
    gui::CButton* GetBuyButton() const { return m_pBuy; }
    gui::CButton* GetExitButton() const { return m_pExit; }
    gui::CButton* GetUpButton(int slot) const { return m_aSlot[slot].pUp; }
    gui::CButton* GetDownButton(int slot) const { return m_aSlot[slot].pDown; }
    // A slot's square, in the dialog's coordinates.
    CRectangle GetSlotRect(int slot) const;
    bool IsFocusShown() const { return m_bFocus; }

private:
    struct sSlot {
        CRegularSlotGui slot;
        gui::CButton* pUp = nullptr;
        gui::CButton* pDown = nullptr;
        std::uint32_t uiSerial = kNone;
        std::uint32_t uiPrice = 0;
        sITEM_TBLDAT* pItem = nullptr;
    };

    void EmptySlot(int slot);
    void SetCount(int slot, int count);
    void ShowSlot(int slot);
    bool SlotIndexOk(int slot, const char* what) const;
    // The point shop's good set on an empty slot with its count; a timed good goes to its own dialog.
    void FillSlot(int slot, sITEM_TBLDAT* record, std::uint32_t price, int tab, int pos, int count);

    std::array<sLine, kSlots> m_aLine{};
    std::array<sSlot, kSlots> m_aSlot{};
    std::uint32_t m_uiTotal = 0;
    std::uint8_t m_byHoverSlot = 255;
    // A press on a slot, kept until its release: -1 none.
    int m_iPressedSlot = -1;
    bool m_bFocus = false;
    CSurfaceGui m_FocusEffect;

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CStaticBox* m_pTotal = nullptr;
    gui::CButton* m_pBuy = nullptr;
    gui::CButton* m_pExit = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
