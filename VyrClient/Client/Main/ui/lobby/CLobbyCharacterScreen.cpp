/*
 * Provides the common frame for lobby screens with a turnable character. CreateScreen must succeed
 * before FollowScreen, which uses the root without a check, and DestroyScreen undoes both. Pointer
 * input goes to m_Drag, while the turn buttons raise events only when the stage is in
 * m_iIdleState.
 */
#include "VyrClient/Client/Main/ui/lobby/CLobbyCharacterScreen.h"

#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyParts.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

gui::CGUIManager* CLobbyCharacterScreen::CreateScreen(const char* srf, const char* frm)
{
    if (!CQelPLGui::Create("", srf, frm))
        return nullptr;
    gui::CGUIManager* guiRoot = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CreateComponents(guiRoot);
    m_pRoot = GetComponent("dlgMain");
    // The cast gives null both for a missing component and for one that is not a button, so the
    // test below covers both cases.
    m_pLeftRotButton = dynamic_cast<gui::CButton*>(GetComponent("LeftRotButton"));
    m_pRightRotButton = dynamic_cast<gui::CButton*>(GetComponent("RightRotButton"));
    if (!m_pRoot || !m_pLeftRotButton || !m_pRightRotButton)
        return nullptr;
    m_Drag.FollowTurnButtons(this, *m_pLeftRotButton, *m_pRightRotButton);
    return guiRoot;
}

void CLobbyCharacterScreen::FollowScreen(gui::CGUIManager& everywhere)
{
    // Clears a drag left over from earlier use before new pointer signals can arrive.
    m_Drag.Reset();
    m_Drag.FollowPointer(this, *m_pRoot, everywhere);
    vyr_lobby::FollowStage(*this);
    m_bLinked = true;
    Show(false);
}

void CLobbyCharacterScreen::DestroyScreen()
{
    // The connections go first, because they hang on widgets that DestroyComponents is about to
    // remove.
    m_Drag.LetGo();
    // A screen that never got as far as FollowScreen has no stage link to leave.
    if (m_bLinked) {
        vyr_lobby::LeaveStage(*this);
        m_bLinked = false;
    }
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pRoot = nullptr;
    m_pLeftRotButton = m_pRightRotButton = nullptr;
}

// Returns null when the form has no button of that name, so the caller must test the result.
gui::CButton* CLobbyCharacterScreen::LobbyButton(const char* name, const char* textKey)
{
    auto* button = dynamic_cast<gui::CButton*>(GetComponent(name));
    if (!button)
        return nullptr;
    button->SetTextFocusColor(0xFFFFFF);
    button->SetTextDownColor(0xC1C1C1);
    button->SetText(DisplayText(textKey).c_str());
    return button;
}

bool CLobbyCharacterScreen::InIdle() const
{
    return Vyr_CharStageCurrentState() == m_iIdleState;
}

void CLobbyCharacterScreen::OnPress_LeftTurnButton(gui::CComponent*)
{
    if (InIdle())
        CLobbyCharacterDrag::TurnLeft();
}

void CLobbyCharacterScreen::OnPress_RightTurnButton(gui::CComponent*)
{
    if (InIdle())
        CLobbyCharacterDrag::TurnRight();
}

void CLobbyCharacterScreen::OnRelease_TurnButton(gui::CComponent*)
{
    if (InIdle())
        CLobbyCharacterDrag::StopTurning();
}

void CLobbyCharacterScreen::OnMouseDown(const CKey& key)
{
    m_Drag.Press(key);
}

void CLobbyCharacterScreen::OnMouseUp(const CKey& key)
{
    m_Drag.Release(key);
}

void CLobbyCharacterScreen::OnCaptureMouseUp(const CKey& key)
{
    // This signal comes from the GUI manager, so a drag also ends when the button is let go
    // outside the root. A release reported by both routes just clears the flag twice.
    OnMouseUp(key);
}

void CLobbyCharacterScreen::OnMouseMove(int, int x, int)
{
    m_Drag.Move(x);
}

void CLobbyCharacterScreen::OnCaptureWheelMove(int, short delta, CPos&)
{
    // The wheel signal is not tied to this screen's root, so without the test a hidden screen
    // would move the camera too.
    if (IsShow())
        CLobbyCharacterDrag::Wheel(delta);
}
