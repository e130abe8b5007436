// A small thread wrapper: Create enters the object into the registry,
// ResumeThread starts it, Delete asks it to stop and joins it.
#pragma once

#include <cstdint>
#include <mutex>
#include <thread>

class CThread
{
public:
    CThread() = default;
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;
    virtual ~CThread();

    virtual std::uint32_t ThreadCallBackFunc(void* arg);

    bool Create();
    void ResumeThread();
    void Delete();

    static std::uint32_t ThreaFuncCB(void* arg);

    bool IsCreated() const { return m_bCreated; }
    bool IsStopRequested();

private:
    std::thread m_Thread;
    bool m_bCreated = false;
    std::recursive_mutex m_StopMutex;
    bool m_bStop = false;
};
