// The object click marker: the dial fills and the needle turns back to zero as the time runs.
#include "VyrClient/Client/Main/ui/framework/CObjectClickGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelPLPlayerName.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "sound/QelSoundManager.h"

// Runs a countdown from one event: HandleEvents takes a time in milliseconds, starts the dial,
// opens the dialog and registers for Update. Update then works out the remaining time, the filled
// part and the needle angle, and places the pieces over the avatar. OnPaint draws them if the last
// Update found a place on screen. SwitchDialog shows or hides the window and starts or stops the
// looping sound. Create must succeed first, because Update uses m_pRoot without a check.
CObjectClickGui::CObjectClickGui(const char* name) : CQelPLGui(name) {}

namespace {

// The last moment of a one-second sweep: every sector of the dial filled.
constexpr float kLastMoment = 0.9999f;

// Where the avatar's name floats: its ground position at the name plate's height.
RwV3d Anchor(CQelSobAvatar* avatar)
{
    RwV3d anchor = avatar->GetPosition();
    // If the proxy, the decoration or the name plate is missing, the height stays that of the
    // avatar's own position.
    CQelSobProxy* proxy = avatar->GetSobProxy();
    CQelSobCharDecorationProxy* decoration = proxy ? proxy->GetDecorationProxy() : nullptr;
    if (CQelPLPlayerName* name = decoration ? decoration->GetPLPlayerName() : nullptr)
        anchor.y = name->GetPosition().y;
    return anchor;
}

} // namespace

bool CObjectClickGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\ObjectClick.srf", "gui\\ObjectClick.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    // Surfaces are optional here: without a surface manager Create still succeeds and the pieces
    // simply get none.
    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager()) {
        m_Dial.SetSurface(surfaces->GetSurface("ObjectClick.srf", "srfBackCircle"));
        m_surNeedle.SetSurface(surfaces->GetSurface("ObjectClick.srf", "srfNeedle"));
        m_surHighlight.SetSurface(surfaces->GetSurface("ObjectClick.srf", "srfReflectedLight"));
    }
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CObjectClickGui::OnPaint);
    Show(false);
    // Linked last, after every step that can fail, so an early return leaves m_bLinked false and
    // Destroy has nothing to unlink.
    LinkMsg(g_EventOperateObjectTimeBar, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

void CObjectClickGui::Destroy()
{
    // The form may be destroyed while a countdown runs, so the update registration goes first and
    // Update is not called on a dead form.
    CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
    StopSound();
    if (m_bLinked) {
        UnLinkMsg(g_EventOperateObjectTimeBar);
        m_bLinked = false;
    }
    // Drops the connection to the root's paint signal before DestroyComponents ends the root.
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CObjectClickGui::StopSound()
{
    // 0xFFFFFFFF means that no sound is held. Resetting to it afterwards makes a second call
    // harmless.
    if (m_hSound != 0xFFFFFFFF)
        CQelSoundManager::GetInstance()->Stop(m_hSound);
    m_hSound = 0xFFFFFFFF;
}

void CObjectClickGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventOperateObjectTimeBar.GetRegisteredMsgs() || !msg.pData)
        return;
    const auto* bar = static_cast<const SQelEventOperateObjectTimeBar*>(msg.pData);
    const std::uint32_t milliseconds = bar->uiTime;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (bar->bShow == 1) {
        // Both times start equal, in seconds: a uiTime of 2500 gives 2.5, so nothing is filled
        // yet.
        m_fRemainTime = m_fTotalTime = static_cast<float>(milliseconds) / 1000.0f;
        m_fFilled = 0.0f;
        // The sweep fills the dial clockwise over the whole time; a time of 0 shows it filled at once.
        if (m_fTotalTime > 0.0f) {
            m_Dial.StartProc(m_fTotalTime, 1, 1);
            m_Dial.Update(0.0f);
        } else {
            // With a length of one second, kLastMoment is both the time and the fraction, which
            // puts the sweep just short of its end.
            m_Dial.StartProc(1.0f, 1, 1);
            m_Dial.Update(kLastMoment);
        }
        m_bActive = 1;
        if (dialogs)
            dialogs->OpenDialog(DIALOG_OBJECT_CLICK, CDialogManager::INVALID_SERIAL, 1);
        // Removed before it is added, so a second start during a running countdown does not
        // register the form twice.
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    } else {
        // A bShow other than 1 ends the clock. Update does not do so at zero: it leaves the dial
        // full and the needle at rest.
        m_bActive = 0;
        if (dialogs)
            dialogs->CloseDialog(DIALOG_OBJECT_CLICK, 1);
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
    }
}

int CObjectClickGui::SwitchDialog(bool open)
{
    Show(open);
    if (!open) {
        StopSound();
        return 1;
    }
    // A repeated open must end the earlier loop first, or its handle would be overwritten and the
    // sound could no longer be stopped.
    StopSound();
    sQelSoundPlayParameta request;
    // Starts as "none", so if Play leaves the handle alone, StopSound later finds nothing to stop.
    request.hHandle = 0xFFFFFFFF;
    request.iChannelGroup = 0;
    request.pcFileName = "System\\GENERAL_Clock_Second.wav";
    request.eBGM_Type = 1;
    request.byFlag = 0;
    request.bLoop = 1;
    request.fVolume = 1.0f;
    request.fSecondFactor = 1.0f;
    request.fXPos = request.fYPos = request.fZPos = 0.0f;
    request.fMinDistance = 10.0f;
    request.fMaxDistance = 50.0f;
    // Play answers with a result code; the handle comes back in the request.
    CQelSoundManager::GetInstance()->Play(&request);
    m_hSound = request.hHandle;
    return 1;
}

void CObjectClickGui::Update(float elapsedSeconds)
{
    // Time stands still while the window is hidden or no countdown is active.
    if (!IsShow() || !m_bActive)
        return;
    // Clamped at zero, so a long last frame cannot push the filled part above 1 or turn the needle
    // past its end.
    m_fRemainTime = std::max(0.0f, m_fRemainTime - elapsedSeconds);
    // A time of 0 stands at the end: full dial, needle at zero.
    // Departure [over-time-object-dial-full]: a time of 0 shows the dial filled, never a division by zero.
    m_fFilled = m_fTotalTime > 0.0f ? (m_fTotalTime - m_fRemainTime) / m_fTotalTime : 1.0f;
    // The dial takes the time since the start, not the frame's step.
    if (m_fTotalTime > 0.0f)
        m_Dial.Update(m_fTotalTime - m_fRemainTime);
    // With 2 seconds in total and 0.5 left, the filled part is 0.75 and the needle stands at 90
    // degrees.
    m_surNeedle.SetZRot(m_fTotalTime > 0.0f ? m_fRemainTime * 360.0f / m_fTotalTime : 0.0f);
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = sl ? sl->GetSobAvatar() : nullptr;
    // Without the avatar there is nothing to stand above.
    if (!avatar) {
        m_bOnScreen = 0;
        return;
    }
    CPos screen;
    // The time has already been counted above, so a clock that cannot be placed keeps running and
    // is right when it shows again.
    if (!CGuiFunctor::GetInstance()->Calc3DPosTo2D(Anchor(avatar), 0.0f, nullptr, &screen)) {
        m_bOnScreen = 0;
        return;
    }
    // Centres the dial's width on the point and lifts it by its height: a 40 by 40 dial at (400,
    // 300) gives (380, 260).
    SetPosition(screen.x - m_Dial.m_nWidth / 2, screen.y - m_Dial.m_nHeight);
    // Read after the move, so that the three pieces follow the new position in the same frame.
    const CRectangle r = m_pRoot->GetScreenRect();
    m_Dial.SetPosition(r.left + 9, r.top + 18);
    m_surNeedle.SetCenterPosition(r.left + 27, r.top + 36);
    m_surHighlight.SetPosition(r.left, r.top);
    m_bOnScreen = 1;
}

void CObjectClickGui::OnPaint()
{
    if (!m_bOnScreen)
        return;
    // Drawn from back to front: the needle lies over the dial and the highlight over both.
    m_Dial.Render();
    m_surNeedle.Render(false);
    m_surHighlight.Render(false);
}
