// The guild's road as the scripted peer plays it, through the client's own
// layouts (VyrShared/VyrWire/packets/VyrGuildPackets.h): the chat server's
// invitation, its answer and the members that come with it, a changed
// notice, and the game server's guild warehouse at its banker.
#pragma once
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vyr::netpeer {

// The inviting guild's name.
Bytes GuildInvitedNfy(const std::u16string& guild);
Bytes GuildResponseInvitationRes(std::uint16_t result);
Bytes GuildMemberJoinedNfy(std::uint32_t charId, const std::u16string& name, std::uint8_t level, bool online);
Bytes GuildChangeNoticeNfy(const std::u16string& writer, const std::u16string& notice);
// Whether the body is the invitation's answer, and whether it accepts.
bool IsGuildInvitationAnswer(const Bytes& body, bool* accepted);

Bytes GuildBankStartRes(std::uint32_t npc, std::uint16_t result);
Bytes GuildBankKoldaInfo(std::uint32_t kolda);
// One page's records (its place is 12 + the page).
Bytes GuildBankItemInfo(std::uint8_t place, const std::vector<ItemRecord>& items);
Bytes GuildBankEndRes(std::uint16_t result);

// The guild warehouse's visit at the banker: its opening brings the kolda, the
// first page's items and the start; a move into it or out of it to an empty
// slot is granted as asked, the item going from one list to the other; its
// end is granted. Nothing for any other request, or another banker.
struct GuildBankVisit {
    std::uint32_t banker = 0;
    std::uint32_t kolda = 0;
    std::vector<ItemRecord> items; // in the guild warehouse
};
std::vector<Bytes> AnswerGuildBank(const Bytes& body, GuildBankVisit& visit, std::vector<ItemRecord>& bag);

// The emblem the guild's master made: its create or change is granted, and
// the guild hears of the emblem as asked. Nothing for any other request.
std::vector<Bytes> AnswerGuildEmblem(const Bytes& body, std::uint32_t guildId);

} // namespace vyr::netpeer
