// The game server's party packets as the scripted peer sends them, written
// through the client's own layouts (VyrShared/VyrWire/packets/VyrPartyPackets.h):
// the party's creation, an invitation, a member joining, the whole party, a
// member leaving or leading, its level and place, what it gained, and the
// party dungeon's difficulty.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr::netpeer {

struct PartyMemberRecord {
    std::uint32_t handle = 0;
    std::u16string name;
    std::uint8_t race = 0, classId = 0, level = 1;
    std::int32_t lp = 0, maxLp = 0;
    std::uint16_t ep = 0, maxEp = 0;
    std::uint32_t worldTblidx = 0, worldId = 0;
    std::array<float, 3> pos{};
};

struct PartyInfoPacket {
    std::u16string name;
    std::uint32_t leader = 0xFFFFFFFF;
    std::uint8_t itemLooting = 0, moneyLooting = 0;
    std::array<std::uint32_t, 5> sharedTargets{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    std::uint32_t dungeonDifficulty = 0;
    std::vector<PartyMemberRecord> members;
};

Bytes PartyCreateRes(std::uint16_t result, const std::u16string& name);
Bytes PartyInviteNfy(const std::u16string& inviter);
Bytes PartyMemberJoinedNfy(const PartyMemberRecord& member);
Bytes PartyInfo(const PartyInfoPacket& party);
Bytes PartyMemberLeftNfy(std::uint32_t handle);
Bytes PartyChangedLeaderNfy(std::uint32_t handle);
Bytes PartyLevelUp(std::uint32_t handle, std::uint8_t level, std::int32_t maxLp, std::uint16_t maxEp);
Bytes PartyMemberLocationNfy(std::uint32_t handle, std::uint32_t worldTblidx, std::uint32_t worldId,
                             std::array<float, 3> pos);
Bytes PartyMemberGainedKoldaNfy(std::uint32_t handle, bool avatar, std::uint32_t share, std::uint32_t gained,
                                std::uint32_t bonus, std::uint32_t total);
Bytes PartyDungeonDiffNfy(std::uint32_t difficulty);

} // namespace vyr::netpeer
