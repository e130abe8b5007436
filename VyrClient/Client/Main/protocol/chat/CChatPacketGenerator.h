// The chat server's request builder.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <cstdint>

class CQelBodyWriter;

class CChatPacketGenerator : public CQelPacketGenerator
{
public:
    explicit CChatPacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    // Enters the chat server with the account and the chat key.
    ESendResult SendChatEnterReq();
    // A chat line sends only its units, at most 256 (a pair never split); the text is not null.
    ESendResult SendChatMsgSay(const wchar_t* text);
    ESendResult SendChatMsgShout(const wchar_t* text);
    // The receiver's name is cut at 16 units.
    ESendResult SendChatMsgWhisper(const wchar_t* text, const wchar_t* receiver);
    // Line type 0 ordinary; 1 (party) or 2 (guild) a notice to every member.
    ESendResult SendChatMsgParty(std::uint8_t type, const wchar_t* text);
    ESendResult SendChatMsgGuild(std::uint8_t type, const wchar_t* text);
    ESendResult SendChatMsgTrade(const wchar_t* text);
    ESendResult SendChatMsgFindParty(const wchar_t* text);
    // The friend and black-list requests wait for their replies; a null name goes empty.
    ESendResult SendFriend_Add_Req(const wchar_t* name);
    ESendResult SendFriend_Del_Req(std::uint32_t charId, const wchar_t* name);
    ESendResult SendFriend_Move_Req(std::uint32_t charId, const wchar_t* name);
    ESendResult SendFriend_Black_Add_Req(const wchar_t* name);
    ESendResult SendFriend_Black_Del_Req(std::uint32_t charId, const wchar_t* name);
    ESendResult SendRankBattle_Rank_List_Req(std::int32_t page, std::int8_t compareDay);
    ESendResult SendRankBattle_Rank_Find_Character_Req(std::int32_t page, std::int8_t compareDay, const wchar_t* name);
    // The length is the caller's and goes unchanged.
    ESendResult SendGuild_Notice_Req(std::uint16_t length, const wchar_t* text);
    ESendResult SendTolvarTournamentIndividualListReq(std::uint8_t value);
    ESendResult SendTolvarTournamentIndividualInfoReq(std::uint16_t first, std::uint16_t second);
    ESendResult SendTolvarTournamentTeamListReq(std::uint8_t value);
    ESendResult SendTolvarTournamentTeamInfoReq(std::uint16_t first, std::uint16_t second);
    // Not sent for a null text or one over 256 characters; the field holds 64 units.
    ESendResult SendDojo_NoticeChangeReq(std::uint16_t length, const wchar_t* text);
    // The answer to a game master's request to talk.
    ESendResult SendPetitionChatStartRes(std::uint16_t result, std::uint32_t gmId);
    // The player's line to the chatting game master: at most 256 units go; false for no text.
    ESendResult SendPetitionChatUserSayReq(std::uint32_t gmId, const wchar_t* text);
    ESendResult SendPetitionChatGMSayRes(std::uint16_t result, std::uint32_t gmId);
    // A new petition or the change of the open one; the rating after it.
    ESendResult SendPetitionUserInsertReq(const wchar_t* name, const wchar_t* content, std::int32_t category,
                                          std::int32_t subCategory);
    ESendResult SendPetitionModifyReq(std::uint32_t petitionId, const wchar_t* content, std::int32_t category,
                                      std::int32_t subCategory);
    ESendResult SendPetitionSatisfaction(std::uint32_t petitionId, std::uint8_t rating);
    // Nothing leaves while the reply is awaited, for no name or for one beyond 16 characters.
    ESendResult SendDojo_TolvarSeedAddReq(const wchar_t* name);
    // Guild requests answered from message boxes.
    ESendResult SendGuild_Disband_Req();
    ESendResult SendGuild_Leave_Req();
    ESendResult SendGuild_Response_Invitation(std::uint8_t response);
    ESendResult SendGuild_Kick_Out_Req(std::uint32_t member);
    ESendResult SendGuild_Appoint_Second_Master_Req(std::uint32_t member);
    ESendResult SendGuild_DIsmiss_Second_Master_Req(std::uint32_t member);
    ESendResult SendGuild_Change_Guild_Master_Req(std::uint32_t member);

private:
    ESendResult Send(const CQelBodyWriter& body);
    // False without sending while the reply's lock is held; else locks and sends.
    ESendResult SendLocked(eVyrOpcode reply, const CQelBodyWriter& body);
};
