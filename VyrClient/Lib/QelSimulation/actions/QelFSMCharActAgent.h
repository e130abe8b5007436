// The state agent of a character: the answers about the actor's mode that
// the rule functions ask, the agent flag word (bit 6 direct mode, bit 7
// auto-run) they read and write, and the state that follows one that ends
// without naming its successor.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

enum : std::uint16_t {
    FSMAGENTFLAG_SITTING = 0x1,
    FSMAGENTFLAG_CHARGING = 0x2,
    FSMAGENTFLAG_DIRECT_MODE = 0x40,
    FSMAGENTFLAG_AUTO_RUN = 0x80,
    FSMAGENTFLAG_AIR_MODE = 0x2000,
};

struct sCHARSTATE;

class CQelFSMCharActAgent : public CQelFSMAgent
{
    QEL_DECLARE_FREELIST(CQelFSMCharActAgent)
public:
    using CQelFSMAgent::CQelFSMAgent;

    virtual int IsFightingMode() { return m_bFightingMode; }
    virtual int IsAirMode() { return m_bAirMode; }
    virtual int IsClickDisable() { return m_bClickDisable; }
    virtual int IsClientUIDisable() { return 0; }
    virtual int IsAttackDisallow() { return m_bAttackDisallow; }
    virtual int IsDie() { return 0; }

    // After the controller: the state, fighting-mode and air-mode queries
    // are answered here, and a state transition becomes the pending state.
    int HandleEvents(RWS::CMsg& msg) override;
    std::uint32_t AcquireNextState(std::uint32_t currentId) override;
    // The first client state of a new actor from the server's record, and
    // the orders that state starts with; none for a record it cannot use.
    virtual void ServerStateCreateAnalysis(const sCHARSTATE* state);
    // A server state update the controller let through becomes the orders it stands for.
    virtual void ServerStateUpdateAnalysis(const sCHARSTATE& state);
    // The server's aspect (a form, a spin or a ride) becomes the state that
    // shows it; at creation it only chooses the first state.
    virtual void ServerAspectUpdateAnalysis(const std::uint8_t (&aspect)[9], int create);
    std::uint8_t GetServerState() const { return m_byServerState; }

    void SetFightingMode(int on) { m_bFightingMode = on; }
    void SetAirMode(int on) { m_bAirMode = on; }
    void SetClickDisable(int on) { m_bClickDisable = on; }
    void SetAttackDisallow(int on) { m_bAttackDisallow = on; }

    std::uint16_t GetAgentFlags() const { return m_wAgentFlags; }
    void SetAgentFlags(std::uint16_t flags) { m_wAgentFlags = flags; }
    int IsStandingReceived() const { return m_bStandingReceived; }
    void SetStandingReceived(int received) { m_bStandingReceived = received; }

private:
    void ServerStateStanding(const RwV3d& pos, const RwV3d& dir);

    std::uint16_t m_wAgentFlags = 0;
    std::int32_t m_bFightingMode = 0;
    std::int32_t m_bAirMode = 0;
    std::int32_t m_bClickDisable = 0;
    std::int32_t m_bAttackDisallow = 0;
    std::int32_t m_bStandingReceived = 0;
    std::uint8_t m_byServerState = 0;
    RwV3d m_vServerPos{};
    RwV3d m_vServerDir{};
};
