/*
 * Runs a single result screen that is driven by messages. HandleEvents sends a time-machine reward
 * to ShowResult, a time notice to StartCountdown, and hides the screen on the matching client
 * state. ShowResult starts two movies; commands from the result movie start the number's zoom, and
 * the background's paint signal draws number and label. StartCountdown registers the object for
 * updates, and the confirm button or Destroy takes it out again. Positions are all worked out in
 * OnMove, which therefore runs after the movies are loaded and after a resize.
 */
#include "VyrClient/Client/Main/ui/hud/quest/CTMQRewardGui.h"

#include <cstring>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "gui/core/CGUIManager.h"
#include "presentation/core/QelPLEvent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "core/QelLog.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"

namespace ctmqreward_detail {

constexpr std::int32_t kTimeMachineReward = 1;
constexpr std::uint32_t kConceptTimeMachine = 0x10002, kClientStateHide = 10, kNotifyTime = 10;
constexpr int kCounterWidth = 240, kCounterTop = 90, kConfirmBottom = 40;

// Create and Destroy both walk this table, so each linked message is also unlinked.
RWS::CEventId* const kMessages[] = {&g_EventQuestDirectForward, &g_EventVURCleintState, &g_EventVURNotify,
                                    &g_EventResize};

// Read afresh on each call, because OnMove relies on the current size after a resize.
int ScreenWidth()
{
    return CQelPLGuiManager::GetInstance()->GetGuiManager()->GetScreenRect().GetWidth();
}

int ScreenHeight()
{
    return CQelPLGuiManager::GetInstance()->GetGuiManager()->GetScreenRect().GetHeight();
}

} // namespace ctmqreward_detail

CTMQRewardGui* CTMQRewardGui::m_pInstance = nullptr;

CTMQRewardGui::CTMQRewardGui(const char* name) : CQelPLGui(name) {}

CTMQRewardGui::~CTMQRewardGui() = default;

// The instance is published and listed only after Create succeeds. A failed dialog is destroyed
// before deletion because Create may have stopped halfway, and GetInstance then stays null.
void CTMQRewardGui::CreateInstance()
{
    if (m_pInstance)
        return;
    auto* dialog = new CTMQRewardGui("VURRewardGui");
    if (!dialog->Create()) {
        dialog->Destroy();
        delete dialog;
        return;
    }
    m_pInstance = dialog;
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
}

void CTMQRewardGui::DestroyInstance()
{
    if (!m_pInstance)
        return;
    // Taken off the manager's list before it is deleted, so the list is not left with a dangling
    // pointer.
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pInstance);
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
}

// May return false at several points without cleaning up; CreateInstance then calls Destroy, which
// copes with a half-built dialog.
bool CTMQRewardGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\VURReward.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    auto* sample = dynamic_cast<gui::CButton*>(GetComponent("btnConfirm"));
    m_pBackground = dynamic_cast<gui::CFlash*>(GetComponent("flaBackground"));
    m_pResult = dynamic_cast<gui::CFlash*>(GetComponent("flaResult"));
    if (!m_pRoot || !sample || !m_pBackground || !m_pResult)
        return false;
    // The form's own button only lends its size and stays hidden. The button really used is 1.6
    // times as large: a 100 by 30 sample gives 160 by 48.
    sample->Show(false);
    const CRectangle size = sample->GetPosition();
    m_pConfirm =
        MovilW::NuevoBoton(m_pRoot, static_cast<int>(size.GetWidth() * 1.6f), static_cast<int>(size.GetHeight() * 1.6f),
                           L"", 190, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 255, 140, 20);
    if (!m_pConfirm)
        return false;
    if (const wchar_t* ok = CDisplayStringManager::GetInstance()->GetString("DST_LOBBY_OK"))
        m_pConfirm->SetText(ok);
    m_pConfirm->Show(false);
    // The connections are kept in m_vecSlots so that Destroy can drop them together before the
    // components go.
    m_vecSlots.push_back(m_pConfirm->SigClicked().Connect(this, &CTMQRewardGui::OnConfirmButton));
    m_pBackground->SetResizeType(gui::CFlash::RESIZE_EXACTFIT);
    m_pResult->SetFrameCallback(1);
    m_vecSlots.push_back(m_pResult->SigFSCallBack().Connect(this, &CTMQRewardGui::OnFrameCallback_Result));
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_surExpText.SetSurface(surfaces->GetSurface("CommonNumber.srf", "srfEXPText"));
    if (!m_ExpNumber.Create(1, 0, 5, 0, 1))
        return false;
    // Each glyph takes the surface with its own digit at the end of the name, so 7 uses
    // "srfEXPNum7".
    for (int digit = 0; digit < 10; ++digit)
        m_ExpNumber.Glyph(digit).SetSurface(
            surfaces->GetSurface("CommonNumber.srf", "srfEXPNum" + std::to_string(digit)));
    // Number and label are not form components, so they are drawn by hand whenever the background
    // paints.
    m_vecSlots.push_back(m_pBackground->SigPaint().Connect(this, &CTMQRewardGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CTMQRewardGui::OnMove));
    // Linked last, so no message can reach a dialog whose parts are not all there.
    for (RWS::CEventId* id : ctmqreward_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return true;
}

// The flags and null checks let this run after a failed Create as well as on a complete dialog.
void CTMQRewardGui::Destroy()
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance(); guis && m_bUpdating)
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    m_bUpdating = false;
    DestroyNarration();
    DestroyCounter();
    if (m_bLinked) {
        for (RWS::CEventId* id : ctmqreward_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    // The zoom helper was given a pointer to m_ExpNumber, so it is emptied before the number is
    // destroyed.
    m_NumberZoom.RemoveAll();
    m_ExpNumber.Destroy();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Movies and zoom stand still while the screen is hidden, even if the object is registered for
// updates.
void CTMQRewardGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    m_pBackground->Update(elapsed);
    m_pResult->Update(elapsed);
    m_NumberZoom.Update(elapsed);
}

void CTMQRewardGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace ctmqreward_detail;
    // Resize is the one message handled without a payload; the branches below cast pData without
    // another check.
    if (!msg.pData && msg.Id != g_EventResize)
        return;
    if (msg.Id == g_EventQuestDirectForward) {
        // The trigger type is tested first because it tells whether sReward is the part of the
        // data to read.
        const auto& forward = *static_cast<const SQelEventQuestDirect_Forward*>(msg.pData);
        if (forward.eTDType == eTRIGGER_DIRECT_TYPE_REWARD &&
            forward.uEvtInfoData.sReward.eRewardType == kTimeMachineReward)
            ShowResult(forward.uEvtInfoData.sReward.uiRewardExp);
    } else if (msg.Id == g_EventVURNotify) {
        const auto& notify = *static_cast<const SQelEventVURNotify*>(msg.pData);
        // The value is a time in milliseconds; StartCountdown turns it into seconds.
        if (notify.uiKind == kNotifyTime)
            StartCountdown(notify.uiValue);
    } else if (msg.Id == g_EventVURCleintState) {
        const auto& state = *static_cast<const SQelEventVURServerState*>(msg.pData);
        if (state.eWorldConcept == kConceptTimeMachine && state.uiState == kClientStateHide)
            Show(false);
    } else if (msg.Id == g_EventResize && IsShow()) {
        // Skipped while hidden, since ShowResult ends with the same layout call.
        OnMove(0, 0);
    }
}

void CTMQRewardGui::ShowResult(unsigned int experience)
{
    m_pConfirm->Show(false);
    m_ExpNumber.SetNumber(experience);
    // LoadFlash leaves each movie stopped at frame 0, so both are loaded before either is started.
    LoadFlash("VUR_result_bg.swf", m_pBackground);
    LoadFlash("VUR_result.swf", m_pResult);
    m_pBackground->PlayMovie(1);
    m_pResult->PlayMovie(1);
    m_pConfirm->Show(true);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseAll();
    Show(true);
    if (!m_pNarration) {
        // The panel is optional: if its Create fails, DestroyNarration resets the pointer and the
        // result is shown without it.
        m_pNarration = new CResultNarrationGui("VURNarrationGui");
        if (!m_pNarration->Create())
            DestroyNarration();
    }
    if (m_pNarration) {
        // A second result must not list the panel twice.
        CQelPLGuiManager::GetInstance()->RemoveGui(m_pNarration);
        CQelPLGuiManager::GetInstance()->AddGui(m_pNarration);
        if (const wchar_t* text = CDisplayStringManager::GetInstance()->FindString("DST_VUR_RESULT_NARRATION"))
            m_pNarration->SetData("VUR_result_npc.swf", text);
    }
    // Has to follow the loading, which gave both movies new sizes that the centring depends on.
    OnMove(0, 0);
}

void CTMQRewardGui::StartCountdown(unsigned int milliseconds)
{
    using namespace ctmqreward_detail;
    // The flag keeps the object from being registered twice when a second time notice arrives.
    if (!m_bUpdating) {
        CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
        m_bUpdating = true;
    }
    // A new notice replaces a running countdown instead of adding a second one.
    DestroyCounter();
    const float seconds = static_cast<float>(milliseconds) / 1000.0f;
    m_pCounter = new CCounterGui("CounterGui");
    // On failure the counter is freed and the pointer reset, so OnMove will not try to place it.
    if (!m_pCounter->Create(COUNTER_DISPLAY_2, seconds, COUNTER_QUADRANT_3)) {
        DestroyCounter();
        return;
    }
    CQelPLGuiManager::GetInstance()->AddGui(m_pCounter);
    m_pCounter->m_bClockSound = 1;
    m_pCounter->m_fSoundThreshold = seconds;
    // Centred by a fixed width, not the counter's measured one: on a 1280 wide screen x is (1280 -
    // 240) / 2 = 520. OnMove repeats this after a resize.
    m_pCounter->SetPosition((ScreenWidth() - kCounterWidth) / 2, kCounterTop);
}

// Resetting the pointer makes a second call do nothing and lets ShowResult build a new panel.
// After a failed Create the panel was never listed, so this relies on RemoveGui accepting an
// unlisted one.
void CTMQRewardGui::DestroyNarration()
{
    if (!m_pNarration)
        return;
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pNarration);
    m_pNarration->Destroy();
    delete m_pNarration;
    m_pNarration = nullptr;
}

// Follows the same order as DestroyNarration: off the list, destroyed, deleted, pointer reset.
void CTMQRewardGui::DestroyCounter()
{
    if (!m_pCounter)
        return;
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pCounter);
    m_pCounter->Destroy();
    delete m_pCounter;
    m_pCounter = nullptr;
}

// The countdown stays; the dialogs the result closed come back.
void CTMQRewardGui::OnConfirmButton(gui::CComponent*)
{
    DestroyNarration();
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->OpenGMDialog();
        dialogs->OpenDefaultDialog();
    }
    // Clearing the flag lets the next StartCountdown register the object again.
    if (m_bUpdating) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
        m_bUpdating = false;
    }
    Show(false);
}

// Commands come from the result movie as it plays; a null or unknown one is ignored.
void CTMQRewardGui::OnFrameCallback_Result(const char* command, const char*)
{
    if (!command)
        return;
    if (std::strcmp(command, "TextEnd1") == 0) {
        // Answers the movie by calling its own function with the argument 1.
        m_pResult->Invoke("Mission_Result", "%d", 1);
    } else if (std::strcmp(command, "TextEnd_cleartime") == 0) {
        // Emptied first, because a second result would otherwise add the same number to the helper
        // again.
        m_NumberZoom.RemoveAll();
        m_NumberZoom.AddNumberGui(&m_ExpNumber, 30.0f, 1.0f, 0.5f);
        m_NumberZoom.Play(1);
    }
}

void CTMQRewardGui::OnPaint()
{
    m_ExpNumber.Render();
    m_surExpText.Render();
}

// Halvings are signed integer divisions; the number stands a full width left of the centre line.
void CTMQRewardGui::OnMove(int, int)
{
    using namespace ctmqreward_detail;
    // On a 1280 by 720 screen a 160 by 48 button goes to x 640 - 80 = 560 and y 720 - 48 - 40 =
    // 632. A number 200 wide starts at x 440, y 380, and a label 100 wide at x 590, y 320.
    const int w = ScreenWidth(), h = ScreenHeight();
    m_pRoot->SetPosition(CRectangle(0, 0, w, h));
    const CRectangle confirm = m_pConfirm->GetPosition();
    m_pConfirm->SetPosition(w / 2 - confirm.GetWidth() / 2, h - confirm.GetHeight() - kConfirmBottom);
    const CRectangle result = m_pResult->GetPosition();
    const CRectangle background = m_pBackground->GetPosition();
    // Background and result share this top edge: a result 400 high on a 720 screen puts both at
    // 160. The background is stretched to the screen's width but keeps its own height.
    const int top = (h - result.GetHeight()) / 2;
    m_pBackground->SetPosition(CRectangle(0, top, w, top + background.GetHeight()));
    m_pResult->SetPosition((w - result.GetWidth()) / 2, (h - result.GetHeight()) / 2);
    m_ExpNumber.SetPosition(w / 2 - m_ExpNumber.GetWidth(), h / 2 + 20);
    m_surExpText.SetPosition(w / 2 - m_surExpText.GetWidth() / 2, h / 2 - 40);
    if (m_pCounter)
        m_pCounter->SetPosition((w - kCounterWidth) / 2, kCounterTop);
}

// A missing file does not stop the method; the movie is still halted, rewound and resized.
void CTMQRewardGui::LoadFlash(const char* file, gui::CFlash* movie)
{
    if (!movie->Load(file, 0))
        QelLogFilePrintArgs("CTMQRewardGui::LoadFlash, Not exist %s flash file", file);
    movie->PlayMovie(0);
    movie->GotoFrame(0);
    const CRectangle frame = movie->GetFrameResolution();
    const CRectangle at = movie->GetPosition();
    // The upper left corner stays and only the size changes: left 100 with a frame 800 wide gives
    // right 900. Centring is left to OnMove.
    movie->SetPosition(CRectangle(at.left, at.top, at.left + frame.GetWidth(), at.top + frame.GetHeight()));
}
