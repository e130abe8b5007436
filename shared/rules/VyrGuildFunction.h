// Guild and dojo functions: ownership in the 64-bit function mask, the kinds,
// what the user interface may offer next and what a function costs.
#pragma once

#include <cstdint>

enum eVYR_GUILD_FUNCTION : std::uint8_t {
    VYR_GUILD_FUNCTION_FIRST = 0,
    VYR_GUILD_FUNCTION_LAST = 33,
    VYR_GUILD_FUNCTION_COUNT = 34,
};

struct sVYR_GUILD_FUNCTION_INFO {
    std::uint32_t dwFunction;
    std::uint32_t dwPrerequisite; // 255: none
    std::uint32_t dwThird;        // carried for the servers
    std::uint32_t dwPoint;
    std::uint32_t dwKolda;
    std::uint32_t dwSixth; // carried for the servers
};

extern const sVYR_GUILD_FUNCTION_INFO g_aGuildFunctionInfo[VYR_GUILD_FUNCTION_COUNT];
// The text key of a function's name; null above the last function.
const char* Vyr_GetGuildFunctionNameKey(eVYR_GUILD_FUNCTION function);

bool Vyr_HasGuildFunction(std::uint64_t functionMask, eVYR_GUILD_FUNCTION function);
const sVYR_GUILD_FUNCTION_INFO* Vyr_GetGuildFunctionInfo(eVYR_GUILD_FUNCTION function);
bool IsGuildFunction(eVYR_GUILD_FUNCTION function);
bool IsDojoFunction(eVYR_GUILD_FUNCTION function);
bool Vyr_GetUIGuildFunction(std::uint64_t functionMask, eVYR_GUILD_FUNCTION function);
bool Vyr_GetUIDojoFunction(std::uint64_t functionMask, eVYR_GUILD_FUNCTION function);
