// The thread wrapper. The thread is always joined before the object goes.
#include "core/CThread.h"

#include "core/CWorkTreadMgr.h"

#include <chrono>

CThread::~CThread()
{
    // A derived class should have called Delete in its own destructor; joining
    // here is the last chance before the members go.
    Delete();
    if (m_Thread.joinable())
        m_Thread.join();
}

std::uint32_t CThread::ThreadCallBackFunc(void*)
{
    return IsStopRequested() ? 2 : 0;
}

bool CThread::IsStopRequested()
{
    std::lock_guard lock(m_StopMutex);
    return m_bStop;
}

bool CThread::Create()
{
    if (m_bCreated)
        return false;
    m_bCreated = true;
    g_clWorkThreadMgr.Add(this);
    return true;
}

void CThread::ResumeThread()
{
    if (!m_bCreated || m_Thread.joinable())
        return;
    m_Thread = std::thread([this] { ThreaFuncCB(this); });
}

std::uint32_t CThread::ThreaFuncCB(void* arg)
{
    if (!arg)
        return 1;
    auto* self = static_cast<CThread*>(arg);
    return self->ThreadCallBackFunc(arg);
}

void CThread::Delete()
{
    if (!m_bCreated)
        return;
    {
        std::lock_guard lock(m_StopMutex);
        m_bStop = true;
    }
    if (m_Thread.joinable())
        m_Thread.join();
    g_clWorkThreadMgr.Remove(this);
    m_bCreated = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
