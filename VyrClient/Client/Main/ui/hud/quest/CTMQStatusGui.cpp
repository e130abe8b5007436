/*
 * Runs one side dialog that follows a quest's progress. CreateInstance builds it and registers it
 * with the GUI manager and the side dialog manager, which then shows or hides it through
 * SwitchDialog. Two events feed it: the character-ready event asks for the dialog to be opened,
 * and the VUR notify event changes points, coupons or the quest text with its pulse. The surfaces,
 * pulses and coupon slot are placed in screen terms, so OnMove hands them the window's new corner.
 * Destroy undoes a finished Create as well as one that stopped halfway.
 */
#include "VyrClient/Client/Main/ui/hud/quest/CTMQStatusGui.h"

#include <cstdio>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/hud/quest/CLittleQuestContainer.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TimeQuestTable.h"

namespace ctmqstatus_detail {
constexpr int kQuestKindTimeMachine = 2;
constexpr int kTextInfoState = 13;
// HandleEvents picks its branch by these kinds; a notify of another kind changes nothing.
constexpr std::uint32_t kNotifyInformation = 2, kNotifyCoupon = 3, kNotifyPoint = 4;
// Highest controller state in which SwitchDialog still shows the dialog: 7 opens, 8 is refused.
constexpr int kLastOpenState = 7;
constexpr int kCouponSlotType = 5;
constexpr unsigned int kCouponSlotFlags = 1;
// Offset from the dialog's corner before scaling, two pixels inside the slot surface at 120, 91.
constexpr int kCouponX = 122, kCouponY = 93;

// One fixed picture of the dialog: the surface, the page it is cut from, and its offset from the
// dialog's corner.
struct SPiece {
    const char* surface;
    const char* page;
    int x, y;
};
// The order must match eSurface, because Create fills m_surPieces by the same index. A row left
// out would still compile and leave null names for its piece. OnPaint draws in this order too.
constexpr SPiece kPieces[CTMQStatusGui::SURFACE_COUNT] = {{"srfCouponSlot", "VURStatus.srf", 120, 91},
                                                          {"srfGaugeBack", "VURStatus.srf", 8, 116},
                                                          {"srfSideContourLine", "GameCommon.srf", 0, 30},
                                                          {"srfSideContourLine", "GameCommon.srf", 0, 72},
                                                          {"srfSideContourLine", "GameCommon.srf", 0, 135}};

// Gives an empty surface when there is no surface manager. The GUI manager itself must already
// exist.
gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// Null when the world concept or its time machine controller is absent; callers take that as the
// quest not running.
CQelWorldConceptController* TimeMachineConcept()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? concepts->GetWorldConceptController(WORLD_PLAY_TIME_MACHINE) : nullptr;
}
} // namespace ctmqstatus_detail

// Set only after Create succeeds, so GetInstance gives null or a fully built dialog.
CTMQStatusGui* CTMQStatusGui::m_pInstance = nullptr;

CTMQStatusGui::CTMQStatusGui(const char* name) : CQelPLGui(name) {}

CTMQStatusGui::~CTMQStatusGui() = default;

void CTMQStatusGui::CreateInstance()
{
    if (m_pInstance)
        return;
    auto* dialog = new CTMQStatusGui("VURStatusGui");
    // A failed Create can leave components, signal connections and a quest container behind, so
    // Destroy runs before the delete.
    if (!dialog->Create()) {
        dialog->Destroy();
        delete dialog;
        return;
    }
    m_pInstance = dialog;
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->RegistDialog(kSideDialogId, dialog, &CTMQStatusGui::SwitchDialog);
}

void CTMQStatusGui::DestroyInstance()
{
    if (!m_pInstance)
        return;
    // Undoes CreateInstance in reverse. The side dialog manager lets go of the SwitchDialog
    // callback first, so it cannot call into a deleted dialog.
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->UnRegistDialog(kSideDialogId);
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pInstance);
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Returns false as soon as a needed part is missing and cleans up nothing itself; the caller must
// then call Destroy.
bool CTMQStatusGui::Create()
{
    using namespace ctmqstatus_detail;
    if (!CQelPLGui::Create("", "gui\\VURStatus.srf", "gui\\VURStatus.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    m_pDialogName = box("stbDialogName");
    gui::CStaticBox* info = box("stbInfo");
    gui::CStaticBox* point = box("stbPoint");
    m_pCurPoint = box("stbCurPoint");
    gui::CStaticBox* quest = box("stbQuest");
    gui::CStaticBox* title = box("stbQuestTitle");
    gui::CStaticBox* aims[4] = {box("stbQuestAim_1"), box("stbQuestAim_2"), box("stbQuestAim_3"), box("stbQuestAim_4")};
    m_pStageInfo = button("btnStageInfo");
    m_pMinimize = button("btnMinimize");
    m_pSenario = button("btnSenario");
    m_pNextQuest = button("btnNextQuest");
    m_pGauge = dynamic_cast<gui::CProgressBar*>(GetComponent("VURGauge"));
    // dynamic_cast gives null both for a missing component and for one of another type, so this
    // one test covers both. The handlers rely on it and use these pointers without testing again.
    if (!m_pRoot || !m_pDialogName || !info || !point || !m_pCurPoint || !quest || !title || !aims[0] || !aims[1] ||
        !aims[2] || !aims[3] || !m_pStageInfo || !m_pMinimize || !m_pSenario || !m_pNextQuest || !m_pGauge)
        return false;
    m_pDialogName->CreateFontStd(const_cast<char*>("Default"), 110, 0);
    m_pDialogName->SetText(DisplayString("DST_VUR_STATUS_TITLE"));
    info->SetText(DisplayString("DST_VUR_STATUS_INFO"));
    point->SetText(DisplayString("DST_VUR_STATUS_POINT"));
    // Stands until the first point notify replaces it.
    m_pCurPoint->SetText(L"0%");
    quest->SetText(DisplayString("DST_VUR_STATUS_QUEST"));
    m_pStageInfo->SetToolTip(std::wstring(DisplayString("DST_VUR_STATUS_STATUS_INFO")));
    m_pSenario->SetToolTip(std::wstring(DisplayString("DST_VUR_STATUS_SENARIO")));
    m_pGauge->SetToolTip(std::wstring(DisplayString("DST_VUR_STATUS_EXPLAIN_POINT")));
    // The connections live in m_vecSlots, so clearing that vector in Destroy cuts them together.
    m_vecSlots.push_back(m_pStageInfo->SigClicked().Connect(this, &CTMQStatusGui::OnClicked_InfoButton));
    m_vecSlots.push_back(m_pMinimize->SigClicked().Connect(this, &CTMQStatusGui::OnClicked_MinimizeButton));
    m_vecSlots.push_back(m_pSenario->SigClicked().Connect(this, &CTMQStatusGui::OnClicked_SenarioButton));
    m_vecSlots.push_back(m_pNextQuest->SigClicked().Connect(this, &CTMQStatusGui::OnClicked_NextButton));
    // Both pulses get the same look once, here; StartPulse later resets the run counters and
    // leaves these settings alone.
    for (gui::CFlickerEffect* pulse : {&m_SenarioEffect, &m_StageInfoEffect}) {
        pulse->SetSurface(Surface("VURStatus.srf", "srfButtonEffect"));
        pulse->m_nFlags = gui::CFlickerEffect::FLAG_ALPHA;
        pulse->m_uAlphaA = 0;
        pulse->m_uAlphaB = 255;
        pulse->m_fPeriod = 0.5f;
        pulse->m_fTotalTime = 1000.0f;
    }
    for (int i = 0; i < SURFACE_COUNT; ++i) {
        m_surPieces[i].SetSurface(Surface(kPieces[i].page, kPieces[i].surface));
        m_surPieces[i].SetPositionfromParent(kPieces[i].x, kPieces[i].y);
    }
    m_CouponSlot.Create(m_pRoot, kSideDialogId, static_cast<eREGULAR_SLOT_TYPE>(kCouponSlotType), kCouponSlotFlags);
    m_CouponSlot.SetPosition_fromParent(kCouponX, kCouponY);
    m_CouponSlot.SetIcon("VUR_Coupon.png", 0);
    // The container writes the quest into the title and aim boxes handed to it. If its Create
    // fails, the pointer stays set so that Destroy still frees it.
    m_pQuestContainer = new CLittleQuestContainer();
    if (!m_pQuestContainer->Create(kQuestKindTimeMachine, title, aims[0], aims[1], aims[2], aims[3]))
        return false;
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CTMQStatusGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CTMQStatusGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CTMQStatusGui::OnMouseLeave));
    // The root is drawn enlarged. OnMove and the tooltip position must use the same factor, or
    // they would miss the visible window.
    m_pRoot->m_fEscala = kWindowScale;
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CTMQStatusGui::OnMouseUp_Movil));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CTMQStatusGui::OnPaint));
    // Both pulses are drawn from this one button's paint signal, the scenario button's included.
    m_vecSlots.push_back(m_pStageInfo->SigPaint().Connect(this, &CTMQStatusGui::OnPostPaint));
    Show(false);
    // Events are linked last, when the components their handler writes to exist. m_bLinked records
    // it, so Destroy does not unlink what was never linked.
    LinkMsg(g_EventCharReady, nullptr, 0x8000);
    LinkMsg(g_EventVURNotify, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

// Also runs after a Create that failed partway, so the container and the event links are released
// only if they were set up.
void CTMQStatusGui::Destroy()
{
    // The tooltip window may still point at m_wstrCouponTip, which dies with this object, so it is
    // cleared first.
    HideToolTip();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_pQuestContainer) {
        m_pQuestContainer->Destroy();
        delete m_pQuestContainer;
        m_pQuestContainer = nullptr;
    }
    m_CouponSlot.Destroy();
    if (m_bLinked) {
        UnLinkMsg(g_EventCharReady);
        UnLinkMsg(g_EventVURNotify);
        m_bLinked = false;
    }
    // Handlers are disconnected before the components that raise the signals are destroyed.
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CTMQStatusGui::Update(float elapsed)
{
    // Pulses stand still while the dialog is hidden, so one started then still has its full run
    // when the dialog is shown.
    if (!IsShow())
        return;
    m_SenarioEffect.Update(elapsed);
    m_StageInfoEffect.Update(elapsed);
}

void CTMQStatusGui::ShowQuestText(gui::CFlickerEffect& pulse, bool currentStage)
{
    CQelVUR* vur = Avatar_VUR();
    if (!vur)
        return;
    const sTIMEQUEST_TBLDAT* record = vur->GetTMQTable();
    if (!record) {
        RWS_ASSERT(false, "Not exist VUR table");
        return;
    }
    // The pulse stops only once the quest record is found; without an avatar or a record it goes
    // on.
    pulse.m_nRunning = 0;
    // Stage 0 asks for the scenario's text instead of a stage's.
    CVyrEventGenerator::QuestMessage(record->tblidx, currentStage ? vur->GetStage() : 0);
}

void CTMQStatusGui::OnClicked_InfoButton(gui::CComponent*)
{
    ShowQuestText(m_StageInfoEffect, true);
}

void CTMQStatusGui::OnClicked_SenarioButton(gui::CComponent*)
{
    ShowQuestText(m_SenarioEffect, false);
}

void CTMQStatusGui::OnClicked_MinimizeButton(gui::CComponent*)
{
    // Nothing is hidden here; the click only raises a side dialog event with this dialog's id.
    CVyrEventGenerator::SideDialogEvent(2, kSideDialogId, 10, 0);
}

void CTMQStatusGui::OnClicked_NextButton(gui::CComponent*)
{
    if (m_pQuestContainer)
        m_pQuestContainer->NextQuest();
}

// Clears the elapsed times as well, so news arriving during a pulse restarts it from the
// beginning.
void CTMQStatusGui::StartPulse(gui::CFlickerEffect& pulse)
{
    pulse.m_nRunning = 1;
    pulse.m_nRepeat = 1;
    pulse.m_fTotalElapsed = 0.0f;
    pulse.m_fPhaseElapsed = 0.0f;
    pulse.m_nDirection = 1;
}

// The id decides how pData is cast, so it must be tested before the payload is read.
void CTMQStatusGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace ctmqstatus_detail;
    if (msg.Id == g_EventCharReady) {
        CSideDialogManager* sides = CSideDialogManager::GetInstance();
        // Outside the time machine quest a ready character opens nothing, and a dialog already
        // open is not opened twice.
        if (TimeMachineConcept() && sides && !sides->IsOpenDialog(kSideDialogId))
            sides->OpenDialog(kSideDialogId, 1);
        return;
    }
    if (msg.Id != g_EventVURNotify || !msg.pData)
        return;
    const auto& notify = *static_cast<const SQelEventVURNotify*>(msg.pData);
    if (notify.uiKind == kNotifyPoint) {
        // The value is kept to 0 to 999 and counts tenths of a percent. 1457 gives 457: the text
        // reads 45% and the gauge stands at 457. A value of 1000 gives 0.
        const int points = static_cast<int>(notify.uiValue % 1000);
        wchar_t text[16];
        std::swprintf(text, 16, L"%i%%", points / 10);
        m_pCurPoint->SetText(text);
        m_pGauge->SetPos(points);
    } else if (notify.uiKind == kNotifyCoupon) {
        // The count also decides whether OnPaint draws the coupon at all.
        m_CouponSlot.SetCount(notify.uiValue);
    } else if (notify.uiKind == kNotifyInformation) {
        if (notify.uiValue != 0) {
            // The text comes first because showing it stops the pulse; started before, the pulse
            // would end at once.
            OnClicked_InfoButton(nullptr);
            StartPulse(m_StageInfoEffect);
        } else {
            OnClicked_SenarioButton(nullptr);
            StartPulse(m_SenarioEffect);
        }
    }
}

// Callback of the side dialog manager. Returns 1 when the dialog was shown or hidden, and -1 when
// opening is refused, which leaves the visibility as it was.
int CTMQStatusGui::SwitchDialog(bool open)
{
    using namespace ctmqstatus_detail;
    if (!open) {
        Show(false);
        // The tooltip is a window of its own and would otherwise stay behind.
        HideToolTip();
        return 1;
    }
    // The concept is active exactly when its controller exists.
    const CQelWorldConceptController* controller = TimeMachineConcept();
    if (!controller || controller->GetState() > kLastOpenState)
        return -1;
    Show(true);
    return 1;
}

// Button positions are relative to the dialog, so its screen corner is added. With the dialog at
// 800 and a button at 20 that is 30 wide, the centre is 800 + 20 + 15 = 835.
void CTMQStatusGui::CenterPulses()
{
    const CRectangle dialog = m_pRoot->GetScreenRect();
    for (auto [pulse, button] :
         {std::pair{&m_SenarioEffect, m_pSenario}, std::pair{&m_StageInfoEffect, m_pStageInfo}}) {
        const CRectangle at = button->GetPosition();
        pulse->SetCenterPos(dialog.left + at.left + at.GetWidth() / 2, dialog.top + at.top + at.GetHeight() / 2);
    }
}

// Pulls the window left when its enlarged width would cross the screen's right edge, then moves
// all that is placed by screen position.
void CTMQStatusGui::OnMove(int, int)
{
    const CRectangle dialog = m_pRoot->GetScreenRect();
    const int width = static_cast<int>(kWindowScale * static_cast<float>(dialog.GetWidth()));
    // A dialog 200 wide covers 280. On a screen 1024 wide, x is 744: a window at 800 is pulled
    // back to 744, one at 600 stays. If the screen is narrower than the window, x is negative and
    // nothing is moved.
    const int x = CQelPLGuiManager::GetInstance()->GetGuiManager()->GetScreenRect().GetWidth() - width;
    if (x >= 0 && x < dialog.left)
        m_pRoot->SetPosition(x, m_pRoot->GetPosition().top);
    // Read again because SetPosition may just have moved the window; the earlier rectangle would
    // put the pieces beside it.
    const CRectangle placed = m_pRoot->GetScreenRect();
    CenterPulses();
    for (CSurfaceGui& piece : m_surPieces)
        piece.SetPositionbyParent(placed.left, placed.top);
    m_CouponSlot.SetParentPosition(placed.left, placed.top);
    // The tooltip was placed for the old position.
    HideToolTip();
}

// The tooltip window is shared, so it is cleared only when this dialog made the current request.
void CTMQStatusGui::HideToolTip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == kSideDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

// x and y count from the dialog's corner, not the screen's.
void CTMQStatusGui::OnMouseMove(int, int x, int y)
{
    using namespace ctmqstatus_detail;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (!m_CouponSlot.PtInRect(x, y)) {
        HideToolTip();
        return;
    }
    // The handler runs on every mouse move, so a text tooltip already up is not requested again.
    if (info->GetInfoWndState() == kTextInfoState)
        return;
    const CRectangle dialog = m_pRoot->GetScreenRect();
    m_wstrCouponTip = DisplayString("DST_VUR_STATUS_EXPLAIN_COUPON");
    // The offsets are enlarged like the window: 122 becomes 170 and 93 becomes 130, both cut to
    // whole pixels.
    info->ShowInfoWindow(1, kTextInfoState, dialog.left + static_cast<int>(kCouponX * kWindowScale),
                         dialog.top + static_cast<int>(kCouponY * kWindowScale), &m_wstrCouponTip, kSideDialogId);
}

void CTMQStatusGui::OnMouseLeave(gui::CComponent*)
{
    HideToolTip();
}

// Treats a release as a mouse move, so a tap can also bring up the coupon tooltip. The key carries
// screen coordinates, so the dialog's corner is taken off: 900 with the dialog at 744 gives 156.
void CTMQStatusGui::OnMouseUp_Movil(const CKey& key)
{
    const CRectangle dialog = m_pRoot->GetScreenRect();
    OnMouseMove(0, static_cast<int>(key.m_fX) - dialog.left, static_cast<int>(key.m_fY) - dialog.top);
}

void CTMQStatusGui::OnPaint()
{
    for (CSurfaceGui& piece : m_surPieces)
        piece.Render();
    // With no coupons the slot's background surface still shows, since it is one of the pieces
    // above.
    if (m_CouponSlot.GetCount() != 0)
        m_CouponSlot.Paint(false);
}

// Uses the centres last set by OnMove.
void CTMQStatusGui::OnPostPaint()
{
    m_SenarioEffect.Render();
    m_StageInfoEffect.Render();
}
