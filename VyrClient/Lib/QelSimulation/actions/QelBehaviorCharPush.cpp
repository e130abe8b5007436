// The push's time.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPush.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharPush)

CQelBehaviorCharPush::CQelBehaviorCharPush()
{
    SetBehaviorIdentity(1009, "Behavior_Push");
}

void CQelBehaviorCharPush::Enter()
{
    m_fElapsedTime = 0.0f;
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharPush::Update(float elapsed)
{
    m_fElapsedTime += elapsed;
    if (m_fElapsedTime >= kDuration) {
        m_fElapsedTime = kDuration;
        m_bFinish = 1;
    }
}

void CQelBehaviorCharPush::UpdateData()
{
    m_fElapsedTime = 0.0f;
    m_bFinish = 0;
}
