// Registry of the created thread objects.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>

// Maps each thread's address to itself, so adding one twice keeps a single entry; the objects are
// not owned here.
class CThread;

class CWorkTreadMgr
{
public:
    void Add(CThread* thread);
    void Remove(CThread* thread);
    std::uint32_t GetThreadCnt() const;

private:
    mutable std::mutex m_Mutex;
    std::map<CThread*, CThread*> m_Threads;
};

extern CWorkTreadMgr g_clWorkThreadMgr;
