// The vehicle panel (dialog 15): while the avatar rides, the get-off button
// and one fuel slot whose gauge counts the fuel's time down. Made when the
// ride starts and destroyed when it ends; the fuel stays remembered between
// rides in the avatar's other parameters.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
class CQelSobItem;
namespace gui {
class CButton;
class CComponent;
class CProgressBar;
} // namespace gui

class CVehicleGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_VEHICLE;
    // All bits set stands for "no item". m_hCapsule starts at this value rather than 0, so test
    // against it and not against zero.
    static constexpr std::uint32_t INVALID_SERIAL = 0xFFFFFFFF;

    explicit CVehicleGui(const char* name);
    ~CVehicleGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    // Overridden with an empty body, so this panel's own work per frame belongs in Update.
    void UpdateBeforeCamera(float) override {}
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    bool RegVehicleInfo(CQelSobItem* capsule);
    bool Fuel_CanRegister(std::uint32_t serial);
    void Fuel_Register(std::uint32_t serial);
    bool Fuel_Unegister(bool force, bool forget);
    void Fuel_LockUnlock_in_Bag();
    void Fuel_SetGauge();
    void Vehicle_Stop();

    std::uint32_t GetCapsuleSerial() const { return m_hCapsule; }
    // The fuel's serial is not stored apart: the slot is the one record of it, so this answer
    // changes as soon as the slot's content does.
    std::uint32_t GetFuelSerial() const { return m_slot.GetSerial(); }
    float GetFuelTime() const { return m_fFuelTime; }
    bool IsFuelDragged() const { return m_bFuelDragged; }
    bool IsGaugeShown() const;
    // This and the two getters below that return references point into the panel itself, so a
    // caller must not keep one past the panel's end.
    const std::wstring& GetGaugeTip() const { return m_wstrGaugeTip; }
    const CRegularSlotGui& GetFuelSlot() const { return m_slot; }
    const CSurfaceGui& GetGaugeBack() const { return m_surGaugeBack; }

private:
    using BagPair = std::pair<std::uint8_t, std::uint8_t>; // slot in the bag, bag index

    void OnClicked_ExitButton(gui::CComponent* component);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int oldX, int oldY);
    void PlaceSurfaces();

    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnPaint();
    void OnIconMoveClick();
    void ClearSlot();
    void ForgetFuel();
    void HideInfoWindow();
    bool DialogModeOn() const;

    gui::CButton* m_pExit = nullptr;
    gui::CProgressBar* m_pGauge = nullptr;
    CRegularSlotGui m_slot;
    CSurfaceGui m_surFocus;
    CSurfaceGui m_surDragHighlight;
    CSurfaceGui m_surGaugeBack;
    bool m_bMouseOver = false;
    bool m_bFuelDragged = false;
    bool m_bLeftPressed = false;
    bool m_bRightPressed = false;
    // Pairs sort by slot first and bag second, so {3, 1} comes before {4, 0}, and a pair inserted
    // twice is held once. Both sets share this order and can be compared directly.
    std::set<BagPair> m_setLocked;
    std::set<BagPair> m_setToLock;
    float m_fFuelTime = 0.0f;
    // Starts at zero, so the share of time left can be worked out only once this has been set.
    float m_fFuelTimeMax = 0.0f;
    std::uint32_t m_hCapsule = INVALID_SERIAL;
    std::wstring m_wstrGaugeTip;
    bool m_bPagesMade = false;
    bool m_bLinked = false;

    // Members are destroyed in reverse order, so these connections, declared last, go before the
    // surfaces and the fuel slot above them.
    gui::CSlot m_slotExit;
    gui::CSlot m_slotMouseDown;
    gui::CSlot m_slotMouseUp;
    gui::CSlot m_slotMove;
    gui::CSlot m_slotMouseMove;
    gui::CSlot m_slotMouseLeave;
    gui::CSlot m_slotPaint;
};
