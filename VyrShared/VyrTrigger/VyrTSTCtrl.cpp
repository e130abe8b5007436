#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/VyrTSTAgency.h"
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "core/QelTimer.h"

constinit const CQelTSRTTI CVyrTSTCtrl::s_RTTI("CVyrTSTCtrl", &CQelTSController::s_RTTI);

CVyrTSTCtrl::CVyrTSTCtrl()
{
    m_arQJV.fill(0xFFFFFFFF);
}

void CVyrTSTCtrl::EnterErrorState(const char* location)
{
    m_uiCurState |= eTS_PROG_STATE_ERROR;
    ChangeTSState(eTS_PROG_STATE_ERROR);
    CQelTSLog::Log("Not implemented. [%s]", location);
}

void CVyrTSTCtrl::Update()
{
    EnterErrorState(QelTSLocation().c_str());
}

void CVyrTSTCtrl::UpdateTSStep()
{
    EnterErrorState(QelTSLocation().c_str());
}

std::uint32_t CVyrTSTCtrl::GetCurTime()
{
    return vyr_time_detail::clock_ms();
}

void CVyrTSTCtrl::MoveTSP(CQelTSCont* from, CQelTSCont* to, bool record)
{
    m_pCurCont = to;
}

void CVyrTSTCtrl::SetEventGenItemTargetInfo(const std::vector<SItemUseTargetInfo>* targets)
{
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
    m_sSkillUse.byRpBonusType = 255;
    m_sSkillUse.defSkillTargetList.clear();
}

void CVyrTSTCtrl::SetEventGenColRgnInfo(const sCOL_RGN_DATA* region)
{
    m_sColRgn = region ? *region : sCOL_RGN_DATA{};
}

void CVyrTSTCtrl::ClearAllEventGenInfo()
{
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

void CVyrTSTCtrl::SetEventData(std::uint8_t type, std::uint32_t data)
{
    m_byEventType = type;
    m_uiEventData = data;
}

bool CVyrTSTCtrl::IsProgressBlocked() const
{
    return (m_uiCurState & eTS_PROG_STATE_BLOCK_CHECK) || m_uiWaitDuration != 0 ||
           (m_uiCurState & eTS_PROG_STATE_WAIT_CLIENT) || !m_setContSyncQueue.empty();
}

template <class FILL>
bool CVyrTSTCtrl::CanProgressWith(eEVENT_GEN_TYPE type, FILL fill)
{
    if (IsProgressBlocked() || !m_pCurCont)
        return false;
    const std::uint32_t contType = m_pCurCont->GetEntityType();
    if (contType != VYRTS_CONT_TYPE_START && contType != VYRTS_CONT_TYPE_GCOND && contType != VYRTS_CONT_TYPE_REWARD)
        return false;
    sTRUN_PARAM param(this, m_pParent);
    m_eEventGenType = type;
    fill();
    CQelTSTrigger* trigger = GetTrigger();
    CVyrTSTRecv* recv = m_pParent ? m_pParent->GetRecv() : nullptr;
    // Without a receiver or a trigger the run answers the error flag.
    const unsigned int result = (trigger && recv) ? trigger->RunTarget(0, m_pCurCont->GetID(), recv, &param)
                                                  : QELTS_VISIT_ERROR;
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
    if (m_uiWaitDuration == 0) {
        m_uiWaitDuration = ms;
        m_uiWaitStart = GetCurTime();
        return;
    }
    if (static_cast<std::int32_t>(ms - m_uiWaitDuration) >= 1)
        m_uiWaitDuration = ms;
}

void CVyrTSTCtrl::UpdateTimeWait()
{
    if (m_uiWaitDuration != 0 && GetCurTime() - m_uiWaitStart > m_uiWaitDuration)
        m_uiWaitDuration = 0;
}

void CVyrTSTCtrl::AddContSyncQueue(std::uint8_t containerId, std::uint8_t actionId)
{
    m_setContSyncQueue.insert(SyncKey(containerId, actionId));
}

void CVyrTSTCtrl::DelContSyncQueue(std::uint8_t containerId, std::uint8_t actionId)
{
    m_setContSyncQueue.erase(SyncKey(containerId, actionId));
}
