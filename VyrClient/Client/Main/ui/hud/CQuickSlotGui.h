// The quick slot bar (dialog 4): 4 bars of 12 slots kept per character by
// the server, filled from the quick-slot list the simulation keeps, used by
// the slot keys, and the slots the touch buttons act on.
#pragma once
#include <cstdint>
#include <list>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CRadarEffect.h"

namespace gui {
class CButton;
class CComponent;
class CFlash;
class CStaticBox;
} // namespace gui

class CKey;
struct CPos;
class CQelSobIcon;
struct sSKILL_TBLDAT;
struct SVyrEventQuickSlotDelNfy;

// One quick slot. An item slot holds every bag stack of its item kind, the
// placed one first; any other slot holds one object.
class CQuickSlotItem
{
public:
    struct _stQUICKSLOTOBJ {
        std::uint32_t hSerial = 0xFFFFFFFF;
        CQelSobIcon* pIcon = nullptr; // not owned
    };

    void Clear();
    void SetItem(std::uint32_t serial, CQelSobIcon* icon, std::uint8_t slotId);
    // True when the serial was in the slot.
    bool UnSetItem(std::uint32_t serial);
    bool IsEmpty() const { return m_listObj.empty(); }
    bool HasSerial(std::uint32_t serial) const;
    CQelSobIcon* GetFirstIcon() const;
    std::uint32_t GetFirstSerialID() const;
    const std::list<_stQUICKSLOTOBJ>& GetObjects() const { return m_listObj; }

    std::list<_stQUICKSLOTOBJ> m_listObj;
    std::int32_t m_iIconState = 0;
    std::int32_t m_iDisableReasons = 0;
    std::int32_t m_iIconClass = 255;
    std::uint8_t m_bySlotId = 255;
};

class CQuickSlotGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QUICKSLOT;
    static constexpr int kBars = 4;
    static constexpr int kSlots = 12;
    static constexpr int kRows = 3;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    explicit CQuickSlotGui(const char* name);
    ~CQuickSlotGui() override;

    // 0 when the bar's pages do not load.
    int Create();
    void Destroy() override;
    // A held slot key or right button starts its skill's RP bonus after half a second.
    void Update(float elapsed) override;
    void OnPaint();
    void OnClickedUpRow(gui::CComponent*);
    void OnClickedDownRow(gui::CComponent*);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    // The displayed position under a point of the dialog, -1 for none.
    static int GetQuickSlotIdx(int x, int y);
    int GetHoverPosition() const { return m_iHover; }
    int GetPressedPosition() const { return m_iPressed; }
    // The cool-down sweep of a displayed position: the cooling time it last drew.
    float GetRadarTime(int position) const
    {
        return position >= 0 && position < kRows * kSlots ? m_aRadar[position].m_fLastTime : 0.0f;
    }
    // A slot's rectangle in the dialog, row 0-2 and slot 0-11.
    static CRectangle SlotRect(int row, int slot);

    // Links the slot keys and the messages the store follows.
    void LinkEvents();
    // The quick-slot keys alone, lent to the observer bar while it stands.
    void LinkActionMap();
    void UnLinkActionMap();
    void UnLinkEvents();
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;

    // The redraw pass: each shown slot's icon, stack count, RP mark, cool-down sweep, grayed and disabled
    // marks and flash; `flags` says which disable reasons to recompute (0 none, 0xFFFFFFFF all).
    void UpdateAllSlot(std::uint32_t flags);
    int CreateStackNumber(int position, int count);
    int CreateFlashEffect(int position);
    void DestroyFlashEffect(int position);
    // Every shown slot flashes while an icon that may land on the bar is dragged.
    void ShowIconDestination();
    void AddItemIcon(std::uint32_t serial);
    void DeleteItemIcon(std::uint32_t serial);
    void EnableStateIcon(std::uint32_t serial, int state);
    static bool UseableCheck_ItemNeed(const sSKILL_TBLDAT* skill);

    void LoadQuickSlot();
    void SetIconToQuickSlot(int bar, int slot, std::uint32_t serial, CQelSobIcon* icon);
    void UnsetIconFromQuickSlot(int bar, int slot, std::uint32_t serial, int send);
    void SendPacketToSetIcon(int bar, int slot, CQelSobIcon* icon);
    void ClearQuickSlot();
    void SetVisibleRowCount(int rows);
    // Held keys and their hold timers follow their slots when the bar grows or shrinks by rows.
    void SwapKeyInputData(int oldRows, int newRows);
    void ChangeBar(bool next);

    int ActionMapQuickSlotDown(unsigned int key) { return KeyDown(0, key); }
    int ActionMapQuickSlotUp(unsigned int key) { return KeyUp(0, key); }
    int ActionMapQuickSlotExDown(unsigned int key) { return KeyDown(1, key); }
    int ActionMapQuickSlotExUp(unsigned int key) { return KeyUp(1, key); }
    int ActionMapQuickSlotEx2Down(unsigned int key) { return KeyDown(2, key); }
    int ActionMapQuickSlotEx2Up(unsigned int key) { return KeyUp(2, key); }
    int ActionMapQuickSlotChange(unsigned int next);

    void IconUseProc(int position);
    int IsEnablePutDown(int position);
    void IconPutDownProc(std::uint32_t serial, std::uint32_t place, int position);
    int CheckIconMoveLock();

    // The touch buttons: position k is slot k of the first key set's row.
    float GetSlotCoolRestante(int k) const;
    int AsignarAtajoMovil(std::uint32_t serial, int place, int k);
    int IsSlotVacio(int k) const;
    std::uint32_t MascaraAtajosMovil(std::uint32_t serial, int bar) const;
    std::wstring TextoAtajosMovil(std::uint32_t serial, int zeroForTenth) const;

    const CQuickSlotItem& GetSlot(int bar, int slot) const { return m_aSlot[bar][slot]; }
    int GetCurrentBar() const { return m_iCurrentBar; }
    int GetVisibleRows() const { return m_iVisibleRows; }
    bool IsLoaded() const { return !m_bNotLoaded; }
    void SetLock(bool lock) { m_bLock = lock; }
    bool IsKeyHeld(int position) const { return position >= 0 && position < kRows * kSlots && m_abKeyHeld[position]; }

    // The labels of a displayed position: its stack count (hidden when it
    // has none) and the name of the key that uses it.
    const gui::CStaticBox* GetStackLabel(int position) const;
    const gui::CStaticBox* GetKeyLabel(int position) const;
    // The whole seconds a cooling slot still waits, shown over its icon.
    const gui::CStaticBox* GetCoolLabel(int position) const;
    // Refreshes the cool-down seconds of the shown rows.
    void UpdateCoolLabels();
    // Writes the keys' names into the rows of their key sets.
    void RegisterShortCutkeyName();

    bool IsFlashShown(int position) const;
    bool IsGrayed(int position) const { return position >= 0 && position < kRows * kSlots && m_abGrayed[position]; }
    bool IsRadarRunning(int position) const
    {
        return position >= 0 && position < kRows * kSlots && m_aRadar[position].m_nRunning != 0;
    }
    bool IsRPMarkShown(int position) const
    {
        return position >= 0 && position < kRows * kSlots && m_aRPMark[position].IsShow();
    }

    // From row 0's first slot to the first slot of the row showing bar 0 (0, 0 when none shows it).
    CPos GetInitialRowPosOffset() const;

    // The bar shown on a row, -1 for a row not shown.
    int BarOfRow(int row) const;
    // The row a key set acts on, -1 when none.
    int RowOfKeySet(int set) const;

private:
    int KeyDown(int set, unsigned int key);
    int KeyUp(int set, unsigned int key);
    CQuickSlotItem* SlotAt(int position);
    void SendSetOrUnset(int bar, int slot);
    void CreateSlotLabels();
    // The summed count of a slot's identified stacks, 0 for a slot that is no stackable item.
    static int StackCount(const CQuickSlotItem& item);
    void CreateFlashes();
    // The disable reasons of a skill slot's record, recomputed for the flags asked.
    std::int32_t SkillDisableReasons(const sSKILL_TBLDAT* skill, bool combo, std::int32_t old,
                                     std::uint32_t flags) const;
    void StopRadarOf(int bar, int slot);
    void HandleSlotEvents(RWS::CMsg& msg);
    void UpdateKeyHolds(float elapsed);
    void SkillUpgraded(int skillSlot);
    void SkillsReset();
    void QuickSlotDelNfy(const SVyrEventQuickSlotDelNfy& notice);
    int PositionOf(int bar, int slot) const;

    CQuickSlotItem m_aSlot[kBars][kSlots];
    int m_iCurrentBar = 0;
    int m_iVisibleRows = 1;
    bool m_bNotLoaded = true;
    bool m_bLock = false;
    bool m_abKeyHeld[kRows * kSlots] = {};
    float m_afHoldTime[kRows * kSlots] = {};
    bool m_abRpBonusDone[kRows * kSlots] = {};
    bool m_abRpBonusResult[kRows * kSlots] = {};
    bool m_bMouseHoldDone = false;
    int m_iMouseRpSlot = -1;
    float m_fMouseHoldTime = 0.0f;
    bool m_bLinked = false;

    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CStaticBox* m_pNum = nullptr;
    gui::CStaticBox* m_apStack[kRows * kSlots] = {};
    gui::CStaticBox* m_apKeyName[kRows * kSlots] = {};
    gui::CStaticBox* m_apCool[kRows * kSlots] = {};
    void HideTooltip();

    // Clears the slot the mouse holds and lets the pointer go.
    void ReleasePress();

    int m_iLeftPressed = -1;
    int m_iRightPressed = -1;
    // The slot the mouse holds down, drawn pressed while the pointer is on it.
    int m_iPressed = -1;
    bool m_bPressedDrawn = false;
    int m_iHover = -1;
    gui::CSlot m_slotPrev, m_slotNext, m_slotPaint, m_slotDown, m_slotUp, m_slotMove, m_slotLeave;
    CSurfaceGui m_surBack, m_surIcon, m_surFocus, m_surGrayed, m_surDisable;
    gui::CRadarEffect m_aRadar[kRows * kSlots];
    CSurfaceGui m_aRPMark[kRows * kSlots];
    bool m_abGrayed[kRows * kSlots] = {};
    gui::CFlash* m_apFlash[kRows * kSlots] = {};
    unsigned int m_uiFlashFrame = 0;
    bool m_bAttackMode = false;
};
