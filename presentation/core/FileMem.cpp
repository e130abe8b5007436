// CFileMem: the block goes back to the engine's allocator.
#include "presentation/core/FileMem.h"

#include "engine/memory/RwMemory.h"

CFileMem::~CFileMem()
{
    if (m_pFileMem != nullptr)
        RwFree(m_pFileMem);
    m_pFileMem = nullptr;
}
