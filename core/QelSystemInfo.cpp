// Memory queries answer zero; file attributes are left alone.
#include "core/QelSystemInfo.h"

// Both memory queries return true with every output set to zero, so success does not mean that
// anything was measured; the attribute call hands back the pointer it was given.
bool GetSystemMemorySize(std::uint64_t& totalPhys, std::uint64_t& availPhys, std::uint64_t& totalVirtual,
                         std::uint64_t& availVirtual, std::uint64_t& totalPageFile, std::uint64_t& availPageFile)
{
    totalPhys = availPhys = totalVirtual = availVirtual = totalPageFile = availPageFile = 0;
    return true;
}

bool GetVideoMemorySize(std::uint32_t& total, std::uint32_t& avail)
{
    total = avail = 0;
    return true;
}

const char* QelFileAttrReadOnlyRelease(const char* path)
{
    return path;
}
