/*
 * Holds the running state of one trigger: its current container, the event under test, a time
 * wait, exception timers and exception groups. An event is tested by filling the event fields,
 * running the current container through the agency's receiver and clearing the fields again.
 * Expired timers start exception groups, which step from container to container beside the main
 * line. Dialog answers choose a link of the current container and hand it to ConfirmStep. Update
 * and UpdateTSStep only raise the error state here, so a controller that is to be driven must
 * override them.
 */
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerE.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerS.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActInQJV.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTSState.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTWaitTS.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContProposal.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUnifiedNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUsrSel.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGAct.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGCond.h"
#include "VyrShared/VyrTrigger/VyrTSTAgency.h"
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "core/QelTimer.h"

constinit const CQelTSRTTI CVyrTSTCtrl::s_RTTI("CVyrTSTCtrl", &CQelTSController::s_RTTI);

CVyrTSTCtrl::CVyrTSTCtrl()
{
    // An entry that was never written reads 0xFFFFFFFF, not 0.
    m_arQJV.fill(0xFFFFFFFF);
}

void CVyrTSTCtrl::SetErrorState()
{
    // The other state bits are kept. Once the error bit is set, UpdateExceptionTimer returns
    // early, which stops both the timers and the exception groups.
    m_uiCurState |= eTS_PROG_STATE_ERROR;
    ChangeTSState(eTS_PROG_STATE_ERROR);
}

void CVyrTSTCtrl::Update()
{
    // Reaching this base version puts the trigger into the error state, so a controller type that
    // the agency updates has to override it.
    SetErrorState();
    CQelTSLog::Log("Not implemented. [%s]", QelTSLocation().c_str());
}

void CVyrTSTCtrl::UpdateTSStep()
{
    SetErrorState();
    CQelTSLog::Log("Not implemented. [%s]", QelTSLocation().c_str());
}

int CVyrTSTCtrl::TriggerId() const
{
    // 0xFFFF stands for a missing trigger, which lets the log calls use this without a check.
    return GetTrigger() ? GetTrigger()->GetID() : 0xFFFF;
}

std::uint32_t CVyrTSTCtrl::GetCurTime()
{
    // Waits and exception timers both measure against this clock, so a last-update time given to
    // AttachExceptionTimer must come from it too.
    return vyr_time_detail::clock_ms();
}

void CVyrTSTCtrl::MoveTSP(CQelTSCont* from, CQelTSCont* to, bool record)
{
    // The base ignores the origin and the record flag. A null target leaves no current container,
    // and event tests then answer false.
    m_pCurCont = to;
}

void CVyrTSTCtrl::SetEventGenItemTargetInfo(const std::vector<SItemUseTargetInfo>* targets)
{
    // The list is copied, so the caller's vector need not outlive the call.
    if (targets)
        m_vecItemTarget = *targets;
    else
        m_vecItemTarget.clear();
}

void CVyrTSTCtrl::SetEventGenGaugelUseTargetInfo(const SGaugelUseTargetInfo* target)
{
    m_sGaugelTarget = target ? *target : SGaugelUseTargetInfo{};
}

void CVyrTSTCtrl::SetEventGenSkillUseInfo(const SSkillUseInfo* skill)
{
    if (skill) {
        m_sSkillUse = *skill;
        return;
    }
    // Without data only these two fields are reset; the rest of the record keeps the previous
    // skill's values.
    m_sSkillUse.byRpBonusType = 255;
    m_sSkillUse.defSkillTargetList.clear();
}

void CVyrTSTCtrl::SetEventGenColRgnInfo(const sCOL_RGN_DATA* region)
{
    m_sColRgn = region ? *region : sCOL_RGN_DATA{};
}

void CVyrTSTCtrl::ClearAllEventGenInfo()
{
    // CanProgressWith calls this after each run so that one event's data does not leak into the
    // next. It also wipes whatever an earlier SetEventGen stored.
    m_eEventGenType = eEVENT_GEN_TYPE_INVALID;
    m_uiEventGenId = 0xFFFFFFFF;
    m_sGaugelTarget = SGaugelUseTargetInfo{};
    // The skill type is kept; the monster target is not part of the clear.
    m_sSkillUse.byRpBonusType = 255;
    m_sSkillUse.defSkillTargetList.clear();
    m_vecItemTarget.clear();
    m_sColRgn = sCOL_RGN_DATA{};
    m_uiRBData = 0;
}

// Stores an event without testing it. The kind alone decides what the untyped pointer is cast to,
// so a pointer that does not fit its kind is read as the wrong type. Kinds in the default branch
// ignore the data and leave payloads from earlier events in place.
void CVyrTSTCtrl::SetEventGen(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* data)
{
    SetEventGenType(kind);
    SetEventGenId(id);
    switch (kind) {
    case eEVENT_GEN_TYPE_ITEM_USE:
        SetEventGenItemTargetInfo(static_cast<const std::vector<SItemUseTargetInfo>*>(data));
        break;
    case eEVENT_GEN_TYPE_SCOUT_USE:
        SetEventGenGaugelUseTargetInfo(static_cast<const SGaugelUseTargetInfo*>(data));
        break;
    case eEVENT_GEN_TYPE_SKILL_USE: SetEventGenSkillUseInfo(static_cast<const SSkillUseInfo*>(data)); break;
    case eEVENT_GEN_TYPE_COL_RGN: SetEventGenColRgnInfo(static_cast<const sCOL_RGN_DATA*>(data)); break;
    case eEVENT_GEN_TYPE_RB: SetEventGenRBData(static_cast<const SRB_DATA*>(data)); break;
    case eEVENT_GEN_TYPE_CLICK_MOB: SetEventGenMobTargetData(static_cast<const SMobTargetInfo*>(data)); break;
    default: break;
    }
}

// Tests an event without keeping it; the pointer must fit the kind, as in SetEventGen. A kind
// whose test takes no id drops the one passed in.
bool CVyrTSTCtrl::CanProgress(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* data)
{
    switch (kind) {
    case eEVENT_GEN_TYPE_CLICK_NPC: return CanProgressClickNPC(id);
    case eEVENT_GEN_TYPE_CLICK_OBJECT: return CanProgressClickObject(id);
    case eEVENT_GEN_TYPE_COL_OBJECT: return CanProgressCollisionObject(id);
    case eEVENT_GEN_TYPE_ITEM_USE:
        return CanProgressItemUse(id, static_cast<const std::vector<SItemUseTargetInfo>*>(data));
    case eEVENT_GEN_TYPE_ITEM_GET: return CanProgressItemGet(id);
    case eEVENT_GEN_TYPE_ITEM_EQUIP: return CanProgressItemEquip(id);
    case eEVENT_GEN_TYPE_SCOUT_USE: return CanProgressScoutUse(id, static_cast<const SGaugelUseTargetInfo*>(data));
    case eEVENT_GEN_TYPE_RCV_SVR_EVT: return CanProgressRcvSvrEvt(id);
    case eEVENT_GEN_TYPE_SKILL_USE: return CanProgressSkillUse(id, static_cast<const SSkillUseInfo*>(data));
    case eEVENT_GEN_TYPE_COL_RGN: return CanProgressColRgn(static_cast<const sCOL_RGN_DATA*>(data));
    case eEVENT_GEN_TYPE_RB: return CanProgressRB(id, static_cast<const SRB_DATA*>(data));
    case eEVENT_GEN_TYPE_CLICK_MOB: return CanProgressClickMob(id, static_cast<const SMobTargetInfo*>(data));
    case eEVENT_GEN_TYPE_FLINK: return CanProgressFLink();
    default:
        // The remaining kinds in this range are tested by kind alone. Any other value is refused
        // before an event field is touched.
        return kind >= eEVENT_GEN_TYPE_BIND_STONE && kind <= eEVENT_GEN_TYPE_DIALOG_OPEN && CanProgressWithout(kind);
    }
}

void CVyrTSTCtrl::SetEventData(std::uint8_t type, std::uint32_t data)
{
    m_byEventType = type;
    m_uiEventData = data;
}

bool CVyrTSTCtrl::IsProgressBlocked() const
{
    // Any one of the four holds is enough. A wait that has run out still blocks until
    // UpdateTimeWait sets its duration to 0.
    return (m_uiCurState & eTS_PROG_STATE_BLOCK_CHECK) || m_uiWaitDuration != 0 ||
           (m_uiCurState & eTS_PROG_STATE_WAIT_CLIENT) || !m_setContSyncQueue.empty();
}

// Shared body of the event tests. The fill callback stores the id and payload after the early
// refusals, so a refused test leaves the event fields as they were, and before the run, so the
// receiver can read them through the controller in the run parameter.
template <class FILL>
bool CVyrTSTCtrl::CanProgressWith(eEVENT_GEN_TYPE type, FILL fill)
{
    if (IsProgressBlocked() || !m_pCurCont)
        return false;
    const std::uint32_t contType = m_pCurCont->GetEntityType();
    // Only these container types respond to events; with any other type current, the event is
    // refused without a run.
    if (contType != VYRTS_CONT_TYPE_START && contType != VYRTS_CONT_TYPE_GCOND && contType != VYRTS_CONT_TYPE_REWARD)
        return false;
    sTRUN_PARAM param(this, m_pParent);
    m_eEventGenType = type;
    fill();
    CQelTSTrigger* trigger = GetTrigger();
    CVyrTSTRecv* recv = m_pParent ? m_pParent->GetRecv() : nullptr;
    // Without a receiver or a trigger the run answers the error flag.
    const unsigned int result =
        (trigger && recv) ? trigger->RunTarget(0, m_pCurCont->GetID(), recv, &param) : QELTS_VISIT_ERROR;
    // Cleared on success and on failure alike. Only a result of 0 lets the event pass; the error
    // flag counts as a refusal like any other bit.
    ClearAllEventGenInfo();
    return result == 0;
}

bool CVyrTSTCtrl::CanProgressWithId(eEVENT_GEN_TYPE type, std::uint32_t id)
{
    return CanProgressWith(type, [&] { m_uiEventGenId = id; });
}

bool CVyrTSTCtrl::CanProgressWithout(eEVENT_GEN_TYPE type)
{
    return CanProgressWith(type, [] {});
}

bool CVyrTSTCtrl::CanProgressClickNPC(std::uint32_t npcIdx)
{
    return CanProgressWithId(eEVENT_GEN_TYPE_CLICK_NPC, npcIdx);
}

bool CVyrTSTCtrl::CanProgressClickObject(std::uint32_t objectIdx)
{
    return CanProgressWithId(eEVENT_GEN_TYPE_CLICK_OBJECT, objectIdx);
}

bool CVyrTSTCtrl::CanProgressCollisionObject(std::uint32_t objectIdx)
{
    return CanProgressWithId(eEVENT_GEN_TYPE_COL_OBJECT, objectIdx);
}

bool CVyrTSTCtrl::CanProgressItemUse(std::uint32_t itemIdx, const std::vector<SItemUseTargetInfo>* targets)
{
    // A null list is refused here, whereas an empty list is still run.
    if (!targets)
        return false;
    return CanProgressWith(eEVENT_GEN_TYPE_ITEM_USE, [&] {
        m_uiEventGenId = itemIdx;
        SetEventGenItemTargetInfo(targets);
    });
}

bool CVyrTSTCtrl::CanProgressItemGet(std::uint32_t itemIdx)
{
    return CanProgressWithId(eEVENT_GEN_TYPE_ITEM_GET, itemIdx);
}

bool CVyrTSTCtrl::CanProgressItemEquip(std::uint32_t itemIdx)
{
    return CanProgressWithId(eEVENT_GEN_TYPE_ITEM_EQUIP, itemIdx);
}

bool CVyrTSTCtrl::CanProgressScoutUse(std::uint32_t itemIdx, const SGaugelUseTargetInfo* target)
{
    // Unlike the item and skill tests, this one accepts a null target and runs with a default
    // record.
    return CanProgressWith(eEVENT_GEN_TYPE_SCOUT_USE, [&] {
        m_uiEventGenId = itemIdx;
        SetEventGenGaugelUseTargetInfo(target);
    });
}

bool CVyrTSTCtrl::CanProgressRcvSvrEvt(std::uint32_t eventId)
{
    return CanProgressWithId(eEVENT_GEN_TYPE_RCV_SVR_EVT, eventId);
}

bool CVyrTSTCtrl::CanProgressSkillUse(std::uint32_t skillIdx, const SSkillUseInfo* skill)
{
    // A null record would otherwise only reset part of the stored skill, and the run would test
    // leftovers.
    if (!skill)
        return false;
    return CanProgressWith(eEVENT_GEN_TYPE_SKILL_USE, [&] {
        m_uiEventGenId = skillIdx;
        SetEventGenSkillUseInfo(skill);
    });
}

bool CVyrTSTCtrl::CanProgressColRgn(const sCOL_RGN_DATA* region)
{
    if (!region)
        return false;
    // The region is the whole event, so the event id is not written.
    return CanProgressWith(eEVENT_GEN_TYPE_COL_RGN, [&] { SetEventGenColRgnInfo(region); });
}

bool CVyrTSTCtrl::CanProgressRB(std::uint32_t rbIdx, const SRB_DATA* data)
{
    if (!data)
        return false;
    return CanProgressWith(eEVENT_GEN_TYPE_RB, [&] {
        m_uiEventGenId = rbIdx;
        SetEventGenRBData(data);
    });
}

bool CVyrTSTCtrl::CanProgressClickMob(std::uint32_t mobGroupIdx, const SMobTargetInfo* target)
{
    return CanProgressWith(eEVENT_GEN_TYPE_CLICK_MOB, [&] {
        m_uiEventGenId = mobGroupIdx;
        SetEventGenMobTargetData(target);
    });
}

void CVyrTSTCtrl::StartTimeWait(std::uint32_t ms)
{
    // Overlapping waits merge into the longest one, measured from the first start. With 1000 ms
    // begun at time 0, a request for 3000 at time 500 makes the wait 3000 from time 0, not 3500; a
    // further request for 2000 changes nothing. A request for 0 while idle starts no wait, because
    // a duration of 0 means not waiting.
    if (m_uiWaitDuration == 0) {
        m_uiWaitDuration = ms;
        m_uiWaitStart = GetCurTime();
        return;
    }
    // The signed difference tells longer from shorter: 3000 against 1000 gives 2000 and replaces
    // it, 500 against 1000 gives -500 and does not.
    if (static_cast<std::int32_t>(ms - m_uiWaitDuration) >= 1)
        m_uiWaitDuration = ms;
}

void CVyrTSTCtrl::UpdateTimeWait()
{
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x64 is 356 ms.
    // The comparison is strict, so a 1000 ms wait ends at 1001 ms at the earliest.
    if (m_uiWaitDuration != 0 && GetCurTime() - m_uiWaitStart > m_uiWaitDuration)
        m_uiWaitDuration = 0;
}

void CVyrTSTCtrl::AddContSyncQueue(std::uint8_t containerId, std::uint8_t actionId)
{
    m_setContSyncQueue.insert(SyncKey(containerId, actionId));
}

void CVyrTSTCtrl::DelContSyncQueue(std::uint8_t containerId, std::uint8_t actionId)
{
    // One call removes the key however often it was added, and an absent key is ignored. This
    // differs from the exception groups, whose holds are counted.
    m_setContSyncQueue.erase(SyncKey(containerId, actionId));
}

void CVyrTSTCtrl::AttachExceptionTimer(std::uint8_t containerId, std::uint8_t actionId, std::uint32_t lastUpdateTime,
                                       std::uint32_t remainTime)
{
    // The action is looked up in group 0. If it is missing or of another class, that is logged and
    // no timer is attached, but the trigger does not enter the error state.
    CQelTSGroup* group = GetTrigger() ? GetTrigger()->GetGroup(0) : nullptr;
    CQelTSCont* cont = group ? group->GetChildCont(containerId) : nullptr;
    CQelTSEntity* entity = cont ? cont->FindChildEntity(actionId) : nullptr;
    if (!entity) {
        CQelTSLog::Log("Can not attach the exception timer. Info[%d, %d, %d]. [%s]", TriggerId(), containerId, actionId,
                       QelTSLocation().c_str());
        return;
    }
    if (!entity->IsDerivedClass("CVyrTSActETimerS")) {
        CQelTSLog::Log("Attach delete only the exception timer. Info[%d, %d, %d, %s]. [%s]", TriggerId(), containerId,
                       actionId, entity->GetClassName(), QelTSLocation().c_str());
        return;
    }
    // Both ids are bytes, so the key is unique: container 3 with action 2 gives 3 + 512 = 515.
    // Attaching the same pair again overwrites the entry and restarts its time. The entry keeps a
    // plain pointer to the action, so the trigger must outlive the timer.
    m_mapExceptionTimer[containerId + 256u * actionId] =
        sEXCEPTION_TIMER{containerId, actionId, lastUpdateTime, remainTime, static_cast<CVyrTSActETimerS*>(entity)};
}

void CVyrTSTCtrl::DetachExceptionTimer(std::uint8_t containerId, std::uint8_t actionId)
{
    m_mapExceptionTimer.erase(containerId + 256u * actionId);
}

void CVyrTSTCtrl::FireExceptionTimer(const sEXCEPTION_TIMER& timer)
{
    const std::uint8_t groupId = timer.pAct->tgid;
    // The timer's action names the group to start, and the group is attached only if this check
    // agrees.
    if (IfInterestingDoExceptionGroup(groupId))
        AttachUpdateExceptionGroup(groupId);
}

void CVyrTSTCtrl::UpdateExceptionTimer()
{
    // The last-update times are not moved while the trigger is failed. If the failed bit is
    // cleared later, the whole pause counts as elapsed at the next call.
    if (m_uiCurState & (eTS_PROG_STATE_FAILED | eTS_PROG_STATE_ERROR))
        return;
    for (auto& [key, timer] : m_mapExceptionTimer) {
        const std::uint32_t now = GetCurTime();
        const std::uint32_t elapsed = now - timer.uiLastUpdateTime;
        timer.uiLastUpdateTime = now;
        const bool oneShot = timer.pAct->sort == 0;
        // 0xFFFFFFFF marks a one-shot timer that has already fired. Its entry stays in the map,
        // and this check keeps it from firing again.
        if (oneShot && timer.uiRemainTime == 0xFFFFFFFF)
            continue;
        // With 1000 ms left, an elapsed 300 leaves 700, while an elapsed 1000 fires at once. A
        // long gap fires a timer once, not once per missed period: with 200 left of a 5000 ms
        // period, an elapsed 900 fires once and sets 5000 again.
        if (timer.uiRemainTime > elapsed) {
            timer.uiRemainTime -= elapsed;
            continue;
        }
        FireExceptionTimer(timer);
        // A repeating timer starts a full period again; the overshoot is dropped.
        timer.uiRemainTime = oneShot ? 0xFFFFFFFF : timer.pAct->time;
    }
    // Groups step after the loop because an action that attached or detached a timer would
    // otherwise change the map being walked. A group started by a timer above takes its first step
    // in this same call.
    UpdateExceptionGroup();
}

const sEXCEPTION_TIMER* CVyrTSTCtrl::GetTimeLimitInfo() const
{
    // The first one-shot timer in map order is returned, including one that has fired and holds
    // 0xFFFFFFFF. The pointer refers to the map entry and is dead once that timer is detached.
    for (const auto& [key, timer] : m_mapExceptionTimer) {
        if (timer.pAct->sort == 0)
            return &timer;
    }
    return nullptr;
}

void CVyrTSTCtrl::AttachUpdateExceptionGroup(std::uint8_t groupId)
{
    // A group that is already running goes on from where it is; it is not restarted.
    if (m_mapExceptionGroup.count(groupId))
        return;
    CQelTSGroup* group = GetTrigger() ? GetTrigger()->GetGroup(groupId) : nullptr;
    if (!group) {
        SetErrorState();
        CQelTSLog::Log("Can not find TG id. Info[%d, %d], [%s]", TriggerId(), groupId, QelTSLocation().c_str());
        return;
    }
    CQelTSCont* first = group->GetChildCont(0);
    if (!first) {
        SetErrorState();
        CQelTSLog::Log("Can not find TC id. Info[%d, %d, %d], [%s]", TriggerId(), groupId, 0, QelTSLocation().c_str());
        return;
    }
    // A group starts at its container 0 with no action holding it.
    m_mapExceptionGroup[groupId] = sEXCEPTION_GROUP{group, first, 0};
}

void CVyrTSTCtrl::UpdateExceptionGroup()
{
    for (auto it = m_mapExceptionGroup.begin(); it != m_mapExceptionGroup.end();) {
        sEXCEPTION_GROUP& group = it->second;
        // A null container marks a finished group. It is set during a step, so the group is
        // reported and removed on the following pass. This check comes before the hold count, so a
        // finished group goes even while actions still hold it, and their later releases find no
        // entry and do nothing.
        if (!group.pCurCont) {
            AutoDetachedUpdateExceptionGroup(group.pGroup);
            it = m_mapExceptionGroup.erase(it);
            continue;
        }
        // Each pass moves a group by at most one container, and not at all while one of its
        // actions is still held.
        if (group.nActRef < 1)
            StepExceptionGroup(it->first, group);
        ++it;
    }
}

void CVyrTSTCtrl::StepExceptionGroup(std::uint8_t groupId, sEXCEPTION_GROUP& group)
{
    CQelTSCont* cont = group.pCurCont;
    const std::uint32_t type = cont->GetEntityType();
    sTRUN_PARAM param(this, m_pParent);
    CVyrTSTRecv* recv = m_pParent ? m_pParent->GetRecv() : nullptr;
    std::uint8_t next = 0;
    unsigned int result = 0;
    // The class is checked as well as the type id because the cast below relies on it. A start
    // container is accepted here only if it derives from the condition container.
    if ((type == VYRTS_CONT_TYPE_START || type == VYRTS_CONT_TYPE_GCOND) && cont->IsDerivedClass("CVyrTSContGCond")) {
        result = cont->RunAll(recv, &param);
        const auto* condition = static_cast<CVyrTSContGCond*>(cont);
        // Any nonzero result selects the no link, but a result with the error bit is stopped below
        // before the link is used.
        next = result == 0 ? condition->GetYesLinkID() : condition->GetNoLinkID();
    } else if (type == VYRTS_CONT_TYPE_GACT && cont->IsDerivedClass("CVyrTSContGAct")) {
        sTS_KEY key;
        key.tID = static_cast<std::uint16_t>(TriggerId());
        key.tgID = groupId;
        key.tcID = cont->GetID();
        // Begin and End bracket the run with the same key. The result is examined only afterwards,
        // so End is also reached when the run fails.
        BeginExceptionAction(key);
        result = cont->RunAll(recv, &param);
        EndExceptionAction(key);
        next = static_cast<CVyrTSContGAct*>(cont)->GetNextLinkID();
    } else if (type == VYRTS_CONT_TYPE_END) {
        group.pCurCont = nullptr;
        return;
    } else {
        SetErrorState();
        CQelTSLog::Log("Not supported container type. Info[%d,%d]. [%s]", TriggerId(), groupId,
                       QelTSLocation().c_str());
        return;
    }
    // The group stays on its container; the error state then keeps UpdateExceptionTimer from
    // stepping it again.
    if (result & QELTS_VISIT_ERROR) {
        SetErrorState();
        CQelTSLog::Log("TS exception progress is failed. Info[%d,%d,%d]. [%s]", TriggerId(), groupId, cont->GetID(),
                       QelTSLocation().c_str());
        return;
    }
    // A link that names no container yields null and so ends the group quietly, whereas StepToLink
    // treats a missing container on the main line as an error.
    group.pCurCont = group.pGroup->GetChildCont(next);
}

void CVyrTSTCtrl::AddUpdateExceptionGroupActRef(std::uint8_t groupId)
{
    auto it = m_mapExceptionGroup.find(groupId);
    // Holds are counted, so each one needs its own release before the group can step again. An
    // unknown group is ignored.
    if (it != m_mapExceptionGroup.end())
        ++it->second.nActRef;
}

void CVyrTSTCtrl::ReleaseUpdateExceptionGroupActRef(std::uint8_t groupId)
{
    auto it = m_mapExceptionGroup.find(groupId);
    if (it != m_mapExceptionGroup.end())
        --it->second.nActRef;
}

CQelTSCont* CVyrTSTCtrl::MainCont(std::uint8_t containerId) const
{
    CQelTSGroup* group = GetTrigger() ? GetTrigger()->GetGroup(0) : nullptr;
    return group ? group->GetChildCont(containerId) : nullptr;
}

void CVyrTSTCtrl::HoldSync(sTS_KEY& key)
{
    // The kind is written into the caller's key. Group 0 is the main line, and its hold goes into
    // the sync queue, which blocks event tests; a hold for any other group stops only that
    // exception group. Group 0, container 5, action 1 queues the pair 5 and 1, while group 2
    // raises the count of group 2. ReleaseSync must get the same ids.
    key.byKind = GetTSKind();
    if (key.tgID != 0)
        AddUpdateExceptionGroupActRef(key.tgID);
    else
        AddContSyncQueue(key.tcID, key.taID);
}

void CVyrTSTCtrl::ReleaseSync(const sTS_KEY& key)
{
    if (key.tgID != 0)
        ReleaseUpdateExceptionGroupActRef(key.tgID);
    else
        DelContSyncQueue(key.tcID, key.taID);
}

CQelTSCont* CVyrTSTCtrl::AnsweredCont(const sTS_KEY& key, std::uint32_t type, const char* file, const char* function,
                                      int line)
{
    // The dialog wait ends even if the answer turns out to be of no use. An answer for a container
    // that is no longer current is dropped silently, whereas a missing container or one of the
    // wrong type puts the trigger into the error state.
    m_uiCurState &= ~eTS_PROG_STATE_WAIT_DIALOG;
    ChangeTSState(eTS_PROG_STATE_WAIT_DIALOG);
    if (!m_pCurCont || m_pCurCont->GetID() != key.tcID)
        return nullptr;
    CQelTSGroup* group = GetTrigger() ? GetTrigger()->GetGroup(key.tgID) : nullptr;
    CQelTSCont* cont = group ? group->GetChildCont(key.tcID) : nullptr;
    if (!cont || cont->GetEntityType() != type) {
        CQelTSLog::Log("Wrong container. Info[%s]. [%s]", cont ? cont->GetClassName() : "NULL",
                       QelTSLocation(file, function, line).c_str());
        SetErrorState();
        return nullptr;
    }
    return cont;
}

void CVyrTSTCtrl::StepToLink(const CQelTSCont& cont, std::uint8_t link, const std::uint32_t* params, const char* file,
                             const char* function, int line)
{
    // The target is checked in group 0 before ConfirmStep gets the link, so an unknown link never
    // reaches it.
    if (!MainCont(link)) {
        CQelTSLog::Log("Must have the next container. Info[%d,%d,%d,%d]. [%s]", TriggerId(), 0, cont.GetID(), link,
                       QelTSLocation(file, function, line).c_str());
        SetErrorState();
        return;
    }
    ConfirmStep(link, params);
}

void CVyrTSTCtrl::UT_ShowProposalDialog(const sTS_KEY& key, bool accepted)
{
    // The location is taken here and passed down, so the shared helpers log this entry function
    // instead of themselves.
    AnswerProposal(key, accepted, __builtin_FILE(), __builtin_FUNCTION(), __builtin_LINE());
}

void CVyrTSTCtrl::UT_ShowUserSelectionDialog(const sTS_KEY& key, std::uint8_t chosenContainer, bool cancelled)
{
    AnswerUserSelection(key, chosenContainer, cancelled, __builtin_FILE(), __builtin_FUNCTION(), __builtin_LINE());
}

void CVyrTSTCtrl::UT_ShowNarrationDialog(const sTS_KEY& key, bool cancelled)
{
    AnswerNarration(key, CVyrTSContNarration::ENTITY_TYPE, cancelled, __builtin_FILE(), __builtin_FUNCTION(),
                    __builtin_LINE());
}

void CVyrTSTCtrl::UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool cancelled)
{
    AnswerNarration(key, CVyrTSContUnifiedNarration::ENTITY_TYPE, cancelled, __builtin_FILE(), __builtin_FUNCTION(),
                    __builtin_LINE());
}

void CVyrTSTCtrl::AnswerProposal(const sTS_KEY& key, bool accepted, const char* file, const char* function, int line)
{
    if (CQelTSCont* cont = AnsweredCont(key, CVyrTSContProposal::ENTITY_TYPE, file, function, line)) {
        auto& proposal = *static_cast<CVyrTSContProposal*>(cont);
        StepToLink(*cont, accepted ? proposal.GetOkLink() : proposal.GetCancelLink(), nullptr, file, function, line);
    }
}

// A branch that is not one of the container's next links is a missing link.
void CVyrTSTCtrl::AnswerUserSelection(const sTS_KEY& key, std::uint8_t chosenContainer, bool cancelled,
                                      const char* file, const char* function, int line)
{
    CQelTSCont* cont = AnsweredCont(key, CVyrTSContUsrSel::ENTITY_TYPE, file, function, line);
    if (!cont)
        return;
    auto& select = *static_cast<CVyrTSContUsrSel*>(cont);
    // Cancelling takes precedence over the chosen container. A choice outside the links becomes
    // 0xFF, which StepToLink reports as an error unless group 0 has a container 255.
    const std::uint8_t link =
        cancelled ? select.GetCancelLink() : (select.IsNextLink(chosenContainer) ? chosenContainer : 0xFF);
    StepToLink(*cont, link, nullptr, file, function, line);
}

// Both narrations answer alike: their cancel or their OK link.
void CVyrTSTCtrl::AnswerNarration(const sTS_KEY& key, std::uint32_t type, bool cancelled, const char* file,
                                  const char* function, int line)
{
    CQelTSCont* cont = AnsweredCont(key, type, file, function, line);
    if (!cont)
        return;
    std::uint8_t link = 0xFF;
    // AnsweredCont has already matched the container against this type, which is what the casts
    // below rely on.
    if (type == CVyrTSContUnifiedNarration::ENTITY_TYPE) {
        auto& narration = *static_cast<CVyrTSContUnifiedNarration*>(cont);
        link = cancelled ? narration.GetCancelLink() : narration.GetOkLink();
    } else {
        auto& narration = *static_cast<CVyrTSContNarration*>(cont);
        link = cancelled ? narration.GetCancelLink() : narration.GetOkLink();
    }
    StepToLink(*cont, link, nullptr, file, function, line);
}

void CVyrTSTCtrl::TG_Avatar_TS_ExceptTimerStartNfy(sTS_KEY& key, CVyrTSActETimerS* action)
{
    key.byKind = GetTSKind();
    // The timer starts with the action's full time, counted from now.
    AttachExceptionTimer(key.tcID, key.taID, GetCurTime(), action->time);
}

void CVyrTSTCtrl::TG_Avatar_TS_ExceptTimerEndNfy(sTS_KEY& key, CVyrTSActETimerE* action)
{
    key.byKind = GetTSKind();
    // The ids come from the end action's own fields, which name the timer to stop; the key's ids
    // are those of the end action itself.
    DetachExceptionTimer(action->tceid, action->taeid);
}

void CVyrTSTCtrl::TG_WaitTSNfy(sTS_KEY& key, CVyrTSActTWaitTS* action)
{
    key.byKind = GetTSKind();
    // The wait belongs to the whole controller, so it blocks event tests whichever group the key
    // names.
    StartTimeWait(action->time);
}

void CVyrTSTCtrl::TG_InQJVNfy(sTS_KEY& key, CVyrTSActInQJV* action)
{
    key.byKind = GetTSKind();
    // An id outside the range is ignored without a log entry; the check has to come before the
    // cast.
    if (action->qjvid < eQJV_ID_MAX)
        SetQJV(static_cast<eQJV_ID>(action->qjvid), action->val);
}

void CVyrTSTCtrl::TG_TSStateNfy(sTS_KEY& key, CVyrTSActTSState* action)
{
    key.byKind = GetTSKind();
    // Only state bit 0x2 is handled, with type 0 setting the failed state and type 1 clearing it.
    // State 3 with type 0 sets it; state 1, or any type from 2 up, does nothing.
    if (!(action->state & 0x2) || action->type > 1)
        return;
    if (action->type == 0)
        m_uiCurState |= eTS_PROG_STATE_FAILED;
    else
        m_uiCurState &= ~eTS_PROG_STATE_FAILED;
    // The argument names the bit concerned, not its new value, and the call is made even if the
    // bit already had that value.
    ChangeTSState(eTS_PROG_STATE_FAILED);
}
