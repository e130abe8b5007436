// The character server's requests and the replies read by field (packed,
// little-endian, opcode first).
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Gives the character server's messages as byte images: packing at 1 leaves no padding between
// members, so a struct's memory is the message itself. Each size assertion stops the build when an
// edit changes a struct's size, as here 2 + 4 + 16 + 1 = 23. No struct fills in its own opcode, so
// the code that builds a request has to set wOpCode as well.
struct sUC_LOGIN_REQ {
    std::uint16_t wOpCode;
    std::uint32_t accountId;
    std::uint8_t abyAuthKey[16];
    std::uint8_t serverFarmId;
};
static_assert(sizeof(sUC_LOGIN_REQ) == 23);

struct sUC_CHARACTER_ADD_REQ {
    std::uint16_t wOpCode;
    char16_t awchCharName[17];
    std::uint8_t byRace;
    std::uint8_t byClass;
    std::uint8_t byGender;
    std::uint8_t byFace;
    std::uint8_t byHair;
    std::uint8_t byHairColor;
    std::uint8_t bySkinColor;
    std::uint8_t byExtra;
    std::uint8_t reserved[4];
};
// 2 for the opcode, 34 for the name, 8 single bytes and 4 reserved make 48; the name is char16_t
// because wchar_t is wider on some platforms.
static_assert(sizeof(sUC_CHARACTER_ADD_REQ) == 48);

struct sUC_CHARACTER_CODE_REQ // 2005 delete, 2009 restore
{
    std::uint16_t wOpCode;
    std::uint32_t charId;
    char achCodeDigest[33];
};
static_assert(sizeof(sUC_CHARACTER_CODE_REQ) == 39);

struct sUC_CHARACTER_SELECT_REQ {
    std::uint16_t wOpCode;
    std::uint32_t charId;
    std::uint8_t byServerChannelId;
};
static_assert(sizeof(sUC_CHARACTER_SELECT_REQ) == 7);

struct sUC_CHARACTER_LOAD_REQ {
    std::uint16_t wOpCode;
    std::uint32_t accountId;
    std::uint8_t serverFarmId;
};
static_assert(sizeof(sUC_CHARACTER_LOAD_REQ) == 7);

struct sUC_CHARACTER_RENAME_REQ {
    std::uint16_t wOpCode;
    std::uint32_t charId;
    char16_t awchCharName[17];
};
static_assert(sizeof(sUC_CHARACTER_RENAME_REQ) == 40);

struct sCU_CHARACTER_SELECT_RES {
    std::uint16_t wOpCode;
    std::uint16_t wResultCode;
    std::uint8_t reserved[4];
    std::uint8_t abyAuthKey[16];
    char achGameServerIP[65];
    std::uint16_t wGameServerPort;
};
// The port starts at the odd offset 89, so read it by value; a uint16_t pointer to it may be
// misaligned.
static_assert(sizeof(sCU_CHARACTER_SELECT_RES) == 91);

#pragma pack(pop)

constexpr std::uint16_t kVyrCharSuccess = 200;
// The wait-check reply's "wait in the queue".
constexpr std::uint16_t kVyrCharConnectWait = 229;
