// The game loading thread.
#include "core/CGameLoadingThread.h"

#include "core/QelLoadingController.h"

#include <chrono>
#include <thread>

namespace cgameloadingthread_detail {

// While null, ThreadCallBackFunc skips the load and still ends in LOAD_STATE_DONE. The constructor
// may start the work at once, so link both functions before making an object.
CGameLoadingThread::MutiThreadLoadingFunc g_loading = nullptr;
// Null counts as enabled: loading then runs on the thread.
CGameLoadingThread::ThreadLoadingEnabledFunc g_enabled = nullptr;

} // namespace cgameloadingthread_detail

void CGameLoadingThread::LinkMutiThreadLoading(MutiThreadLoadingFunc loading)
{
    cgameloadingthread_detail::g_loading = loading;
}

void CGameLoadingThread::LinkThreadLoadingEnabled(ThreadLoadingEnabledFunc enabled)
{
    cgameloadingthread_detail::g_enabled = enabled;
}

CGameLoadingThread::CGameLoadingThread(CGameStage* stage)
    : m_pStage(stage), m_pLoadingMutex(std::make_unique<std::recursive_mutex>())
{
    // Set before the work starts, so the controller already has the mutex when loading begins.
    CQelLoadingController::GetInstance().SetMutex(m_pLoadingMutex.get());
    const bool threaded = !cgameloadingthread_detail::g_enabled || cgameloadingthread_detail::g_enabled();
    if (threaded) {
        Create();
        ResumeThread();
    } else {
        // Runs the load on the caller's thread, so the state is already LOAD_STATE_DONE when the
        // constructor returns.
        ThreadCallBackFunc(nullptr);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

CGameLoadingThread::~CGameLoadingThread()
{
    // Joined before the loading mutex and the state it writes go away.
    Delete();
    // The controller holds a raw pointer, so it is cleared before the mutex is freed.
    CQelLoadingController::GetInstance().SetMutex(nullptr);
    m_pLoadingMutex.reset();
}

std::uint32_t CGameLoadingThread::ThreadCallBackFunc(void*)
{
    SetLoadState(LOAD_STATE_LOADING);
    if (m_pStage && cgameloadingthread_detail::g_loading)
        cgameloadingthread_detail::g_loading(m_pStage);
    SetLoadState(LOAD_STATE_DONE);
    return 0;
}

std::int32_t CGameLoadingThread::GetLoadState()
{
    // A separate lock from the loading mutex, so asking for the state does not wait for whoever
    // holds that one.
    std::lock_guard lock(m_StateMutex);
    return m_iLoadState;
}

void CGameLoadingThread::SetLoadState(std::int32_t state)
{
    std::lock_guard lock(m_StateMutex);
    m_iLoadState = state;
}
