// The opcodes of VyrOpcodeList.h as one enum, and the list as a table that
// diagnostics and tests read (name, direction, server by number).
#pragma once
#include <cstdint>
#include <span>

enum eVyrOpcode : std::uint16_t {
#define VYR_OPCODE(Name, Number, Direction, Server) Name = Number,
#include "VyrShared/VyrWire/VyrOpcodeList.h"
#undef VYR_OPCODE
};

enum class eVyrWireDirection : std::uint8_t { ToServer, ToClient };
enum class eVyrWireServer : std::uint8_t { Login, Character, Game, Chat };

struct SVyrOpcodeInfo {
    std::uint16_t number;
    const char* name;
    eVyrWireDirection direction;
    eVyrWireServer server;
};

// Every line of the list, in its order.
std::span<const SVyrOpcodeInfo> Vyr_OpcodeTable();
// The line of an opcode, or null for a number the list does not hold.
const SVyrOpcodeInfo* Vyr_FindOpcode(std::uint16_t number);
// The opcode's name, or "?" for a number the list does not hold.
const char* Vyr_OpcodeName(std::uint16_t number);
