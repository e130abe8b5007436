// The game server's party packets as the scripted peer sends them (little-endian, packed; names are UTF-16 arrays
// ending in a 0 unit):
//   a member record, 77 bytes: u32 handle, 17 units of name, u8 race, class and level, i32 LP and maximum LP,
//     u16 EP and maximum EP, 4 bytes, u32 world table index, u32 world id, f32 x, y, z;
//   GU_PARTY_CREATE_RES 5145: opcode, u16 result, 9 units of party name: 22 bytes;
//   GU_PARTY_INVITE_NFY 5157: opcode, 17 units of the inviter's name: 36 bytes;
//   GU_PARTY_MEMBER_JOINED_NFY 5153: opcode, a member record: 79 bytes;
//   GU_PARTY_INFO 5154: opcode, 9 units of party name, 4 bytes, u32 leader, u8 item and u8 money looting method,
//     five u32 shared targets, u32 dungeon difficulty, 1 byte, u8 count, the member records;
//   GU_PARTY_MEMBER_LEFT_NFY 5158, GU_PARTY_CHANGED_LEADER_NFY 5159: opcode, u32 handle: 6 bytes;
//   GU_PARTY_LEVELED_UP 5160: opcode, u32 handle, u8 level, i32 maximum LP, u16 maximum EP: 13 bytes;
//   GU_PARTY_MEMBER_LOCATION_NFY 5121: opcode, u32 handle, u32 world table index, u32 world id, the place in
//     hundredths (per axis: sign and bits 16-22, 1 byte, bits 0-15): 26 bytes;
//   GU_PARTY_MEMBER_GAINED_ZENNY_NFY 5120: opcode, u32 handle, u8 the avatar itself, u32 share, u32 gained,
//     u32 bonus, u32 total: 23 bytes;
//   GU_PARTY_DUNGEON_DIFF_NFY 5368: opcode, u32 difficulty: 6 bytes.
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
