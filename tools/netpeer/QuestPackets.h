// The game server's quest replies the demo's peer sends, written through
// their layouts (VyrShared/VyrWire/packets/VyrQuestPackets.h and, for the quest
// items, VyrItemPackets.h).
#pragma once

#include <cstdint>

#include "tools/netpeer/ScriptedPeer.h"

namespace vyr::netpeer {

// GU_TS_CONFIRM_STEP_RES: the trigger system kind, the result, the trigger
// id, the current and the next container.
Bytes TSConfirmStepRes(std::uint8_t kind, std::uint16_t result, std::uint16_t triggerId, std::uint8_t current,
                       std::uint8_t next);

// GU_TS_UPDATE_EVENT_NFY: the trigger system kind and the server event id.
Bytes TSUpdateEventNfy(std::uint8_t kind, std::uint32_t eventId);

// GU_QUEST_GIVEUP_RES: the quest given up and the result.
Bytes QuestGiveUpRes(std::uint16_t questId, std::uint16_t result);

// GU_QUEST_ITEM_DELETE_RES and GU_QUEST_ITEM_DELETE_NFY: the discard's result and the slot it emptied.
Bytes QuestItemDeleteRes(std::uint16_t result, std::uint8_t pos);
Bytes QuestItemDeleteNfy(std::uint8_t pos);

} // namespace vyr::netpeer
