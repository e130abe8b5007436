// The bag bar (dialog 5): the avatar's five bag slots, each with its bag's
// used and total child slots. It owns the bag windows (68 + slot), hands
// them the avatar's item updates, marks where a dragged thing may go and
// flies an item's icon into its bag when it is created there.
#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CFlickerEffect.h"

namespace gui {
class CComponent;
class CStaticBox;
class CTexture;
} // namespace gui

class CKey;
class CBagBaseGui;
class CQelSobItem;

// One icon flying into a bag slot: it drops from 48 pixels above the slot to
// its middle over a second, fading out and shrinking to half, after waiting
// its turn behind the icons already flying; a flicker effect draws it.
class CGetItemEffect
{
public:
    void StartProc(int x, int y, gui::CTexture* icon, float delay, std::uint32_t serial);
    // False once the effect has landed and may be freed.
    bool Update(float elapsed);
    void Render();
    std::uint32_t GetSerial() const { return m_hSerial; }
    bool IsActive() const { return m_bActive; }
    float GetClock() const { return m_fClock; }
    int GetCenterX() const { return m_iX; }
    int GetCenterY() const { return m_iCenterY; }
    unsigned char GetAlpha() const { return m_Flicker.m_Surface.m_DrawShot.uAlpha; }
    const gui::CFlickerEffect& GetFlicker() const { return m_Flicker; }

private:
    int m_iStartY = 0, m_iEndY = 0, m_iX = 0, m_iCenterY = 0;
    bool m_bActive = false;
    float m_fClock = 0.0f;
    std::uint32_t m_hSerial = 0xFFFFFFFF;
    gui::CFlickerEffect m_Flicker;
};

// The y of the flying icon's centre at a clock of 0 to 1 second: a cubic
// Bezier, fast at first, slowing into the slot.
float GetItemEffectY(float startY, float endY, float clock);

class CBagSlotGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kSlots = 5;
    static constexpr int kDialogId = DIALOG_BAGSLOT;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    enum eFRITZEFFECT { FRITZ_NONE = 0, FRITZ_HALF = 1, FRITZ_FULL = 2 };

    explicit CBagSlotGui(const char* name);
    ~CBagSlotGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    bool UpdateData();
    void ShowIconDestination();
    void ShowDisableSlot(int disable, int slot);
    bool IsDisableSlot(int slot) const;
    void RemoveGetItemEffect(std::uint32_t serial);
    void DestroyStackNumber(int slot);
    bool CreateStackNumber(int slot, int total, int used);
    void FritzEffect(eFRITZEFFECT type, int slot);
    void ClickEffect(int press, int slot);
    static int GetBagSlotIdx(int x, int y);
    static CRectangle SlotRect(int slot);
    bool IsEnableBagPickUp(int slot);
    void StartGetItemEffect(int slot, gui::CTexture* icon, std::uint32_t serial);

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseOut(gui::CComponent*);
    void OnPaint();
    void OnMove(int x, int y);

    CBagBaseGui* GetBagWindow(int slot) const;
    std::uint32_t GetSlotMark(int slot) const { return slot >= 0 && slot < kSlots ? m_aMark[slot] : 0; }
    std::wstring CountText(int slot) const;
    const std::list<std::unique_ptr<CGetItemEffect>>& GetEffects() const { return m_listEffect; }

private:
    void SetSlotRectHardCode();
    CQelSobItem* BagInSlot(int slot) const;
    void ShowSlotInfo(int slot);
    void HideOwnInfo();
    void RestorePressed();
    void DropWindow(int slot);

    std::array<std::unique_ptr<CBagBaseGui>, kSlots> m_aWindow;
    std::array<std::uint32_t, kSlots> m_aSerial{kNone, kNone, kNone, kNone, kNone};
    std::array<CRectangle, kSlots> m_aRect{};
    std::array<CSurfaceGui, kSlots> m_aBack, m_aIcon, m_aDisable, m_aFocus, m_aFritz;
    std::array<std::uint32_t, kSlots> m_aMark{};
    std::array<gui::CStaticBox*, kSlots> m_aCount{};
    int m_iLeftDown = -1, m_iRightDown = -1, m_iTooltip = -1, m_iPressed = -1;
    bool m_bDirty = true;
    bool m_bLinked = false;
    std::list<std::unique_ptr<CGetItemEffect>> m_listEffect;
    gui::CSlot m_slotDown, m_slotUp, m_slotLeave, m_slotMove, m_slotPaint, m_slotMoveDlg;
};
