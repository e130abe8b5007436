// The miscellaneous page: moving dialogs and their default places, the
// double-click interval, the camera's field of view and height, and the two
// extra quick-slot bars with their lock. Nothing but the default-places
// button acts before OK.
#pragma once

#include "VyrClient/Client/Main/ui/options/COptionBase.h"

class COptionETC : public COptionBase
{
public:
    using COptionBase::Show;

    bool Create(COptionWindowGui* pOptionWindow) override;
    void OnInit() override;
    void OnReset() override;
    void OnOk() override;
    void OnCancel() override {}
    void OnHandleEvents(RWS::CMsg&) override {}

    void SetWindowMoveOnOff(int nValue);
    void SetMouseDash(int nValue);
    void SetMouseFOV(float fValue);
    void SetMouseViewPoint(float fValue);
    void OnClickedBtnWindowMoveDefault(gui::CComponent* pComponent);
    void OnMouseDashChanged(int) {}
    void OnToggledBtnExQuickSlot1(gui::CComponent* pComponent, bool bDown);
    void OnToggledBtnExQuickSlot2(gui::CComponent* pComponent, bool bDown);

    SOnOff& GetWindowMove() { return m_sWindowMove; }
    SOnOff& GetExQuickSlot1() { return m_sExQuickSlot1; }
    SOnOff& GetExQuickSlot2() { return m_sExQuickSlot2; }
    SOnOff& GetQuickSlotLock() { return m_sQuickSlotLock; }
    gui::CScrollBar* GetMouseDash() const { return m_pScbMouseDash; }
    gui::CScrollBar* GetFov() const { return m_pScbFov; }
    gui::CScrollBar* GetViewPoint() const { return m_pScbViewPoint; }
    gui::CButton* GetWindowMoveDefault() const { return m_pBtnWindowMoveDefault; }

private:
    void Fill(bool bDefaults);

    gui::CButton* m_pBtnWindowMoveDefault = nullptr;
    gui::CScrollBar* m_pScbMouseDash = nullptr;
    gui::CScrollBar* m_pScbFov = nullptr;
    gui::CScrollBar* m_pScbViewPoint = nullptr;
    SOnOff m_sWindowMove, m_sExQuickSlot1, m_sExQuickSlot2, m_sQuickSlotLock;
    gui::CSlot m_slotDefault, m_slotDashMoved, m_slotDashChanged, m_slotEx1, m_slotEx2;
};
