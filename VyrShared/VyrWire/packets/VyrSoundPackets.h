// The game server's play-BGM packet, as the server lays it out (packed): the
// mood music takes the body itself, its file name running to the body's end,
// so this one layout stays a packed struct read in place after the handler
// has checked the body's length.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct sGU_PLAY_BGM {
    std::uint16_t wOpCode;
    std::uint8_t bPlay; // 1 plays, anything else stops
    std::uint8_t bLoop;
    std::uint8_t byReserved0;
    std::uint32_t dwDelay; // rest time, seconds
    std::uint8_t byReserved1;
    char szFileName[1]; // NUL-terminated, relative to the sound root; runs to the end of the body
};
#pragma pack(pop)

static_assert(offsetof(sGU_PLAY_BGM, bPlay) == 2);
static_assert(offsetof(sGU_PLAY_BGM, dwDelay) == 5);
static_assert(offsetof(sGU_PLAY_BGM, szFileName) == 10);
