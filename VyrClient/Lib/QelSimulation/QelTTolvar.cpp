// The tournament state of the avatar.
#include "VyrClient/Lib/QelSimulation/QelTTolvar.h"

#include "VyrClient/Lib/QelSimulation/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "core/QelCoreApi.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TolvarTable.h"

#include <cstring>

CQelTTolvar::CQelTTolvar()
{
    Reset();
}

CQelTTolvar::~CQelTTolvar()
{
    Destroy();
}

// The link flag is left alone here, so clearing the values never makes Create link the tick a
// second time. The 0xFF and 0xFFFF marks keep "nothing received" apart from a real value of 0.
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
    // The settings pointer stays null when the container or the table is missing, and Create still
    // returns true, so users of m_pTableData have to check it.
    CTableContainer* tables = API_GetTableContainer();
    auto* table = tables ? dynamic_cast<CTolvarTable*>(tables->GetTable(CTableContainer::TABLE_TOLVAR)) : nullptr;
    m_pTableData = table ? table->GetSettings() : nullptr;
    if (!m_bLinked)
        LinkMsg(g_EventUpdateTick, nullptr, 0x8000);
    m_bLinked = true;
    // The values kept by the global object are copied in, so a state that arrived before this
    // object was created is not lost.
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
    if (m_bLinked)
        UnLinkMsg(g_EventUpdateTick);
    m_bLinked = false;
}

void CQelTTolvar::HandleEvents(RWS::CMsg& msg)
{
    // The tick's payload is a raw float of elapsed seconds, copied out bytewise; a message without
    // data is ignored.
    if (msg.Id == g_EventUpdateTick.GetRegisteredMsgs() && msg.pData) {
        float elapsed = 0.0f;
        std::memcpy(&elapsed, msg.pData, sizeof elapsed);
        Tick(elapsed);
    }
}

void CQelTTolvar::Tick(float elapsed)
{
    m_fSecond += elapsed;
    // At most one second a tick: the count-downs follow the server's seconds, not the frame rate.
    if (m_fSecond < 1.0f)
        return;
    // The remainder is carried over: 0.9 + 0.3 gives 1.2, one step is counted and 0.2 stays. After
    // a 3.5 second tick 2.5 stays, and the following ticks work it off one step each.
    m_fSecond -= 1.0f;
    --m_sStateInfo.nCountDown;
    for (sTOLVAR_UPDATE_MATCH_STATE_INFO& match : m_asMatchStateInfo)
        --match.nCountDown;
}
