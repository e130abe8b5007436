// Registry of the created thread objects.
#include "core/CWorkTreadMgr.h"

// Keeps track of the CThread objects between their Create and Delete; every operation holds the
// mutex, so threads can register, leave and count concurrently.
CWorkTreadMgr g_clWorkThreadMgr;

void CWorkTreadMgr::Add(CThread* thread)
{
    std::lock_guard lock(m_Mutex);
    m_Threads[thread] = thread;
}

void CWorkTreadMgr::Remove(CThread* thread)
{
    std::lock_guard lock(m_Mutex);
    m_Threads.erase(thread);
}

std::uint32_t CWorkTreadMgr::GetThreadCnt() const
{
    std::lock_guard lock(m_Mutex);
    return std::uint32_t(m_Threads.size());
}
