// One attack's life-point synchronisation, and the pool of its units.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSync.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncUnit.h"

// Keeps the queued life-point changes of one attack and applies one for each PopAnimSyncUnit call,
// oldest first. It is finished once the queue is empty, whether by popping or because Update ran
// out of time. The server's final values are kept apart from the queue and reach the target only
// through ApplyFinalServerSyncUnit.
QEL_DEFINE_FREELIST(CQelSobStatusAnimSync)
QEL_DEFINE_FREELIST(CQelSobStatusAnimSyncUnit)

CQelSobStatusAnimSync::CQelSobStatusAnimSync(std::uint32_t target, std::uint32_t syncId)
    : m_hTargetSerialId(target), m_uiSyncId(syncId)
{}

CQelSobStatusAnimSync::~CQelSobStatusAnimSync() = default;

void CQelSobStatusAnimSync::AddUnit(std::uint32_t handle, int value)
{
    m_listUnit.push_back(std::make_unique<CQelSobStatusAnimSyncUnit>(handle, value, 0));
}

void CQelSobStatusAnimSync::PopAnimSyncUnit()
{
    if (m_listUnit.empty()) {
        m_bFinish = 1;
        return;
    }
    if (CQelSob* target = Sob_Find(m_hTargetSerialId))
        Logic_SetLpPlusMinus(target, m_listUnit.front()->m_iValue);
    m_listUnit.pop_front();
    if (m_listUnit.empty())
        m_bFinish = 1;
    // Each pop restarts the clock, so the life time limits the wait between hits, not the whole
    // attack: with the default of 5, a pop at 4 gives the remaining units another 5.
    m_fElapsed = 0.0f;
}

void CQelSobStatusAnimSync::Update(float elapsed)
{
    if (m_listUnit.empty()) {
        m_bFinish = 1;
        return;
    }
    m_fElapsed += elapsed;
    if (m_fLifeTime <= m_fElapsed) {
        // The animation never reached these hits: they are dropped.
        m_listUnit.clear();
        m_bFinish = 1;
    }
}

void CQelSobStatusAnimSync::SetFinialServerSyncUnit(int lp, int maxLp)
{
    // A later report replaces the earlier one.
    m_pFinalUnit = std::make_unique<CQelSobStatusAnimSyncUnit>(m_uiSyncId, lp, maxLp);
}

void CQelSobStatusAnimSync::ApplyFinalServerSyncUnit()
{
    if (!m_pFinalUnit)
        return;
    if (CQelSob* target = Sob_Find(m_hTargetSerialId))
        Logic_SetLp(target, static_cast<unsigned int>(m_pFinalUnit->m_iValue),
                    static_cast<unsigned int>(m_pFinalUnit->m_iMaxValue));
}
