// The game server's quest replies the demo's peer sends.
#pragma once

#include <cstdint>

#include "tools/netpeer/ScriptedPeer.h"

namespace vyr::netpeer {

// GU_TS_CONFIRM_STEP_RES 5187: opcode, u8 trigger system kind, u16 result,
// u16 trigger id, u8 current container, u8 next container.
Bytes TSConfirmStepRes(std::uint8_t kind, std::uint16_t result, std::uint16_t triggerId, std::uint8_t current,
                       std::uint8_t next);

// GU_TS_UPDATE_EVENT_NFY 5190: opcode, u8 trigger system kind, u32 server event id.
Bytes TSUpdateEventNfy(std::uint8_t kind, std::uint32_t eventId);

} // namespace vyr::netpeer
