/*
 * Lays out an option page's rows in the shared option window and keeps its on/off button pairs in
 * step. A page registers rows by number with SetComponentGroup(); Show() writes their texts and
 * rewinds the scroll bar, and Update() then turns the bar's value into a slot for each row. Hide()
 * sends the components to slot -1, the position Update() gives to rows out of view. A map leads
 * from each button to its SOnOff, so one toggle handler serves every pair. Create() has to run
 * first, because lookups and placements go through the window pointer it stores.
 */
#include "VyrClient/Client/Main/ui/options/COptionBase.h"

#include <algorithm>
#include <cstdarg>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/options/COptionWindowGui.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

bool COptionBase::Create(COptionWindowGui* pOptionWindow)
{
    m_pOptionWindow = pOptionWindow;
    // Null when the window has no such component or it is of another type; Show() and Update()
    // then work without scrolling.
    m_pScrollBar = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    m_nVisibleRows = 9;
    return true;
}

void COptionBase::Show(int bShow)
{
    if (bShow) {
        Show();
        Update();
    } else {
        Hide();
    }
}

void COptionBase::Show()
{
    if (m_pScrollBar) {
        // With 14 rows and 9 slots the bar runs from 0 to 5; with 6 rows the difference is
        // negative and is held at 0.
        m_pScrollBar->SetRange(0, std::max(0, m_nRowCount - m_nVisibleRows));
        m_pScrollBar->SetValue(0, 0);
    }
    for (int row = 0; row < m_nRowCount; ++row) {
        // Row numbers skipped by SetComponentGroup() leave empty groups, and front() on one would
        // be undefined.
        if (m_vecComponents[row].empty())
            continue;
        if (auto* label = dynamic_cast<gui::CStaticBox*>(m_vecComponents[row].front())) {
            label->SetText(m_vecText[row] ? m_vecText[row] : L"");
            label->SetToolTip(std::wstring(m_vecToolTip[row] ? m_vecToolTip[row] : L""));
        }
    }
}

void COptionBase::Hide()
{
    for (auto& row : m_vecComponents)
        for (gui::CComponent* component : row)
            m_pOptionWindow->SetComponentPos(-1, component);
}

void COptionBase::Update()
{
    const int value = m_pScrollBar ? m_pScrollBar->GetValue() : 0;
    for (int row = 0; row < m_nRowCount; ++row) {
        // With the bar at 3, row 5 lands in slot 2, while row 2 gives -1 and row 12 gives 9, both
        // outside the nine slots.
        const int slot = row - value;
        for (gui::CComponent* component : m_vecComponents[row])
            m_pOptionWindow->SetComponentPos(slot >= 0 && slot < m_nVisibleRows ? slot : -1, component);
    }
}

// The two strings are kept as pointers, not copied, so they must outlive the page's use of them. A
// second call for the same row replaces its group, and a negative row is ignored. The closing null
// must be passed as a pointer, since va_arg reads it as one.
void COptionBase::SetComponentGroup(int nRow, const wchar_t* pText, const wchar_t* pToolTip, ...)
{
    if (nRow < 0)
        return;
    if (nRow >= m_nRowCount) {
        m_nRowCount = nRow + 1;
        m_vecComponents.resize(m_nRowCount);
        m_vecText.resize(m_nRowCount, nullptr);
        m_vecToolTip.resize(m_nRowCount, nullptr);
    }
    std::vector<gui::CComponent*> components;
    va_list args;
    va_start(args, pToolTip);
    for (gui::CComponent* c = va_arg(args, gui::CComponent*); c; c = va_arg(args, gui::CComponent*))
        components.push_back(c);
    va_end(args);
    m_vecText[nRow] = pText;
    m_vecToolTip[nRow] = pToolTip;
    m_vecComponents[nRow] = std::move(components);
}

// The map keeps the address of the caller's struct, so the struct must stay in place as long as
// the page can receive toggles.
void COptionBase::SetComponentOnOff(SOnOff* pOnOff, gui::CButton* pOn, gui::CButton* pOff, int nValue)
{
    if (!pOnOff || !pOn || !pOff)
        return;
    pOn->SetText(DisplayString("DST_OPTION_RADIO_ON"));
    pOff->SetText(DisplayString("DST_OPTION_RADIO_OFF"));
    pOnOff->pOn = pOn;
    pOnOff->pOff = pOff;
    pOnOff->slotOn = pOn->SigToggled().Connect(this, &COptionBase::OnOnOffToggled);
    pOnOff->slotOff = pOff->SigToggled().Connect(this, &COptionBase::OnOnOffToggled);
    m_mapOnOff[pOn] = pOnOff;
    m_mapOnOff[pOff] = pOnOff;
    SetOnOff(pOnOff, nValue);
}

void COptionBase::SetOnOff(SOnOff* pOnOff, int nValue)
{
    if (!pOnOff || !pOnOff->pOn || !pOnOff->pOff)
        return;
    gui::CButton* chosen = nValue ? pOnOff->pOn : pOnOff->pOff;
    gui::CButton* other = nValue ? pOnOff->pOff : pOnOff->pOn;
    chosen->SetDown(true);
    // The pressed button is disabled so that a click can't release it and leave neither one down.
    chosen->Enable(false);
    other->SetDown(false);
    other->Enable(true);
    pOnOff->nValue = nValue;
}

void COptionBase::OnOnOffToggled(gui::CComponent* pComponent, bool bDown)
{
    if (!bDown)
        return;
    const auto it = m_mapOnOff.find(static_cast<gui::CButton*>(pComponent));
    if (it == m_mapOnOff.end())
        return;
    SetOnOff(it->second, pComponent == it->second->pOn ? 1 : 0);
}

gui::CComponent* COptionBase::GetComponent(const std::string& name)
{
    return m_pOptionWindow ? m_pOptionWindow->GetComponent(name) : nullptr;
}

void OptionListScrollBarLook(gui::CScrollBar* pBar)
{
    if (!pBar)
        return;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    pBar->AddSurfaceLayout(surfaces->GetSurface("GameCommon.srf", "srfScrollLayout"));
    pBar->AddSurfaceSlider(surfaces->GetSurface("GameCommon.srf", "srfScrollMedium"));
    pBar->GetDecreaseButton()->AddSurfaceUp(surfaces->GetSurface("GameCommon.srf", "srfScrollPrevBtnUp"));
    pBar->GetDecreaseButton()->AddSurfaceDown(surfaces->GetSurface("GameCommon.srf", "srfScrollPrevBtnDown"));
    pBar->GetDecreaseButton()->AddSurfaceFocus(surfaces->GetSurface("GameCommon.srf", "srfScrollPrevBtnFoc"));
    pBar->GetIncreaseButton()->AddSurfaceUp(surfaces->GetSurface("GameCommon.srf", "srfScrollNextBtnUp"));
    pBar->GetIncreaseButton()->AddSurfaceDown(surfaces->GetSurface("GameCommon.srf", "srfScrollNextBtnDown"));
    pBar->GetIncreaseButton()->AddSurfaceFocus(surfaces->GetSurface("GameCommon.srf", "srfScrollNextBtnUp"));
    pBar->SetButtonSize(12, 19);
    pBar->SetSliderSize(12, 39);
}
