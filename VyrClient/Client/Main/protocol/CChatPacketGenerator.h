// The chat server's request builder.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelPacketGenerator.h"

#include <cstdint>

class CChatPacketGenerator : public CQelPacketGenerator
{
public:
    explicit CChatPacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    // 6001: enters the chat server with the account and the chat key.
    bool SendChatEnterReq();
    // 6033: the answer to a game master's request to talk.
    bool SendPetitionChatStartRes(std::uint16_t result, std::uint32_t gmId);
};
