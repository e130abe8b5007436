#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"

#include <iterator>

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "core/RwsDebugStream.h"

QEL_DEFINE_FREELIST(CQelTCUnit)
QEL_DEFINE_FREELIST(CQelTCUnitReg)

namespace qeltriggersync_detail {

RWS::CEventId* const kMessages[] = {
    &g_EventQuestProposalDialog_Req,  &g_EventQuestUserSelectDialog_Req,          &g_EventQuestRewardDialog_Req,
    &g_EventQuestNarrationDialog_Req, &g_EventQuestNarrationUserSelectDialog_Req, &g_EventQuestDirectEcho,
};

} // namespace qeltriggersync_detail

CQelTriggerSyncManager::CQelTriggerSyncManager()
{
    RWS_ASSERT(m_pInstance == nullptr, "CQelTriggerSyncManager::CQelTriggerSyncManager");
    m_pInstance = this;
}

// Requests still waiting are dropped unanswered.
CQelTriggerSyncManager::~CQelTriggerSyncManager()
{
    for (auto& [handle, reg] : m_mapUnitReg)
        delete reg;
    m_mapUnitReg.clear();
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

bool CQelTriggerSyncManager::Create()
{
    for (RWS::CEventId* id : qeltriggersync_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    return true;
}

void CQelTriggerSyncManager::Destroy()
{
    for (RWS::CEventId* id : qeltriggersync_detail::kMessages)
        UnLinkMsg(*id);
}

template <class REQUEST>
void CQelTriggerSyncManager::Forward(std::int32_t kind, const REQUEST& request,
                                     REQUEST SQelEventQuestDirect_Forward::UEvtInfoData::*slot)
{
    auto* reg = new CQelTCUnitReg;
    reg->m_sTSKey = request.sTSKey;
    reg->m_eTDType = kind;
    reg->m_uEvtInfoData.*slot = request;
    CQelTCUnit* unit = TakeUnit();
    reg->m_pUnit = unit;
    if (auto [it, fresh] = m_mapUnitReg.try_emplace(unit->m_uiHandle, reg); !fresh) {
        delete it->second;
        it->second = reg;
    }
    SQelEventQuestDirect_Forward forward;
    forward.pTCUnit = unit;
    forward.eTDType = kind;
    forward.uEvtInfoData.*slot = request;
    CQelSLEventGenerator::QuestTriggerDirectForward(forward);
}

// Departure [sync-units-kept-after-release]: the manager owns its units, and a released one waits in a short
// queue with handle 0xFFFFFFFF before it is used again, where it goes straight back to the free list: a dialog
// still holds the unit after its echo, and a second echo would read a record already given to another request.
CQelTCUnit* CQelTriggerSyncManager::TakeUnit()
{
    std::unique_ptr<CQelTCUnit> unit;
    if (m_dqReleasedUnit.size() > kReleasedUnitsKept) {
        unit = std::move(m_dqReleasedUnit.front());
        m_dqReleasedUnit.pop_front();
    } else {
        unit = std::make_unique<CQelTCUnit>();
    }
    unit->m_uiHandle = m_uiHandle++;
    std::unique_ptr<CQelTCUnit>& slot = m_mapUnit[unit->m_uiHandle];
    // After the numbers wrap, the unit still held under this one is stale.
    if (slot)
        GiveBack(std::move(slot));
    slot = std::move(unit);
    return slot.get();
}

void CQelTriggerSyncManager::GiveBack(std::unique_ptr<CQelTCUnit> unit)
{
    unit->m_uiHandle = 0xFFFFFFFF;
    m_dqReleasedUnit.push_back(std::move(unit));
    // Bounded even when many answers come at once; a second answer that
    // late is no longer told apart.
    while (m_dqReleasedUnit.size() > 2 * kReleasedUnitsKept + 1)
        m_dqReleasedUnit.pop_front();
}

void CQelTriggerSyncManager::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventQuestProposalDialog_Req)
        QuestProposalDialogEventHandler(*static_cast<const SQelEventQuestProposalDialog_Req*>(msg.pData));
    else if (msg.Id == g_EventQuestUserSelectDialog_Req)
        QuestUserSelectDialogEventHandler(*static_cast<const SQelEventQuestUserSelectDialog_Req*>(msg.pData));
    else if (msg.Id == g_EventQuestRewardDialog_Req)
        QuestRewardDialogEventHandler(*static_cast<const SQelEventQuestRewardDialog_Req*>(msg.pData));
    else if (msg.Id == g_EventQuestNarrationDialog_Req)
        QuestNarrationDialogEventHandler(*static_cast<const SQelEventQuestNarrationDialog_Req*>(msg.pData));
    else if (msg.Id == g_EventQuestNarrationUserSelectDialog_Req)
        QuestNarrationUserSelectDialogEventHandler(
            *static_cast<const SQelEventQuestNarrationUserSelectDialog_Req*>(msg.pData));
    else if (msg.Id == g_EventQuestDirectEcho) {
        const auto* echo = static_cast<const SQelEventQuestDirect_Echo*>(msg.pData);
        ReleaseUnit(echo->pTCUnit, *echo);
    }
}

void CQelTriggerSyncManager::QuestProposalDialogEventHandler(const SQelEventQuestProposalDialog_Req& request)
{
    Forward(eTRIGGER_DIRECT_TYPE_PROPOSAL, request, &SQelEventQuestDirect_Forward::UEvtInfoData::sProposal);
}

void CQelTriggerSyncManager::QuestUserSelectDialogEventHandler(const SQelEventQuestUserSelectDialog_Req& request)
{
    Forward(eTRIGGER_DIRECT_TYPE_USER_SELECT, request, &SQelEventQuestDirect_Forward::UEvtInfoData::sUserSelect);
}

void CQelTriggerSyncManager::QuestRewardDialogEventHandler(const SQelEventQuestRewardDialog_Req& request)
{
    Forward(eTRIGGER_DIRECT_TYPE_REWARD, request, &SQelEventQuestDirect_Forward::UEvtInfoData::sReward);
}

void CQelTriggerSyncManager::QuestNarrationDialogEventHandler(const SQelEventQuestNarrationDialog_Req& request)
{
    Forward(eTRIGGER_DIRECT_TYPE_NARRATION, request, &SQelEventQuestDirect_Forward::UEvtInfoData::sNarration);
}

void CQelTriggerSyncManager::QuestNarrationUserSelectDialogEventHandler(
    const SQelEventQuestNarrationUserSelectDialog_Req& request)
{
    Forward(eTRIGGER_DIRECT_TYPE_NARRATION_USER_SELECT, request,
            &SQelEventQuestDirect_Forward::UEvtInfoData::sNarrationUserSelect);
}

void CQelTriggerSyncManager::ReleaseUnit(CQelTCUnit* unit, const SQelEventQuestDirect_Echo& echo)
{
    if (!unit || unit->m_uiHandle == 0xFFFFFFFF)
        return;
    const std::uint32_t handle = unit->m_uiHandle;
    auto held = m_mapUnit.find(handle);
    if (held == m_mapUnit.end() || held->second.get() != unit)
        return;
    GiveBack(std::move(held->second));
    m_mapUnit.erase(held);
    auto it = m_mapUnitReg.find(handle);
    if (it == m_mapUnitReg.end() || it->second->m_pUnit != unit)
        return;
    CQelTCUnitReg* reg = it->second;
    m_mapUnitReg.erase(it);
    ResponseQuestTriggerSystem(*reg, echo);
    delete reg;
}

// The response carries the request's key, whatever key the dialog wrote.
void CQelTriggerSyncManager::ResponseQuestTriggerSystem(const CQelTCUnitReg& reg, const SQelEventQuestDirect_Echo& echo)
{
    switch (reg.m_eTDType) {
    case eTRIGGER_DIRECT_TYPE_PROPOSAL:
        CQelSLEventGenerator::QuestProposalDialog_Res(echo.bResult, reg.m_sTSKey);
        break;
    case eTRIGGER_DIRECT_TYPE_USER_SELECT:
        CQelSLEventGenerator::QuestUserSelectDialog_Res(echo.bResult, reg.m_sTSKey, echo.tcSelID);
        break;
    case eTRIGGER_DIRECT_TYPE_REWARD:
        CQelSLEventGenerator::QuestRewardDialog_Res(echo.bResult, reg.m_sTSKey, echo.nSelRwdIdx);
        break;
    case eTRIGGER_DIRECT_TYPE_NARRATION:
        CQelSLEventGenerator::QuestNarrationDialog_Res(echo.bResult, reg.m_sTSKey);
        break;
    case eTRIGGER_DIRECT_TYPE_NARRATION_USER_SELECT:
        CQelSLEventGenerator::QuestNarrationUserSelectDialog_Res(echo.bResult, reg.m_sTSKey, echo.tcSelID);
        break;
    default: break;
    }
}
