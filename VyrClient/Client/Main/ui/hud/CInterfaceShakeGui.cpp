/*
 * Runs a mouse-shaking gauge that lets a knocked-down player ask for an early release. A
 * knock-down event opens the dialog through the dialog manager, and SwitchDialog resets the
 * counters and registers the per-frame Update. Update turns alternating left and right cursor
 * movement into gauge progress, and sends the release packet once the gauge is full and enough
 * time has passed. The dialog closes after that release, when its time runs out, or on the wake-up
 * event. Create must have succeeded before Update runs, because the gauge is used there without a
 * null check.
 */
#include "VyrClient/Client/Main/ui/hud/CInterfaceShakeGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CMouse.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"

namespace cinterfaceshake_detail {
constexpr int kDialog = 32;
constexpr float kCloseAfter = 8.0f;
// Has to stay below kCloseAfter, or the dialog would time out before a full gauge could send its
// release.
constexpr float kReleaseFrom = 4.0f;

void CloseShake()
{
    // Closing goes through the manager rather than a bare Show(false), so that the open state
    // HandleEvents asks about stays right.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialog, 1);
}

// Quicker changes of direction fill more.
int Gain(float sinceLastMove)
{
    // The limits are exclusive: 0.2 gives 3, exactly 0.3 gives 2, and exactly 0.5 gives 1.
    return sinceLastMove < 0.3f ? 3 : sinceLastMove < 0.5f ? 2 : 1;
}
} // namespace cinterfaceshake_detail

CInterfaceShakeGui::CInterfaceShakeGui(const char* name) : CQelPLGui(name) {}

CInterfaceShakeGui::~CInterfaceShakeGui() = default;

bool CInterfaceShakeGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\InterfaceShakeGui.srf", "gui\\InterfaceShakeGui.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // The cast gives null both for a missing component and for one of another type, so the check
    // below covers either case. The mouse parts are optional and are tested at each use instead.
    m_pTrack = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbTrack"));
    m_pTrackBack = GetComponent("pnlTrackBack");
    m_pMouseBack = dynamic_cast<gui::CFlash*>(GetComponent("flaMouseBack"));
    m_pMouse = dynamic_cast<gui::CStaticBox*>(GetComponent("stbMouse"));
    // Departure [shake-gauge-needs-its-gauge]: every frame shows the gauge on "pgbTrack" and the range
    // is read from it, so a page without it, or without "dlgMain", fails the creation.
    if (!m_pRoot || !m_pTrack)
        return false;
    m_pTrack->GetRange(m_iTrackMin, m_iTrackMax);
    m_pRoot->SetPriority(32767);
    Show(false);
    // Linked last, so a creation that failed above leaves no event links behind.
    LinkMsg(g_EventKnockDownNfy, nullptr, 0x8000);
    LinkMsg(g_EventKnockDownWakeUpNfy, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

void CInterfaceShakeGui::Destroy()
{
    // Leaves the update list before the components go, so no later frame reaches Update with
    // destroyed widgets. The two flags make a repeated call, or one after a failed Create, skip
    // what was never registered.
    if (m_bUpdating) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
        m_bUpdating = false;
    }
    if (m_bLinked) {
        UnLinkMsg(g_EventKnockDownNfy);
        UnLinkMsg(g_EventKnockDownWakeUpNfy);
        m_bLinked = false;
    }
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CInterfaceShakeGui::SwitchDialog(bool bOpen)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (bOpen) {
        // Takes the current cursor position as the starting point. Otherwise a cursor that went
        // from 200 to 640 while the dialog was closed would count as a movement of 440 in the
        // first frame.
        m_iOldX = m_iMouseX = CMouse::m_nX;
        m_iMovement = 0;
        m_iTrackValue = 0;
        m_iDirection = 0;
        m_bComplete = 0;
        m_fElapsed = 0.0f;
        m_fLastMoveTime = 0.0f;
        // Opening an already open dialog restarts the gauge but must not register the update a
        // second time.
        if (!m_bUpdating) {
            guis->AddUpdateFunc(this);
            m_bUpdating = true;
        }
        if (m_pMouseBack)
            m_pMouseBack->RestartMovie();
    } else if (m_bUpdating) {
        guis->RemoveUpdateFuncWithoutRefCheck(this);
        m_bUpdating = false;
    }
    Show(bOpen);
    return 1;
}

void CInterfaceShakeGui::Update(float fElapsed)
{
    using namespace cinterfaceshake_detail;
    m_fElapsed += fElapsed;
    m_fLastMoveTime += fElapsed;
    if (m_pMouseBack)
        m_pMouseBack->Update(fElapsed);
    m_iMouseX = CMouse::m_nX;
    // Movement is the change since the previous frame, negative to the left: from 400 to 392 gives
    // -8.
    m_iMovement = m_iMouseX - m_iOldX;
    m_iOldX = m_iMouseX;
    // The direction field names the side expected next: 0 for left, 1 for right. It starts at 0,
    // so the first stroke must go left, and moving on in the same direction adds nothing.
    const bool right = m_iDirection == 1 && m_iMovement >= 1;
    const bool left = m_iDirection == 0 && m_iMovement < 0;
    if (right || left) {
        // The time passed is that since the last counted turn, not since the last movement. With a
        // maximum of 100, a value of 99 and a quick turn worth 3 stop at 100.
        m_iTrackValue = std::min(m_iTrackValue + Gain(m_fLastMoveTime), m_iTrackMax);
        m_fLastMoveTime = 0.0f;
        m_iMovement = 0;
        m_iDirection = m_iDirection == 1 ? 0 : 1;
        if (m_pMouse)
            m_pMouse->SetPosition(right ? 55 : 70, 48);
    }
    m_pTrack->SetPos(m_iTrackValue);
    // Closing takes the dialog out of the update list: the next frame runs no more this opening.
    if (m_fElapsed > kCloseAfter)
        CloseShake();
    // Stays set until the next opening, so a gauge filled at 2.0 is remembered and released at
    // 4.0, while one filled at 5.0 is released in that same frame.
    if (m_iTrackValue >= m_iTrackMax)
        m_bComplete = 1;
    if (m_bComplete && m_fElapsed >= kReleaseFrom) {
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            if (CGamePacketGenerator* game = global->GetGamePacketGenerator())
                game->SendCharKnockDownReleaseNfy();
        CloseShake();
    }
}

void CInterfaceShakeGui::HandleEvents(RWS::CMsg& msg)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    // The open request is what leads to the reset and the update registration. A wake-up closes
    // the dialog only if it is still open, as a release or the timeout may already have closed it.
    if (msg.Id == g_EventKnockDownNfy)
        dialogs->OpenDialog(cinterfaceshake_detail::kDialog, 0xFFFFFFFF, 1);
    else if (msg.Id == g_EventKnockDownWakeUpNfy && dialogs->IsOpenDialog(cinterfaceshake_detail::kDialog))
        dialogs->CloseDialog(cinterfaceshake_detail::kDialog, 1);
}
