// Holder of the recursive mutex that the frame loop's render section shares
// with the game loading thread; the pointer is null while no loading thread exists.
#pragma once

#include <atomic>
#include <mutex>

class CQelLoadingController
{
public:
    static CQelLoadingController& GetInstance();

    std::recursive_mutex* GetMutex() const { return m_pMutex.load(); }
    void SetMutex(std::recursive_mutex* mutex) { m_pMutex.store(mutex); }
    // The loading lock while a loading thread exists; an empty lock otherwise.
    std::unique_lock<std::recursive_mutex> Lock() const
    {
        std::recursive_mutex* mutex = m_pMutex.load();
        return mutex ? std::unique_lock<std::recursive_mutex>(*mutex) : std::unique_lock<std::recursive_mutex>();
    }

private:
    CQelLoadingController() = default;
    std::atomic<std::recursive_mutex*> m_pMutex{nullptr};
};
