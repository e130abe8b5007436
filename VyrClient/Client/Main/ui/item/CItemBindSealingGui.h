// The sealing dialog (dialog 111): an item that its restriction binds goes
// into the item slot and a stack of seal coins into the coin slot; once the
// coins suffice the one button turns from close into seal and sends the
// request. The server's sealed state moves the item into the sealed slot.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <cstdint>
#include <vector>

// The class uses CKey and the gui widgets only by pointer or reference, so forward declarations
// are enough. gui::CSlot is different: a vector holds it by value, and that needs its full
// definition.
class CKey;
namespace gui {
class CButton;
class CComponent;
class CFlash;
class CPanel;
class CStaticBox;
} // namespace gui

// Three slots, each with a panel of its own, make up the state. A new dialog starts with both
// serials at kNoSerial, no coins counted and the ready flag at zero, so IsReady() is false until
// something sets the flag.
class CItemBindSealingGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ITEM_BIND_SEALING;
    // Marks an empty slot in both serial fields. Compare ItemSerial() and CoinSerial() with it
    // before using them to look anything up.
    static constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
    static constexpr std::uint8_t kSealed = 100;

    explicit CItemBindSealingGui(const char* name);
    ~CItemBindSealingGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SetItem(unsigned int serial, unsigned char place, unsigned char pos);
    // Serials are 32 bits wide, but the stack count is a single byte. A caller has to keep it
    // within 0 to 255, since 300 would arrive as 44.
    void SetSealItem(unsigned int serial, unsigned char place, unsigned char pos, unsigned char stackCount);
    void SetSealedItem(unsigned int serial);
    void CheckReady();
    void UpdateSealCoinsAfterSealing();
    void UnsetItems();
    void ShowItemInfoWindow(int show);
    void ShowSealItemInfoWindow(int show);
    void ShowSealedItemInfoWindow(int show);

    // The default argument lets other code call the handler directly, without a component to name
    // as the sender.
    void OnClickedBtnClose(gui::CComponent* = nullptr);
    void OnClickedBtnSeal(gui::CComponent* = nullptr);
    void OnMouseDownPnlAttachItem(const CKey& key);
    void OnMouseUpPnlAttachItem(const CKey& key);
    void OnMouseDownPnlAttachSealCoinItem(const CKey& key);
    void OnMouseUpPnlAttachSealCoinItem(const CKey& key);
    void OnMouseUpPnlSealedItem(const CKey& key);
    void OnMouseEnterPnlAttachItem(gui::CComponent*);
    void OnMouseEnterPnlAttachSealCoinItem(gui::CComponent*);
    void OnMouseEnterPnlSealedItem(gui::CComponent*);
    void OnMouseLeavePanel(gui::CComponent*);
    void OnSealSuccessEffectEnd(gui::CComponent* component);

    bool IsReady() const { return m_byReady != 0; }
    std::uint8_t RequiredCoins() const { return m_byRequiredCoins; }
    std::uint8_t SlotCoins() const { return m_bySlotCoins; }
    std::uint32_t ItemSerial() const { return m_uiItemSerial; }
    std::uint32_t CoinSerial() const { return m_uiCoinSerial; }
    // The three slot accessors return references into the dialog itself, so they show later
    // changes and must not outlive it.
    const CRegularSlotGui& ItemSlot() const { return m_itemSlot; }
    const CRegularSlotGui& CoinSlot() const { return m_coinSlot; }
    const CRegularSlotGui& SealedSlot() const { return m_sealedSlot; }
    // Null as long as the member has not been set, so test the pointer before use.
    gui::CFlash* SuccessFlash() const { return m_pSuccessFlash; }

private:
    void Lock(int kind, std::uint8_t place, std::uint8_t pos, std::uint32_t serial);
    void ClearCoinSlot();
    void ShowCount(gui::CStaticBox* box, unsigned int value);
    void ShowSlotInfo(const CRegularSlotGui& slot, gui::CComponent* panel, int show);
    void OnPaintPnlAttachItem();
    void OnPaintPnlAttachSealCoinItem();
    void OnPaintPnlSealedItem();
    void Move(int x, int y);
    // The pointer (in the panel's own coordinates) lies on the panel's slot.
    static bool OnSlot(const CRegularSlotGui& slot, const CKey& key);

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pSeal = nullptr;
    gui::CComponent* m_pItemPanel = nullptr;
    gui::CComponent* m_pCoinPanel = nullptr;
    gui::CComponent* m_pSealedPanel = nullptr;
    gui::CStaticBox* m_pNeedCoin = nullptr;
    gui::CStaticBox* m_pCardCoin = nullptr;
    gui::CFlash* m_pSuccessFlash = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;

    std::uint8_t m_byReady = 0;
    std::uint8_t m_byRequiredCoins = 0;
    std::uint8_t m_bySlotCoins = 0;
    std::uint32_t m_uiItemSerial = kNoSerial;
    std::uint8_t m_byItemPlace = 0xFF;
    std::uint8_t m_byItemPos = 0xFF;
    std::uint32_t m_uiCoinSerial = kNoSerial;
    // Unlike the item's place and position, which start at 0xFF, the coin's start at 0. Zero
    // therefore cannot mark an empty coin slot; m_uiCoinSerial does that.
    std::uint8_t m_byCoinPlace = 0;
    std::uint8_t m_byCoinPos = 0;
    CRegularSlotGui m_itemSlot;
    CRegularSlotGui m_coinSlot;
    CRegularSlotGui m_sealedSlot;
};
