// The login server's packets (packed, little-endian, opcode first).
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Byte-exact layouts for the login exchange, each pinned by a static_assert. The packing matters
// because the odd-sized text fields would otherwise bring in padding: sUA_LOGIN_REQ is 2 + 34 + 33
// + 2 + 2 + 6 = 79 bytes, and would be 80 without it.
struct sUA_LOGIN_REQ {
    std::uint16_t wOpCode;
    char16_t awchUserId[17];
    char achPasswordDigest[33];
    std::uint16_t wVersion1;
    std::uint16_t wVersion2;
    std::uint8_t abyMacAddress[6];
};
static_assert(sizeof(sUA_LOGIN_REQ) == 79);

struct sUA_LOGIN_DISCONNECT_REQ {
    std::uint16_t wOpCode;
    char16_t awchUserId[17];
    std::uint8_t byFlag;
};
static_assert(sizeof(sUA_LOGIN_DISCONNECT_REQ) == 37);

// The fixed head of the login reply; the character-server entries follow.
struct sAU_LOGIN_RES {
    std::uint16_t wOpCode;
    std::uint16_t wResultCode;
    char16_t awchUserId[17];
    std::uint8_t abyAuthKey[16];
    std::uint32_t accountId;
    std::uint8_t lastServerFarmId;
    std::uint8_t reserved[5];
    std::uint8_t byServerInfoCount;
};
static_assert(sizeof(sAU_LOGIN_RES) == 65);

// 65 + 2 + 4 + 2 = 73 bytes; wPort sits at the odd offset 65, which only the packing allows.
struct sVYR_CHARSERVER_ENTRY {
    char achAddress[65];
    std::uint16_t wPort;
    std::uint32_t uiValue;
    std::uint8_t reserved[2];
};
static_assert(sizeof(sVYR_CHARSERVER_ENTRY) == 73);

#pragma pack(pop)

constexpr std::uint16_t kVyrLoginSuccess = 100;
