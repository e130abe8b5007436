/*
 * Drives one running quest on the client: each update advances its timers, delivers a pending
 * server event and takes a step. State lives in one set of bits, and changes made through SetBits
 * go on to ChangeTSState, which informs the interface, reports failure or error to the server and
 * winds the quest up once it is finished. State sent by the server is written directly instead, so
 * that it is not reported back. The agency that owns the quest is the way out for all these
 * notices, and each use allows for its absence.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegQInfo.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMFLink.h"
#include "core/RwsDebugStream.h"

// The string is what IsDerivedClass is asked for, for example by the agency before it casts a
// progress map entry, so it must stay equal to the name used there.
constinit const CQelTSRTTI CVyrTSCQCtrl::s_RTTI("CVyrTSCQCtrl", &CVyrTSQCtrl::s_RTTI);

CVyrTSCQCtrl::~CVyrTSCQCtrl()
{
    // The keys are copied first so that UnregisterQuestMark can remove entries from the map
    // without disturbing the loop.
    std::vector<sQuestMark_Key> keys;
    for (const auto& [key, mark] : m_mapQuestMark)
        keys.push_back(key);
    for (const sQuestMark_Key& key : keys)
        UnregisterQuestMark(key);
}

// Returns null when there is no parent or it is another kind of agency, so callers must test the
// result.
CVyrTSCQAgency* CVyrTSCQCtrl::Agency() const
{
    CVyrTSTAgency* parent = GetParent();
    return parent && parent->IsDerivedClass("CVyrTSCQAgency") ? static_cast<CVyrTSCQAgency*>(parent) : nullptr;
}

std::uint32_t CVyrTSCQCtrl::GetCurTime()
{
    return CVyrTSCQAgency::CurTick();
}

// 0xFFFFFFFF marks a title not yet set; until TakeQuestInfo supplies one, the trigger's own title
// stands in.
std::uint32_t CVyrTSCQCtrl::GetTitle() const
{
    if (m_uiTitle == 0xFFFFFFFF && GetTrigger())
        return GetTrigger()->GetTitle();
    return m_uiTitle;
}

// Here 0xFFFFFFFF means that there is no limit at all. A limit whose remaining time holds that
// same value is therefore turned into 0, or the interface would take it for unlimited.
std::uint32_t CVyrTSCQCtrl::GetTimeLimitForUI() const
{
    const sEXCEPTION_TIMER* limit = GetTimeLimitInfo();
    if (!limit)
        return 0xFFFFFFFF;
    return limit->uiRemainTime == 0xFFFFFFFF ? 0 : limit->uiRemainTime;
}

eSTOC_EVT_DATA_TYPE CVyrTSCQCtrl::GetSvrEvtTypeForUI() const
{
    return IsSToCEvtBound() ? GetSToCEvtDataType() : eSTOC_EVT_DATA_TYPE_INVALID;
}

// Can be called repeatedly: the first call drops the hold and later ones return at once. The
// facing is cancelled only if m_uiCameraRight is not 0.
void CVyrTSCQCtrl::UnregNPCCameraStopEvt()
{
    if (!m_bCameraHold)
        return;
    if (m_uiCameraRight != 0)
        Logic_CancelNpcFacing();
    m_bCameraHold = false;
}

// Clearing comes last, so a bit given in both masks ends up cleared. The changed mask is passed on
// as given, not worked out, so the caller must name each bit it wants acted on. ChangeTSState may
// call back into this method, and the quest can be finished by the time it returns.
void CVyrTSCQCtrl::SetBits(std::uint32_t set, std::uint32_t clear, std::uint32_t changed)
{
    SetCurState((GetCurState() | set) & ~clear);
    ChangeTSState(changed);
}

// The time limit is told once per second of change; then one step, unless
// a time wait or an open UI action holds the quest; then the region timing.
void CVyrTSCQCtrl::Update()
{
    if (GetCurState() & eTS_PROG_STATE_FINISHED)
        return;
    // Comes before the limit is read, so the time shown below is the one for this update.
    UpdateExceptionTimer();
    if (!(GetCurState() & (eTS_PROG_STATE_FAILED | eTS_PROG_STATE_ERROR))) {
        const std::uint32_t limit = GetTimeLimitForUI();
        // Whole seconds, rounded down: 5999 and 5000 both give 5 and send one notice, and 4999
        // gives 4 and sends the next.
        const std::int32_t seconds = limit == 0xFFFFFFFF ? 0 : static_cast<std::int32_t>(limit / 1000);
        CVyrTSCQAgency* agency = Agency();
        if (agency && limit != 0xFFFFFFFF && seconds != m_nShownSeconds)
            agency->TU_UpdateQuestProgressInfoNfy(TriggerId(), GetSvrEvtTypeForUI(), GetSToCEvtBlock().uData, limit);
        m_nShownSeconds = seconds;
    }
    // Brought up to date before the test, so a wait that ends now lets the quest step in this same
    // update.
    UpdateTimeWait();
    if (!IsTimeWait() && IsContSyncQueueEmpty()) {
        // 0xFFFFFFFF means no event is pending. An event is handed over before the step, and is
        // left alone while any kBlockEvents bit is set.
        if (!(GetCurState() & kBlockEvents))
            if (const std::uint32_t event = AttachedSvrEvent(); event != 0xFFFFFFFF)
                UT_RcvSvrEvt(event);
        UpdateTSStep();
    }
    // Outside the test above, so entering a region still counts while the quest is waiting or has
    // failed.
    UpdateRegionTiming();
}

void CVyrTSCQCtrl::UpdateRegionTiming()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr) {
        const RwV3d at = avatar->GetPosition();
        MatchTimingData_EnterRgn(Logic_GetActiveWorldTableId(), at.x, at.z);
    }
}

// 0xFFFF stands for no follow-up and is also the answer when the link mapper cannot be found.
std::uint16_t CVyrTSCQCtrl::FollowUpQuestId() const
{
    CVyrTSCMain* main = CVyrTSCMain::GetInstance();
    CQelTSEvtMapper* mapper = main ? main->FindEventMapper("CVyrTSEMFLink") : nullptr;
    if (!mapper || !mapper->IsDerivedClass("CVyrTSEMFLink"))
        return 0xFFFF;
    return static_cast<CVyrTSEMFLink*>(mapper)->GetNextQuestID(static_cast<std::uint16_t>(TriggerId()));
}

// Having a next quest is not enough: this quest itself must also be recorded as cleared.
bool CVyrTSCQCtrl::HasFollowUpQuest() const
{
    if (FollowUpQuestId() == 0xFFFF)
        return false;
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    const CVyrTSCQAgency* agency = Agency();
    return agency && agency->GetCompletedQInfo() && agency->GetCompletedQInfo()->HasBeenClearQuest(id);
}

void CVyrTSCQCtrl::ChangeTSState(std::uint32_t changed)
{
    CVyrTSCQAgency* agency = Agency();
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    const bool showMark = GetTrigger() && GetTrigger()->IsShowMark();
    if (agency)
        agency->TU_UpdateQuestStateNfy(id, showMark, changed, GetCurState(), GetTitle(), GetSvrEvtTypeForUI(),
                                       GetSToCEvtBlock().uData);
    // Failed is the server's state value 2, error its value 1.
    for (const auto& [bit, serverValue] : {std::pair{eTS_PROG_STATE_FAILED, 2}, std::pair{eTS_PROG_STATE_ERROR, 1}}) {
        // Only bits named in the mask are reported, whether they were just set or just cleared;
        // the server is sent 0 for set and 1 for cleared, as in GU_TS_Update_State.
        if (!(changed & bit))
            continue;
        const bool set = (GetCurState() & bit) != 0;
        if (set)
            UnregNPCCameraStopEvt();
        if (agency)
            agency->UG_TS_Update_State(id, set ? 0 : 1, static_cast<std::uint16_t>(serverValue), 0xFFFFFFFF);
        // A quest whose info was never registered ends as soon as it fails. The nested call made
        // by SetBits does the finishing work, so this one must return and not go on to the next
        // bit.
        if (set && !IsQuestInfoRegistered() && !(GetCurState() & eTS_PROG_STATE_FINISHED)) {
            SetBits(eTS_PROG_STATE_FINISHED, 0, eTS_PROG_STATE_FINISHED);
            return;
        }
    }
    if ((changed & kSvrEvtComplete) && (GetCurState() & kSvrEvtComplete))
        MatchTimingData_SuccessQuest();
    if ((changed & eTS_PROG_STATE_FINISHED) && (GetCurState() & eTS_PROG_STATE_FINISHED)) {
        // With a follow-up quest the camera hold is left in place instead of being dropped between
        // the two.
        if (!HasFollowUpQuest())
            UnregNPCCameraStopEvt();
        if (agency) {
            agency->TU_UnregQuestInfoNfy(id);
            agency->TU_FinishQuest(0, id);
        }
    }
}

void CVyrTSCQCtrl::TakeQuestInfo(const CVyrTSActRegQInfo& action)
{
    m_uiTitle = action.title;
    m_uiArea = action.area;
    m_uiGoal = action.goal;
    m_uiGrade = action.grade;
    m_uiGradeType = action.gtype;
    m_uiSortType = static_cast<std::uint32_t>(action.stype);
    m_uiSort = action.sort;
    m_uiContents = action.cont;
    // Reset first, so that when the action names no reward container the rewards of earlier info
    // do not remain.
    m_pDefRwd = nullptr;
    m_pSelRwd = nullptr;
    m_uiRewardKelto = 0;
    m_uiRewardExp = 0;
    CQelTSCont* cont = MainLineCont(GetTrigger(), action.rwd);
    if (!cont || !cont->IsDerivedClass("CVyrTSContReward"))
        return;
    auto* reward = static_cast<CVyrTSContReward*>(cont);
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (!avatar)
        RWS::cdbg() << "Not exist avatar instance" << std::endl;
    // The rewards depend on the player's class; without an avatar, 0xFF is passed in its place.
    reward->GetContRewardFinal(API_GetTableContainer(), avatar ? Logic_GetPlayerClass(avatar) : 0xFF);
    // Both pointers are borrowed, not owned, so the controller must not free them.
    m_pDefRwd = reward->GetDefRewardInfo().data();
    m_pSelRwd = reward->GetSelRewardInfo().data();
    m_uiRewardKelto = static_cast<std::uint32_t>(reward->GetRewardMoney());
    m_uiRewardExp = static_cast<std::uint32_t>(reward->GetRewardExp());
}

void CVyrTSCQCtrl::LoadQuestProgressInfo_V0(const sPROGRESS_QUEST_INFO::uDATA& data)
{
    CVyrTSQCtrl::LoadQuestProgressInfo_V0(data);
    // A restored quest that has failed without registered info is finished here, before anything
    // is announced to the interface.
    if (!IsQuestInfoRegistered() && (GetCurState() & (eTS_PROG_STATE_FAILED | eTS_PROG_STATE_ERROR))) {
        SetBits(eTS_PROG_STATE_FINISHED, 0, eTS_PROG_STATE_FINISHED);
        return;
    }
    SetBits(kGoalNotMet, kGoalReached, kGoalReached);
    // The same range of 21 to 30 as in the agency's TU_ExcCGroup; a stored value outside it
    // becomes 255, no group.
    if (GetExcCGroup() >= 21 && GetExcCGroup() <= 30)
        AttachUpdateExceptionGroup(GetExcCGroup());
    else
        SetExcCGroup(255);

    CVyrTSCQAgency* agency = Agency();
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    if (IsQuestInfoRegistered()) {
        // The saved ids of container and action lead back to the registering action, whose class
        // is checked before the cast.
        CQelTSCont* cont = MainLineCont(GetTrigger(), GetRegQInfoContId());
        CQelTSEntity* entity = cont ? cont->FindChildEntity(GetRegQInfoActId()) : nullptr;
        if (entity && entity->IsDerivedClass("CVyrTSActRegQInfo")) {
            // Must precede the notice, which passes on the area, goal, title and sort type filled
            // in here.
            TakeQuestInfo(*static_cast<CVyrTSActRegQInfo*>(entity));
            if (agency)
                agency->TU_RegQuestInfoNfy(id, GetRegQInfoContId(), GetRegQInfoActId(), false,
                                           GetTrigger()->IsShareQuest(), m_uiArea, GetCurState(), GetTitle(), m_uiGoal,
                                           GetSortType());
        }
    }
    if (agency) {
        // The current state is given as the changed mask too, so every bit that is set counts as
        // news to an interface that has just been loaded.
        agency->TU_UpdateQuestStateNfy(id, GetTrigger() && GetTrigger()->IsShowMark(), GetCurState(), GetCurState(),
                                       GetTitle(), GetSvrEvtTypeForUI(), GetSToCEvtBlock().uData);
        agency->TU_UpdateQuestProgressInfoNfy(id, GetSvrEvtTypeForUI(), GetSToCEvtBlock().uData, GetTimeLimitForUI());
    }
    LeaveRestoredDialog();
}

void CVyrTSCQCtrl::UT_GiveUpQuest()
{
    // One request at a time: the wait bit set below blocks another until GU_Avatar_TS_GiveUp_Quest
    // clears it.
    if (GetCurState() & eTS_PROG_STATE_WAIT_SERVER)
        return;
    if (CVyrTSCQAgency* agency = Agency())
        agency->UG_Avatar_TS_GiveUp_Quest(static_cast<std::uint16_t>(TriggerId()));
    SetBits(eTS_PROG_STATE_WAIT_SERVER, 0, eTS_PROG_STATE_WAIT_SERVER);
}

void CVyrTSCQCtrl::GU_Avatar_TS_GiveUp_Quest(std::uint16_t resultCode)
{
    SetBits(0, eTS_PROG_STATE_WAIT_SERVER, eTS_PROG_STATE_WAIT_SERVER);
    SetBits(eTS_PROG_STATE_FINISHED, 0, eTS_PROG_STATE_FINISHED);
    if (resultCode == 0)
        if (CVyrTSCQAgency* agency = Agency())
            agency->TU_AcceptGiveUp(static_cast<std::uint16_t>(TriggerId()), 0, GetTitle());
}

// The server's bit 0x1 is the client's error, its 0x2 the client's failed.
void CVyrTSCQCtrl::GU_TS_Update_State(std::uint8_t updateType, std::uint16_t stateBits, std::uint32_t)
{
    // Only 0, which sets the bits, and 1, which clears them, are known; other types change
    // nothing.
    if (updateType > 1)
        return;
    std::uint32_t bits = 0;
    if (stateBits & 0x1)
        bits |= eTS_PROG_STATE_ERROR;
    if (stateBits & 0x2)
        bits |= eTS_PROG_STATE_FAILED;
    // Bits 0x4 to 0x20 keep their places while the lowest two are translated: 0x6 becomes the
    // client's failed bit plus 0x4.
    bits |= stateBits & 0x3C;
    if (updateType == 0) {
        if (stateBits & 0x3)
            UnregNPCCameraStopEvt();
        // Written without SetBits, since ChangeTSState would send a failure or error straight back
        // to the server it came from.
        SetCurState(GetCurState() | bits);
    } else {
        SetCurState(GetCurState() & ~bits);
    }
    // Finishing does go through SetBits, for the interface has to be told; its mask holds only the
    // finished bit, so no failure is reported to the server.
    if (!IsQuestInfoRegistered() && (GetCurState() & (eTS_PROG_STATE_FAILED | eTS_PROG_STATE_ERROR))) {
        SetBits(eTS_PROG_STATE_FINISHED, 0, eTS_PROG_STATE_FINISHED);
        return;
    }
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_UpdateQuestStateNfy(static_cast<std::uint16_t>(TriggerId()),
                                       GetTrigger() && GetTrigger()->IsShowMark(), bits, GetCurState(), GetTitle(),
                                       GetSvrEvtTypeForUI(), GetSToCEvtBlock().uData);
}
