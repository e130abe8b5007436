/*
 * Answers the stage-clear and failure messages with a movie in a notice that covers the client
 * area. The previous movie is unloaded, the new one is loaded and placed, and only when that works
 * is the dialog opened through the dialog manager; the movie's end signal closes it again. A
 * failure also creates a countdown window that this class owns but that lives apart from the
 * notice: it stays when the notice closes, until the next failure or Destroy. A resize message
 * runs the same layout method as a load.
 */
#include "VyrClient/Client/Main/ui/event/CQWXJNotifyGui.h"

#include <SDL3/SDL_log.h>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/VyrSmallRules.h"

namespace cqwxjnotify_detail {

constexpr unsigned int kNotifyPriority = 0x8000;
constexpr unsigned int kNotifyMainPriority = 50000;
constexpr unsigned int kAimColour = 0x4BDAFF;
constexpr float kFailSeconds = 10.0f;
constexpr int kCounterWidth = 240, kCounterTop = 90;
constexpr unsigned char kLastStage = 100;

// One index serves this table, kLeftDivisor and the class's movie enum, so the order of all three
// has to match.
constexpr const char* kMovieNames[CQWXJNotifyGui::kMovieCount] = {"flashNumber", "flashNumber2", "flashNumber3",
                                                                  "flashNotify", "flashNotify2", "flashOridinal"};
// The left edge divides the free width by this; 0 fills the screen.
constexpr int kLeftDivisor[CQWXJNotifyGui::kMovieCount] = {4, 3, 2, 2, 0, 2};

RWS::CEventId* const kNotifyMessages[] = {&g_EventBattleDungeonStageClear, &g_EventBattleDungeonFail, &g_EventResize};

// Returns 0 when there is no avatar or no dungeon record yet.
unsigned char AvatarStage()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = sl ? sl->GetSobAvatar() : nullptr;
    return avatar && Avatar_QWXJ() ? Avatar_QWXJ()->GetStage() : 0;
}

// The second argument of OpenDialog is where the entry board passes its NPC serial; the notice
// belongs to no NPC and passes 0xFFFFFFFF.
void OpenNotice(bool open)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        if (open)
            dialogs->OpenDialog(CQWXJNotifyGui::kDialogId, 0xFFFFFFFF, 1);
        else
            dialogs->CloseDialog(CQWXJNotifyGui::kDialogId, 1);
    }
}

} // namespace cqwxjnotify_detail

using namespace cqwxjnotify_detail;

CQWXJNotifyGui::CQWXJNotifyGui(const char* name) : CQelPLGui(name) {}

CQWXJNotifyGui::~CQWXJNotifyGui() = default;

// Stage 100 is tested first, so it gets the final movie whether or not it also counts as a boss
// stage.
const char* CQWXJNotifyGui::ClearMovie(unsigned char stage)
{
    if (stage == kLastStage)
        return "QWXJ_all_clear.swf";
    return IsQWXJBossStage(stage) ? "QWXJ_Boss_clear.swf" : "fs002.swf";
}

bool CQWXJNotifyGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\QWXJNotifyGui.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_psttAim = dynamic_cast<gui::CStaticBox*>(GetComponent("sttAim"));
    for (int i = 0; i < kMovieCount; ++i)
        m_apFlash[i] = dynamic_cast<gui::CFlash*>(GetComponent(kMovieNames[i]));
    if (!m_pRoot || !m_psttAim)
        return false;
    for (gui::CFlash* movie : m_apFlash) {
        if (!movie)
            return false;
        m_vecSlots.push_back(movie->SigMovieEnd().Connect(this, &CQWXJNotifyGui::OnMovieEnd_Notify));
    }
    m_pRoot->SetPriority(kNotifyMainPriority);
    m_psttAim->SetTextColor(kAimColour, 1);
    m_psttAim->SetText(L"ODEVHLHARZXSWTUY");
    m_psttAim->Show(false);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    for (RWS::CEventId* id : kNotifyMessages)
        LinkMsg(*id, nullptr, kNotifyPriority);
    m_bLinked = true;
    Show(false);
    return true;
}

void CQWXJNotifyGui::Destroy()
{
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    // Set only at the end of a successful Create, so nothing is unlinked that was not linked, and
    // a second Destroy skips this.
    if (m_bLinked) {
        for (RWS::CEventId* id : kNotifyMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    DestroyCounter();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQWXJNotifyGui::DestroyCounter()
{
    if (!m_pCounterGui)
        return;
    // The manager has to let go of the window before it is deleted, or it would be left holding a
    // dangling pointer.
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pCounterGui);
    m_pCounterGui->Destroy();
    delete m_pCounterGui;
    m_pCounterGui = nullptr;
}

void CQWXJNotifyGui::Update(float elapsed)
{
    // Movies advance only while the notice is shown.
    if (!IsShow())
        return;
    for (gui::CFlash* movie : m_apFlash)
        if (movie)
            movie->Update(elapsed);
}

int CQWXJNotifyGui::SwitchDialog(bool open)
{
    // Unloading happens on closing only. On opening, the movie has already been loaded by the
    // event handler, and unloading here would throw it away.
    if (!open)
        FinishFlash();
    Show(open);
    return 1;
}

void CQWXJNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventBattleDungeonStageClear)
        StageClear();
    else if (msg.Id == g_EventBattleDungeonFail)
        Fail();
    else if (msg.Id == g_EventResize)
        LocateComponent();
}

void CQWXJNotifyGui::StageClear()
{
    FinishFlash();
    if (LoadFlash(m_apFlash[kNotify], ClearMovie(AvatarStage())))
        OpenNotice(true);
}

void CQWXJNotifyGui::Fail()
{
    FinishFlash();
    // The result is remembered and not acted on at once, because the countdown starts even when
    // the movie cannot be loaded.
    const bool loaded = LoadFlash(m_apFlash[kNotify], "fs003.swf");
    // One countdown at a time: a new failure restarts it.
    DestroyCounter();
    m_pCounterGui = new CCounterGui("CounterGui");
    if (m_pCounterGui->Create(COUNTER_DISPLAY_2, kFailSeconds, COUNTER_QUADRANT_3)) {
        CQelPLGuiManager::GetInstance()->AddGui(m_pCounterGui);
        m_pCounterGui->m_bClockSound = 1;
        m_pCounterGui->m_fSoundThreshold = kFailSeconds;
        m_pCounterGui->m_iLastSoundSecond = static_cast<int>(kFailSeconds);
        // LoadFlash has already laid things out, but the counter did not exist then, so it is
        // placed by this second call.
        LocateComponent();
    } else {
        // The window was not added to the manager on this path, so it is destroyed directly and
        // not through DestroyCounter.
        m_pCounterGui->Destroy();
        delete m_pCounterGui;
        m_pCounterGui = nullptr;
    }
    if (loaded)
        OpenNotice(true);
}

bool CQWXJNotifyGui::LoadFlash(gui::CFlash* flash, const char* file)
{
    if (flash && file && flash->Load(file, 0)) {
        // Layout follows the load because it depends on the movie's own frame size.
        LocateComponent();
        flash->SetFrameCallback(0);
        flash->PlayMovie(1);
        m_strFlashFile = file;
        SDL_Log("VYR dungeon notice: %s", file);
        return true;
    }
    RWS_WARNING(false, "Not eixst file : " << (file ? file : "NULL"));
    // A failed load leaves no half-open notice: every movie is unloaded, the file name is emptied
    // and the dialog is closed.
    FinishFlash();
    OpenNotice(false);
    return false;
}

void CQWXJNotifyGui::FinishFlash()
{
    m_strFlashFile.clear();
    for (gui::CFlash* movie : m_apFlash)
        if (movie)
            movie->Unload();
    if (m_pRoot)
        m_pRoot->Enable(false);
}

// Runs after each load, on resize and once the countdown exists; whatever is absent at that moment
// is skipped.
void CQWXJNotifyGui::LocateComponent()
{
    const int width = Vyr_ClientWidth(), height = Vyr_ClientHeight();
    for (int i = 0; i < kMovieCount; ++i) {
        gui::CFlash* movie = m_apFlash[i];
        if (!movie)
            continue;
        // Handled apart because zero cannot be used as a divisor below.
        if (kLeftDivisor[i] == 0) {
            movie->SetPosition(CRectangle(0, 0, width, height));
            continue;
        }
        const CRectangle frame = movie->GetFrameResolution();
        const int w = frame.GetWidth(), h = frame.GetHeight();
        // For a 1280 by 720 client and a 480 by 200 movie with divisor 4, x is 800 / 4 = 200 and y
        // is 520 / 5 = 104. Divisor 2 centres it at x = 400.
        const int x = (width - w) / kLeftDivisor[i], y = (height - h) / 5;
        movie->SetPosition(CRectangle(x, y, x + w, y + h));
    }
    if (m_pRoot) {
        const CRectangle at = m_pRoot->GetPosition();
        // The root keeps its corner and takes the client's size.
        m_pRoot->SetPosition(CRectangle(at.left, at.top, at.left + width, at.top + height));
    }
    // Centred across the window: a width of 1280 gives (1280 - 240) / 2 = 520.
    if (m_pCounterGui)
        m_pCounterGui->SetPosition((width - kCounterWidth) / 2, kCounterTop);
}

void CQWXJNotifyGui::OnMovieEnd_Notify(gui::CComponent*)
{
    if (m_pRoot)
        m_pRoot->Enable(false);
    // Ends the notice only; a running countdown is left alone.
    OpenNotice(false);
}
