// Stands between the quest dialogs and the trigger requests that wait for
// the player's answer. One instance at a time; so far it is made and ended
// with the layer and serves no request yet.
#pragma once
#include "core/RwsEventHandler.h"

class CQelTriggerSyncManager : public RWS::CEventHandler
{
public:
    CQelTriggerSyncManager();
    ~CQelTriggerSyncManager() override;
    CQelTriggerSyncManager(const CQelTriggerSyncManager&) = delete;
    CQelTriggerSyncManager& operator=(const CQelTriggerSyncManager&) = delete;

    static CQelTriggerSyncManager* GetInstance() { return m_pInstance; }

    bool Create() { return true; }
    void Destroy() {}
    void HandleEvents(RWS::CMsg&) override {}

private:
    static inline CQelTriggerSyncManager* m_pInstance = nullptr;
};
