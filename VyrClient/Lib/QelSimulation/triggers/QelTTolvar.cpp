// The tournament state of the avatar.
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptQVT.h"
#include "core/RwsDebugStream.h"
#include "core/QelCoreApi.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TolvarTable.h"

#include <cstring>

namespace {

// The match events, each handed to the tournament match concept's handler of the same name.
struct SMatchEvent {
    RWS::CEventId* pId;
    void (CQelWorldConceptQVT::*pHandler)(const void*);
};

using QvtMatch = CQelWorldConceptQVT;
const SMatchEvent kMatchEvents[] = {
    {&g_EventMinorMatchStateUpdate, &QvtMatch::EventHandler_MinorMatchStateUpdate},
    {&g_EventMinorMatchTeamInfo, &QvtMatch::EventHandler_MinorMatchTeamInfo},
    {&g_EventMinorMatchPlayerState, &QvtMatch::EventHandler_MinorMatchPlayerState},
    {&g_EventMinorMatchUpdateScore, &QvtMatch::EventHandler_MinorMatchUpdateScore},
    {&g_EventMinorMatchTeamScore, &QvtMatch::EventHandler_MinorMatchTeamScore},
    {&g_EventMinorMatchStageFinish, &QvtMatch::EventHandler_MinorMatchStageFinish},
    {&g_EventMinorMatchMatchFinish, &QvtMatch::EventHandler_MinorMatchMatchFinish},
    {&g_EventMajorMatchStateUpdate, &QvtMatch::EventHandler_MajorMatchStateUpdate},
    {&g_EventMajorMatchTeamInfo, &QvtMatch::EventHandler_MajorMatchTeamInfo},
    {&g_EventMajorMatchPlayerState, &QvtMatch::EventHandler_MajorMatchPlayerState},
    {&g_EventMajorMatchUpdateScore, &QvtMatch::EventHandler_MajorMatchUpdateScore},
    {&g_EventMajorMatchStageFinish, &QvtMatch::EventHandler_MajorMatchStageFinish},
    {&g_EventMajorMatchMatchFinish, &QvtMatch::EventHandler_MajorMatchMatchFinish},
    {&g_EventFinalMatchStateUpdate, &QvtMatch::EventHandler_FinalMatchStateUpdate},
    {&g_EventFinalMatchTeamInfo, &QvtMatch::EventHandler_FinalMatchTeamInfo},
    {&g_EventFinalMatchPlayerState, &QvtMatch::EventHandler_FinalMatchPlayerState},
    {&g_EventFinalMatchUpdateScore, &QvtMatch::EventHandler_FinalMatchUpdateScore},
    {&g_EventFinalMatchStageFinish, &QvtMatch::EventHandler_FinalMatchStageFinish},
    {&g_EventFinalMatchMatchFinish, &QvtMatch::EventHandler_FinalMatchMatchFinish},
};

constexpr unsigned short kMatchPriority = 0x9000;

// The tournament's own state, kept here before the dialogs (0x8000) read it.
RWS::CEventId* const kStateEvents[] = {&g_EventTolvarStateInfoNfy, &g_EventTolvarUpdateStateNfy,
                                       &g_EventTolvarUpdateMatchStateNfy, &g_EventTolvarJoinIndividualRes,
                                       &g_EventTolvarJoinStateNfy};
constexpr std::uint16_t kJoinAccepted = 500;

} // namespace

CQelTTolvar::CQelTTolvar()
{
    Reset();
}

CQelTTolvar::~CQelTTolvar()
{
    Destroy();
}

void CQelTTolvar::Reset()
{
    m_wStateTag = 0xFFFF;
    m_sStateInfo = {};
    std::memset(m_asMatchStateInfo, 0, sizeof m_asMatchStateInfo);
    m_sJoinInfo = {};
    m_sJoinInfo.byJoinKind = m_sJoinInfo.byJoinState = m_sJoinInfo.byJoinResult = 0xFF;
    m_pTableData = nullptr;
    m_fSecond = 0.0f;
}

bool CQelTTolvar::Create()
{
    CTableContainer* tables = API_GetTableContainer();
    auto* table = tables ? dynamic_cast<CTolvarTable*>(tables->GetTable(CTableContainer::TABLE_TOLVAR)) : nullptr;
    m_pTableData = table ? table->GetSettings() : nullptr;
    if (!m_bLinked) {
        LinkMsg(g_EventUpdateTick, nullptr, 0x8000);
        for (const SMatchEvent& event : kMatchEvents)
            LinkMsg(*event.pId, nullptr, kMatchPriority);
        for (RWS::CEventId* id : kStateEvents)
            LinkMsg(*id, nullptr, kMatchPriority);
    }
    m_bLinked = true;
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
        const SQelTolvarStateBlock& block = *global->GetTolvarStateBlock();
        m_sStateInfo = block.sStateInfo;
        m_wStateTag = block.sStateInfo.wStateTag;
        std::memcpy(m_asMatchStateInfo, block.asMatchStateInfo, sizeof m_asMatchStateInfo);
        m_sJoinInfo = block.sJoinInfo;
    }
    return true;
}

void CQelTTolvar::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventUpdateTick);
        for (const SMatchEvent& event : kMatchEvents)
            UnLinkMsg(*event.pId);
        for (RWS::CEventId* id : kStateEvents)
            UnLinkMsg(*id);
    }
    m_bLinked = false;
}

void CQelTTolvar::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick.GetRegisteredMsgs() && msg.pData) {
        float elapsed = 0.0f;
        std::memcpy(&elapsed, msg.pData, sizeof elapsed);
        Tick(elapsed);
        return;
    }
    for (const SMatchEvent& event : kMatchEvents)
        if (msg.Id == event.pId->GetRegisteredMsgs())
            return PassToMatch(msg, event.pHandler, event.pId == &g_EventMinorMatchTeamScore);
    KeepState(msg);
}

void CQelTTolvar::KeepState(RWS::CMsg& msg)
{
    const auto* bytes = static_cast<const std::uint8_t*>(msg.pData);
    if (msg.Id == g_EventTolvarStateInfoNfy.GetRegisteredMsgs()) {
        // The handler keeps the whole state in the globals before it raises the message.
        if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
            const SQelTolvarStateBlock& block = *global->GetTolvarStateBlock();
            m_sStateInfo = block.sStateInfo;
            m_wStateTag = block.sStateInfo.wStateTag;
            std::memcpy(m_asMatchStateInfo, block.asMatchStateInfo, sizeof m_asMatchStateInfo);
            m_sJoinInfo = block.sJoinInfo;
        }
    } else if (!bytes) {
        return;
    } else if (msg.Id == g_EventTolvarUpdateStateNfy.GetRegisteredMsgs()) {
        std::memcpy(&m_sStateInfo, bytes, sizeof m_sStateInfo);
        m_wStateTag = m_sStateInfo.wStateTag;
    } else if (msg.Id == g_EventTolvarUpdateMatchStateNfy.GetRegisteredMsgs()) {
        if (bytes[0] <= 1)
            std::memcpy(&m_asMatchStateInfo[bytes[0]], bytes + 1, sizeof m_asMatchStateInfo[0]);
    } else if (msg.Id == g_EventTolvarJoinIndividualRes.GetRegisteredMsgs()) {
        const auto* join = static_cast<const SQelEventTolvarJoinIndividualRes*>(msg.pData);
        if (join->wResultCode != kJoinAccepted)
            return;
        m_sJoinInfo.byJoinKind = 0;
        m_sJoinInfo.byJoinState = 0;
        // The individual entry: the dojo's mark, then the entry number.
        m_sJoinInfo.abyRegistration[0] = join->iValue != 0 ? 1 : 0;
        std::memcpy(m_sJoinInfo.abyRegistration + 1, &join->wValue, sizeof join->wValue);
    } else if (msg.Id == g_EventTolvarJoinStateNfy.GetRegisteredMsgs()) {
        const auto* state = static_cast<const SQelEventTolvarJoinStateNfy*>(msg.pData);
        m_sJoinInfo.byJoinKind = state->byValue1;
        m_sJoinInfo.byJoinState = state->byValue2;
        m_sJoinInfo.byJoinResult = state->byValue3;
    }
}

void CQelTTolvar::PassToMatch(RWS::CMsg& msg, void (CQelWorldConceptQVT::*handler)(const void*), bool teamScore)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    auto* match = concepts ? static_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                           : nullptr;
    if (!match) {
        RWS_ASSERT(false, (teamScore ? "CQelTTolvar::HandleEvents : must World conept is valid"
                                     : "CQelTTolvar::HandleEvents : must World concept is valid"));
        return;
    }
    if (msg.pData)
        (match->*handler)(msg.pData);
}

void CQelTTolvar::Tick(float elapsed)
{
    m_fSecond += elapsed;
    // At most one second a tick: the count-downs follow the server's seconds, not the frame rate.
    if (m_fSecond < 1.0f)
        return;
    m_fSecond -= 1.0f;
    --m_sStateInfo.nCountDown;
    for (sTOLVAR_UPDATE_MATCH_STATE_INFO& match : m_asMatchStateInfo)
        --match.nCountDown;
}
