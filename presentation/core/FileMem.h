// The memory block base of the terrain sector manager, released with the
// engine's allocator.
#pragma once

#include <cstdint>

class CFileMem
{
public:
    CFileMem() = default;
    ~CFileMem();
    CFileMem(const CFileMem&) = delete;
    CFileMem& operator=(const CFileMem&) = delete;

    void* m_pFileMem = nullptr;
    unsigned int m_nSize = 0;
    std::uint64_t m_uiReserved = 0;
};
