// Platform queries the desktop client made; nothing stands behind them here.
#pragma once

#include <cstdint>

bool GetSystemMemorySize(std::uint64_t& totalPhys, std::uint64_t& availPhys, std::uint64_t& totalVirtual,
                         std::uint64_t& availVirtual, std::uint64_t& totalPageFile, std::uint64_t& availPageFile);
bool GetVideoMemorySize(std::uint32_t& total, std::uint32_t& avail);
// Returns the path; read-only attributes are not cleared on this platform.
const char* QelFileAttrReadOnlyRelease(const char* path);
