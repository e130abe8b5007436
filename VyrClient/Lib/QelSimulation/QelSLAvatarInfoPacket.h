// The game server's world-entry packets that fill the avatar information,
// and the one that ends them by creating the avatar. Their lines of the
// opcode registry: the protocol registers them with the rest of its table.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelPacketHandler.h"

#include <cstdint>
#include <span>

enum : std::uint16_t {
    GU_AVATAR_CHAR_INFO = 5008,
    GU_AVATAR_ITEM_INFO = 5009,
    GU_AVATAR_SKILL_INFO = 5010,
    GU_AVATAR_WORLD_INFO = 5013,
    GU_AVATAR_INFO_END = 5018,
};

// Byte layouts (little-endian, packed): the offsets the handlers read.
namespace avatar_info_packet {
constexpr int kCharInfoHandle = 2;
constexpr int kCharInfoProfile = 7;
constexpr int kCharInfoStateSize = 7 + 417;
constexpr int kCharInfoState = kCharInfoStateSize + 2;
constexpr int kItemInfoStart = 2;
constexpr int kItemInfoCount = 3;
constexpr int kItemInfoRecords = 4;
constexpr int kSkillInfoCount = 2;
constexpr int kSkillInfoRecords = 3;
constexpr int kWorldInfo = 2;
constexpr int kWorldInfoSize = kWorldInfo + 9;
} // namespace avatar_info_packet

void PacketHandler_GUAvatarCharInfo(void* data, int length);
void PacketHandler_GUAvatarItemInfo(void* data, int length);
void PacketHandler_GUAvatarSkillInfo(void* data, int length);
void PacketHandler_GUAvatarWorldInfo(void* data, int length);
void PacketHandler_GUAvatarInfoEnd(void* data, int length);

std::span<const SQelPacketHandlerEntry> Helper_GetAvatarInfoPacketHandlers();
