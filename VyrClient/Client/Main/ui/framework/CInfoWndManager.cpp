// Every request first hides the window and records who asked. Item states no
// dialog owns go to the touch item window while the touch routes are on.
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CMouse.h"

// Controls a single information window and remembers the last state asked for and the dialog that
// asked. Requests come in directly through ShowInfoWindow or as tooltip and world state messages
// through HandleEvents. While a popup is visible, both routes leave before they change anything.
// Makers linked beforehand supply the windows, so LinkMakers has to run before CreateInstance.
CInfoWndManager* CInfoWndManager::m_pInstance = nullptr;
// Static rather than part of the instance, because the makers are linked before the instance
// exists.
SInfoWndMakers CInfoWndManager::s_makers;

namespace infowndmanager_detail {

constexpr unsigned int kWorldConceptEnded = 3;

bool PopupShown()
{
    CPopupManager* popups = CPopupManager::GetInstance();
    return popups && popups->IsVisiblePopupGui();
}

// True for states 1 to 4 and 6. State 5, the bare item name, lies between them but stays with the
// desktop window.
bool IsTouchItemState(int state)
{
    return (state >= CInfoWndManager::INFOWND_STATE_ITEM && state <= CInfoWndManager::INFOWND_STATE_TABLE_ITEM) ||
           state == CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM;
}

// Off, a test road has the desktop windows answer: the item states stay on the desktop window.
bool TouchRoutesOn()
{
    // Without a dialog manager the touch routes count as on.
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return !dialogs || dialogs->IsTouchRoutesOn();
}

} // namespace infowndmanager_detail

// A second call while the instance exists changes nothing and succeeds.
bool CInfoWndManager::CreateInstance()
{
    if (m_pInstance)
        return true;
    m_pInstance = new CInfoWndManager();
    // Without a window kind linked (a set without the item dialogs) the manager keeps the states only.
    if (!s_makers.pfnMakeWindow)
        return true;
    IVyrInfoWindow* window = s_makers.pfnMakeWindow("InfoWndGui");
    if (!window)
        return false;
    // On failure the half-made window is taken down and the instance stays without one, so states
    // are still recorded but nothing is drawn.
    if (!window->CreateWindow()) {
        window->DestroyWindow();
        delete window;
        return false;
    }
    m_pInstance->m_pWindow = window;
    CQelPLGuiManager::GetInstance()->AddGui(window->AsGui());
    m_pInstance->LinkMsg(g_EventToolTip, nullptr, 0x8000);
    m_pInstance->LinkMsg(g_EventChangeWorldConceptState, nullptr, 0x8000);
    // Set only after both messages are linked, so DeleteInstance unlinks nothing that was never
    // linked.
    m_pInstance->m_bLinked = true;
    return true;
}

void CInfoWndManager::DeleteInstance()
{
    CInfoWndManager* manager = m_pInstance;
    if (!manager)
        return;
    if (manager->m_bLinked) {
        manager->UnLinkMsg(g_EventToolTip);
        manager->UnLinkMsg(g_EventChangeWorldConceptState);
    }
    if (IVyrInfoWindow* window = manager->m_pWindow) {
        // The window leaves the GUI manager before it is destroyed and deleted; otherwise the
        // manager would hold a pointer to a dead object.
        CQelPLGuiManager::GetInstance()->RemoveGui(window->AsGui());
        window->DestroyWindow();
        delete window;
    }
    delete manager;
    m_pInstance = nullptr;
    // Each dialog set links its own makers again.
    s_makers = SInfoWndMakers{};
}

// Records the request, hides the desktop window, then routes to the touch window or fills, places
// and shows the desktop one.
void CInfoWndManager::ShowInfoWindow(int bShow, int iState, int iX, int iY, void* pData, int iRequestGui)
{
    using namespace infowndmanager_detail;
    if (PopupShown())
        return;
    // Recorded before any later test, so the getters tell what was last asked for, even when that
    // was a hide or nothing could be shown.
    m_eWndState = iState;
    m_iRequestGui = iRequestGui;
    if (m_pWindow)
        m_pWindow->ShowWindow(false);
    if (!bShow) {
        // Passing false finds an existing touch window without making one just to close it.
        if (IVyrTouchItemInfo* touch = s_makers.pfnTouchItemInfo ? s_makers.pfnTouchItemInfo(false) : nullptr)
            touch->CloseItemInfo();
        return;
    }
    // With requester 255, state 3 goes to the touch window; state 5, or state 3 asked by a dialog
    // with its own id, goes on to the desktop window.
    if (iRequestGui == kNoRequester && IsTouchItemState(iState) && TouchRoutesOn() && s_makers.pfnTouchItemInfo) {
        if (IVyrTouchItemInfo* touch = s_makers.pfnTouchItemInfo(true)) {
            // Only the unidentified state works without data. For the others a null pointer shows
            // nothing, yet the request still ends here and does not fall back to the desktop
            // window.
            if (iState == INFOWND_STATE_UNIDENTIFIED_ITEM || pData)
                touch->ShowItemState(m_pWindow, iState, pData);
            return;
        }
    }
    if (iState < INFOWND_FIRST_STATE || iState > INFOWND_LAST_STATE) {
        RWS_ASSERT(false, "CInfoWndManager::ShowInfoWindow : Invalid State");
        return;
    }
    if (!m_pWindow)
        return;
    // A state whose page is not built yet shows nothing rather than an empty box.
    if (!m_pWindow->FillState(iState, pData))
        return;
    // Position follows filling and precedes showing, so the window does not appear at its old
    // place.
    m_pWindow->CalcPos(iX, iY);
    m_pWindow->ShowWindow(true);
}

// Makes the touch window if there is none, since the limit has to be kept somewhere;
// CloseTouchItemInfo does not.
void CInfoWndManager::SetTouchItemLimit(int x)
{
    if (IVyrTouchItemInfo* touch = s_makers.pfnTouchItemInfo ? s_makers.pfnTouchItemInfo(true) : nullptr)
        touch->SetItemLimit(x);
}

void CInfoWndManager::CloseTouchItemInfo()
{
    if (IVyrTouchItemInfo* touch = s_makers.pfnTouchItemInfo ? s_makers.pfnTouchItemInfo(false) : nullptr)
        touch->CloseItemInfo();
}

// Besides hiding both windows this resets state and requester, so no dialog still counts as the
// owner.
void CInfoWndManager::HideFromEvent()
{
    if (infowndmanager_detail::PopupShown())
        return;
    m_eWndState = INFOWND_STATE_NONE;
    m_iRequestGui = kNoRequester;
    if (m_pWindow)
        m_pWindow->ShowWindow(false);
    if (IVyrTouchItemInfo* touch = s_makers.pfnTouchItemInfo ? s_makers.pfnTouchItemInfo(false) : nullptr)
        touch->CloseItemInfo();
}

void CInfoWndManager::ShowWorldToolTip(const SQelEventToolTip& tip)
{
    if (infowndmanager_detail::PopupShown())
        return;
    int x = tip.iX, y = tip.iY;
    // Both coordinates at zero mean no position was given, and the mouse position is used. A tip
    // at 0,5 is taken as it is.
    if (x == 0 && y == 0) {
        x = CMouse::m_nX;
        y = CMouse::m_nY;
    }
    m_eWndState = INFOWND_STATE_JUST_WTEXT;
    m_iRequestGui = kNoRequester;
    if (!m_pWindow)
        return;
    m_pWindow->ShowWindow(false);
    // The cast only fits the text to FillState's untyped parameter; the characters belong to the
    // event's string.
    if (!m_pWindow->FillState(INFOWND_STATE_JUST_WTEXT, const_cast<wchar_t*>(tip.wstrText.c_str())))
        return;
    m_pWindow->CalcPos(x, y);
    m_pWindow->ShowWindow(true);
}

void CInfoWndManager::HandleEvents(RWS::CMsg& msg)
{
    // A missing payload is treated like a tip with bShow off: both end the tooltip.
    if (msg.Id == g_EventToolTip) {
        const auto* tip = static_cast<const SQelEventToolTip*>(msg.pData);
        if (tip && tip->bShow) {
            ShowWorldToolTip(*tip);
            return;
        }
        // A dialog's own window outlives a world tooltip's end.
        if (m_iRequestGui == kNoRequester)
            HideFromEvent();
    } else if (msg.Id == g_EventChangeWorldConceptState && msg.pData) {
        const auto* change = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // Other world states leave the window as it is.
        if (change->uiState == infowndmanager_detail::kWorldConceptEnded)
            HideFromEvent();
    }
}
