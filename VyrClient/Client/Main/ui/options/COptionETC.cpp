/*
 * Carries the miscellaneous settings between storage and the page's on/off pairs and sliders.
 * Create looks the controls up by name and fails if one is absent, because the other methods use
 * them unchecked. Fill loads the controls from either the stored values or the default table, and
 * OnOk writes them back and passes them on to the camera, the double-click interval and the event
 * generator. Sliders hold whole steps, which the Logic_Option functions convert to and from the
 * stored values. The toggle handlers keep the second extra quick-slot bar from being on without
 * the first.
 */
#include "VyrClient/Client/Main/ui/options/COptionETC.h"

#include "VyrClient/Client/Main/logic/VyrOptionFileSliders.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"

namespace coptionetc_detail {
// Storage keys; the same numbers select the defaults and the slider conversions.
constexpr unsigned int kMoveable = 6004, kDash = 6005, kFov = 6006, kViewPoint = 6007;
constexpr unsigned int kEx1 = 8000, kEx2 = 8001, kLock = 8002;

// Null when the name is absent or belongs to another kind of component, so one test in Create
// covers both.
gui::CButton* Button(COptionETC* page, const char* name)
{
    return dynamic_cast<gui::CButton*>(page->GetComponent(name));
}
} // namespace coptionetc_detail

bool COptionETC::Create(COptionWindowGui* pOptionWindow)
{
    using namespace coptionetc_detail;
    COptionBase::Create(pOptionWindow);
    gui::CComponent* labels[8];
    for (int i = 0; i < 8; ++i) {
        // Labels are numbered from 1 in the layout and groups from 0 here: stbMiddle1 belongs to
        // group 0 and stbMiddle8 to group 7.
        labels[i] = GetComponent("stbMiddle" + std::to_string(i + 1));
        if (!labels[i])
            return false;
    }
    gui::CButton* moveOn = Button(this, "btnETCWindowMoveOn");
    gui::CButton* moveOff = Button(this, "btnETCWindowMoveOff");
    m_pBtnWindowMoveDefault = Button(this, "btnETCWindowMoveDefault");
    m_pScbMouseDash = dynamic_cast<gui::CScrollBar*>(GetComponent("scbMouseDash"));
    m_pScbFov = dynamic_cast<gui::CScrollBar*>(GetComponent("scbFOV"));
    m_pScbViewPoint = dynamic_cast<gui::CScrollBar*>(GetComponent("scbViewPoint"));
    gui::CButton* ex1On = Button(this, "btnETCExQuickSlot1On");
    gui::CButton* ex1Off = Button(this, "btnETCExQuickSlot1Off");
    gui::CButton* ex2On = Button(this, "btnETCExQuickSlot2On");
    gui::CButton* ex2Off = Button(this, "btnETCExQuickSlot2Off");
    gui::CButton* lockOn = Button(this, "btnETCExQuickSlotLockOn");
    gui::CButton* lockOff = Button(this, "btnETCExQuickSlotLockOff");
    if (!moveOn || !moveOff || !m_pBtnWindowMoveDefault || !m_pScbMouseDash || !m_pScbFov || !m_pScbViewPoint ||
        !ex1On || !ex1Off || !ex2On || !ex2Off || !lockOn || !lockOff)
        return false;
    using C = gui::CComponent*;
    // Closes each component list given to SetComponentGroup. It is typed, like the C casts, so
    // that every entry goes in as a gui::CComponent pointer.
    const C end = nullptr;
    SetComponentGroup(0, DisplayString("DST_OPTION_ETC_WINDOWMOVE"),
                      DisplayString("DST_OPTION_TOOLTIP_WINDOW_MOVEABLE"), labels[0], C(moveOn), C(moveOff), end);
    SetComponentOnOff(&m_sWindowMove, moveOn, moveOff, 1);
    m_pBtnWindowMoveDefault->SetText(DisplayString("DST_OPTION_ETC_WINDOWMOVE_DEFAULT"));
    m_pBtnWindowMoveDefault->SetToolTip(std::wstring(DisplayString("DST_OPTION_TOOLTIP_WINDOW_DEFAULT")));
    SetComponentGroup(1, L"", L"", labels[1], C(m_pBtnWindowMoveDefault), end);
    SetComponentGroup(2, DisplayString("DST_OPTION_ETC_MOUSEDASH"), DisplayString("DST_OPTION_TOOLTIP_MOUSE_DASH"),
                      labels[2], C(m_pScbMouseDash), end);
    m_pScbMouseDash->SetRange(0, 100);
    SetComponentGroup(3, DisplayString("DST_OPTION_ETC_FOV"), DisplayString("DST_OPTION_TOOLTIP_FOV"), labels[3],
                      C(m_pScbFov), end);
    // SetMouseFOV adds 40 to this value, so the slider's 0 to 30 means 40 to 70 for the camera.
    m_pScbFov->SetRange(0, 30);
    SetComponentGroup(4, DisplayString("DST_OPTION_ETC_VIEW_POINT"), DisplayString("DST_OPTION_TOOLTIP_VIEW_POINT"),
                      labels[4], C(m_pScbViewPoint), end);
    m_pScbViewPoint->SetRange(0, 20);
    SetComponentGroup(5, DisplayString("DST_OPTION_ETC_EX_QUICKSLOT1"),
                      DisplayString("DST_OPTION_TOOLTIP_EX_QUICKSLOT1"), labels[5], C(ex1On), C(ex1Off), end);
    SetComponentOnOff(&m_sExQuickSlot1, ex1On, ex1Off, 1);
    SetComponentGroup(6, DisplayString("DST_OPTION_ETC_EX_QUICKSLOT2"),
                      DisplayString("DST_OPTION_TOOLTIP_EX_QUICKSLOT2"), labels[6], C(ex2On), C(ex2Off), end);
    SetComponentOnOff(&m_sExQuickSlot2, ex2On, ex2Off, 1);
    SetComponentGroup(7, DisplayString("DST_OPTION_ETC_EX_QUICKSLOT_LOCK"),
                      DisplayString("DST_OPTION_TOOLTIP_QUICKSLOT_LOCK"), labels[7], C(lockOn), C(lockOff), end);
    SetComponentOnOff(&m_sQuickSlotLock, lockOn, lockOff, 1);

    m_slotDefault = m_pBtnWindowMoveDefault->SigClicked().Connect(this, &COptionETC::OnClickedBtnWindowMoveDefault);
    m_slotDashMoved = m_pScbMouseDash->SigSliderMoved().Connect(this, &COptionETC::OnMouseDashChanged);
    m_slotDashChanged = m_pScbMouseDash->SigValueChanged().Connect(this, &COptionETC::OnMouseDashChanged);
    // The first bar is watched through its Off button and the second through its On button, as
    // those are the two presses that can break the rule that the second bar needs the first.
    m_slotEx1 = ex1Off->SigToggled().Connect(this, &COptionETC::OnToggledBtnExQuickSlot1);
    m_slotEx2 = ex2On->SigToggled().Connect(this, &COptionETC::OnToggledBtnExQuickSlot2);
    return true;
}

// Changes the controls and stores nothing. With bDefaults the values come from the default table,
// otherwise from storage.
void COptionETC::Fill(bool bDefaults)
{
    using namespace coptionetc_detail;
    const CQelStorageManager* store = CQelStorageManager::GetInstance();
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    const auto flag = [&](unsigned int key) {
        return (bDefaults ? table->GetDefaultBool(key) : store->GetBoolData(key)) ? 1 : 0;
    };
    // A default arrives as a stored-unit float and has to be converted to a slider step; for a
    // stored value the helper does the reading and converting from the key alone.
    const auto control = [&](unsigned int key) {
        return bDefaults ? Logic_OptionControlFromStored(key, table->GetDefaultFloat(key))
                         : Logic_OptionControlOfStored(key);
    };
    SetOnOff(&m_sWindowMove, flag(kMoveable));
    // The button follows the setting in force, not the one displayed. A reset therefore leaves it
    // alone until OK runs SetWindowMoveOnOff.
    if (!bDefaults)
        m_pBtnWindowMoveDefault->ClickEnable(flag(kMoveable) != 0);
    m_pScbMouseDash->SetValue(control(kDash), 1);
    m_pScbFov->SetValue(control(kFov), 1);
    m_pScbViewPoint->SetValue(control(kViewPoint), 1);
    SetOnOff(&m_sExQuickSlot1, flag(kEx1));
    SetOnOff(&m_sExQuickSlot2, flag(kEx2));
    SetOnOff(&m_sQuickSlotLock, flag(kLock));
}

void COptionETC::OnInit()
{
    Fill(false);
}

void COptionETC::OnReset()
{
    Fill(true);
}

void COptionETC::OnOk()
{
    using namespace coptionetc_detail;
    // These four setters both store their value and put it into effect; the quick-slot settings
    // below are stored here and then announced.
    SetWindowMoveOnOff(m_sWindowMove.nValue);
    SetMouseDash(m_pScbMouseDash->GetValue());
    SetMouseFOV(static_cast<float>(m_pScbFov->GetValue()));
    SetMouseViewPoint(static_cast<float>(m_pScbViewPoint->GetValue()));
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    store->SetData(kEx1, m_sExQuickSlot1.nValue != 0);
    store->SetData(kEx2, m_sExQuickSlot2.nValue != 0);
    store->SetData(kLock, m_sQuickSlotLock.nValue != 0);
    // Both bars go out in one event, after storage has been written, so a receiver that reads
    // storage finds the new values.
    CQelSLEventGenerator::QuickSlotGuiMode(m_sExQuickSlot1.nValue, m_sExQuickSlot2.nValue);
    CQelSLEventGenerator::QuickSlotLockMode(m_sQuickSlotLock.nValue);
}

// Also brings the default-places button in line with the new setting: it can be clicked while
// dialogs are moveable.
void COptionETC::SetWindowMoveOnOff(int nValue)
{
    CQelStorageManager::GetInstance()->SetData(coptionetc_detail::kMoveable, nValue != 0);
    m_pBtnWindowMoveDefault->ClickEnable(nValue != 0);
    // The event codes on this page are 1 for moveable, 2 for not moveable and 0 for the default
    // places.
    CQelSLEventGenerator::DialogEvent(nValue ? 1 : 2);
}

void COptionETC::SetMouseDash(int nValue)
{
    // The converted interval is what takes effect and what is stored, so both hold the same
    // number.
    const float interval = Logic_OptionStoredFromControl(coptionetc_detail::kDash, nValue);
    API_SetDoubleClickInterval(interval);
    CQelStorageManager::GetInstance()->SetData(coptionetc_detail::kDash, interval);
}

void COptionETC::SetMouseFOV(float fValue)
{
    // A slider value of 15 gives the camera 55. Without a camera the setting is still stored, in
    // the unit the conversion gives.
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->SetFov(fValue + 40.0f);
    CQelStorageManager::GetInstance()->SetData(
        coptionetc_detail::kFov, Logic_OptionStoredFromControl(coptionetc_detail::kFov, static_cast<int>(fValue)));
}

void COptionETC::SetMouseViewPoint(float fValue)
{
    // Unlike the field of view, the slider value reaches the camera without an offset: 12 is
    // passed as 12.
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->SetHeightRatioBonus(fValue);
    CQelStorageManager::GetInstance()->SetData(
        coptionetc_detail::kViewPoint,
        Logic_OptionStoredFromControl(coptionetc_detail::kViewPoint, static_cast<int>(fValue)));
}

void COptionETC::OnClickedBtnWindowMoveDefault(gui::CComponent*)
{
    // Acts at once and leaves storage and the page's controls untouched.
    CQelSLEventGenerator::DialogEvent(0);
}

void COptionETC::OnToggledBtnExQuickSlot1(gui::CComponent*, bool bDown)
{
    // Runs for the first bar's Off button. When that goes down the second bar is switched off too;
    // the button coming up again is ignored.
    if (bDown)
        SetOnOff(&m_sExQuickSlot2, 0);
}

void COptionETC::OnToggledBtnExQuickSlot2(gui::CComponent*, bool bDown)
{
    // With both bars off, pressing the second one's On button switches the first on as well.
    // Ignoring releases also keeps the two handlers from answering each other in a circle.
    if (bDown)
        SetOnOff(&m_sExQuickSlot1, 1);
}
