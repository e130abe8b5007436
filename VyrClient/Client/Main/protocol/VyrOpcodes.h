// The request opcodes the client's builders write, by their packet names.
#pragma once
#include <cstdint>

enum eVyrRequestOpcode : std::uint16_t
{
    UA_LOGIN_REQ = 101,
    UA_LOGIN_DISCONNECT_REQ = 102,
    UA_LOGIN_SESSION_TOKEN_REQ = 103,
    UA_SESSION_TOKEN_REQ = 104,
    UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ = 4040,
};
