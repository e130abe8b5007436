// The state agent of a character: the answers about the actor's mode that
// the rule functions ask, the agent flag word (bit 6 direct mode, bit 7
// auto-run) they read and write, and the state that follows one that ends
// without naming its successor.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

// The agent's mode word; bits 3-6 and 8-12 follow the server's conditions.
enum : std::uint16_t {
    FSMAGENTFLAG_SITTING = 0x1,
    FSMAGENTFLAG_CHARGING = 0x2,
    FSMAGENTFLAG_CLICK_DISABLE = 0x8,
    FSMAGENTFLAG_CLIENT_UI_DISABLE = 0x10,
    FSMAGENTFLAG_ATTACK_DISALLOW = 0x20,
    FSMAGENTFLAG_DIRECT_MODE = 0x40,
    FSMAGENTFLAG_AUTO_RUN = 0x80,
    FSMAGENTFLAG_AFTER_EFFECT = 0x100,
    FSMAGENTFLAG_TRANSPARENT = 0x200,
    FSMAGENTFLAG_FADE_OUT = 0x400,
    FSMAGENTFLAG_HIDING = 0x800,
    FSMAGENTFLAG_LOW_LIFE = 0x1000,
    FSMAGENTFLAG_AIR_MODE = 0x2000,
};

struct sCHARSTATE;
struct sASPECTSTATE;
class CQelPLEntity;
class CQelSobProxySystemEffect;

class CQelFSMCharActAgent : public CQelFSMAgent
{
    QEL_DECLARE_FREELIST(CQelFSMCharActAgent)
public:
    using CQelFSMAgent::CQelFSMAgent;
    // The condition effects it made go with it; the fade-out and hiding fades stay on the proxy.
    ~CQelFSMCharActAgent() override;

    virtual int IsFightingMode() { return m_bFightingMode; }
    virtual int IsAirMode() { return m_bAirMode; }
    virtual int IsClickDisable() { return (m_wAgentFlags & FSMAGENTFLAG_CLICK_DISABLE) != 0; }
    virtual int IsClientUIDisable() { return (m_wAgentFlags & FSMAGENTFLAG_CLIENT_UI_DISABLE) != 0; }
    virtual int IsAttackDisallow() { return (m_wAgentFlags & FSMAGENTFLAG_ATTACK_DISALLOW) != 0; }
    // The server last put the actor in its fainting state.
    virtual int IsDie() { return m_byServerState == kServerFainting; }

    // After the controller: the state, fighting-mode and air-mode queries
    // are answered here, and a state transition becomes the pending state.
    int HandleEvents(RWS::CMsg& msg) override;
    std::uint32_t AcquireNextState(std::uint32_t currentId) override;
    // The avatar's own state, or its target's, changed: the target panel learns of it.
    void NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId) override;
    void NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId, std::uint32_t newId) override;
    // The first client state of a new actor from the server's record, and
    // the orders that state starts with; none for a record it cannot use.
    virtual void ServerStateCreateAnalysis(const sCHARSTATE* state);
    // A server state update the controller let through becomes the orders it stands for.
    virtual void ServerStateUpdateAnalysis(const sCHARSTATE& state);
    // The server's aspect (a form, a spin or a ride) becomes the state that
    // shows it; at creation it only chooses the first state.
    virtual void ServerAspectUpdateAnalysis(const sASPECTSTATE& aspect, int create);
    // Leaving the vehicle aspect after creation: both ride flags off, then the ride state takes the actor off.
    void ServerAspectStateVehicle(const sASPECTSTATE* aspect);
    // The server's condition flags become effects on the actor, mode bits and messages.
    virtual void ServerConditionUpdateAnalysis(std::uint8_t serverState, std::uint64_t flags);
    std::uint8_t GetServerState() const { return m_byServerState; }
    std::uint64_t GetConditionFlags() const { return m_ulConditionFlags; }

    void SetFightingMode(int on) { m_bFightingMode = on; }
    void SetAirMode(int on) { m_bAirMode = on; }
    void SetClickDisable(int on) { SetMode(FSMAGENTFLAG_CLICK_DISABLE, on); }
    void SetAttackDisallow(int on) { SetMode(FSMAGENTFLAG_ATTACK_DISALLOW, on); }

    std::uint16_t GetAgentFlags() const { return m_wAgentFlags; }
    void SetAgentFlags(std::uint16_t flags) { m_wAgentFlags = flags; }
    int IsStandingReceived() const { return m_bStandingReceived; }
    void SetStandingReceived(int received) { m_bStandingReceived = received; }

protected:
    // What every creation analysis ends with: the record's state, place and
    // heading kept, its conditions and its aspect read.
    void KeepCreatedState(const sCHARSTATE& record);
    void ConditionVisualColorFlickering(std::uint64_t flags);
    void ConditionVisualColorFlickeringPop();
    void ConditionDiff(std::uint64_t flags);
    void ConditionAfterEffect(int on);
    void ConditionTransparent(int on);
    CQelPLEntity* CreateVisualSystemEffect(const char* name);
    // Hits on a barrier or a reflection; the low-life flicker and heartbeat.
    void ConditionHit(RWS::CMsg& msg);
    void ConditionLowLife(int on);

private:
    enum { kTaunt, kConfusion, kTerror, kBleeding, kPoison, kStomach, kConditionEntities };
    static constexpr std::uint8_t kServerFainting = 4;

    void ServerStateStanding(const RwV3d& pos, const RwV3d& dir);
    void SetMode(std::uint16_t bit, int on) { m_wAgentFlags = on ? (m_wAgentFlags | bit) : (m_wAgentFlags & ~bit); }
    void StateChanged();
    // After a skill or a combo in a fight: the move and control records follow its target.
    void FollowAfterSkill(std::uint32_t target);
    void DeleteConditionEntity(int which);

    std::uint16_t m_wAgentFlags = 0;
    std::int32_t m_bFightingMode = 0;
    std::int32_t m_bAirMode = 0;
    std::int32_t m_bStandingReceived = 0;
    std::uint64_t m_ulConditionFlags = 0;
    CQelSobProxySystemEffect* m_pLowLifeFlicker = nullptr;
    CQelSobProxySystemEffect* m_pConditionFlicker = nullptr;
    CQelSobProxySystemEffect* m_pFadeOutAlpha = nullptr;
    CQelSobProxySystemEffect* m_pTransparentAlpha = nullptr;
    CQelSobProxySystemEffect* m_pHidingAlpha = nullptr;
    CQelPLEntity* m_apConditionEntity[kConditionEntities] = {};
    unsigned int m_hHeartBeatSound = 0xFFFFFFFF;
    std::uint8_t m_byServerState = 0;
    RwV3d m_vServerPos{};
    RwV3d m_vServerDir{};
};
