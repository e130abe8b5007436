// Lives on each target of an attack for the length of the attacker's animation.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobSyncStatus.h"

class CQelSobAttackSyncStatus : public CQelSobSyncStatus
{
    QEL_DECLARE_FREELIST(CQelSobAttackSyncStatus)
public:
    ~CQelSobAttackSyncStatus() override;

    void Destroy() override;
    void Update(float elapsed) override;
    int IsFinish() override;
    void EventGenerator() override;

    void ActiveTime(float activeTime) { m_fActiveTime = activeTime; }

private:
    float m_fActiveTime = 0.0f;
    float m_fElapsed = 0.0f;
};
