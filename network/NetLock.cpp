// The transport lock's slow path: spin while the holder is likely running,
// then sleep on the lock word.
#include "network/NetLock.h"

namespace netlock_detail {

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

} // namespace netlock_detail

void CNetLock::LockContended()
{
    for (int i = 0; i < kSpins; ++i) {
        netlock_detail::CpuRelax();
        if (m_state.load(std::memory_order_relaxed) == kFree && try_lock())
            return;
    }
    // From here on the holder's unlock must wake: the word says so until the
    // lock is taken by a thread that went through this loop.
    while (m_state.exchange(kWaited, std::memory_order_acquire) != kFree)
        m_state.wait(kWaited, std::memory_order_relaxed);
}
