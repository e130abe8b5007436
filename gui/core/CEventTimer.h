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
    // Departure [timer-zero-interval]: an interval of 0 fires once a tick; the catch-up loop
    // would never end.
    if (m_uInterval == 0) {
        m_nLast = now;
        (m_pObject->*m_pMethod)();
        return;
    }
    while (int32_t(now - (m_nLast + int32_t(m_uInterval))) >= 0) {
        (m_pObject->*m_pMethod)();
        m_nLast += int32_t(m_uInterval);
        // Departure [timer-removed-stops-catch-up]: a callback that removed its timer (its owner
        // may be gone with it) is not called again in the same catch-up.
        if (m_bRemoved)
            break;
    }
}
