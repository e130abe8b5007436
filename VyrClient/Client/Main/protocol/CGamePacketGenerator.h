// The game server's request builder. Each Send builds its packed body and
// sends it through the game net sender.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelPacketGenerator.h"

#include <cstdint>

class CGamePacketGenerator : public CQelPacketGenerator
{
public:
    explicit CGamePacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    bool SendGameEnterReq(std::uint32_t accountId, std::uint32_t charId, const std::uint8_t* key, bool tutorial);
    bool SendEnterWorld();
    // 4040: asks the game server for the chat server's key.
    bool SendAuthKeyCommunityServerReq();
    bool SendCharReadyForCommunityServerNfy();
    bool SendGameLeaveReq();
    bool SendCharServerExitReq();
    bool SendServerChangeReq();
    bool SendChannelChangeReq(std::uint8_t channel);

private:
    bool SendOpcode(std::uint16_t opcode);
};
