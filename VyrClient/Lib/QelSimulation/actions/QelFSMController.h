// The part of an actor's state layer that decides for it: the player's
// input, the server's orders or a pet's own mind, chosen by its id.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "core/RwsMsg.h"

#include <cstdint>

class CQelDumpTarget;
class CQelFSMAgent;
class CQelSobActor;

class CQelFSMController
{
public:
    explicit CQelFSMController(std::uint32_t controllerId) : m_uiControllerId(controllerId) {}
    virtual ~CQelFSMController() = default;

    virtual void Update(float) {}
    virtual int HandleEvents(RWS::CMsg& msg);
    virtual void NotifyUpdateChangeState(std::uint32_t, std::uint32_t) {}
    virtual void NotifyEvents(RWS::CMsg&, std::uint32_t, std::uint32_t, std::uint32_t) {}
    virtual void Dump(CQelDumpTarget& target);

    std::uint32_t GetControllerId() const { return m_uiControllerId; }
    CQelSobActor* GetActor() const { return m_pActor; }
    void SetActor(CQelSobActor* actor) { m_pActor = actor; }
    CQelFSMAgent* GetAgent() const { return m_pAgent; }
    void SetAgent(CQelFSMAgent* agent) { m_pAgent = agent; }

protected:
    std::uint32_t m_uiControllerId;
    CQelSobActor* m_pActor = nullptr;
    CQelFSMAgent* m_pAgent = nullptr;
};
