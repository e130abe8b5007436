// The chat server's request builder.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

#include <cstdint>

class CChatPacketGenerator : public CQelPacketGenerator
{
public:
    explicit CChatPacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    // 6001: enters the chat server with the account and the chat key.
    bool SendChatEnterReq();
    // 6033: the answer to a game master's request to talk.
    bool SendPetitionChatStartRes(std::uint16_t result, std::uint32_t gmId);
    // The player's line to the chatting game master: at most 256 units go; false for no text.
    bool SendPetitionChatUserSayReq(std::uint32_t gmId, const wchar_t* text);
    bool SendPetitionChatGMSayRes(std::uint16_t result, std::uint32_t gmId);
    // 6037, 6038: a new petition or the change of the open one; 6039: the rating after it.
    bool SendPetitionUserInsertReq(const wchar_t* name, const wchar_t* content, std::int32_t category,
                                   std::int32_t subCategory);
    bool SendPetitionModifyReq(std::uint32_t petitionId, const wchar_t* content, std::int32_t category,
                               std::int32_t subCategory);
    bool SendPetitionSatisfaction(std::uint32_t petitionId, std::uint8_t rating);
    // Nothing leaves while the reply is awaited, for no name or for one beyond 16 characters.
    bool SendDojo_TolvarSeedAddReq(const wchar_t* name);
    // Guild requests answered from message boxes.
    bool SendGuild_Disband_Req();
    bool SendGuild_Leave_Req();
    bool SendGuild_Response_Invitation(std::uint8_t response);
    bool SendGuild_Kick_Out_Req(std::uint32_t member);
    bool SendGuild_Appoint_Second_Master_Req(std::uint32_t member);
    bool SendGuild_DIsmiss_Second_Master_Req(std::uint32_t member);
    bool SendGuild_Change_Guild_Master_Req(std::uint32_t member);

private:
    bool SendOpcodeOnly(std::uint16_t opcode);
    bool SendMember(std::uint16_t opcode, std::uint32_t member);
    bool SendResultToGM(std::uint16_t opcode, std::uint16_t result, std::uint32_t gmId);
};
