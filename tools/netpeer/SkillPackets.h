// The game server's skill learning packets as the scripted peer sends them,
// through their layouts (VyrShared/VyrWire/packets/VyrSkillPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

// The learn request's reply: its result code alone.
Bytes SkillLearnRes(std::uint16_t result);
Bytes SkillLearnedNfy(std::uint32_t skill, std::uint8_t slot);
Bytes SkillUpgradeRes(std::uint16_t result, std::uint32_t skill, std::uint8_t slot);
Bytes UpdateCharSp(std::uint32_t sp);
// The RP bonus preset the server now keeps for the skill in a slot.
Bytes SkillRpBonusSettingRes(std::uint16_t result, std::uint32_t skill, std::uint8_t slot, std::uint8_t type,
                             std::uint8_t automatic);

} // namespace vyr::netpeer
