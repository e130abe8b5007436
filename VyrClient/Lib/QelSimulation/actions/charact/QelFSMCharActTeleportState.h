// The character state State_Teleport: the actor is hidden while the server
// moves it; the server's next state ends it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobProxySystemEffect;

class CQelFSMCharActTeleportState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActTeleportState, 10)
public:
    CQelFSMCharActTeleportState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActTeleportState; }
    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    int IsActorActiveState() override { return 0; }

private:
    CQelSobProxySystemEffect* m_pAlphaEffect = nullptr;
};
