// The guild's road as the scripted peer plays it, through the client's own
// layouts (VyrShared/VyrWire/packets/VyrGuildPackets.h): the chat server's
// invitation, its answer and the members that come with it, and a changed
// notice.
#pragma once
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

} // namespace vyr::netpeer
