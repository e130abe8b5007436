// The opcode type and the list as a table that diagnostics and tests read
// (name, direction, server by number). The opcodes themselves are constants
// of the Vyr<Server>Opcodes.h headers tools/includes/generate.py writes from
// VyrOpcodeList.h, one per server.
#pragma once
#include <cstdint>
#include <span>

enum eVyrOpcode : std::uint16_t;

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
