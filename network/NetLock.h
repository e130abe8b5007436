// The transport's lock: held for a few hundred nanoseconds at a time (a push,
// a buffer trade, a batch of packets), so a thread that finds it taken spins
// a little before it sleeps; a sleep and the wake-up it needs cost more than
// the wait. Usable with std::lock_guard, std::unique_lock and
// std::condition_variable_any.
#pragma once

#include <atomic>

class CNetLock
{
public:
    void lock()
    {
        int expected = kFree;
        if (!m_state.compare_exchange_strong(expected, kTaken, std::memory_order_acquire, std::memory_order_relaxed))
            LockContended();
    }
    bool try_lock()
    {
        int expected = kFree;
        return m_state.compare_exchange_strong(expected, kTaken, std::memory_order_acquire, std::memory_order_relaxed);
    }
    void unlock()
    {
        if (m_state.exchange(kFree, std::memory_order_release) == kWaited)
            m_state.notify_one();
    }

private:
    // Free, taken, taken with a sleeper that must be woken.
    static constexpr int kFree = 0;
    static constexpr int kTaken = 1;
    static constexpr int kWaited = 2;
    static constexpr int kSpins = 200;

    void LockContended();

    std::atomic<int> m_state{kFree};
};
