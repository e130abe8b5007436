// The attack sync status.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAttackSyncStatus.h"

// Sums the time passed to Update and reports the status finished once the sum reaches the set
// length; a length of zero finishes at once.
QEL_DEFINE_FREELIST(CQelSobAttackSyncStatus)

CQelSobAttackSyncStatus::~CQelSobAttackSyncStatus() = default;

void CQelSobAttackSyncStatus::Destroy()
{
    CQelSobSyncStatus::Destroy();
}

void CQelSobAttackSyncStatus::Update(float elapsed)
{
    m_fElapsed += elapsed;
}

int CQelSobAttackSyncStatus::IsFinish()
{
    return m_fActiveTime <= m_fElapsed;
}

void CQelSobAttackSyncStatus::EventGenerator() {}
