// The game server's request builder. Each Send builds its packed body and
// sends it through the game net sender.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelPacketGenerator.h"

class CGamePacketGenerator : public CQelPacketGenerator
{
public:
    explicit CGamePacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    // 4040: asks the game server for the chat server's key.
    bool SendAuthKeyCommunityServerReq();
};
