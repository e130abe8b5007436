// Delays an actor's faint until its life points read 0 on screen or until
// every attack status before it has run out.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobSyncStatus.h"

class CQelSobDieSyncStatus : public CQelSobSyncStatus
{
    QEL_DECLARE_FREELIST(CQelSobDieSyncStatus)
public:
    ~CQelSobDieSyncStatus() override;

    void Destroy() override;
    void Update(float elapsed) override;
    void EventGenerator() override;
};
