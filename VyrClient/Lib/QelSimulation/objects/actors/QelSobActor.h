// The simulation object that behaves: a state layer, an influence that holds
// its short-lived sync-status children, the last attacker, and a per-class
// map of the messages its proxy must see.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"

#include <map>

class CQelBeCharData;
class CQelFSMCharActAgent;
class CQelFSMStateBase;
class CQelSobActionLayer;
class CQelSobInfluence;

// Attribute kind flags of an actor.
enum : std::uint32_t {
    SLATTR_LIFE = 0x1,
    SLATTR_MOVE = 0x2,
    SLATTR_BATTLE = 0x4,
    SLATTR_PLAYER = 0x8,
};

class CQelSobActor : public CQelSob
{
public:
    CQelSobActor() = default;
    ~CQelSobActor() override = default;

    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;
    void ServerChangeOut() override;
    void ServerChangeIn() override;
    void Update(float elapsed) override;
    void AddSob(CQelSob* sob) override;
    void RemoveSob(CQelSob* sob) override;
    int CanMove() override;
    int CanAttack() override;
    int CanHurted() override;

    // The actor's state layer; the action layer makes the real ones.
    virtual CQelSobActionLayer* CreateFSM();
    virtual CQelSobInfluence* CreateSobInfluence();
    virtual int CanClick();
    virtual int IsAirMode();
    virtual int IsFightingMode();
    virtual int IsClickDisable();
    virtual int IsClientUIDisable();
    virtual int IsDie();
    // The orders of the actor's states; null for an actor without them.
    virtual CQelBeCharData* GetBehaviorData();

    std::uint32_t GetAttrKindFlags() const { return m_uiAttrKindFlags; }
    void SetAttrKindFlags(std::uint32_t flags) { m_uiAttrKindFlags = flags; }
    CQelSobActionLayer* GetFSMLayer() const { return m_pFSMLayer; }
    // The layer's character agent and current state; null without them.
    CQelFSMCharActAgent* GetCharActAgent() const;
    CQelFSMStateBase* GetCurrentState() const;
    // Whom the actor's movement and action requests concern: 0 the avatar.
    virtual std::uint8_t GetAvatarType() { return 0; }
    CQelSobInfluence* GetSobInfluence() const { return m_pSobInfluence; }
    std::uint32_t GetActorStateFlag() const { return m_uiActorStateFlag; }
    void SetActorStateFlag(std::uint32_t flag) { m_uiActorStateFlag = flag; }
    // The server's copy of the actor's state (the common part), as the
    // creation and state messages give it.
    const sCHARSTATE_BASE* GetServerFullState() const { return &m_sServerState; }
    void SetServerFullState(const sCHARSTATE_BASE& state) { m_sServerState = state; }
    // The whole state as the server sends it: also its first detail byte.
    void SetServerFullState(const sCHARSTATE& state);
    // The server state's first detail byte (the spawn, despawn, teleport or
    // stun kind, what a direct play plays); 255 when the state has no detail.
    std::uint8_t GetServerStateDetail() const { return m_byServerStateDetail; }
    // What is being played while the server state is the direct play; 255 none.
    std::uint8_t GetDirectPlayKind() const;

    void NotifyStateEnter(std::uint32_t stateId);
    void NotifyStateExit(std::uint32_t oldState, std::uint32_t newState);

    void SetFinialHurtSerialId(std::uint32_t serial);
    std::uint32_t GetFinialHurtSerialId() const { return m_hFinialHurtSerialId; }

    static constexpr float kHurtMemory = 5.0f;

protected:
    using Handler = void (CQelSobActor::*)(RWS::CMsg&);
    void ToProxy(RWS::CMsg& msg);
    void SobTargetSelectEventHandler(RWS::CMsg& msg);
    void SobTargetSelectReleaseEventHandler(RWS::CMsg& msg);
    void MakeInfluence();
    // Gives the actor a fresh character layer under another controller.
    void ReplaceCharLayer(unsigned int controllerKind);
    void DropInfluence();

    std::uint32_t m_uiAttrKindFlags = 0;
    CQelSobActionLayer* m_pFSMLayer = nullptr;
    CQelSobInfluence* m_pSobInfluence = nullptr;
    std::uint32_t m_uiActorStateFlag = 0;
    std::uint32_t m_hFinialHurtSerialId = 0xFFFFFFFF;
    float m_fFinialHurtTime = 0.0f;
    std::map<const void*, Handler> m_mapEventFunc;
    sCHARSTATE_BASE m_sServerState{};
    std::uint8_t m_byServerStateDetail = 255;
};
