// The simulation's requests as the game server reads them: opcode, size and the builder's name, the size
// taken from the request's layout where it has one. The demo server names each request it receives by this
// table and says when a size differs.
#pragma once

#include <cstdint>

namespace vyr::netpeer {

struct SimRequestRow {
    std::uint16_t opcode;
    std::uint16_t size; // 0: grows with a count (the skill request: 52 + 4 per target)
    const char* name;
};

// The row of an opcode; null when the simulation sends no such request.
const SimRequestRow* FindSimRequestRow(std::uint16_t opcode);

} // namespace vyr::netpeer
