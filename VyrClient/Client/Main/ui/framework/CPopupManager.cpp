// Opening one popup hides the other; a close request for another place leaves
// the open one alone.
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"

#include "VyrClient/Client/Main/ui/framework/CCalcPopupGui.h"
#include "VyrClient/Client/Main/ui/framework/CIconPopupGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsMsg.h"

// Null before CreateInstance and after DeleteInstance, and GetInstance hands it out as it is, so
// callers outside that span must expect null.
CPopupManager* CPopupManager::m_pInstance = nullptr;

namespace {
// The one place whose open menu CloseShareTargetMenu refills; menus opened from other places
// ignore a change of the shared targets.
constexpr int kTargetPlace = 25;

template <class Popup>
void RemovePopup(Popup*& popup)
{
    // Null when the popup's creation failed or was not reached, so a half-built manager can be
    // taken down too.
    if (!popup)
        return;
    // Off the GUI manager first, so that it holds no pointer to a popup already deleted.
    CQelPLGuiManager::GetInstance()->RemoveGui(popup);
    popup->Destroy();
    delete popup;
    popup = nullptr;
}
} // namespace

CPopupManager::~CPopupManager() = default;

template <class Popup>
bool CPopupManager::MakePopup(Popup*& popup, const char* name)
{
    popup = new Popup(name);
    // A popup joins the GUI manager only after Create succeeds; on failure it is destroyed here
    // and the caller's pointer goes back to null.
    if (!popup->Create()) {
        popup->Destroy();
        delete popup;
        popup = nullptr;
        return false;
    }
    CQelPLGuiManager::GetInstance()->AddGui(popup);
    return true;
}

bool CPopupManager::CreateInstance()
{
    if (m_pInstance)
        return true;
    m_pInstance = new CPopupManager();
    if (!m_pInstance->MakePopup(m_pInstance->m_pIconPopup, "PopupMenu") ||
        !m_pInstance->MakePopup(m_pInstance->m_pCalcPopup, "CalcPopup"))
        return false;
    // The messages are linked last because the show handlers use both popups without a null check;
    // m_bLinked then tells DeleteInstance that there is something to unlink.
    m_pInstance->LinkMsg(g_EventIconPopupShow, nullptr, 0x8000);
    m_pInstance->LinkMsg(g_EventCalcPopupShow, nullptr, 0x8000);
    m_pInstance->LinkMsg(g_EventPartyShareTargetNfy, nullptr, 0x6000);
    m_pInstance->m_bLinked = true;
    return true;
}

void CPopupManager::DeleteInstance()
{
    CPopupManager* manager = m_pInstance;
    if (!manager)
        return;
    // Unlinking comes before the popups go, so no open request can reach a deleted one.
    if (manager->m_bLinked) {
        manager->UnLinkMsg(g_EventIconPopupShow);
        manager->UnLinkMsg(g_EventCalcPopupShow);
        manager->UnLinkMsg(g_EventPartyShareTargetNfy);
    }
    RemovePopup(manager->m_pIconPopup);
    RemovePopup(manager->m_pCalcPopup);
    delete manager;
    m_pInstance = nullptr;
}

bool CPopupManager::IsVisiblePopupGui() const
{
    return (m_pIconPopup && m_pIconPopup->IsShow()) || (m_pCalcPopup && m_pCalcPopup->IsShow());
}

bool CPopupManager::IsVisiblePopupGui(int place) const
{
    // The place outlives AllPopupClose, so a match alone doesn't prove that anything is on screen.
    return place == m_iPlace && IsVisiblePopupGui();
}

void CPopupManager::AllPopupClose()
{
    if (m_pIconPopup)
        m_pIconPopup->Show(false);
    if (m_pCalcPopup)
        m_pCalcPopup->Show(false);
}

void CPopupManager::ShowIconPopup(RWS::CMsg& msg)
{
    const auto* show = static_cast<const SVyrEventIconPopupShow*>(msg.pData);
    if (!show->bShow) {
        // Place 0 closes whatever is open, another place only its own. With a menu opened from 25,
        // a close from 7 is ignored, while one from 25 or 0 hides it and resets the place to 0.
        if (show->nSrcPlace == 0 || show->nSrcPlace == m_iPlace) {
            m_pIconPopup->Show(false);
            m_iPlace = 0;
        }
        return;
    }
    m_iPlace = show->nSrcPlace;
    // The anchor is kept so that CloseShareTargetMenu can refill the menu at the same position.
    m_iAnchorX = show->nXPos;
    m_iAnchorY = show->nYPos;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 255, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    // Show comes before ShowEvent: a menu that turns out empty hides itself there, and a later
    // Show(true) would bring it back.
    m_pIconPopup->Show(true);
    m_pCalcPopup->Show(false);
    m_pIconPopup->ShowEvent(msg);
}

void CPopupManager::ShowCalcPopup(RWS::CMsg& msg)
{
    // The same place rule as in ShowIconPopup, applied to the amount popup.
    const auto* show = static_cast<const SVyrEventCalcPopupShow*>(msg.pData);
    if (!show->bShow) {
        if (show->nSrcPlace == 0 || show->nSrcPlace == m_iPlace) {
            m_pCalcPopup->Show(false);
            m_iPlace = 0;
        }
        return;
    }
    m_iPlace = show->nSrcPlace;
    m_iAnchorX = show->nXPos;
    m_iAnchorY = show->nYPos;
    m_pIconPopup->Show(false);
    m_pCalcPopup->Show(true);
    m_pCalcPopup->ShowEvent(msg);
}

// A change of the shared targets empties an open target menu, which then hides itself.
void CPopupManager::CloseShareTargetMenu()
{
    if (!m_pIconPopup->IsShow() || m_iPlace != kTargetPlace)
        return;
    // Handed straight to the popup rather than through ShowIconPopup, so the stored place and
    // anchor stay. The request lives on the stack, which is enough for this direct call.
    SVyrEventIconPopupShow again{1, m_pIconPopup->GetSerial(), kTargetPlace, -1, m_iAnchorX, m_iAnchorY};
    RWS::CMsg msg(g_EventIconPopupShow, &again);
    m_pIconPopup->ShowEvent(msg);
}

void CPopupManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventIconPopupShow.GetRegisteredMsgs())
        ShowIconPopup(msg);
    else if (msg.Id == g_EventCalcPopupShow.GetRegisteredMsgs())
        ShowCalcPopup(msg);
    else if (msg.Id == g_EventPartyShareTargetNfy.GetRegisteredMsgs())
        CloseShareTargetMenu();
}
