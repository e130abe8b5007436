// The client's mail requests that the game-server builder sends: opening the
// mail.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_MAIL_START_REQ : CVyrWirePacket<sUG_MAIL_START_REQ, UG_MAIL_START_REQ> {
    std::uint32_t hObject = 0; // the mailbox, or 0xFFFFFFFF without one
    static auto Fields(auto& p) { return std::tie(p.hObject); }
};
