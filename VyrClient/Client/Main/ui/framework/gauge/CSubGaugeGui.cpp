// Every gauge follows its character with the active camera and hides while the
// character is off the view.
#include "VyrClient/Client/Main/ui/framework/gauge/CSubGaugeGui.h"

#include <cstdio>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/gauge/CCastGauge.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/GuiUtility.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

// Static, so the guard state is shared by all instances; Create sets it back to GUARD_NONE.
int CSubGaugeGui::m_eGuardGaugeState = CSubGaugeGui::GUARD_NONE;

namespace csubgauge_detail {

// Linked in this order when created, unlinked in it when destroyed.
RWS::CEventId* const kMessages[] = {&g_EventChargingNfy,   &g_EventSobCastingDirect, &g_EventSobRevivalNotify,
                                    &g_EventCharObjDelete, &g_EventUpdateRpStock,    &g_EventBlockingNfy};

// Seconds the guard gauge takes to fill once a guard starts.
constexpr float kGuardRise = 0.2f;
constexpr const char* kPage = "RPCGauge.srf";

// Returns the playing sound's handle. Without a sound manager it returns INVALID_SOUND_HANDLE,
// which StopGuardSound takes to mean that nothing is playing.
unsigned int PlayGuardSound(const char* file, bool loop)
{
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    if (!sounds)
        return INVALID_SOUND_HANDLE;
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_UI_SOUND;
    request.pcFileName = file;
    request.bLoop = loop ? 1 : 0;
    return sounds->Play(&request);
}

// The avatar's place on screen with an offset; false off the view.
bool AvatarOnScreen(int dx, int dy, CPos& at)
{
    CQelSobActor* avatar = Logic_GetAvatarActor();
    CPos offset(dx, dy);
    // Without an avatar the projection is not called and `at` keeps its old value, so callers may
    // use it only when this returns true.
    return avatar && CGuiFunctor::GetInstance()->Calc3DPosTo2D(avatar->GetPosition(), 0.0f, &offset, &at);
}

} // namespace csubgauge_detail

CSubGaugeGui::CSubGaugeGui(const char* name) : CQelPLGui(name) {}

CSubGaugeGui::~CSubGaugeGui() = default;

bool CSubGaugeGui::Create()
{
    using csubgauge_detail::kPage;
    if (!CQelPLGui::Create("", "gui\\RPCGauge.srf", "gui\\RPCGauge.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pStatus = GetComponent("dlgPcStatus");
    m_pRoot = m_pStatus;
    m_pRPBar = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbRPGauge"));
    m_pRPBack = dynamic_cast<gui::CPanel*>(GetComponent("pnlRPGaugeBack"));
    m_pGuardMark = dynamic_cast<gui::CPanel*>(GetComponent("pnlGuardMark"));
    // A missing component fails here, before any signal is connected, update registered or message
    // linked.
    if (!m_pStatus || !m_pRPBar || !m_pRPBack || !m_pGuardMark)
        return false;
    // The connections are held in members and stay until Destroy replaces them with empty slots.
    m_slotMoveGuard = m_pGuardMark->SigMove().Connect(this, &CSubGaugeGui::OnMoveGaurd);
    m_slotPaintGuard = m_pStatus->SigPaint().Connect(this, &CSubGaugeGui::OnPaintGuard);
    m_pStatus->SetPriority(32100);
    m_pRPBar->Show(false);
    m_pRPBack->Show(false);
    m_pGuardMark->Show(false);
    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager())
        m_surGuardGauge.SetSurface(surfaces->GetSurface(kPage, "srfGuardGauge"));
    m_surGuardGauge.SetPositionfromParent(19, 12);
    SetGuardMark("srfGuardUp");
    // The gauge starts empty with the "up" mark, matching the idle state set next. The surface
    // must already be set, since DrawGuard reads its page size.
    DrawGuard(0);
    m_eGuardGaugeState = GUARD_NONE;
    m_fGuardElapsed = 0.0f;
    guis->AddUpdateFunc(this);
    for (RWS::CEventId* id : csubgauge_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    // Tells Destroy that the messages are linked and have to be unlinked.
    m_bLinked = true;
    return true;
}

void CSubGaugeGui::Destroy()
{
    // Updates stop first, so no Update can reach the cast gauges or widgets that are taken down
    // below.
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    // The cast gauges go before DestroyComponents because their widgets were created with
    // m_pStatus as parent.
    for (auto& [serial, gauge] : m_mapCastGauge)
        delete gauge;
    m_mapCastGauge.clear();
    StopGuardSound();
    if (m_bLinked) {
        for (RWS::CEventId* id : csubgauge_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_slotMoveGuard = gui::CSlot();
    m_slotPaintGuard = gui::CSlot();
    DestroyComponents();
    m_pStatus = nullptr;
    m_pRPBar = nullptr;
    m_pRPBack = nullptr;
    m_pGuardMark = nullptr;
    CQelPLGui::Destroy();
}

void CSubGaugeGui::HandleEvents(RWS::CMsg& msg)
{
    // Revival is handled before the null check below because it reads no message data.
    if (msg.Id == g_EventSobRevivalNotify) {
        if (m_pRPBack && m_pRPBack->IsVisible()) {
            m_pRPBack->Show(false);
            m_pRPBar->Show(false);
            // Clearing the charging flag matters as much as hiding the bars: otherwise the next
            // Update would show them again through PositionUpdate.
            m_bCharging = 0;
        }
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventChargingNfy) {
        // The message gives only the start or end of charging. The stock is read from the global,
        // or taken as 0 without one, to choose the right bar image at once.
        m_bCharging = static_cast<const SQelEventChargingNfy*>(msg.pData)->bStart != 0;
        CQelSLGlobal* global = CQelSLGlobal::GetInstance();
        CheckRPGaugeState(global ? global->GetRpStock() : 0);
    } else if (msg.Id == g_EventUpdateRpStock) {
        CheckRPGaugeState(static_cast<const SVyrEventUpdateRpStock*>(msg.pData)->iCurRpStock);
    } else if (msg.Id == g_EventSobCastingDirect) {
        const auto* p = static_cast<const SQelEventSobCastingDirect*>(msg.pData);
        if (!p->pActor)
            return;
        const std::uint32_t serial = p->pActor->GetSerialID();
        if (p->bStart) {
            // A repeated start for the same actor keeps its gauge. Creating another would
            // overwrite the only pointer to the first and leak it.
            if (!m_mapCastGauge.count(serial))
                m_mapCastGauge[serial] = new CCastGauge(m_pStatus, p->pActor);
        } else {
            DeleteCastGauge(serial);
        }
    } else if (msg.Id == g_EventCharObjDelete) {
        // The message data is the serial itself. An actor removed in the middle of a cast loses
        // its gauge here, without waiting for the cast's end message.
        DeleteCastGauge(*static_cast<const std::uint32_t*>(msg.pData));
    } else if (msg.Id == g_EventBlockingNfy) {
        const auto* p = static_cast<const SQelEventBlockingNfy*>(msg.pData);
        // A new guard during the recovery ends the recovery's loop first.
        StopGuardSound();
        if (p->bStartOrEnd) {
            SetGuardMark("srfGuardFocus");
            m_eGuardGaugeState = GUARD_GUARDING;
        } else {
            // The cool time arrives in milliseconds and is kept in seconds, so 1500 becomes 1.5
            // and can be compared with the frame times added up in GuardGaugeUpdate.
            m_fGuardCoolTime = static_cast<float>(p->uiCoolTime) * 0.001f;
            SetGuardMark("srfGuardDown");
            m_eGuardGaugeState = GUARD_RECOVERING;
            // The handle is kept because this sound loops until StopGuardSound ends it.
            m_hGuardSound = csubgauge_detail::PlayGuardSound("System\\SYSTEM_GUARD_GAGEDOWN.wav", true);
        }
        // Guarding and recovery share one clock, so each starts again from 0.
        m_fGuardElapsed = 0.0f;
        if (p->bStartOrEnd)
            m_pGuardMark->Show(true);
        // Lets GuardGaugeUpdate run. From then on the mark is shown or hidden each frame by
        // whether the avatar is in view.
        m_bGuardActive = 1;
    }
}

// An unknown serial is ignored, so the end of a cast and the removal of its actor may both arrive,
// in either order. The gauge is deleted before the erase, which makes the iterator invalid.
void CSubGaugeGui::DeleteCastGauge(std::uint32_t serial)
{
    auto it = m_mapCastGauge.find(serial);
    if (it == m_mapCastGauge.end())
        return;
    delete it->second;
    m_mapCastGauge.erase(it);
}

void CSubGaugeGui::StopGuardSound()
{
    if (m_hGuardSound == INVALID_SOUND_HANDLE)
        return;
    if (CQelSoundManager* sounds = CQelSoundManager::GetInstance())
        sounds->Stop(m_hGuardSound);
    // The handle is forgotten even when there is no manager to stop it, so a second call does
    // nothing.
    m_hGuardSound = INVALID_SOUND_HANDLE;
}

// Chooses between three displays: hidden when not charging, hidden and marked full at the maximum
// stock, or shown with the image for the current stock. It is called when charging starts or ends
// and whenever the stock changes.
void CSubGaugeGui::CheckRPGaugeState(int stock)
{
    if (!m_bCharging) {
        m_pRPBar->Show(false);
        m_pRPBack->Show(false);
        return;
    }
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    // Without avatar information the maximum is unknown, so the stock is never treated as full.
    if (info && stock == info->byMaxRpStock) {
        m_pRPBar->Show(false);
        m_pRPBack->Show(false);
        // Marking it full keeps Update from showing the bars again while charging goes on.
        m_bRPFull = 1;
        return;
    }
    m_pRPBar->Show(true);
    m_pRPBack->Show(true);
    m_bRPFull = 0;
    char name[256];
    // The stock picks the image by name: a stock of 3 asks for srfNewRPGauge3.
    std::snprintf(name, sizeof name, "srfNewRPGauge%d", stock);
    if (gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager()) {
        // The old image is removed first, so that images of earlier stocks do not pile up on the
        // bar.
        m_pRPBar->ClearSurface();
        m_pRPBar->AddSurface(surfaces->GetSurface("StatusBar.srf", name));
    }
    m_pRPBar->SetPos(m_pRPBar->GetPos());
}

void CSubGaugeGui::PositionUpdate()
{
    CPos at;
    const bool onScreen = csubgauge_detail::AvatarOnScreen(-50, 20, at);
    if (onScreen) {
        m_pRPBar->SetPosition(at.x, at.y);
        m_pRPBack->SetPosition(at.x, at.y);
    }
    // Shows the bars as well as hiding them, so this may run only while they ought to be seen;
    // Update checks that before calling it.
    m_pRPBar->Show(onScreen);
    m_pRPBack->Show(onScreen);
}

void CSubGaugeGui::Update(float fElapsed)
{
    // Both flags must allow it, because PositionUpdate would otherwise bring back bars that
    // CheckRPGaugeState has hidden.
    if (m_bCharging && !m_bRPFull) {
        // The status dialog's own RP gauge gives the range and the fill.
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            if (CQelPLGui* status = dialogs->GetDialog(DIALOG_HP))
                if (auto* rp = dynamic_cast<gui::CProgressBar*>(status->GetComponent("pgbRP"))) {
                    int low = 0, high = 0;
                    rp->GetRange(low, high);
                    // Only the upper end is copied; the lower end is fixed at 0. The bar therefore
                    // shows the same fill as the status dialog, and keeps its last one when that
                    // dialog or its gauge is not found.
                    m_pRPBar->SetRange(0, high);
                    m_pRPBar->SetPos(rp->GetPos());
                }
        PositionUpdate();
    }
    for (auto& [serial, gauge] : m_mapCastGauge)
        gauge->Update();
    GuardGaugeUpdate(fElapsed);
}

// Runs the guard gauge through its stages: a quick fill when guarding starts, full while it lasts,
// a slow drain over the cool time, then idle. Guarding has no time limit here; only a new blocking
// message ends it.
void CSubGaugeGui::GuardGaugeUpdate(float fElapsed)
{
    using csubgauge_detail::kGuardRise;
    if (!m_bGuardActive)
        return;
    // The mark follows the avatar before the stage is worked out, so it moves in every active
    // frame, also while the gauge stands full.
    GuardPositionUpdate();
    if (m_eGuardGaugeState == GUARD_NONE)
        return;
    m_fGuardElapsed += fElapsed;
    if (m_eGuardGaugeState == GUARD_GUARDING) {
        // At 0.1 seconds the fill is halfway through its 0.2 seconds; from 0.2 seconds on, the
        // gauge is drawn full without interpolating.
        DrawGuard(m_fGuardElapsed < kGuardRise
                      ? static_cast<int>(gui::GetResultLineInterpolation(m_fGuardElapsed, kGuardRise, 0.0f, kGuardFull))
                      : kGuardFull);
        return;
    }
    // The drain runs from full to empty over the cool time: with 1.5 seconds, it is halfway at
    // 0.75. A cool time of 0 skips it and finishes on the first update.
    if (m_fGuardElapsed < m_fGuardCoolTime) {
        DrawGuard(
            static_cast<int>(gui::GetResultLineInterpolation(m_fGuardElapsed, m_fGuardCoolTime, kGuardFull, 0.0f)));
        return;
    }
    DrawGuard(0);
    m_eGuardGaugeState = GUARD_NONE;
    m_fGuardElapsed = 0.0f;
    SetGuardMark("srfGuardUp");
    // Without this the next frame's GuardPositionUpdate would show the mark again.
    m_bGuardActive = 0;
    m_pGuardMark->Show(false);
    // The recovery loop is stopped before the closing sound starts. That sound plays once and its
    // handle is not kept, so a later StopGuardSound does not cut it off.
    StopGuardSound();
    csubgauge_detail::PlayGuardSound("System\\SYSTEM_GUARD_GAGEDOWN_END.wav", false);
}

void CSubGaugeGui::GuardPositionUpdate()
{
    CPos at;
    const bool onScreen = csubgauge_detail::AvatarOnScreen(-70, 30, at);
    // Off the view the mark keeps its last place and is only hidden.
    if (onScreen)
        m_pGuardMark->SetPosition(at.x, at.y);
    m_pGuardMark->Show(onScreen);
}

void CSubGaugeGui::DrawGuard(int value)
{
    // Grows from its left edge, showing the right part of its image.
    m_iGuardValue = value;
    // The full width comes from the image's page, not from the current rectangle, which earlier
    // calls have already shortened.
    const PlaneSnapShot& page = m_surGuardGauge.GetPagePlane();
    const int width = page.rtRect.right - page.rtRect.left;
    const CRectangle& rect = m_surGuardGauge.GetRect();
    // Left, top and bottom stay put; only the right edge moves. With a page 80 wide and a value at
    // a quarter of kGuardFull, the gauge is drawn 20 wide.
    m_surGuardGauge.SetRect(rect.left, rect.top, rect.left + width * value / kGuardFull, rect.bottom);
    const float u1 = page.uvRight;
    // The left texture edge moves the opposite way, so the image is revealed without being
    // stretched. With uvLeft 0.2 and uvRight 0.6, a half value starts at 0.4; at 0 both edges meet
    // at uvRight.
    m_surGuardGauge.SetUV(u1 - (u1 - page.uvLeft) * static_cast<float>(value) / kGuardFull, page.uvTop, u1,
                          page.uvBottom);
}

void CSubGaugeGui::SetGuardMark(const char* surface)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    if (!m_pGuardMark || !surfaces)
        return;
    // The old image is cleared first, so the mark carries one state's image at a time.
    m_pGuardMark->ClearSurface();
    m_pGuardMark->AddSurface(surfaces->GetSurface(csubgauge_detail::kPage, surface));
}

void CSubGaugeGui::OnMoveGaurd(int, int)
{
    // The guard gauge is a bare surface, not a component, so it does not move with the mark by
    // itself. Passing on the mark's screen corner keeps it at the offset set in Create.
    const CRectangle mark = m_pGuardMark->GetScreenRect();
    m_surGuardGauge.SetPositionbyParent(mark.left, mark.top);
}

void CSubGaugeGui::OnPaintGuard()
{
    // Drawn from the status dialog's paint signal, since no component owns this surface and would
    // paint it.
    m_surGuardGauge.Render();
}
