/*
 * Plays short movies as on-screen notices in answer to game events. HandleEvents turns an event
 * into a movie name, or sends it on as a notice of its own, and Open shows the dialog while
 * LoadFlash starts the movie. When a movie ends, OnMovieEnd starts the waiting second movie, or
 * closes the dialog and, if the finish flag is set, reports what g_Last recorded. Closing leads to
 * FinishFlash, which clears both names and sets the flag back to 1. Create links the events only
 * after the movie widget is found, because Open relies on it.
 */
#include "VyrClient/Client/Main/ui/hud/notify/CFlashNotifyGui.h"

#include <cstdio>

#include <SDL3/SDL_log.h>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptRB.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFlash.h"
#include "presentation/core/QelPLEvent.h"

namespace cflashnotify_detail {
constexpr int kDialog = 31;
// In a numbered notice 255 stands for a value that is not given; when all three are 255 the
// message is an order to stop.
constexpr std::uint8_t kNone = 255;

// The last notice, told with the finish message.
struct SLastNotice {
    std::uint8_t byProgressType = 0;
    std::uint8_t byMessageValue = 0;
    std::uint8_t byMessageType = 0;
    std::string strFlash;
    std::string strSecondFlash;
};
// A numbered notice fills only the three numbers and a named one only the two strings. OnMovieEnd
// resets both halves after reporting, so the next report does not repeat them.
SLastNotice g_Last;

// Create links and Destroy unlinks from this one list. A new branch in HandleEvents gets no
// messages until its event is added here.
RWS::CEventId* const kLinked[] = {
    &g_EventFlashNotify,           &g_EventFlashNotifyString,
    &g_EventRBBattleStateUpdate,   &g_EventResize,
    &g_EventVURCleintState,        &g_EventRBForcedEnd,
    &g_EventRBBattleEnd,           &g_EventSobConvertClass,
    &g_EventSobInfoUpdate,         &g_EventUpdateQuestState_Nfy,
    &g_EventQuestAcceptReward_Nfy, &g_EventChangeWorldConceptState,
    &g_EventQuiboMixInfoUpdate,
};

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

// Rounds 1 to 5; 255 is the first.
int RankBattleRound(std::uint8_t value)
{
    // Tested first because the sum below is done in int: 255 would become 256 and be capped to
    // round 5 instead of 1.
    if (value == kNone)
        return 1;
    // The value counts from 0, so 0 gives round 1 and 3 gives round 4, while 4 and above stay at
    // 5.
    return value + 1 <= 5 ? value + 1 : 5;
}
} // namespace cflashnotify_detail

CFlashNotifyGui::CFlashNotifyGui(const char* name) : CQelPLGui(name) {}

CFlashNotifyGui::~CFlashNotifyGui() = default;

bool CFlashNotifyGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\FlashNotify.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pFlash = dynamic_cast<gui::CFlash*>(GetComponent("flaBackground"));
    if (!m_pRoot || !m_pFlash)
        return false;
    m_pRoot->SetPriority(50000);
    m_slotMovieEnd = m_pFlash->SigMovieEnd().Connect(this, &CFlashNotifyGui::OnMovieEnd);
    // The update function stays registered until Destroy, whether or not a notice is up; Update
    // itself skips the hidden state.
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    Show(false);
    for (RWS::CEventId* id : cflashnotify_detail::kLinked)
        LinkMsg(*id, nullptr, 0x8000);
    // Set only once the links exist, so that Destroy after a failed Create, or a second Destroy,
    // unlinks nothing.
    m_bLinked = true;
    return true;
}

// Copes with a Create that stopped halfway: the movie may be null and the links may not have been
// made. The movie is unloaded and its slot emptied while the widget still exists, before
// DestroyComponents.
void CFlashNotifyGui::Destroy()
{
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_pFlash)
        m_pFlash->Unload();
    if (m_bLinked) {
        for (RWS::CEventId* id : cflashnotify_detail::kLinked)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_slotMovieEnd = gui::CSlot();
    m_pFlash = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CFlashNotifyGui::Update(float fElapsed)
{
    if (IsShow() && m_pFlash)
        m_pFlash->Update(fElapsed);
}

// Works from the movie's own frame size, so LoadFlash calls it after loading. In a 1280 by 720
// window a 400 by 200 movie gets x 440 and y 260, reaching to 840 and 460. A movie larger than the
// window gets a negative corner and overhangs on both sides.
void CFlashNotifyGui::Centre()
{
    const CRectangle frame = m_pFlash->GetFrameResolution();
    const int w = frame.GetWidth(), h = frame.GetHeight();
    const int x = (Vyr_ClientWidth() - w) / 2, y = (Vyr_ClientHeight() - h) / 2;
    m_pFlash->SetPosition(CRectangle(x, y, x + w, y + h));
}

// Starts the movie and returns true, or clears the whole notice and returns false. The dialog is
// not opened here, but a failed load closes it if it is open, so that no empty notice stays up.
bool CFlashNotifyGui::LoadFlash(const char* name, int frameCallback)
{
    if (name && m_pFlash->Load(name, 0)) {
        m_strFlash = name;
        SDL_Log("VYR flash notice: %s", name);
        Centre();
        m_pFlash->SetFrameCallback(frameCallback);
        m_pFlash->PlayMovie(1);
        return true;
    }
    RWS_ASSERT(false, "CFlashNotifyGui::LoadFlash, Not eixst file : " << (name ? name : "NULL")
                                                                      << ". You can continue the game.");
    FinishFlash();
    // The dialog may well be closed at this point, since Open with loadFirst loads before opening
    // it.
    if (CDialogManager* dialogs = cflashnotify_detail::Dialogs(); dialogs && dialogs->IsOpenDialog(DIALOG_FLASH_NOTIFY))
        dialogs->CloseDialog(DIALOG_FLASH_NOTIFY, 1);
    return false;
}

// Stops the notice without a finish message and may be called repeatedly. It leaves g_Last alone
// and does not close the dialog itself. The flag returns to 1 because reporting the end is the
// default; only a named notice can turn it off.
void CFlashNotifyGui::FinishFlash()
{
    if (m_pFlash)
        m_pFlash->Unload();
    m_strFlash.clear();
    m_strSecondFlash.clear();
    m_bFinishNotify = 1;
}

void CFlashNotifyGui::Open(const char* name, bool loadFirst)
{
    CDialogManager* dialogs = cflashnotify_detail::Dialogs();
    if (loadFirst) {
        // Departure [flash-notice-missing-opens-nothing]: a notice loaded first whose movie cannot be loaded opens
        // nothing, where opening it anyway would leave dialog 31 open with nothing to play until another notice.
        if (LoadFlash(name, 0) && dialogs)
            dialogs->OpenDialog(cflashnotify_detail::kDialog, 0xFFFFFFFF, 1);
        return;
    }
    // Opened before loading here; if the load then fails, LoadFlash closes the dialog again.
    if (dialogs)
        dialogs->OpenDialog(cflashnotify_detail::kDialog, 0xFFFFFFFF, 1);
    LoadFlash(name, 0);
}

// Runs at the end of each movie. With a second movie waiting the notice goes on, so the finish
// message comes once, after the last movie.
void CFlashNotifyGui::OnMovieEnd(gui::CComponent*)
{
    using namespace cflashnotify_detail;
    m_pFlash->Unload();
    if (!m_strSecondFlash.empty()) {
        // Copied because a failed LoadFlash clears m_strSecondFlash through FinishFlash, and the
        // name passed in would change under it.
        const std::string next = m_strSecondFlash;
        // Clearing the name on success is what lets the next movie end reach the close below. On
        // failure LoadFlash has already cleared it and closed the dialog, so both cases return.
        if (LoadFlash(next.c_str(), 0))
            m_strSecondFlash.clear();
        return;
    }
    // Departure [flash-finish-flag-kept]: closing sets the finish flag back to 1, so it is read first; a notice
    // raised without a finish message then ends without one, instead of the flag never having an effect.
    const int finish = m_bFinishNotify;
    if (CDialogManager* dialogs = Dialogs())
        dialogs->CloseDialog(kDialog, 1);
    if (finish) {
        // A local copy keeps the string pointers valid throughout the call, even if g_Last is
        // changed meanwhile.
        const SLastNotice last = g_Last;
        CVyrEventGenerator::FlashFinishNotify(last.byProgressType, last.byMessageValue, last.byMessageType,
                                              last.strFlash.c_str(), last.strSecondFlash.c_str());
        g_Last = SLastNotice{kNone, kNone, kNone, {}, {}};
    }
}

// Opening only shows the window, as the movie is loaded by Open; closing also stops the movie and
// drops a waiting second one.
int CFlashNotifyGui::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    if (!bOpen)
        FinishFlash();
    return 1;
}

void CFlashNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cflashnotify_detail;
    // Handled before the payload test because it needs no data: Centre reads the window size
    // itself.
    if (msg.Id == g_EventResize) {
        if (m_pFlash)
            Centre();
        return;
    }
    // From here on each branch may read pData without checking it. The two battle-end events are
    // the only ones that still act without a payload, and they do the same when they carry one.
    if (!msg.pData) {
        if (msg.Id == g_EventRBForcedEnd || msg.Id == g_EventRBBattleEnd)
            FinishFlash();
        return;
    }
    char name[32];
    if (msg.Id == g_EventFlashNotify) {
        const auto* p = static_cast<const SVyrEventFlashNotify*>(msg.pData);
        if (p->byProgressType == kNone && p->byMessageValue == kNone && p->byMessageType == kNone) {
            FinishFlash();
            return;
        }
        // Progress type 2 with message value 7 gives fn002007.swf. The longest result, with both
        // at three digits, is 12 characters and fits the buffer.
        std::snprintf(name, sizeof name, "fn%03d%03d.swf", p->byProgressType, p->byMessageValue);
        Open(name);
        // A message type other than 255 names the follow-up movie: 3 gives fs003.swf. It is set
        // after Open, since a failed load there would wipe it.
        if (p->byMessageType != kNone) {
            char second[16];
            std::snprintf(second, sizeof second, "fs%03d.swf", p->byMessageType);
            m_strSecondFlash = second;
        }
        g_Last.byProgressType = p->byProgressType;
        g_Last.byMessageValue = p->byMessageValue;
        g_Last.byMessageType = p->byMessageType;
    } else if (msg.Id == g_EventFlashNotifyString) {
        const auto* p = static_cast<const SVyrEventFlashNotifyString*>(msg.pData);
        // A null name is the stop order of the named notice, as three 255s are for the numbered
        // one.
        if (!p->pcFlashFile) {
            FinishFlash();
            return;
        }
        Open(p->pcFlashFile);
        if (p->pcSecondFlashFile && *p->pcSecondFlashFile)
            m_strSecondFlash = p->pcSecondFlashFile;
        g_Last.strFlash = p->pcFlashFile;
        g_Last.strSecondFlash = m_strSecondFlash;
        // Zero makes OnMovieEnd close without a finish message. The value lasts until FinishFlash
        // next sets it to 1.
        m_bFinishNotify = p->iValue;
    } else if (msg.Id == g_EventRBBattleStateUpdate) {
        const auto* p = static_cast<const SQelEventRBBattleStateUpdate*>(msg.pData);
        switch (p->byBattleState) {
        case 1: Open("VUR_PleaseWait.swf"); break;
        case 2: FinishFlash(); break;
        case 3:
            FinishFlash();
            // Stage 0 alone also gives the player's actions back through the rank battle
            // controller; the cast yields null when another kind of controller, or none, is
            // registered.
            if (p->byStage == 0)
                if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
                    if (auto* rb = dynamic_cast<CQelWorldConceptRB*>(
                            concepts->GetWorldConceptController(WORLD_PLAY_RANK_BATTLE)))
                        rb->SetActionEnable(true);
            break;
        case 4:
            // The stage counts from 0, so stage 0 plays RankBattle_Round_1.swf.
            std::snprintf(name, sizeof name, "RankBattle_Round_%d.swf", RankBattleRound(p->byStage));
            Open(name);
            break;
        case 5:
            FinishFlash();
            // Opened and loaded by hand because this movie needs a frame callback of 1, and Open
            // passes 0.
            if (CDialogManager* dialogs = Dialogs())
                dialogs->OpenDialog(kDialog, 0xFFFFFFFF, 1);
            LoadFlash("RankBattle_Fight.swf", 1);
            break;
        default: break;
        }
    } else if (msg.Id == g_EventRBForcedEnd || msg.Id == g_EventRBBattleEnd) {
        FinishFlash();
    } else if (msg.Id == g_EventVURCleintState) {
        const auto* p = static_cast<const SQelEventVURServerState*>(msg.pData);
        if (p->eWorldConcept != WORLD_PLAY_TIME_MACHINE)
            return;
        // These go out through the event generator rather than straight to Open. A null name in
        // state 3 asks for the current notice to stop.
        if (p->uiState == 1)
            CVyrEventGenerator::FlashNotifyString("VUR_PleaseWait.swf", nullptr, 1);
        else if (p->uiState == 3)
            CVyrEventGenerator::FlashNotifyString(nullptr, nullptr, 1);
        else if (p->uiState == 10)
            CVyrEventGenerator::FlashNotify(0, 0, 3);
    } else if (msg.Id == g_EventSobConvertClass) {
        // Other characters' class changes arrive here too, so the handle is compared with the
        // player's own.
        if (static_cast<const SQelEventSobConvertClass*>(msg.pData)->hSerialId == Logic_GetAvatarHandle())
            CVyrEventGenerator::FlashNotifyString("ClassChange_Success.swf", nullptr, 1);
    } else if (msg.Id == g_EventSobInfoUpdate) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (p->hSerialId == Logic_GetAvatarHandle() && p->uiUpdateType == 3)
            CVyrEventGenerator::FlashNotifyString("Level_Up.swf", nullptr, 1);
    } else if (msg.Id == g_EventQuiboMixInfoUpdate) {
        if (static_cast<const SQelEventQuiboMixInfoUpdate*>(msg.pData)->byKind == 0)
            CVyrEventGenerator::FlashNotifyString("Mix_Level_Up.swf", nullptr, 1);
    } else if (msg.Id == g_EventUpdateQuestState_Nfy) {
        const auto* p = static_cast<const SQelEventUpdateQuestState_Nfy*>(msg.pData);
        // Keeps only the bits that both changed in this update and are set now. With updated bits
        // 0110 and state 0010 the result is 0010, so a quest that had failed earlier does not show
        // the movie again when some other bit changes.
        const std::uint32_t both = p->uiUpdatedQuestFlag & p->uiQuestState;
        if (p->bOutStateMsg && (both & (kQuestStateFailed | kQuestStateErrorBlock)))
            Open("Quest_Fail.swf", true);
    } else if (msg.Id == g_EventQuestAcceptReward_Nfy) {
        if (static_cast<const SQelEventQuestAcceptReward_Nfy*>(msg.pData)->bOutStateMsg)
            Open("Quest_Success.swf", true);
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* p = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (p->eWorldConcept == WORLD_PLAY_FREEBATTLE && p->uiState == 1)
            Open("freebattle_start.swf", true);
    }
}
