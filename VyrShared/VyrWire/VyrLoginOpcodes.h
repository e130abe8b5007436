// Written by tools/includes/generate.py from VyrShared/VyrWire/VyrOpcodeList.h:
// edit the list and run it again.
// The login server's opcodes, both directions.
#pragma once
#include <cstdint>

enum eVyrOpcode : std::uint16_t;

inline constexpr eVyrOpcode UA_LOGIN_REQ = static_cast<eVyrOpcode>(101);
inline constexpr eVyrOpcode UA_LOGIN_DISCONNECT_REQ = static_cast<eVyrOpcode>(102);
inline constexpr eVyrOpcode UA_LOGIN_SESSION_TOKEN_REQ = static_cast<eVyrOpcode>(103);
inline constexpr eVyrOpcode UA_SESSION_TOKEN_REQ = static_cast<eVyrOpcode>(104);
inline constexpr eVyrOpcode AU_LOGIN_RES = static_cast<eVyrOpcode>(1001);
inline constexpr eVyrOpcode AU_LOGIN_DISCONNECT_RES = static_cast<eVyrOpcode>(1002);
inline constexpr eVyrOpcode AU_SESSION_TOKEN_RES = static_cast<eVyrOpcode>(1003);
