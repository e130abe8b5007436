/*
 * Keeps the state of one time-machine run and passes its progress on. A client state message
 * starts the run by loading the quest record and rule values from the avatar's world information.
 * Later progress messages either store a value for the getters or go out as notices, while Update
 * runs the clocks down. The end of the world concept clears the run through ResetRun, which
 * Destroy and Create also use.
 */
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/TimeQuestTable.h"

#include <algorithm>

namespace qelsltmq_detail {
constexpr std::uint8_t kTimeMachineRule = 6;
constexpr std::uint32_t kConceptEnded = 3;

// Stops at zero instead of going negative: 0.5 left with 0.8 elapsed gives 0.
void CountDown(float& time, float elapsed)
{
    if (time > 0.0f)
        time = std::max(0.0f, time - elapsed);
}
} // namespace qelsltmq_detail

// The base agent is created first because Destroy then puts all fields at their idle values and
// sets the agent type back to none. In the reverse order the party type would remain.
int CQelVUR::Create(const Groups& avatarGroups)
{
    QelSLCommunityAgent::Create(COMMUNITY_AGENT_PARTY, avatarGroups);
    Destroy();
    return 1;
}

void CQelVUR::Destroy()
{
    m_fLimitTime = 0.0f;
    m_hBoardHandle = kNoBoard;
    ResetRun();
}

void CQelVUR::ResetRun()
{
    m_pTMQTable = nullptr;
    m_uiDifficulty = kNone;
    m_uiSecondRuleValue = kNone;
    m_byStage = kNone;
    m_fBonusTime = 0.0f;
    m_uiCountDown = 0;
    m_iFirstTime = 0;
    m_iSecondTime = 0;
    m_uiFirstReward = 0;
    m_uiSecondReward = 0;
    // The agent acts for no list of its own.
    m_eAgentType = COMMUNITY_AGENT_NONE;
}

// The bonus time runs only while the countdown value is nonzero; the limit time runs regardless of
// it.
void CQelVUR::Update(float elapsed)
{
    qelsltmq_detail::CountDown(m_fLimitTime, elapsed);
    if (m_uiCountDown)
        qelsltmq_detail::CountDown(m_fBonusTime, elapsed);
}

void CQelVUR::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventVUR) {
        const auto& vur = *static_cast<const SQelEventVUR*>(msg.pData);
        OnVUR(vur.uiKind, vur.uiValue2);
    } else if (msg.Id == g_EventVURCleintState) {
        const auto& state = *static_cast<const SQelEventVURServerState*>(msg.pData);
        OnClientState(state.eWorldConcept, state.uiState);
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto& change = *static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // Only the end of the time-machine concept clears the run. The limit time and board handle
        // outlive it, until Destroy.
        if (change.eWorldConcept == WORLD_PLAY_TIME_MACHINE && change.uiState == qelsltmq_detail::kConceptEnded)
            ResetRun();
    }
}

// Kind 0 is both stored and announced, kinds 1, 3, 4 and 5 are only announced, and 6 to 9 are only
// stored for the getters. Other kinds are ignored.
void CQelVUR::OnVUR(std::uint32_t kind, std::uint32_t value)
{
    switch (kind) {
    case 0:
        m_uiCountDown = value;
        CQelSLEventGenerator::SLTMQNotify(0, value);
        break;
    case 1:
    case 3:
    case 4:
    case 5: CQelSLEventGenerator::SLTMQNotify(kind, value); break;
    // The division drops the remainder, so a value of 95500 is stored as 95.
    case 6: m_iFirstTime = static_cast<std::int32_t>(value / 1000); break;
    case 7: m_iSecondTime = static_cast<std::int32_t>(value / 1000); break;
    case 8: m_uiFirstReward = value; break;
    case 9: m_uiSecondReward = value; break;
    default: break;
    }
}

// A run begins (states 0 and 1): the quest's record of the world the server named.
void CQelVUR::OnClientState(std::uint32_t worldConcept, std::uint32_t state)
{
    if (worldConcept != WORLD_PLAY_TIME_MACHINE || state >= 2)
        return;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    if (!info)
        return;
    const sWORLD_INFO& world = info->sWorldInfo;
    // The rule index is used as a time quest index only in a world of this rule type. In any other
    // world the function stops before touching the run's fields.
    if (world.byRuleType != qelsltmq_detail::kTimeMachineRule) {
        RWS_ASSERT(false, "wrong world rule type : " << static_cast<char>(world.byRuleType));
        return;
    }
    // The lookup gives null when the table has no such record, so users of GetTMQTable must check
    // for it.
    m_pTMQTable = SLFindTableRecord<sTIMEQUEST_TBLDAT>(CTableContainer::TABLE_TIMEQUEST, world.dwRuleIndex);
    // The difficulty, the byte before it and the countdown byte stand in the
    // world record the avatar information keeps whole.
    sWORLD_RECORD rule;
    // The record is read into a local copy, and only the three values needed are kept from it.
    Vyr_ReadRecord(rule, info->abyWorldRecord, sizeof info->abyWorldRecord);
    m_uiDifficulty = rule.byDifficulty;
    m_uiSecondRuleValue = rule.byRuleValue2;
    m_fBonusTime = 0.0f;
    m_uiCountDown = rule.bCountdown;
    SetAgentType(COMMUNITY_AGENT_NONE);
}
