// The game server's title and avatar-value packets as the scripted peer
// sends them, through their layouts (VyrShared/VyrWire/packets/VyrStatusPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vyr::netpeer {

Bytes CharTitleInfo(std::initializer_list<std::uint32_t> owned);
// GU_AVATAR_ATTRIBUTE_UPDATE: the values given, each by its attribute number and its bytes as the record
// keeps them, after the mask of the `count` attributes that names them.
struct AttributeValue {
    int id = 0;
    Bytes bytes;
};
Bytes AvatarAttributeUpdate(std::uint32_t handle, std::uint8_t count, const std::vector<AttributeValue>& values);
// GU_CHAR_REFRESH_BATTLE_ATTRIBUTE_MODIFIER: the subject's ten attribute modifiers.
Bytes CharRefreshBattleAttributeModifier(std::uint32_t subject, const std::array<float, 10>& modifiers);
Bytes CharTitleAdd(std::uint32_t title);
Bytes CharTitleDel(std::uint32_t title);
Bytes CharTitleSelectRes(std::uint16_t result, std::uint32_t title);
Bytes CharAwayRes(bool away, std::uint16_t result);

} // namespace vyr::netpeer
