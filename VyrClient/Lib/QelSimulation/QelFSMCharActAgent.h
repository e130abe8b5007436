// The state agent of a character: the answers about the actor's mode that
// the rule functions ask, and the agent flag word (bit 6 direct mode, bit 7
// auto-run) they read and write.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelFSMAgent.h"

#include <cstdint>

enum : std::uint16_t {
    FSMAGENTFLAG_DIRECT_MODE = 0x40,
    FSMAGENTFLAG_AUTO_RUN = 0x80,
};

class CQelFSMCharActAgent : public CQelFSMAgent
{
public:
    using CQelFSMAgent::CQelFSMAgent;

    virtual int IsFightingMode() { return m_bFightingMode; }
    virtual int IsAirMode() { return m_bAirMode; }
    virtual int IsClickDisable() { return m_bClickDisable; }
    virtual int IsClientUIDisable() { return 0; }
    virtual int IsAttackDisallow() { return m_bAttackDisallow; }
    virtual int IsDie() { return 0; }

    // Answers the state, fighting-mode and air-mode queries for its actor.
    void HandleEvents(RWS::CMsg& msg) override;

    void SetFightingMode(int on) { m_bFightingMode = on; }
    void SetAirMode(int on) { m_bAirMode = on; }
    void SetClickDisable(int on) { m_bClickDisable = on; }
    void SetAttackDisallow(int on) { m_bAttackDisallow = on; }

    std::uint16_t GetAgentFlags() const { return m_wAgentFlags; }
    void SetAgentFlags(std::uint16_t flags) { m_wAgentFlags = flags; }

private:
    std::uint16_t m_wAgentFlags = 0;
    std::int32_t m_bFightingMode = 0;
    std::int32_t m_bAirMode = 0;
    std::int32_t m_bClickDisable = 0;
    std::int32_t m_bAttackDisallow = 0;
};
