// The game server's teleport proposals (arena, tournament, party recall,
// summons), held for the player to accept or refuse. A process-wide instance
// that the application makes at start-up, so that a proposal that comes
// before the game stage waits until the stage and the avatar are there.
#pragma once

#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <map>
#include <string>

struct STeleportProposal {
    std::uint8_t byState = 0; // lowest bit: shown once, its jingle played
    SVyrEventTeleportProposalNfy dataNotify{};
};

// The fields of a proposal's notice, read from its bytes in their order.
struct STeleportProposalFields {
    std::uint8_t byKind = 0;
    std::uint8_t byIndex = 0;
    std::uint16_t wWaitTime = 0;
    std::uint8_t byStage = 0; // the major match's stage, for kind 16
    std::wstring strName;
};
STeleportProposalFields Vyr_TeleportProposalFields(const SVyrEventTeleportProposalNfy& notify);
void Vyr_SetTeleportProposalWaitTime(SVyrEventTeleportProposalNfy& notify, std::uint16_t seconds);
// The text a kind fills the box's own text with.
std::wstring Vyr_TeleportProposalText(const SVyrEventTeleportProposalNfy& notify);

class CTeleportProposalManager : public RWS::CEventHandler
{
public:
    static bool CreateInstance();
    static void DeleteInstance();
    static CTeleportProposalManager* GetInstance() { return m_pInstance; }
    static bool IsGameStage();

    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed);
    void SendTeleportProposal(STeleportProposal* proposal, int final);

    const std::map<std::uint8_t, STeleportProposal*>& Proposals() const { return m_mapProposal; }

private:
    using Handler = void (CTeleportProposalManager::*)(RWS::CMsg&);
    ~CTeleportProposalManager() override;
    void HandleTeleportProposalNfy(RWS::CMsg& msg);
    void HandleTeleportConfirmRes(RWS::CMsg& msg);
    void HandleMsgBoxResult(RWS::CMsg& msg);
    void HandleUpdateTick(RWS::CMsg& msg);
    STeleportProposal* Find(std::uint8_t index) const;
    void Remove(std::uint8_t index);

    std::map<std::uint8_t, STeleportProposal*> m_mapProposal;
    std::map<const void*, Handler> m_mapHandler;
    float m_fTick = 0.0f;
    bool m_bLinked = false;
    static inline CTeleportProposalManager* m_pInstance = nullptr;
};
