// The shock's time and its attacker.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharShock.h"

#include "VyrClient/Lib/QelSimulation/objects/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

#include <algorithm>

QEL_DEFINE_FREELIST(CQelBehaviorCharShock)

CQelBehaviorCharShock::CQelBehaviorCharShock()
{
    SetBehaviorIdentity(1011, "Behavior_Shock");
}

void CQelBehaviorCharShock::Start()
{
    m_fElapsedTime = 0.0f;
    CQelBeCharData* data = m_pActor ? m_pActor->GetBehaviorData() : nullptr;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    if (!data || !manager || !manager->GetSobObject(HitAttackerSerial(data->sHitStuff)))
        m_bFinish = 1;
}

void CQelBehaviorCharShock::Enter()
{
    Start();
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharShock::Update(float elapsed)
{
    if (m_bFinish)
        return;
    m_fElapsedTime += elapsed;
    if (m_fElapsedTime >= kDuration) {
        m_fElapsedTime = kDuration;
        m_bFinish = 1;
    }
}

void CQelBehaviorCharShock::UpdateData()
{
    m_bFinish = 0;
    Start();
}
