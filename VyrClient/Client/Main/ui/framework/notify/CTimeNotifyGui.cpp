// It stays on the update list for its whole life and counts only while shown.
#include "VyrClient/Client/Main/ui/framework/notify/CTimeNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "shared/tables/RankBattleTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "presentation/core/QelPLEvent.h"

namespace ctimenotify_detail {

// Linked in this order when created, unlinked in it when destroyed.
RWS::CEventId* const kMessages[] = {
    &g_EventRegQuest_Nfy,          &g_EventUpdateQuestProgressInfo_Nfy, &g_EventGiveUpQuest,
    &g_EventUnregQuest_Nfy,        &g_EventTSRemovingVURQuest_Nfy,      &g_EventChangeWorldConceptState,
    &g_EventRBBattleStateUpdate,   &g_EventRBBattleStageFinish,         &g_EventMinorMatchStateUpdate,
    &g_EventMinorMatchStageFinish, &g_EventMajorMatchStateUpdate,       &g_EventMajorMatchStageFinish,
    &g_EventFinalMatchStateUpdate, &g_EventFinalMatchStageFinish,       &g_EventResize};

// The height of the digits from the top of the screen before MakeRoom moves them.
constexpr int kTop = 126;
constexpr float kWarningSeconds = 60.0f;
constexpr unsigned int kConceptTimeMachine = 0x10002;
constexpr const char* kPage = "CommonNumber.srf";
// The minor match counts in its state 6, the major and final in their state 5.
constexpr std::uint8_t kMinorMatchRun = 6;
constexpr std::uint8_t kMatchRun = 5;
// The first second shows the whole minute the match starts with.
constexpr float kMatchLead = 0.99f;

// A missing concept manager counts as a concept that does not exist, so callers need no check of
// their own.
bool ConceptExists(EWorldPlayConcept id)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->GetWorldConceptController(id);
}

// Milliseconds as whole seconds; all bits set counts as none left.
float Seconds(std::uint32_t ms)
{
    // The division is done in integers and drops the part of a second: 61999 ms gives 61.
    return ms == 0xFFFFFFFF ? 0.0f : static_cast<float>(ms / 1000);
}

// Builds the surface names from prefix and digit, such as "srfTimeLimit_7". Without a surface
// manager the loop does not run and the glyphs stay as they are.
void LoadDigits(CNumberGui& number, const char* prefix)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int digit = 0; digit < 10 && surfaces; ++digit)
        number.Glyph(digit).SetSurface(surfaces->GetSurface(kPage, prefix + std::to_string(digit)));
}

} // namespace ctimenotify_detail

CTimeNotifyGui::CTimeNotifyGui(const char* name) : CQelPLGui(name) {}

// During destruction the call resolves to this class's own Destroy, which takes the object off the
// update list and unlinks its messages even if no one destroyed it before.
CTimeNotifyGui::~CTimeNotifyGui()
{
    Destroy();
}

// Prepares two full sets of digits and colon, index 0 for normal time and 1 for the warning, so
// that m_bWarning can pick the set directly. The update entry and the message links come last,
// after the steps that can fail.
int CTimeNotifyGui::Create()
{
    using namespace ctimenotify_detail;
    if (!CQelPLGui::Create("", "", "gui\\TimeNotify.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_pRoot->SetPriority(50000);
    CScreenRoom::Register(m_pRoot, CScreenRoom::RANK_COUNTDOWN);
    // The digits overlap by five pixels; at least two are drawn.
    for (int set = 0; set < 2; ++set) {
        // Minutes are anchored at their right edge and seconds at their left, so both stay against
        // the colon however wide they become.
        m_numMinute[set].Create(CNumberGui::NVD_RIGHT, CNumberGui::NVD_TOP, -5, 0, 2);
        m_numSecond[set].Create(CNumberGui::NVD_LEFT, CNumberGui::NVD_TOP, -5, 0, 2);
        const char* prefix = set ? "srfTimeLimitWarning_" : "srfTimeLimit_";
        LoadDigits(m_numMinute[set], prefix);
        LoadDigits(m_numSecond[set], prefix);
        m_numMinute[set].SetNumber(0);
        m_numSecond[set].SetNumber(0);
        if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager())
            m_surColon[set].SetSurface(
                surfaces->GetSurface(kPage, set ? "srfTimeLimitWarning_colon" : "srfTimeLimit_colon"));
    }
    m_byType = TIME_NONE;
    m_fRemainTime = 0.0f;
    // 0xFFFF stands for no quest, here and after closing.
    m_uiQuestId = 0xFFFF;
    guis->AddUpdateFunc(this);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CTimeNotifyGui::OnPaint);
    Show(false);
    for (RWS::CEventId* id : ctimenotify_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CTimeNotifyGui::Destroy()
{
    // The destructor runs it again: a second run finds nothing left.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    // Guards against unlinking messages that were never linked, or were unlinked by an earlier
    // run.
    if (m_bLinked) {
        for (RWS::CEventId* id : ctimenotify_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_slotPaint = gui::CSlot();
    // The root is the key of the registration, so this comes before DestroyComponents.
    CScreenRoom::Unregister(m_pRoot);
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Opening only shows the dialog and relies on type and time having been set by StartCountdown.
// Closing forgets them and the quest, so a later message about that quest no longer matches.
int CTimeNotifyGui::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    if (!bOpen) {
        m_byType = TIME_NONE;
        m_fRemainTime = 0.0f;
        m_uiQuestId = 0xFFFF;
    }
    return 1;
}

// Replaces whatever countdown is running. Type and time must be set before LocateComponent, which
// does nothing for TIME_NONE and picks the warning set from the time left.
void CTimeNotifyGui::StartCountdown(eTIMETYPE type, float fRemainSeconds, std::uint16_t uiQuestId)
{
    m_byType = type;
    // Negative times are raised to zero; such a countdown closes on its next update.
    m_fRemainTime = std::max(fRemainSeconds, 0.0f);
    if (type == TIME_QUEST)
        m_uiQuestId = uiQuestId;
    LocateComponent();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
}

// Goes through the dialog manager, as opening does, and does not touch the countdown's fields
// itself.
void CTimeNotifyGui::CloseCountdown()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CTimeNotifyGui::Update(float fElapsed)
{
    if (!IsShow())
        return;
    // Clamping to exactly zero is what lets the equality test at the end of this method work.
    m_fRemainTime = std::max(m_fRemainTime - fElapsed, 0.0f);
    // The test is strict: at exactly 60 seconds the normal digits are still in use, and the
    // warning set takes over just below.
    m_bWarning = m_fRemainTime < ctimenotify_detail::kWarningSeconds ? 1 : 0;
    // The fraction is cut off: 75.4 seconds shows as 1 and 15, and 59.9 as 0 and 59 in the warning
    // digits.
    const int whole = static_cast<int>(m_fRemainTime);
    m_numMinute[m_bWarning].SetNumber(whole / 60);
    m_numSecond[m_bWarning].SetNumber(whole % 60);
    // Follows the new numbers, because the space needed is measured from the digits as they now
    // stand.
    MakeRoom();
    if (m_fRemainTime == 0.0f)
        CloseCountdown();
}

void CTimeNotifyGui::MakeRoom()
{
    // Up or down the screen's middle, clear of the open windows' texts and pictures; under them while
    // they leave it no room.
    m_iShiftY = 0;
    // With the shift back at zero this puts the digits at their home height, so the search starts
    // from there each frame and the digits return once the space is free again.
    LocateComponent();
    const CRectangle screen(0, 0, Vyr_ClientWidth(), Vyr_ClientHeight());
    CPos shift;
    // When no free place is found, m_bNoRoom makes OnPaint skip the digits and GetShownRect report
    // an empty rectangle.
    m_bNoRoom = !CScreenRoom::Clear(DigitsRect(), CScreenRoom::Taken(m_pRoot, CScreenRoom::RANK_COUNTDOWN, true),
                                    screen, true, shift);
    if (!m_bNoRoom && shift.y != 0) {
        // Only the vertical part is kept; LocateComponent must run again to apply it.
        m_iShiftY = shift.y;
        LocateComponent();
    }
}

void CTimeNotifyGui::LocateComponent()
{
    using ctimenotify_detail::kTop;
    // Worked out here too, since this method also runs from StartCountdown and on a resize,
    // outside Update.
    m_bWarning = m_fRemainTime < ctimenotify_detail::kWarningSeconds ? 1 : 0;
    if (m_byType == TIME_NONE)
        return;
    const int width = Vyr_ClientWidth();
    // The colon is centred and the numbers are set around it with two pixels between: in a
    // 1024-pixel window with colons 12 wide, the colon is at 506, the minutes end at 504 and the
    // seconds begin at 520.
    const int x = (width - m_surColon[m_bWarning].GetWidth()) / 2;
    // Both sets are moved together, so the change to the warning digits needs no new placement.
    for (int set = 0; set < 2; ++set) {
        m_numMinute[set].SetPosition(x - 2, kTop + m_iShiftY);
        m_surColon[set].SetPosition(x, kTop + m_iShiftY);
        m_numSecond[set].SetPosition(x + m_surColon[1].GetWidth() + 2, kTop + m_iShiftY);
    }
}

// Tells others what the countdown covers at present, which is nothing while it has no room.
CRectangle CTimeNotifyGui::GetShownRect() const
{
    return m_bNoRoom ? CRectangle() : DigitsRect();
}

// Spans from the minutes to the seconds; the colon lies between them and needs no share of its
// own. Without a countdown the rectangle is empty.
CRectangle CTimeNotifyGui::DigitsRect() const
{
    if (m_byType == TIME_NONE)
        return {};
    const CRectangle minute = m_numMinute[m_bWarning].GetScreenRect();
    const CRectangle second = m_numSecond[m_bWarning].GetScreenRect();
    return {std::min(minute.left, second.left), std::min(minute.top, second.top), std::max(minute.right, second.right),
            std::max(minute.bottom, second.bottom)};
}

// Draws one set only, the one m_bWarning selects, so the normal and warning digits never overlap.
void CTimeNotifyGui::OnPaint()
{
    if (m_byType == TIME_NONE || m_bNoRoom)
        return;
    m_numMinute[m_bWarning].Render(false);
    m_surColon[m_bWarning].Render(false);
    m_numSecond[m_bWarning].Render(false);
}

void CTimeNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    // Handled ahead of the payload test because it needs no payload: LocateComponent asks for the
    // client width itself.
    if (msg.Id == g_EventResize) {
        LocateComponent();
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventRegQuest_Nfy) {
        StartQuest(*static_cast<const SQelEventRegQuest_Nfy*>(msg.pData));
    } else if (msg.Id == g_EventUpdateQuestProgressInfo_Nfy) {
        const auto* p = static_cast<const SQelEventUpdateQuestProgressInfo_Nfy*>(msg.pData);
        // A limit with all bits set must be kept out here, since Seconds would turn it into zero
        // and the countdown would close at once.
        if (ctimenotify_detail::ConceptExists(WORLD_PLAY_TIME_MACHINE) && p->uiTimeLimit != 0xFFFFFFFF)
            StartCountdown(TIME_QUEST, ctimenotify_detail::Seconds(p->uiTimeLimit), p->sTSKey.tID);
    } else if (msg.Id == g_EventGiveUpQuest || msg.Id == g_EventUnregQuest_Nfy) {
        // Both messages are read through the same struct, so their payloads must keep sTSKey in
        // the same place. Messages about other quests are ignored.
        if (static_cast<const SQelEventGiveUpQuest*>(msg.pData)->sTSKey.tID == m_uiQuestId)
            CloseCountdown();
    } else if (msg.Id == g_EventTSRemovingVURQuest_Nfy) {
        if (static_cast<const SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId == m_uiQuestId)
            CloseCountdown();
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* p = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // The type test keeps this state change from closing a countdown that belongs to a battle
        // or match.
        if (static_cast<unsigned int>(p->eWorldConcept) == ctimenotify_detail::kConceptTimeMachine && p->uiState == 3 &&
            m_byType == TIME_QUEST)
            CloseCountdown();
    } else if (msg.Id == g_EventRBBattleStateUpdate) {
        StartRankBattleStage(static_cast<const SQelEventRBBattleStateUpdate*>(msg.pData)->byBattleState);
    } else if (msg.Id == g_EventRBBattleStageFinish) {
        // The countdown is shared by quests, ranked battles and matches, so a finish message may
        // close only its own kind.
        if (m_byType == TIME_RANK_BATTLE)
            CloseCountdown();
    } else if (msg.Id == g_EventMinorMatchStateUpdate || msg.Id == g_EventMajorMatchStateUpdate ||
               msg.Id == g_EventFinalMatchStateUpdate) {
        // The three match kinds share one payload layout and differ here only in the state that
        // counts as running: 6 for the minor match, 5 for the others.
        StartMatch(*static_cast<const SQelMinorMatchStateUpdate*>(msg.pData), msg.Id == g_EventMinorMatchStateUpdate
                                                                                  ? ctimenotify_detail::kMinorMatchRun
                                                                                  : ctimenotify_detail::kMatchRun);
    } else if (msg.Id == g_EventMinorMatchStageFinish) {
        if (m_byType == TIME_MATCH)
            CloseCountdown();
    } else if (msg.Id == g_EventMajorMatchStageFinish || msg.Id == g_EventFinalMatchStageFinish) {
        // A finish message with bFlag set leaves the countdown running.
        if (!static_cast<const SQelMajorMatchStageFinish*>(msg.pData)->bFlag && m_byType == TIME_MATCH)
            CloseCountdown();
    }
}

// A ranked-battle stage that lets the fighters attack counts down the joined
// arena's stage run time, in whole seconds; without an arena record, or with
// no run time in it, there is nothing to count.
void CTimeNotifyGui::StartRankBattleStage(std::uint8_t battleState)
{
    constexpr std::uint8_t kStageFight = 5;
    constexpr std::uint32_t kNoTime = 0xFFFFFFFF;
    if (battleState != kStageFight || !ctimenotify_detail::ConceptExists(WORLD_PLAY_RANK_BATTLE))
        return;
    const CQelRankBattle* rb = Avatar_RankBattle();
    const sRANKBATTLE_TBLDAT* arena = rb ? rb->GetRankBattleTbl() : nullptr;
    // The table value is used as seconds directly and does not pass through Seconds, which expects
    // milliseconds: 180 gives three minutes.
    if (arena && arena->dwStageRunTime != kNoTime)
        StartCountdown(TIME_RANK_BATTLE, static_cast<float>(arena->dwStageRunTime));
}

// A time-machine quest counts from its running time limit.
void CTimeNotifyGui::StartQuest(const SQelEventRegQuest_Nfy& reg)
{
    // Quests of other sorts get no countdown, even when they have a time limit.
    CVyrTSCQAgency* agency = API_GetQuestAgency();
    if (!agency || reg.eQuestSortType != eQUEST_SORT_TYPE_TIMEMACHINE)
        return;
    // The quest must already be in progress in the agency when this message arrives, because the
    // limit is read from its trigger.
    CVyrTSTCtrl* ctrl = agency->FindProgressTrigger(reg.sTSKey.tID);
    if (!ctrl) {
        RWS_ASSERT(false, "CTimeNotifyGui::HandleEvents, Not exist ts data of id : " << reg.sTSKey.tID);
        return;
    }
    // Takes the time still remaining, not the full limit. A quest without a limit starts nothing.
    if (const sEXCEPTION_TIMER* limit = ctrl->GetTimeLimitInfo())
        StartCountdown(TIME_QUEST, ctimenotify_detail::Seconds(limit->uiRemainTime), reg.sTSKey.tID);
}

// The match's time comes with the state that starts it.
void CTimeNotifyGui::StartMatch(const SQelMinorMatchStateUpdate& update, std::uint8_t runState)
{
    // The state message comes for other phases too; only the running state with its flag set
    // carries a time to count.
    if (!update.bFlag || update.byMatchState != runState)
        return;
    if (!ctimenotify_detail::ConceptExists(WORLD_PLAY_TOLVAR)) {
        RWS_ASSERT(false, "CTimeNotifyGui::HandleEvents, Not exist tournament world concept");
        return;
    }
    // For 180 seconds the count starts at 180.99, so after a first frame of 0.016 seconds it still
    // shows 3 and 00 instead of 2 and 59.
    StartCountdown(TIME_MATCH, static_cast<float>(update.dwTime) + ctimenotify_detail::kMatchLead);
}
