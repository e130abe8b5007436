// A vehicle's agent: of the server's states it understands standing,
// moving and moving to a point; every state that ends goes to Idle.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleActAgent : public CQelFSMCharActAgent
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleActAgent, 50)
public:
    using CQelFSMCharActAgent::CQelFSMCharActAgent;

    // A vehicle's creation payload carries its driver's state.
    int HandleEvents(RWS::CMsg& msg) override;
    std::uint32_t AcquireNextState(std::uint32_t) override { return 3; }
    // A state it does not handle (keeping an effect, or beyond 31) starts it in Idle.
    void ServerStateCreateAnalysis(const sCHARSTATE* state) override;
    void ServerStateUpdateAnalysis(const sCHARSTATE& state) override;
};
