// The dojo as the demo's peer plays it: the dojo manager it brings ahead of
// the avatar, the brief that gives his dojo its owning guild, and the answer
// to the dojo's information request, written through their layouts
// (VyrShared/VyrWire/packets/VyrDojoPackets.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/netpeer/ScriptedPeer.h"

namespace vyr::netpeer {

// The manager's handle and NPC table row, his dojo's table row and its owning guild (the dojo road's own range).
constexpr std::uint32_t kDojoManager = 0x1E00, kDojoManagerRow = 350, kDemoDojoRow = 350, kDojoOwnerGuild = 0x1E10;

// TU_DOJO_BRIEF_NFY: the manager's dojo, owned by the guild Osos, at level 2.
Bytes DojoBrief();
// The manager ahead of one at `at` facing `way`, a little to the left, facing back.
Bytes DojoManagerAhead(const std::array<float, 3>& at, const std::array<float, 3>& way);
// GU_DOJO_NPC_INFO_RES: the dojo of the Osos, its points, peace, seed, notice and challenger.
Bytes DojoNpcInfoRes(std::uint16_t result);

// The replies to a request of the dojo road, empty for any other request.
std::vector<Bytes> AnswerDojo(const Bytes& body, std::uint16_t ok);

} // namespace vyr::netpeer
