// The option re-roll dialog (dialog 89): an equipment item goes into the
// target slot and an option kit into the kit slot; after a confirmation one
// request re-rolls the item's options, and the reply shows the new options
// beside the old ones and what is left of the kit. One kit lets the player
// pick the option to aim for first.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

class CKey;
class CQelSobItem;
class CQelSobItemAttr;
struct sITEM_OPTION_SET;
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CStaticBox;
} // namespace gui

// Two slots, target and kit, run through this class as parallel arrays indexed by kTargetSlot and
// kKitSlot: one icon, focus overlay, disable overlay and hint word each. The held pieces are
// remembered by serial rather than by pointer, and m_eState says how far the exchange has come.
// The old and new options have separate label arrays of kRows entries, where the same row index
// joins a name to its value.
class CItemOptionRestructureGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ITEM_OPTION_RESTRUCTURE;
    static constexpr int kPlaceThisDialog = 19;
    // Marks an empty slot. Both serials start with it, so test against this value and not against
    // zero.
    static constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
    // Means that no option is selected; zero is not the empty value here either.
    static constexpr std::uint16_t kNoOption = 0xFFFF;
    static constexpr std::uint8_t kKitType = 89;
    static constexpr std::uint32_t kChoosingKit = 11120093;
    // Sizes all four label arrays, so a valid row index runs from 0 to 5.
    static constexpr int kRows = 6;
    // These values are array indices as well as names, and kSlots sizes the arrays, so a new slot
    // has to be added before kSlots.
    enum { kTargetSlot = 0, kKitSlot = 1, kSlots = 2 };

    enum STATE : int {
        STATE_NOT_READY = 0,
        STATE_READY = 1,
        STATE_REQUESTED = 2,
        STATE_CLOSE_REFUSED = 3,
        STATE_LOCKED = 4,
    };

    explicit CItemOptionRestructureGui(const char* name);
    ~CItemOptionRestructureGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    bool SetItemSlot(std::uint32_t serial, std::uint32_t place, std::uint32_t bagSlot, int slot, bool endCarry);
    void SetItem(CQelSobItem* item);
    void SetBoxItem(int count, CQelSobItem* item);
    void DeleteItem(bool keepState);
    void DeleteBoxItem(bool keepState);
    bool IsValidItem(const CQelSobItemAttr* attr, bool alarm);
    bool IsValidBoxItem(const CQelSobItemAttr* attr, bool alarm);
    bool IsValidIconPickup(int);
    bool IsValidRightBtnProc(int);
    void CheckReady();
    void SetState(STATE state);
    void EnableSelectOption(bool enable);
    void SetItemCurrentStats();
    void CreateStackNumber(int count);
    void ShowIconDestination(int show);
    void SetResult(const sITEM_OPTION_SET* set, int count);

    // The button handlers default their sender to null, so they can also be called directly
    // without a component.
    void OnClickedBtnClose(gui::CComponent* = nullptr);
    void OnClickedBtnCloseWide(gui::CComponent* = nullptr);
    void OnClickedBtnBuy(gui::CComponent* = nullptr);
    void OnClickedBtnRestructure(gui::CComponent* = nullptr);
    void OnSelectedOption(int index);
    void OnItemIconMouseEnter(gui::CComponent*);
    void OnItemIconMouseLeave(gui::CComponent*);
    void OnItemIconMouseDown(const CKey& key);
    void OnBoxItemIconMouseEnter(gui::CComponent*);
    void OnBoxItemIconMouseLeave(gui::CComponent*);
    void OnBoxItemIconMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnPaint();
    void OnMove(int x, int y);

    STATE GetState() const { return m_eState; }
    std::uint32_t TargetItem() const { return m_hTarget; }
    std::uint32_t KitItem() const { return m_hKit; }
    bool IsSelectOptionEnabled() const { return m_bSelectOptionEnabled; }
    std::uint16_t SelectedOption() const { return m_wSelectedOption; }
    // The index is not checked here or in the other slot and row getters: pass 0 or 1 for a slot
    // and 0 to 5 for a row.
    unsigned int SlotHint(int slot) const { return m_auiSlotHint[slot]; }
    bool IsOverlayShown(int slot) const { return m_asurDisable[slot].IsShow(); }
    const gui::CStaticBox* KitStackLabel() const { return m_pKitStackLabel; }
    gui::CStaticBox* BeforeName(int row) const { return m_apBeforeName[row]; }
    gui::CStaticBox* BeforeValue(int row) const { return m_apBeforeValue[row]; }
    gui::CStaticBox* AfterName(int row) const { return m_apAfterName[row]; }
    gui::CStaticBox* AfterValue(int row) const { return m_apAfterValue[row]; }
    gui::CComboBox* OptionCombo() const { return m_pSelectOption; }
    gui::CButton* StartButton() const { return m_pRestructure; }
    gui::CButton* CloseButton() const { return m_pClose; }
    gui::CButton* CloseWideButton() const { return m_pCloseWide; }

private:
    CQelSobItem* Piece(std::uint32_t serial) const;
    void Notify(int kind, std::uint32_t serial);
    void ApplyNotReady();
    void ShowOption(gui::CStaticBox* name, gui::CStaticBox* value, std::uint16_t key, std::uint32_t amount);
    void ShowOptionRecord(std::uint32_t key);
    void ClearRows();
    void SetSlotRectHardCode();
    void SlotPress(int slot, const CKey& key);
    void SlotEnter(int slot);
    void SlotLeave(int slot);
    gui::CComponent* SlotPanel(int slot) const;

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pCloseWide = nullptr;
    gui::CButton* m_pBuy = nullptr;
    gui::CButton* m_pRestructure = nullptr;
    gui::CComboBox* m_pSelectOption = nullptr;
    gui::CComponent* m_pTargetPanel = nullptr;
    gui::CComponent* m_pKitPanel = nullptr;
    // The row labels start out null, and the getters hand these pointers out as they are, so a
    // caller that may run before the labels exist has to test them.
    std::array<gui::CStaticBox*, kRows> m_apBeforeName{};
    std::array<gui::CStaticBox*, kRows> m_apBeforeValue{};
    std::array<gui::CStaticBox*, kRows> m_apAfterName{};
    std::array<gui::CStaticBox*, kRows> m_apAfterValue{};
    gui::CStaticBox* m_pKitStackLabel = nullptr;
    // Holds the signal connections for as long as the handlers may be called.
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;

    std::array<CSurfaceGui, kSlots> m_asurIcon;
    std::array<CSurfaceGui, kSlots> m_asurFocus;
    std::array<CSurfaceGui, kSlots> m_asurDisable;
    // The two bits are independent: 1 is a drop place, 2 is hover, and 3 is a drop place with the
    // mouse over it.
    std::array<unsigned int, kSlots> m_auiSlotHint{}; // bit 0 drop place, bit 1 hover

    STATE m_eState = STATE_NOT_READY;
    std::uint32_t m_hTarget = kNoSerial;
    std::uint32_t m_hKit = kNoSerial;
    // Where the held items lie, for the bag's release notice once they are gone.
    std::uint32_t m_uiTargetBag = 0, m_uiTargetPos = 0, m_uiKitBag = 0, m_uiKitPos = 0;
    bool m_bSelectOptionEnabled = false;
    // Kept apart from m_bSelectOptionEnabled, so whether a choice is allowed and which choice was
    // made can be read separately.
    std::uint16_t m_wSelectedOption = kNoOption;
    // -1 means no press is pending. Zero cannot serve for that, because it is kTargetSlot.
    int m_iPendingLeftSlot = -1;
    int m_iPendingRightSlot = -1;
};
