// Repeating timers run from the frame loop: a member function is called once
// per elapsed interval until its handle removes it. Removal takes effect at
// the next tick, so a timer may remove itself from its own callback.
#pragma once

#include <cstdint>
#include <list>

class CEventTimerSlot
{
public:
    virtual ~CEventTimerSlot() = default;
    virtual void Call() = 0;

    uint64_t m_uGeneration = 0;
    bool m_bRemoved = false;
};

template <typename T>
class CEventTimerMethod : public CEventTimerSlot
{
public:
    CEventTimerMethod(T* object, void (T::*method)(), uint32_t interval, int32_t now)
        : m_pObject(object), m_pMethod(method), m_uInterval(interval), m_nLast(now)
    {}
    void Call() override;

    T* m_pObject;
    void (T::*m_pMethod)();
    uint32_t m_uInterval;
    int32_t m_nLast;
};

class CTimerHandle
{
public:
    int32_t m_bValid = 0;
    std::list<CEventTimerSlot*>::iterator m_Position{};
    // Names one timer only: a handle kept across RemoveAll or copied and
    // removed twice no longer matches.
    uint64_t m_uGeneration = 0;
};

class CEventTimer
{
public:
    template <typename T>
    static CTimerHandle AddTimer(uint32_t interval, T* object, void (T::*method)())
    {
        return Add(new CEventTimerMethod<T>(object, method, interval, Now()));
    }
    static void RemoveTimer(CTimerHandle& handle);
    static void KeepAlive();
    static void RemoveAll();

    // The GUI millisecond clock; tests replace it.
    static int32_t Now();
    static void SetClock(uint32_t (*clock)());
    // How many late intervals one tick still catches up before re-basing.
    static constexpr int32_t kMaxCatchUp = 10;

    static std::list<CEventTimerSlot*> m_CallbackTimer;
    static std::list<CTimerHandle> m_RemoveTimer;

private:
    static CTimerHandle Add(CEventTimerSlot* slot);
    static void ApplyRemovals();
};

template <typename T>
void CEventTimerMethod<T>::Call()
{
    const int32_t now = CEventTimer::Now();
    if (int32_t(now - m_nLast) < 0)
        m_nLast = now;
    // Departure [timer-catch-up-bounded]: an interval of 0 fires once a tick; the catch-up loop
    // would never end.
    if (m_uInterval == 0) {
        m_nLast = now;
        (m_pObject->*m_pMethod)();
        return;
    }
    const uint32_t behind = uint32_t(now - m_nLast);
    // After a long suspension fire once and keep the phase, rather than
    // replaying every missed interval in one frame.
    // Departure [timer-catch-up-bounded]: more than kMaxCatchUp intervals behind, the missed ones
    // are dropped instead of all fired in this tick.
    if (behind / m_uInterval > uint32_t(CEventTimer::kMaxCatchUp))
        m_nLast = int32_t(uint32_t(now) - m_uInterval - behind % m_uInterval);
    while (int32_t(now - (m_nLast + int32_t(m_uInterval))) >= 0) {
        (m_pObject->*m_pMethod)();
        m_nLast += int32_t(m_uInterval);
        if (m_bRemoved)
            break;
    }
}
