// The character server's records as the lobby keeps them, filled field by
// field from their records in the wire library.
#pragma once
#include <cstdint>
#include <cstddef>

enum eVYR_SERVER_STATUS : std::int32_t {
    VYR_SERVER_STATUS_UP = 0,
    VYR_SERVER_STATUS_DOWN = 1,
    VYR_SERVER_STATUS_LOCKED = 2,
};

struct sVYR_GAME_SERVER_FARM_INFO {
    std::uint8_t serverFarmId = 0xFF;
    char16_t wszGameServerFarmName[33] = {};
    std::uint8_t byServerStatus = 0;
    std::uint8_t reserved[4] = {};
    std::uint32_t dwLoad = 0;
};

struct sVYR_GAME_SERVER_CHANNEL_INFO {
    std::uint8_t serverFarmId = 0xFF;
    std::uint8_t serverChannelId = 0xFF;
    std::uint8_t rest[117] = {};
};
// The lobby window reads the state, capacity and load in `rest` where the
// record puts them: no padding comes between.
static_assert(sizeof(sVYR_GAME_SERVER_CHANNEL_INFO) == 119);

struct sPC_SUMMARY_ITEM {
    std::uint32_t tblidx = 0xFFFFFFFF;
    std::uint8_t byRank = 0;
    std::uint8_t byGrade = 0;
    std::uint8_t byBattleAttribute = 0;
};

struct sPC_SUMMARY {
    std::uint32_t charId = 0xFFFFFFFF;
    char16_t awchName[17] = {};
    std::uint8_t byRace = 0;
    std::uint8_t byClass = 0;
    std::uint8_t bIsAdult = 0;
    std::uint8_t byGender = 0;
    std::uint8_t byFace = 0;
    std::uint8_t byHair = 0;
    std::uint8_t byHairColor = 0;
    std::uint8_t bySkinColor = 0;
    // Level, money and the two flags sit where the server's summary keeps them
    // after the looks; the last position's area index follows the equipment.
    std::uint8_t byLevel = 0;
    std::uint32_t dwMoney = 0;
    std::uint8_t bNeedNameChange = 0;
    std::uint8_t bTutorialFlag = 0;
    std::uint8_t reserved1[22] = {};
    sPC_SUMMARY_ITEM sItem[17];
    std::uint32_t dwMapInfoIndex = 0xFFFFFFFF;
    std::uint8_t reserved2[11] = {};
    std::uint8_t byDogiColor = 0;
    std::uint8_t byGuildDogiColor = 255;
    std::uint8_t reserved3[9] = {};
};

struct sDELETE_WAIT_CHARACTER_INFO {
    std::uint32_t charId = 0xFFFFFFFF;
    std::uint32_t dwPastTick = 0;
};
static_assert(sizeof(sDELETE_WAIT_CHARACTER_INFO) == 8);
